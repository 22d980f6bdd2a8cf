#pragma once
// The download kit's package queue. Packages the player asks for go first, in order; the others download
// silently, at most three, on Wi-Fi only. One package downloads at a time; every end moves the queue on.
// It lives on the downloader object beside the package components, which it finds when it starts.
#include <cstdint>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/core/singleton/legit_singleton.h"
#include "product/game_download/download_types.h"

namespace Tovaro::GameDownload {

class GamePackageDownload;

class GameDownloadManager : public Tovaro::Orn::MonoSingleton<GameDownloadManager> {
 public:
  static constexpr size_t kMaxSilentDownloads = 3;

  /// A player's request.
  void StartDownload(GamePackageDownload& download, DownLoadPriority priority);
  /// Whether the free storage exceeds what every missing package needs.
  bool CheckSpaceCanDownload();
  /// Aborts every silent download.
  void StopDown();
  /// Starts the current package.
  void QueueDown();
  /// After an end: resets the package and starts the next.
  void SelfQueueDown();

  GamePackageDownload* Current() const { return _curGamePackageDownload.Get(); }
  std::vector<GamePackageDownload*> PlayerQueue() const;
  std::vector<GamePackageDownload*> SilentQueue() const;
  /// The first frame with the content layer ready has sorted the silent queue.
  bool Begun() const { return _begun; }
  int64_t space = 0;
  /// The parental gate is open for a download.
  bool IsShowningVerification = false;

  void Start() override;
  void Update() override;

 private:
  void Begin();

  std::vector<clay::Ref<GamePackageDownload>> _gamePackageDownloads;
  std::vector<clay::Ref<GamePackageDownload>> _playerDownloads;
  std::vector<clay::Ref<GamePackageDownload>> _notDownloads;
  clay::Ref<GamePackageDownload> _curGamePackageDownload;
  bool _begun = false;
  // The current package waits for the content layer to become ready.
  bool _waitingForReady = false;
};

BOOST_DESCRIBE_STRUCT(GameDownloadManager, (clay::Component), ())

}  // namespace Tovaro::GameDownload
