/*
 * Moves a download from request to end. Download checks a player's request, Enqueue hands it to
 * the queue, and the queue picks one current package and calls its QueueDown. The end returns
 * through OnSuccessDone or OnFailDone to SelfQueueDown, which resets the package and starts the
 * next. An abort does not move the queue on, because StartDownload aborts to make room and starts
 * the replacement itself. Meanwhile each package's Update compares the network with the one it
 * started on.
 */
#pragma once
// The definitions of download_kit_base.h. Only the source file of a set includes this, then instantiates
// both templates for its set:
//   template class Tovaro::GameDownload::BasicPackageDownload<Set>;
//   template class Tovaro::GameDownload::BasicPackageQueue<Set>;
// and its completion record, BasicDownGameData<Record>.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "framework/content/download/http_asy_download.h"
#include "framework/content/package/bundle_catalog.h"
#include "framework/content/package/download_sound_manager.h"
#include "framework/content/server/domain_manager.h"
#include "framework/core/routine/behaviour_extension.h"
#include "framework/core/settings/app_settings.h"
#include "product/download/download_services.h"
#include "product/game_download/download_kit_base.h"
#include "product/sub_package/sub_package_handler.h"

namespace Tovaro::GameDownload {

namespace detail {

inline bool IsIOS() { return clay::Platform::Current() == clay::RuntimePlatform::IPhonePlayer; }
inline bool OnWifi() { return clay::Network::Reachability() == clay::Reachability::Wifi; }

// Removes d and also sweeps out references whose package has been destroyed, so the list can
// shrink by more than one.
template <class P>
void Remove(std::vector<clay::Ref<P>>& list, P* d) {
  list.erase(std::remove_if(list.begin(), list.end(), [d](auto& r) { return r.Get() == d || !r; }),
             list.end());
}
template <class P>
bool Contains(const std::vector<clay::Ref<P>>& list, P* d) {
  return std::any_of(list.begin(), list.end(), [d](auto& r) { return r.Get() == d; });
}
// The result is a separate vector, so a caller can walk it while handlers change the list itself.
// The pointers are not owning.
template <class P>
std::vector<P*> Live(const std::vector<clay::Ref<P>>& list) {
  std::vector<P*> out;
  for (auto& r : list)
    if (r) out.push_back(r.Get());
  return out;
}
// An empty name list gives an empty string, since front() on an empty vector is undefined.
template <class P>
std::string NameOf(const P& d) {
  return d.PackageName.empty() ? std::string() : d.PackageName.front();
}
// The record is keyed by the enumerator's name; a GameType value without a described enumerator is
// stored under "?".
template <class P>
void MarkNotDeletable(const P& d) {
  Tovaro::Product::SubPackageHandler::SetPlayTime(boost::describe::enum_to_string(d.GameType, "?"),
                                                  Tovaro::Product::SubPackageTimeSettings::NotDeletable);
}

}  // namespace detail

// The package.

template <class Set>
std::string BasicPackageDownload<Set>::FirstName() const {
  return detail::NameOf(Self());
}

template <class Set>
void BasicPackageDownload<Set>::Awake() {
  PackageDownloader::Awake();
  StartReachability = clay::Reachability::None;
  // Overwrites SizeMB in place, so the queue's space sum uses the iOS size without asking about
  // the platform again.
  if (detail::IsIOS()) Self().SizeMB = Self().SizeMBIOS;
}

template <class Set>
void BasicPackageDownload<Set>::FailAtEndOfFrame(Tovaro::Orn::emErrorCode code) {
  Tovaro::InvokeWaitForEndOfFrame(*this, [this, code] { Self().FailedDownload(code); });
}

// Setting StartReachability here makes JudgeRechable watch the package while it still waits its
// turn; QueueDown sets it afresh when the download begins.
template <class Set>
void BasicPackageDownload<Set>::Enqueue(Priority priority) {
  StartReachability = clay::Network::Reachability();
  if (auto* manager = Set::Manager::Ins()) manager->StartDownload(Self(), priority);
}

// The order of the checks decides the answer: a package cooling down fails with NotReachable
// before space is looked at, and one already asked for by the player is ignored without a failure.
template <class Set>
void BasicPackageDownload<Set>::Download(Priority priority) {
  using Tovaro::Orn::emErrorCode;
  auto* manager = Set::Manager::Ins();
  if (IsNeedFailedWait) {
    FailAtEndOfFrame(emErrorCode::NotReachable);
    return;
  }
  if (IsDowningByPlayer) return;
  if (manager && !manager->CheckSpaceCanDownload()) {
    FailAtEndOfFrame(emErrorCode::NoSpace);
    return;
  }
  // As the gate is compiled in only for sets that ask for it, other sets need not declare its
  // members.
  if constexpr (Set::kParentalGate) {
    clay::LogInfo("网络是 {}", clay::Network::Name(clay::Network::Reachability()));
    if (clay::Network::Reachability() == clay::Reachability::Carrier) {
      auto refuse = clay::Owned(this, [this] {
        Self().IsShowedVerification = false;
        Self().AbortDownload();
        Tovaro::Orn::DownloadSoundManager::Ins()->StopPlay();
      });
      Self().VerificationDown(clay::Owned(this,
                                          [this, priority, refuse] {
                                            // The answer to the gate can come later, so the queue
                                            // is looked up again and the space measured again
                                            // before the request joins.
                                            auto* m = Set::Manager::Ins();
                                            if (!m) return;
                                            if (!m->CheckSpaceCanDownload()) return refuse();
                                            Self().Enqueue(priority);
                                          }),
                              refuse);
      return;
    }
  }
  Enqueue(priority);
}

template <class Set>
void BasicPackageDownload<Set>::StartOnServer() {
  if (auto* domains = Tovaro::Orn::DomainManager::Ins()) domains->DownloadFromUrlCombine(*this, FirstName());
}

// Clears the done signals before starting, so the queue has to add its handlers after this call.
// With no network the failure waits for the end of the frame, by which time those handlers are in
// place and the queue can move on.
template <class Set>
void BasicPackageDownload<Set>::QueueDown() {
  OnSuccessDone.Clear();
  OnFailDone.Clear();
  StartReachability = clay::Network::Reachability();
  clay::LogError("{}开始======================{}", FirstName(), clay::Network::Name(StartReachability));
  if (StartReachability == clay::Reachability::None) {
    FailAtEndOfFrame(Tovaro::Orn::emErrorCode::NotReachable);
    return;
  }
  if constexpr (Set::kParentalGate) {
    // The gate is asked again here because the network may have changed to mobile data while the
    // package waited in the queue.
    if (StartReachability == clay::Reachability::Carrier) {
      Self().VerificationDown(clay::Owned(this, [this] { Self().StartOnServer(); }),
                              clay::Owned(this, [this] {
                                Self().AbortDownload();
                                Tovaro::Orn::DownloadSoundManager::Ins()->StopPlay();
                              }));
      return;
    }
  }
  StartOnServer();
}

// Runs after a success too, and starts the cool-down that Update counts. It drops the screens'
// handlers, so it has to come after the outcome has been reported. Setting StartReachability to
// None stops JudgeRechable from ending the same download twice.
template <class Set>
void BasicPackageDownload<Set>::FailedInit() {
  DropIconDownloader();
  _waitTime = 0;
  if constexpr (Set::kParentalGate) Self().IsShowedVerification = false;
  IsDowningByPlayer = false;
  IsNeedFailedWait = true;
  RemoveAction();
  RemoveDownAction();
  StartReachability = clay::Reachability::None;
}

template <class Set>
void BasicPackageDownload<Set>::RemoveAction() {
  PackageDownloader::RemoveAction();
  OnStart.Clear();
}

template <class Set>
bool BasicPackageDownload<Set>::IsDownSuccessBefore() {
  // A disabled package counts as already downloaded, which keeps it out of the silent queue and
  // out of the space sum.
  if (!this->Enabled()) return true;
  return DownloadSuccessfullyBefore(Self().PackageName);
}

// The result is a ratio, not multiplied by 100. A total near zero gives 0 instead of a division by
// zero.
template <class Set>
float BasicPackageDownload<Set>::GetPercent() const {
  if (std::fabs(CurrentStateTotalValue()) < 0.1f) return 0;
  return CurrentStateCompleteValue() / CurrentStateTotalValue();
}

template <class Set>
bool BasicPackageDownload<Set>::IsCanDown() {
  auto catalog = Tovaro::Orn::BundleCatalog::Current();
  return catalog && catalog->IsReady() && (IsDone() || CurrentState() == emState::None);
}

// Acts only on a change between Wi-Fi and mobile data. Losing the network altogether matches
// neither branch, so nothing is ended here for it.
template <class Set>
void BasicPackageDownload<Set>::JudgeRechable() {
  using Tovaro::Orn::emErrorCode;
  if (StartReachability == clay::Reachability::None) return;
  auto now = clay::Network::Reachability();
  if (StartReachability == clay::Reachability::Wifi && now == clay::Reachability::Carrier) {
    clay::LogError("{}停止======================{}", FirstName(), clay::Network::Name(StartReachability));
    // FailedDownload comes first, because FailedInit removes the handlers that are to hear of the
    // failure.
    FailedDownload(emErrorCode::ChangeWifiToxG);
    FailedInit();
  } else if (StartReachability == clay::Reachability::Carrier && now == clay::Reachability::Wifi) {
    if (Set::kIOSStopsBackOnWifi && detail::IsIOS()) {
      FailedDownload(emErrorCode::ChangeWifiToxG);
      FailedInit();
    } else {
      // Carries on as a Wi-Fi download, so a later drop to mobile data stops it.
      StartReachability = clay::Reachability::Wifi;
    }
  }
}

template <class Set>
void BasicPackageDownload<Set>::Update() {
  JudgeRechable();
  if (IsNeedFailedWait) {
    _waitTime += clay::Clock::DeltaTime();
    if (_waitTime >= kFailedWait) {
      IsNeedFailedWait = false;
      _waitTime = 0;
    }
  }
}

// Shows the toast held back by SetAction's handler while the game's time stood still. The text is
// chosen now, from the space left at the return, not at the moment of failure.
template <class Set>
void BasicPackageDownload<Set>::OnApplicationPause(bool paused) {
  if (paused || !_isFaildInPause) return;
  _isFaildInPause = false;
  ShowFailureToast();
}

// Storage may have changed while the app was out of focus, so a download the player asked for is
// checked again; silent ones are left alone.
template <class Set>
void BasicPackageDownload<Set>::OnApplicationFocus(bool focused) {
  if (!focused) return;
  auto* manager = Set::Manager::Ins();
  if (IsDowningByPlayer && manager && !manager->CheckSpaceCanDownload()) {
    FailedDownload(Tovaro::Orn::emErrorCode::NoSpace);
    FailedInit();
  }
}

template <class Set>
void BasicPackageDownload<Set>::SetAction(std::function<void(PackageDownloader&)> onUpdate,
                                          std::function<void()> onSuccessDone,
                                          std::function<void()> onFailDone, std::function<void()> onStartDown,
                                          bool isNeedRemoveAction) {
  // Without this the new handlers join the earlier ones, and each bound screen hears the same end.
  if (isNeedRemoveAction) RemoveAction();
  if (onStartDown) OnStart.Add(onStartDown);
  if (onUpdate) OnUpdate.Add([onUpdate](PackageDownloader& d) { onUpdate(d); });
  OnDone.Add(clay::Owned(this, [this, onSuccessDone, onFailDone](PackageDownloader& d) {
    std::string first = Self().FirstName();
    if (d.IsFailed() && onFailDone) {
      // An abort shows no toast, yet onFailDone still runs. Without an onFailDone handler this
      // whole branch is skipped, toast included.
      if (Self().ShowsFailureToasts() && d.ErrorCode() != Tovaro::Orn::emErrorCode::Abort) {
        if (clay::Clock::TimeScale() > 0.01f)
          ShowFailureToast();
        else
          Self()._isFaildInPause = true;
      }
      clay::LogInfo("{}下载失败回调---玩家主动的操作", first);
      onFailDone();
    } else if (!d.IsFailed() && onSuccessDone) {
      clay::LogInfo("{}下载成功回调---玩家主动的操作", first);
      onSuccessDone();
    }
  }));
}

// Without a queue the space cannot be judged, and the network text is used.
template <class Set>
void BasicPackageDownload<Set>::ShowFailureToast() {
  auto* manager = Set::Manager::Ins();
  ShowToast(!manager || manager->CheckSpaceCanDownload() ? kNoNetworkToast : kNoSpaceToast);
}

template <class Set>
void BasicPackageDownload<Set>::ShowToast(const std::string& toast) {
  clay::LogInfo("toast {}", toast);
  auto& services = Tovaro::Product::DownloadServices::Current();
  if (services.makeText) services.makeText(toast, 2);
  // The spoken tip that goes with the text.
  using Tip = Tovaro::Orn::DownSoundType;
  // The comparison is by content, so any other text is shown without a spoken tip.
  if (toast == kNoNetworkToast) Tovaro::Orn::DownloadSoundManager::Ins()->PlaySound(Tip::无网络);
  if (toast == kNoSpaceToast) Tovaro::Orn::DownloadSoundManager::Ins()->PlaySound(Tip::空间不足);
}

// The queue.

template <class Set>
auto BasicPackageQueue<Set>::PlayerQueue() const -> std::vector<Package*> {
  return detail::Live(_playerDownloads);
}
template <class Set>
auto BasicPackageQueue<Set>::SilentQueue() const -> std::vector<Package*> {
  return detail::Live(_gamePackageDownloads);
}

template <class Set>
void BasicPackageQueue<Set>::Start() {
  Tovaro::Orn::HttpAsyDownload::SpecialEscape = true;
  _curGamePackageDownload = nullptr;
  if constexpr (Set::kParentalGate) static_cast<typename Set::Manager&>(*this).IsShowningVerification = false;
  _playerDownloads.clear();
  _gamePackageDownloads.clear();
  for (auto* d : this->GetObject().template GetComponents<Package>()) _gamePackageDownloads.push_back(d);
  // Keeps the full list for the space sum, since the silent queue is later trimmed and emptied as
  // packages end.
  _notDownloads = _gamePackageDownloads;
  Update();
}

template <class Set>
void BasicPackageQueue<Set>::Update() {
  auto catalog = Tovaro::Orn::BundleCatalog::Current();
  bool ready = catalog && catalog->IsReady();
  // What is on disk is known only once the content layer is ready: the silent queue waits for it.
  if (!_begun && ready) Begin();
  if (_waitingForReady && ready) {
    // Cleared before the call, because QueueDown may set it again.
    _waitingForReady = false;
    QueueDown();
  }
}

// Runs once per queue. Every missing package is marked as not deletable before the list is cut, so
// with five missing all five are marked, but only the first three stay for silent download. Off
// Wi-Fi the list is kept, and SelfQueueDown can take from it after a later end.
template <class Set>
void BasicPackageQueue<Set>::Begin() {
  _begun = true;
  // Walks backwards, so an erase does not shift the entries still to be visited.
  for (size_t i = _gamePackageDownloads.size(); i-- > 0;) {
    auto* d = _gamePackageDownloads[i].Get();
    if (!d || d->IsDownSuccessBefore())
      _gamePackageDownloads.erase(_gamePackageDownloads.begin() + std::ptrdiff_t(i));
    else
      detail::MarkNotDeletable(*d);
  }
  if (_gamePackageDownloads.size() > kMaxSilentDownloads) _gamePackageDownloads.resize(kMaxSilentDownloads);
  if (!CheckSpaceCanDownload()) _gamePackageDownloads.clear();
  // A player's request that came first keeps the queue.
  if (!detail::OnWifi() || _gamePackageDownloads.empty() || _curGamePackageDownload) return;
  Tovaro::Orn::DomainManager::DownLoadDomainUrlJson(nullptr);
  clay::LogInfo("开始启动静默下载");
  _curGamePackageDownload = _gamePackageDownloads.front();
  QueueDown();
}

// Example: two missing packages of 120 and 80 MB need 200, plus the floor of 50. With 250 MB free
// the answer is false, with 251 it is true. The sum covers all missing packages of the set, not
// just the one asked for.
template <class Set>
bool BasicPackageQueue<Set>::CheckSpaceCanDownload() {
  space = Tovaro::Product::GetSDCardAvailableSizeInMB();
  clay::LogInfo("Space {}", space);
  double need = 0;
  for (auto& r : _notDownloads)
    if (r && !r->IsDownSuccessBefore()) need += r->SizeMB;
  clay::LogInfo("Target {}", need);
  // What the packages need, and the floor the save keeps, must both fit.
  return need + kSaveFloorMB < double(space);
}

// Starts the current package if it is idle; with no current package the queue simply rests.
template <class Set>
void BasicPackageQueue<Set>::QueueDown() {
  using Tovaro::Orn::emErrorCode;
  Package* d = _curGamePackageDownload.Get();
  if (!d) return;
  if (!d->IsCanDown()) {
    auto catalog = Tovaro::Orn::BundleCatalog::Current();
    // Not ready yet: it starts the frame the content layer is.
    if (!catalog || !catalog->IsReady()) _waitingForReady = true;
    return;
  }
  clay::LogInfo("开始序列下载{}", detail::NameOf(*d));
  // The handlers are added only after this call, because the package's QueueDown clears both
  // signals.
  d->QueueDown();
  d->RemoveDownAction();
  auto* manager = &static_cast<typename Set::Manager&>(*this);
  auto queueNext = [manager] { manager->SelfQueueDown(); };
  // Moving on waits for the end of the frame, so the package's other handlers can run before
  // SelfQueueDown resets it.
  d->OnSuccessDone.Add(clay::Owned(manager, [manager, queueNext](Tovaro::Orn::PackageDownloader&) {
    Tovaro::InvokeWaitForEndOfFrame(*manager, queueNext);
  }));
  d->OnFailDone.Add([manager, queueNext](Tovaro::Orn::PackageDownloader& p) {
    clay::LogError("_curGamePackageDownload.ErrorCode  {}", Tovaro::Orn::ContentErrorName(p.ErrorCode()));
    // An abort comes from code that chooses the next package itself; moving on here as well would
    // disturb that choice.
    if (clay::FlowOwner(manager).Alive() && p.ErrorCode() != emErrorCode::Abort)
      Tovaro::InvokeWaitForEndOfFrame(*manager, queueNext);
  });
}

// The ended package leaves both lists whatever its outcome, so a silent download that failed is
// not retried from the queue.
template <class Set>
void BasicPackageQueue<Set>::SelfQueueDown() {
  using Tovaro::Orn::emErrorCode;
  Package* ended = _curGamePackageDownload.Get();
  if (ended) {
    ended->FailedInit();
    detail::Remove(_playerDownloads, ended);
    detail::Remove(_gamePackageDownloads, ended);
    emErrorCode code = ended->ErrorCode();
    // These two causes hit the waiting packages as well, so they all fail with the same code
    // instead of being started one after another.
    if (code == emErrorCode::ChangeWifiToxG || code == emErrorCode::NoSpace) {
      for (auto* d : detail::Live(_playerDownloads)) {
        d->FailedDownload(code);
        d->FailedInit();
      }
      _playerDownloads.clear();
    }
  }
  _curGamePackageDownload = nullptr;
  // The player's packages go first. Silent ones continue only on Wi-Fi; otherwise there is no
  // current package and QueueDown returns at once.
  if (!_playerDownloads.empty())
    _curGamePackageDownload = _playerDownloads.front();
  else if (!_gamePackageDownloads.empty() && detail::OnWifi())
    _curGamePackageDownload = _gamePackageDownloads.front();
  QueueDown();
}

// Puts the request in the player list, then decides whether it waits or interrupts. With A running
// and B waiting, a 普通下载 request for C gives A, C, B, so the newest request is next. A 优先下载 request
// aborts A and gives C, A, B.
template <class Set>
void BasicPackageQueue<Set>::StartDownload(Package& download, Priority priority) {
  // Checked before anything changes, so a bad value leaves the queue as it was.
  if (priority != Priority::普通下载 && priority != Priority::优先下载)
    throw std::out_of_range("priority: a download priority is 普通下载 or 优先下载");
  detail::MarkNotDeletable(download);
  detail::Remove(_gamePackageDownloads, &download);
  if (!detail::Contains(_playerDownloads, &download)) {
    clay::LogInfo("添加到玩家下载序列{}", detail::NameOf(download));
    _playerDownloads.push_back(&download);
    download.IsDowningByPlayer = true;
    download.OnStart.Emit();
  }
  if (Package* current = _curGamePackageDownload.Get()) {
    // A package already downloading silently is now in the player list and simply carries on,
    // without a restart.
    if (current == &download) return;
    bool currentIsPlayers = !_playerDownloads.empty() && _playerDownloads.front().Get() == current;
    if (currentIsPlayers) {
      if (priority == Priority::普通下载) {
        if (_playerDownloads.size() < 2 || _playerDownloads[1].Get() != &download) {
          detail::Remove(_playerDownloads, &download);
          // The position after the front exists, because the running package holds the front.
          _playerDownloads.insert(_playerDownloads.begin() + 1, &download);
        }
        return;
      }
      current->AbortDownload();
      // The interrupted download passed the gate already: it does not ask again.
      if constexpr (Set::kParentalGate) current->IsShowedVerification = true;
      detail::Remove(_playerDownloads, &download);
      detail::Remove(_playerDownloads, current);
      _playerDownloads.insert(_playerDownloads.begin(), current);
      _playerDownloads.insert(_playerDownloads.begin(), &download);
    } else {
      // A silent download gives way; it stays in the silent queue for later.
      current->AbortDownload();
    }
  }
  // The list cannot be empty here, as the request itself was added above if it was missing.
  _curGamePackageDownload = _playerDownloads.front();
  clay::LogInfo("准备进入序列下载{}", detail::NameOf(*_curGamePackageDownload.Get()));
  QueueDown();
}

// The packages stay in the silent queue, and an end by abort does not start another one.
template <class Set>
void BasicPackageQueue<Set>::StopDown() {
  for (auto* d : detail::Live(_gamePackageDownloads)) d->AbortDownload();
}

// The completion record.

template <class Self>
void BasicDownGameData<Self>::OnAwake() {
  PlayDownComplete =
      Tovaro::Orn::AppSettings::Current().GetObject(kSettingsKey, std::map<std::string, bool>{});
}

// A missing name reads as false and is not inserted.
template <class Self>
bool BasicDownGameData<Self>::GetIsPlayComplete(const std::string& name) const {
  auto it = PlayDownComplete.find(name);
  return it != PlayDownComplete.end() && it->second;
}

// Saves at once, so the entry does not depend on a later pause or quit.
template <class Self>
void BasicDownGameData<Self>::SetPlayComplete(const std::string& name) {
  PlayDownComplete[name] = true;
  Save();
}

template <class Self>
void BasicDownGameData<Self>::Save() {
  Tovaro::Orn::AppSettings::Current().SetValue(kSettingsKey, PlayDownComplete);
}

// PlayDownComplete is public, so this also stores changes made to it directly.
template <class Self>
void BasicDownGameData<Self>::OnApplicationPause(bool paused) {
  if (paused) Save();
}

template <class Self>
void BasicDownGameData<Self>::OnApplicationQuit() {
  Save();
}

}  // namespace Tovaro::GameDownload
