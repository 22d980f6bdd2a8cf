#pragma once
// One downloadable content package of the game: a package downloader with the package's name and size and
// the network rules of the game's queue (game_download_manager.h). A package ended, whatever the outcome,
// cools down for 2 s, during which new requests fail at once with NotReachable.
#include <functional>
#include <string>
#include <vector>

#include "engine/net/network.h"
#include "framework/content/package/package_downloader.h"
#include "game/frontend/download/download_types.h"

namespace Pantrovia {

class GamePackageDownload : public Tovaro::Orn::PackageDownloader {
 public:
  static constexpr float kFailedWait = 2;
  static constexpr const char* kNoNetworkToast = "网络没有了，让爸爸妈妈来帮忙吧!";
  static constexpr const char* kNoSpaceToast = "下载空间不足！！！";

  Pantrovia::GameType GameType = Pantrovia::GameType::新游戏;
  std::vector<std::string> PackageName;
  float SizeMB = 0;
  float SizeMBIOS = 0;

  bool IsDowningByPlayer = false;
  bool IsNeedFailedWait = false;
  /// The network the download started on; None while it does not run.
  clay::Reachability StartReachability = clay::Reachability::None;
  bool IsShowHint = false;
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

class YumbriaLittleGamePackageDownload : public GamePackageDownload {
 public:
  static YumbriaLittleGamePackageDownload* Ins() { return _ins.Get(); }
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline clay::Ref<YumbriaLittleGamePackageDownload> _ins;
};

class YumbriaJapaneseRestaurantPackageDownload : public GamePackageDownload {
 public:
  static YumbriaJapaneseRestaurantPackageDownload* Ins() { return _ins.Get(); }
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline clay::Ref<YumbriaJapaneseRestaurantPackageDownload> _ins;
};

BOOST_DESCRIBE_STRUCT(GamePackageDownload, (Tovaro::Orn::PackageDownloader),
                      (GameType, PackageName, SizeMB, SizeMBIOS))
BOOST_DESCRIBE_STRUCT(YumbriaLittleGamePackageDownload, (GamePackageDownload), ())
BOOST_DESCRIBE_STRUCT(YumbriaJapaneseRestaurantPackageDownload, (GamePackageDownload), ())

}  // namespace Pantrovia
