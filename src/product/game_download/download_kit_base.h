#pragma once
// The package and the queue of a download set, written once over the set's own types. The download kit
// (this folder) and the game's own package downloads are two such sets: each names its package, its queue
// and its priority enumeration in a `Set` and adds the rules where they part:
//
//   struct Set {
//     using Package = GamePackageDownload;      // derives from BasicPackageDownload<Set>
//     using Manager = GameDownloadManager;      // derives from BasicPackageQueue<Set>
//     using Priority = DownLoadPriority;        // 普通下载 0, 优先下载 1
//     static constexpr bool kParentalGate;      // a download on mobile data first passes the parental gate
//     static constexpr bool kIOSStopsBackOnWifi;// on iOS a download begun on mobile data stops on Wi-Fi
//   };
//
// The package itself declares the fields a template sets (GameType, PackageName, SizeMB, SizeMBIOS), so
// that they stay its own registered fields, and `bool ShowsFailureToasts() const`. With the parental gate
// it also has `IsShowedVerification` and `VerificationDown(success, failed)`, and its queue has
// `IsShowningVerification`. The definitions are in download_kit_base_impl.h, which only the source file
// of each set includes, to instantiate the two templates once.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/net/network.h"
#include "engine/scene/ref.h"
#include "framework/content/package/package_downloader.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::GameDownload {

/// One downloadable package: a package downloader with the set's network rules. A package ended, whatever
/// the outcome, cools down for 2 s, during which new requests fail at once with NotReachable.
template <class Set>
class BasicPackageDownload : public Tovaro::Orn::PackageDownloader {
 public:
  using Package = typename Set::Package;
  using Priority = typename Set::Priority;

  static constexpr float kFailedWait = 2;
  static constexpr const char* kNoNetworkToast = "网络没有了，让爸爸妈妈来帮忙吧!";
  static constexpr const char* kNoSpaceToast = "下载空间不足！！！";

  bool IsDowningByPlayer = false;
  bool IsNeedFailedWait = false;
  /// The network the download started on; None while it does not run.
  clay::Reachability StartReachability = clay::Reachability::None;
  /// Raised when the player's request joins the player list.
  clay::Signal<> OnStart;

  /// A request from a button or a screen.
  void Download(Priority priority);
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

 private:
  Package& Self() { return static_cast<Package&>(*this); }
  const Package& Self() const { return static_cast<const Package&>(*this); }
  std::string FirstName() const;
  /// Hands the request to the queue on the network the device is on now.
  void Enqueue(Priority priority);
  void StartOnServer();

  float _waitTime = 0;
  bool _isFaildInPause = false;
};

/// A package class of which the first one to wake is `Ins()`, until it is destroyed: each package of a
/// set that its callers reach by name derives from `FirstAwakePackage<Itself, TheSetsPackage>`.
template <class Self, class Base>
class FirstAwakePackage : public Base {
 public:
  static Self* Ins() { return _ins.Get(); }
  void Awake() override {
    Base::Awake();
    if (!_ins) _ins = static_cast<Self*>(this);
  }
  void OnDestroy() override {
    Base::OnDestroy();
    if (_ins.Get() == this) _ins = nullptr;
  }

 private:
  static inline clay::Ref<Self> _ins;
};

/// The set's package queue. Packages the player asks for go first, in order; the others download
/// silently, at most three, on Wi-Fi only. One package downloads at a time; every end moves the queue on.
/// It lives on the downloader object beside the package components, which it finds when it starts.
template <class Set>
class BasicPackageQueue : public Tovaro::Orn::MonoSingleton<typename Set::Manager> {
 public:
  using Package = typename Set::Package;
  using Priority = typename Set::Priority;
  static constexpr size_t kMaxSilentDownloads = 3;
  /// Free storage, in MB, that downloads always leave: the player's progress must still be saved.
  static constexpr double kSaveFloorMB = 50;

  /// A player's request.
  void StartDownload(Package& download, Priority priority);
  /// Whether the free storage exceeds what every missing package needs.
  bool CheckSpaceCanDownload();
  /// Aborts every silent download.
  void StopDown();
  /// Starts the current package.
  void QueueDown();
  /// After an end: resets the package and starts the next.
  void SelfQueueDown();

  Package* Current() const { return _curGamePackageDownload.Get(); }
  std::vector<Package*> PlayerQueue() const;
  std::vector<Package*> SilentQueue() const;
  /// The first frame with the content layer ready has sorted the silent queue.
  bool Begun() const { return _begun; }
  int64_t space = 0;

  void Start() override;
  void Update() override;

 private:
  using List = std::vector<clay::Ref<Package>>;
  void Begin();

  List _gamePackageDownloads;
  List _playerDownloads;
  List _notDownloads;
  clay::Ref<Package> _curGamePackageDownload;
  bool _begun = false;
  // The current package waits for the content layer to become ready.
  bool _waitingForReady = false;
};

/// Which packages have had their completion shown to the player, kept in the settings store under
/// "PlayDownComplete". `Self` is the set's own record type, which derives from this.
template <class Self>
class BasicDownGameData : public Tovaro::Orn::MonoSingleton<Self> {
 public:
  static constexpr const char* kSettingsKey = "PlayDownComplete";

  std::map<std::string, bool> PlayDownComplete;

  bool GetIsPlayComplete(const std::string& name) const;
  /// Records the completion as shown and saves.
  void SetPlayComplete(const std::string& name);
  void Save();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  void OnAwake() override;
};

}  // namespace Tovaro::GameDownload
