#pragma once
// The download kit's package: a package downloader with the package's name, size and network rules. A
// download on mobile data first passes the parental gate. A package ended, whatever the outcome, cools
// down for 2 s, during which new requests fail at once with NotReachable.
#include <functional>
#include <string>
#include <vector>

#include "engine/net/network.h"
#include "framework/content/package/package_downloader.h"
#include "product/game_download/download_types.h"

namespace Tovaro::GameDownload {

class GamePackageDownload : public Tovaro::Orn::PackageDownloader {
 public:
  static constexpr float kFailedWait = 2;
  static constexpr const char* kNoNetworkToast = "网络没有了，让爸爸妈妈来帮忙吧!";
  static constexpr const char* kNoSpaceToast = "下载空间不足！！！";

  Tovaro::GameDownload::GameType GameType = Tovaro::GameDownload::GameType::新游戏;
  std::vector<std::string> PackageName;
  float SizeMB = 0;
  float SizeMBIOS = 0;

  bool IsDowningByPlayer = false;
  bool IsNeedFailedWait = false;
  /// The network the download started on; None while it does not run.
  clay::Reachability StartReachability = clay::Reachability::None;
  /// The parental gate has been passed for the next start.
  bool IsShowedVerification = false;
  /// Raised when the player's request joins the player list.
  clay::Signal<> OnStart;

  void Download(DownLoadPriority priority);
  /// Binds a screen's handlers; `isNeedRemoveAction` first drops the update, done and start handlers.
  void SetAction(std::function<void(PackageDownloader&)> onUpdate, std::function<void()> onSuccessDone,
                 std::function<void()> onFailDone, std::function<void()> onStartDown,
                 bool isNeedRemoveAction);
  void RemoveAction();
  bool IsDownSuccessBefore();
  float GetPercent() const;
  /// The content layer is ready and the package is idle.
  bool IsCanDown();
  /// Starts the download on the chosen server (the queue calls it).
  void QueueDown();
  /// The reset after every end.
  void FailedInit();
  void JudgeRechable();
  /// Runs `success` once the parental gate is passed (at once when it was for this start), else `failed`.
  void VerificationDown(std::function<void()> success, std::function<void()> failed);
  /// Ends the download with `code` at the end of this frame (after the screens bound their handlers).
  void FailAtEndOfFrame(Tovaro::Orn::emErrorCode code);
  static void ShowToast(const std::string& toast);
  /// The failure toast for the space left now: the network text when there is space, else the space text.
  static void ShowFailureToast();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 protected:
  /// Subclasses name their package here.
  virtual void Describe() {}

 private:
  float _waitTime = 0;
  bool _isFaildInPause = false;
  std::vector<clay::ListenerId> _screenHandlers;
};

/// The download of slot 0; Ins is the first that woke.
class PrimaryPackageDownload : public GamePackageDownload {
 public:
  static PrimaryPackageDownload* Ins() { return _ins.Get(); }
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline clay::Ref<PrimaryPackageDownload> _ins;
};

BOOST_DESCRIBE_STRUCT(GamePackageDownload, (Tovaro::Orn::PackageDownloader),
                      (GameType, PackageName, SizeMB, SizeMBIOS))
BOOST_DESCRIBE_STRUCT(PrimaryPackageDownload, (GamePackageDownload), ())

}  // namespace Tovaro::GameDownload
