/*
 * Finds or builds one process-wide downloader and turns a screen's request for a content package
 * into callbacks on that screen. Instance ends in Init when it has to make the object, and Init
 * fills the lists that the other methods index by download type. StartDownload stores the screen's
 * callbacks in the type's slot, and the package's action reads that slot whenever it reports. The
 * started and ended flags let the progress report and the mobile-data check share one start notice
 * per request. Until Init has run, Package gives null and the queries answer false or 0.
 */
#include "game/frontend/download/yumbria_downloader.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/net/network.h"
#include "engine/scene/object.h"
#include "framework/content/server/domain_manager.h"
#include "framework/core/routine/behaviour_extension.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/frontend/download/down_game_data.h"
#include "game/frontend/download/game_download_manager.h"
#include "game/frontend/download/game_package_download.h"

namespace Pantrovia {

namespace {
// A negative value would wrap to a huge index, which the bounds check in Package turns into null.
size_t Index(DownloadItemType type) { return size_t(type); }
std::string TypeName(DownloadItemType type) { return boost::describe::enum_to_string(type, "?"); }
}  // namespace

clay::Object* BuildDownloaderObject() {
  auto* root = clay::Object::Create("[下载器]");
  auto* service = clay::Object::Create("下载服务", root);
  service->AddComponent<Tovaro::Orn::DomainManager>();
  service->AddComponent<DownGameData>();
  service->AddComponent<YumbriaLittleGamePackageDownload>();
  service->AddComponent<YumbriaJapaneseRestaurantPackageDownload>();
  service->AddComponent<GameDownloadManager>();
  root->AddComponent<YumbriaDownloader>();
  return root;
}

YumbriaDownloader* YumbriaDownloader::Instance() {
  if (instance) return instance.Get();
  if (auto* found = clay::Object::FindObjectOfType<YumbriaDownloader>()) instance = found;
  if (!instance) {
    clay::Object* made = nullptr;
    if (clay::Resources::Exists(typeid(clay::Object), kTemplatePath))
      if (auto tpl = ResourcesLoader::LoadDownloader()) made = clay::Object::Instantiate(*tpl);
    if (!made) {
      // Content without the template (a bare test run): the same object, put together here.
      clay::LogWarning("[下载器] template {} not found; the downloader is built in code", kTemplatePath);
      made = BuildDownloaderObject();
    }
    clay::Object::DontDestroyOnLoad(made);
    // The component's own Awake may already have registered it, and that registration is kept.
    if (!instance) instance = made->GetComponent<YumbriaDownloader>();
    if (instance) instance->Init();
  }
  return instance.Get();
}

void YumbriaDownloader::Awake() {
  // The first to wake stays registered; a later copy does not replace it.
  if (!instance) instance = this;
}

void YumbriaDownloader::OnDestroy() {
  // A duplicate that is destroyed must not clear the registration of the one in use.
  if (instance.Get() == this) instance = nullptr;
}

void YumbriaDownloader::Init() {
  if (_isInit) return;
  _isInit = true;
  _downloadManager = GameDownloadManager::Ins();
  // The order is the mapping: type value 0 picks the little game and 1 the Japanese restaurant.
  // Both packages must be awake by now, since Ins is set as they wake.
  _packageDownloadList = {YumbriaLittleGamePackageDownload::Ins(),
                          YumbriaJapaneseRestaurantPackageDownload::Ins()};
  // One slot and one pair of flags per entry of the package list; a third package needs all three
  // sizes raised, because StartDownload checks its index only against the package list.
  _downLoadCallbacksList.assign(2, {});
  _requestStarted.assign(2, false);
  _requestEnded.assign(2, false);
  _currentDownloadType = _waitDownloadType = DownloadItemType::无;
}

GamePackageDownload* YumbriaDownloader::Package(DownloadItemType type) {
  size_t i = Index(type);
  return i < _packageDownloadList.size() ? _packageDownloadList[i].Get() : nullptr;
}

bool YumbriaDownloader::IsDownSuccess(DownloadItemType type) {
  auto* p = Package(type);
  bool answer = p && p->IsDownSuccessBefore();
  clay::LogInfo("IsDownSuccess {} {}", TypeName(type), answer);
  return answer;
}

bool YumbriaDownloader::IsPlayComplete(DownloadItemType type) {
  auto* p = Package(type);
  auto* data = DownGameData::Ins();
  // The record is keyed by the package's first name, such as "littlegame", and SetPlayComplete
  // writes under the same key. A package without a name counts as not completed.
  bool answer = p && data && !p->PackageName.empty() && data->GetIsPlayComplete(p->PackageName.front());
  clay::LogInfo("IsPlayComplete {} {}", TypeName(type), answer);
  return answer;
}

bool YumbriaDownloader::IsPlayerDownloadSucceses(DownloadItemType type) {
  // The completion record is not asked, nor its line logged, when the package is not on the
  // device.
  return IsDownSuccess(type) && IsPlayComplete(type);
}

bool YumbriaDownloader::IsPlayerDownLoad(DownloadItemType type) {
  auto* p = Package(type);
  bool answer = p && p->IsDowningByPlayer;
  clay::LogInfo("IsPlayerDownLoad {} {}", TypeName(type), answer);
  return answer;
}

void YumbriaDownloader::SetPlayComplete(DownloadItemType type) {
  auto* p = Package(type);
  if (auto* data = DownGameData::Ins(); p && data && !p->PackageName.empty())
    data->SetPlayComplete(p->PackageName.front());
}

float YumbriaDownloader::GetDownloadPercent(DownloadItemType type) {
  auto* p = Package(type);
  return p ? p->GetPercent() : 0.f;
}

void YumbriaDownloader::RemoveAllAcitons() {
  // Slots are emptied in place, so the indices held by running callbacks stay valid. The downloads
  // are not stopped, and their end still updates the current and waiting types.
  for (auto& c : _downLoadCallbacksList) c = {};
  for (auto& p : _packageDownloadList)
    if (p) p->IsShowHint = false;
}

bool YumbriaDownloader::StartDownload(DownloadItemType type, std::function<void(float)> onUpdate,
                                      std::function<void()> onSuccessDone, std::function<void()> onFailDone,
                                      std::function<void()> onStartDown) {
  clay::LogInfo("进入下载");
  GamePackageDownload* p = Package(type);
  if (!p) return false;
  size_t i = Index(type);
  // The previous request's action goes before its slot and flags are reused.
  p->RemoveAction();
  _downLoadCallbacksList[i] = {std::move(onUpdate), std::move(onSuccessDone), std::move(onFailDone),
                               std::move(onStartDown)};
  _requestStarted[i] = _requestEnded[i] = false;
  // Set before the download is asked for, so that a failure during that call is already told to
  // the player.
  p->IsShowHint = true;
  p->Download(DownLoadPriority::普通下载);

  // Shared end of both outcomes. The state is settled before the screen is called, so a callback
  // that asks for the next download finds no package current.
  auto ended = clay::Owned(this, [this, type, i](bool success) {
    clay::LogInfo("{}{}", TypeName(type), success ? "下载成功" : "下载失败");
    _currentDownloadType = DownloadItemType::无;
    if (_waitDownloadType == type) _waitDownloadType = DownloadItemType::无;
    _requestEnded[i] = true;
    auto& cb = _downLoadCallbacksList[i];
    // A copy, because the callback may start a new request or clear all actions, either of which
    // overwrites the slot while the function is still running.
    auto call = success ? cb.OnSuccessDone : cb.onFailDone;
    if (call) call();
  });
  p->SetAction(
      clay::Owned(this,
                  [this, type, i](Tovaro::Orn::PackageDownloader& d) {
                    // The first report with a network counts as the start; later reports only pass
                    // on progress. Without a network the progress is forwarded but the start stays
                    // unannounced.
                    if (!_requestStarted[i] && clay::Network::Reachability() != clay::Reachability::None) {
                      clay::LogInfo("开始下载~~~");
                      _requestStarted[i] = true;
                      _currentDownloadType = type;
                      if (_waitDownloadType == type) _waitDownloadType = DownloadItemType::无;
                      if (auto start = _downLoadCallbacksList[i].onStartDown) start();
                    }
                    if (auto update = _downLoadCallbacksList[i].OnUpdateCallback)
                      update(static_cast<GamePackageDownload&>(d).GetPercent());
                  }),
      [ended] { ended(true); }, [ended] { ended(false); }, nullptr, true);

  // On mobile data the gate may hold the start: show the package as started after two frame ends.
  Tovaro::InvokeWaitForEndOfFrame(*this, clay::Owned(this, [this, type, i] {
    Tovaro::InvokeWaitForEndOfFrame(*this, clay::Owned(this, [this, type, i] {
      if (clay::Network::Reachability() != clay::Reachability::Carrier) return;
      // Leaves the request alone if a package is current, or if this one already started or ended
      // within the two frames. A quick failure is thus not shown as a start afterwards.
      if (_currentDownloadType != DownloadItemType::无 || _requestStarted[i] || _requestEnded[i]) return;
      clay::LogInfo("(数据流量下直接)开始下载~~~");
      _requestStarted[i] = true;
      _currentDownloadType = type;
      if (auto start = _downLoadCallbacksList[i].onStartDown) start();
    }));
  }));
  // With the little game current, a request for the restaurant returns false and is noted as
  // waiting. There is one waiting place, so a later request takes it over.
  if (_currentDownloadType == DownloadItemType::无 || _currentDownloadType == type) return true;
  _waitDownloadType = type;
  return false;
}

}  // namespace Pantrovia
