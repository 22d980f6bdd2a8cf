/*
 * Works through package downloads one after another from two lists, the player's requests and the
 * silent ones. Start collects the packages, Update waits for the catalog, and Begin trims the
 * silent list and may start its first entry. StartDownload puts a player's request in and may
 * displace the current download. QueueDown starts the current one and hooks its end, which leads
 * to SelfQueueDown, where the next is chosen. While a player's download runs, it is the front of
 * the player list.
 */
#include "product/game_download/game_download_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/scene/object.h"
#include "framework/content/download/http_asy_download.h"
#include "framework/content/package/bundle_catalog.h"
#include "framework/content/server/domain_manager.h"
#include "framework/core/routine/behaviour_extension.h"
#include "product/download/download_services.h"
#include "product/game_download/game_package_download.h"
#include "product/sub_package/sub_package_handler.h"

namespace Tovaro::GameDownload {

using Tovaro::Orn::emErrorCode;
using List = std::vector<clay::Ref<GamePackageDownload>>;

namespace {

bool OnWifi() { return clay::Network::Reachability() == clay::Reachability::Wifi; }

// Also drops references whose object is gone, so the list can shrink by more than one entry.
void Remove(List& list, GamePackageDownload* d) {
  list.erase(std::remove_if(list.begin(), list.end(), [d](auto& r) { return r.Get() == d || !r; }),
             list.end());
}
bool Contains(const List& list, GamePackageDownload* d) {
  return std::any_of(list.begin(), list.end(), [d](auto& r) { return r.Get() == d; });
}
// Gives back a separate list of pointers, so a caller can loop over it while the calls it makes
// change the queue.
std::vector<GamePackageDownload*> Live(const List& list) {
  std::vector<GamePackageDownload*> out;
  for (auto& r : list)
    if (r) out.push_back(r.Get());
  return out;
}
std::string NameOf(const GamePackageDownload& d) {
  return d.PackageName.empty() ? std::string() : d.PackageName.front();
}
// The key is the enumerator's name, such as "新游戏", so packages with the same GameType share one
// play-time entry.
void MarkNotDeletable(const GamePackageDownload& d) {
  Tovaro::Product::SubPackageHandler::SetPlayTime(boost::describe::enum_to_string(d.GameType, "?"),
                                                  Tovaro::Product::SubPackageTimeSettings::NotDeletable);
}

}  // namespace

std::vector<GamePackageDownload*> GameDownloadManager::PlayerQueue() const { return Live(_playerDownloads); }
std::vector<GamePackageDownload*> GameDownloadManager::SilentQueue() const {
  return Live(_gamePackageDownloads);
}

void GameDownloadManager::Start() {
  Tovaro::Orn::HttpAsyDownload::SpecialEscape = true;
  _curGamePackageDownload = nullptr;
  IsShowningVerification = false;
  _playerDownloads.clear();
  _gamePackageDownloads.clear();
  for (auto* d : GetObject().GetComponents<GamePackageDownload>()) _gamePackageDownloads.push_back(d);
  // Copied before Begin trims the silent list, so the space check still counts the packages cut
  // from it.
  _notDownloads = _gamePackageDownloads;
  Update();
}

void GameDownloadManager::Update() {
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

void GameDownloadManager::Begin() {
  _begun = true;
  // Runs from the back so that an erase does not shift entries still to be visited: removing index
  // 2 of four leaves 0 and 1 in place.
  for (size_t i = _gamePackageDownloads.size(); i-- > 0;) {
    auto* d = _gamePackageDownloads[i].Get();
    if (!d || d->IsDownSuccessBefore())
      _gamePackageDownloads.erase(_gamePackageDownloads.begin() + std::ptrdiff_t(i));
    else
      MarkNotDeletable(*d);
  }
  // Finished packages are already out and take up no place: of five with two finished, the other
  // three all stay.
  if (_gamePackageDownloads.size() > kMaxSilentDownloads) _gamePackageDownloads.resize(kMaxSilentDownloads);
  if (!CheckSpaceCanDownload()) _gamePackageDownloads.clear();
  // A player's request that came first keeps the queue.
  if (!OnWifi() || _gamePackageDownloads.empty() || _curGamePackageDownload) return;
  Tovaro::Orn::DomainManager::DownLoadDomainUrlJson(nullptr);
  clay::LogInfo("开始启动静默下载");
  _curGamePackageDownload = _gamePackageDownloads.front();
  QueueDown();
}

// Adds up every unfinished package, not just those left in the silent list. The need must be
// strictly below the free space: 300 and 200 MB do not pass with exactly 500 free.
bool GameDownloadManager::CheckSpaceCanDownload() {
  space = Tovaro::Product::GetSDCardAvailableSizeInMB();
  clay::LogInfo("Space {}", space);
  double need = 0;
  for (auto& r : _notDownloads)
    if (r && !r->IsDownSuccessBefore()) need += r->SizeMB;
  clay::LogInfo("Target {}", need);
  return need < double(space);
}

void GameDownloadManager::QueueDown() {
  GamePackageDownload* d = _curGamePackageDownload.Get();
  if (!d) return;
  if (!d->IsCanDown()) {
    auto catalog = Tovaro::Orn::BundleCatalog::Current();
    // Not ready yet: it starts the frame the content layer is.
    if (!catalog || !catalog->IsReady()) _waitingForReady = true;
    return;
  }
  clay::LogInfo("开始序列下载{}", NameOf(*d));
  d->QueueDown();
  // An interrupted package comes through here again on its next turn. Handlers piling up would
  // advance the queue twice for one ending, so this comes before the two are added.
  d->RemoveDownAction();
  clay::Ref<GameDownloadManager> self = this;
  d->OnSuccessDone.Add([self](Tovaro::Orn::PackageDownloader&) {
    if (self)
      Tovaro::InvokeWaitForEndOfFrame(*self.Get(), [self] {
        if (self) self->SelfQueueDown();
      });
  });
  d->OnFailDone.Add([self](Tovaro::Orn::PackageDownloader& p) {
    clay::LogError("_curGamePackageDownload.ErrorCode  {}", Tovaro::Orn::ContentErrorName(p.ErrorCode()));
    // An abort must not advance the queue: StartDownload aborts the current package and picks the
    // next itself, and SelfQueueDown would then remove that new one as ended.
    if (self && p.ErrorCode() != emErrorCode::Abort)
      Tovaro::InvokeWaitForEndOfFrame(*self.Get(), [self] {
        if (self) self->SelfQueueDown();
      });
  });
}

void GameDownloadManager::SelfQueueDown() {
  GamePackageDownload* ended = _curGamePackageDownload.Get();
  if (ended) {
    ended->FailedInit();
    Remove(_playerDownloads, ended);
    Remove(_gamePackageDownloads, ended);
    emErrorCode code = ended->ErrorCode();
    // Lost Wi-Fi or a full disk fails the waiting player requests with the same code. The ended
    // package is already off the list and is not failed twice.
    if (code == emErrorCode::ChangeWifiToxG || code == emErrorCode::NoSpace) {
      for (auto* d : Live(_playerDownloads)) {
        d->FailedDownload(code);
        d->FailedInit();
      }
      _playerDownloads.clear();
    }
  }
  _curGamePackageDownload = nullptr;
  // Player requests go on without Wi-Fi; silent ones wait in their list until a later pass finds
  // it.
  if (!_playerDownloads.empty())
    _curGamePackageDownload = _playerDownloads.front();
  else if (!_gamePackageDownloads.empty() && OnWifi())
    _curGamePackageDownload = _gamePackageDownloads.front();
  QueueDown();
}

void GameDownloadManager::StartDownload(GamePackageDownload& download, DownLoadPriority priority) {
  if (priority != DownLoadPriority::普通下载 && priority != DownLoadPriority::优先下载)
    throw std::out_of_range("priority: a download priority is 普通下载 or 优先下载");
  MarkNotDeletable(download);
  Remove(_gamePackageDownloads, &download);
  // A repeated request neither adds a second entry nor emits OnStart again.
  if (!Contains(_playerDownloads, &download)) {
    clay::LogInfo("添加到玩家下载序列{}", NameOf(download));
    _playerDownloads.push_back(&download);
    download.IsDowningByPlayer = true;
    download.OnStart.Emit();
  }
  if (GamePackageDownload* current = _curGamePackageDownload.Get()) {
    // Asking for the silent download already running just moves it to the player's list; it goes
    // on without a restart.
    if (current == &download) return;
    bool currentIsPlayers = !_playerDownloads.empty() && _playerDownloads.front().Get() == current;
    if (currentIsPlayers) {
      if (priority == DownLoadPriority::普通下载) {
        // The newest normal request goes right behind the running one: with A running and B
        // waiting, C turns A, B, C into A, C, B. The front is the live current package, so the
        // insert position exists even after Remove.
        if (_playerDownloads.size() < 2 || _playerDownloads[1].Get() != &download) {
          Remove(_playerDownloads, &download);
          _playerDownloads.insert(_playerDownloads.begin() + 1, &download);
        }
        return;
      }
      current->AbortDownload();
      // The interrupted download passed the gate already: it does not ask again.
      current->IsShowedVerification = true;
      // Both are taken out first so that neither is listed twice. With A running and B waiting, a
      // priority C gives C, A, B, and A gets its turn again after C.
      Remove(_playerDownloads, &download);
      Remove(_playerDownloads, current);
      _playerDownloads.insert(_playerDownloads.begin(), current);
      _playerDownloads.insert(_playerDownloads.begin(), &download);
    } else {
      // A silent download gives way; it stays in the silent queue for later.
      current->AbortDownload();
    }
  }
  _curGamePackageDownload = _playerDownloads.front();
  clay::LogInfo("准备进入序列下载{}", NameOf(*_curGamePackageDownload.Get()));
  QueueDown();
}

// Aborts the silent packages only and leaves them in their list; player requests are not touched.
void GameDownloadManager::StopDown() {
  for (auto* d : Live(_gamePackageDownloads)) d->AbortDownload();
}

}  // namespace Tovaro::GameDownload
