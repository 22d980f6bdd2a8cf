#include "product/game_download/game_package_download.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "framework/content/package/bundle_catalog.h"
#include "framework/content/package/download_sound_manager.h"
#include "framework/content/server/domain_manager.h"
#include "framework/core/routine/behaviour_extension.h"
#include "product/download/download_services.h"
#include "product/game_download/game_download_manager.h"

namespace Tovaro::GameDownload {

using Tovaro::Orn::emErrorCode;

namespace {

bool IsIOS() { return clay::Platform::Current() == clay::RuntimePlatform::IPhonePlayer; }

}  // namespace

void GamePackageDownload::Awake() {
  PackageDownloader::Awake();
  StartReachability = clay::Reachability::None;
  Describe();
  if (IsIOS()) SizeMB = SizeMBIOS;
}

void GamePackageDownload::FailAtEndOfFrame(emErrorCode code) {
  clay::Ref<GamePackageDownload> self = this;
  Tovaro::InvokeWaitForEndOfFrame(*this, [self, code] {
    if (self) self->FailedDownload(code);
  });
}

void GamePackageDownload::Download(DownLoadPriority priority) {
  auto* manager = GameDownloadManager::Ins();
  if (IsNeedFailedWait) {
    FailAtEndOfFrame(emErrorCode::NotReachable);
    return;
  }
  if (IsDowningByPlayer) return;
  if (manager && !manager->CheckSpaceCanDownload()) {
    FailAtEndOfFrame(emErrorCode::NoSpace);
    return;
  }
  clay::LogInfo("网络是 {}", clay::Network::Name(clay::Network::Reachability()));
  clay::Ref<GamePackageDownload> self = this;
  auto refuse = [self] {
    if (!self) return;
    self->IsShowedVerification = false;
    self->AbortDownload();
    Tovaro::Orn::DownloadSoundManager::Ins()->StopPlay();
  };
  if (clay::Network::Reachability() == clay::Reachability::Carrier) {
    VerificationDown(
        [self, priority, refuse] {
          auto* m = GameDownloadManager::Ins();
          if (!self || !m) return;
          if (!m->CheckSpaceCanDownload()) return refuse();
          self->StartReachability = clay::Network::Reachability();
          m->StartDownload(*self.Get(), priority);
        },
        refuse);
    return;
  }
  StartReachability = clay::Network::Reachability();
  if (manager) manager->StartDownload(*this, priority);
}

void GamePackageDownload::VerificationDown(std::function<void()> success, std::function<void()> failed) {
  if (IsShowedVerification) {
    IsShowedVerification = false;
    if (success) success();
    return;
  }
  Tovaro::Orn::DownloadSoundManager::Ins()->StopPlay();
  if (auto* m = GameDownloadManager::Ins()) m->IsShowningVerification = true;
  clay::Ref<GamePackageDownload> self = this;
  auto& services = Tovaro::Product::DownloadServices::Current();
  services.verify(
      Tovaro::Product::VerifyType::WifiVerifyNoSound,
      [self, success] {
        if (self) self->IsShowedVerification = true;
        if (success) success();
        if (auto* m = GameDownloadManager::Ins()) m->IsShowningVerification = false;
      },
      [failed] {
        if (failed) failed();
        if (auto* m = GameDownloadManager::Ins()) m->IsShowningVerification = false;
      });
}

void GamePackageDownload::QueueDown() {
  OnSuccessDone.Clear();
  OnFailDone.Clear();
  StartReachability = clay::Network::Reachability();
  std::string first = PackageName.empty() ? std::string() : PackageName.front();
  clay::LogError("{}开始======================{}", first, clay::Network::Name(StartReachability));
  if (StartReachability == clay::Reachability::None) {
    FailAtEndOfFrame(emErrorCode::NotReachable);
    return;
  }
  clay::Ref<GamePackageDownload> self = this;
  auto start = [self, first] {
    if (auto* domains = Tovaro::Orn::DomainManager::Ins(); domains && self)
      domains->DownloadFromUrlCombine(*self.Get(), first);
  };
  if (StartReachability == clay::Reachability::Carrier) {
    VerificationDown(start, [self] {
      if (!self) return;
      self->AbortDownload();
      Tovaro::Orn::DownloadSoundManager::Ins()->StopPlay();
    });
    return;
  }
  start();
}

void GamePackageDownload::FailedInit() {
  DropIconDownloader();
  _waitTime = 0;
  IsShowedVerification = false;
  IsDowningByPlayer = false;
  IsNeedFailedWait = true;
  RemoveAction();
  RemoveDownAction();
  StartReachability = clay::Reachability::None;
}

void GamePackageDownload::RemoveAction() {
  PackageDownloader::RemoveAction();
  OnStart.Clear();
}

bool GamePackageDownload::IsDownSuccessBefore() {
  if (!Enabled()) return true;
  return DownloadSuccessfullyBefore(PackageName);
}

float GamePackageDownload::GetPercent() const {
  if (std::fabs(CurrentStateTotalValue()) < 0.1f) return 0;
  return CurrentStateCompleteValue() / CurrentStateTotalValue();
}

bool GamePackageDownload::IsCanDown() {
  auto catalog = Tovaro::Orn::BundleCatalog::Current();
  return catalog && catalog->IsReady() && (IsDone() || CurrentState() == emState::None);
}

void GamePackageDownload::JudgeRechable() {
  if (StartReachability == clay::Reachability::None) return;
  auto now = clay::Network::Reachability();
  if (StartReachability == clay::Reachability::Wifi && now == clay::Reachability::Carrier) {
    clay::LogError("{}停止======================{}", PackageName.empty() ? "" : PackageName.front(),
                   clay::Network::Name(StartReachability));
    FailedDownload(emErrorCode::ChangeWifiToxG);
    FailedInit();
  } else if (StartReachability == clay::Reachability::Carrier && now == clay::Reachability::Wifi) {
    // Carries on as a Wi-Fi download on every platform, so a later drop to mobile data stops it.
    StartReachability = clay::Reachability::Wifi;
  }
}

void GamePackageDownload::Update() {
  JudgeRechable();
  if (IsNeedFailedWait) {
    _waitTime += clay::Clock::DeltaTime();
    if (_waitTime >= kFailedWait) {
      IsNeedFailedWait = false;
      _waitTime = 0;
    }
  }
}

void GamePackageDownload::OnApplicationPause(bool paused) {
  if (paused || !_isFaildInPause) return;
  _isFaildInPause = false;
  ShowFailureToast();
}

void GamePackageDownload::OnApplicationFocus(bool focused) {
  if (!focused) return;
  auto* manager = GameDownloadManager::Ins();
  if (IsDowningByPlayer && manager && !manager->CheckSpaceCanDownload()) {
    FailedDownload(emErrorCode::NoSpace);
    FailedInit();
  }
}

void GamePackageDownload::SetAction(std::function<void(PackageDownloader&)> onUpdate,
                                    std::function<void()> onSuccessDone, std::function<void()> onFailDone,
                                    std::function<void()> onStartDown, bool isNeedRemoveAction) {
  if (isNeedRemoveAction) RemoveAction();
  if (onStartDown) OnStart.Add(onStartDown);
  if (onUpdate) OnUpdate.Add([onUpdate](PackageDownloader& d) { onUpdate(d); });
  clay::Ref<GamePackageDownload> self = this;
  OnDone.Add([self, onSuccessDone, onFailDone](PackageDownloader& d) {
    if (!self) return;
    std::string first = self->PackageName.empty() ? std::string() : self->PackageName.front();
    if (d.IsFailed() && onFailDone) {
      if (d.ErrorCode() != emErrorCode::Abort) {
        if (clay::Clock::TimeScale() > 0.01f)
          ShowFailureToast();
        else
          self->_isFaildInPause = true;
      }
      clay::LogInfo("{}下载失败回调---玩家主动的操作", first);
      onFailDone();
    } else if (!d.IsFailed() && onSuccessDone) {
      clay::LogInfo("{}下载成功回调---玩家主动的操作", first);
      onSuccessDone();
    }
  });
}

void GamePackageDownload::ShowFailureToast() {
  auto* manager = GameDownloadManager::Ins();
  ShowToast(!manager || manager->CheckSpaceCanDownload() ? kNoNetworkToast : kNoSpaceToast);
}

void GamePackageDownload::ShowToast(const std::string& toast) {
  clay::LogInfo("toast {}", toast);
  auto& services = Tovaro::Product::DownloadServices::Current();
  if (services.makeText) services.makeText(toast, 2);
  // The spoken tip that goes with the text.
  using Tip = Tovaro::Orn::DownSoundType;
  if (toast == kNoNetworkToast) Tovaro::Orn::DownloadSoundManager::Ins()->PlaySound(Tip::无网络);
  if (toast == kNoSpaceToast) Tovaro::Orn::DownloadSoundManager::Ins()->PlaySound(Tip::空间不足);
}

void PrimaryPackageDownload::Awake() {
  GamePackageDownload::Awake();
  if (!_ins) _ins = this;
}

void PrimaryPackageDownload::OnDestroy() {
  GamePackageDownload::OnDestroy();
  if (_ins.Get() == this) _ins = nullptr;
}

}  // namespace Tovaro::GameDownload
