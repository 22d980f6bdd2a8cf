#pragma once
// The game screens' door to the two content packages: whether a package is on the device, and a request
// that forwards progress, start, success and failure to the screen that asked. It tracks the package the
// player is watching (current) and one that waits behind it.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/frontend/download/download_types.h"

namespace Pantrovia {

class GameDownloadManager;
class GamePackageDownload;

struct DownloadCallbacks {
  std::function<void(float)> OnUpdateCallback;
  std::function<void()> OnSuccessDone;
  std::function<void()> onFailDone;
  std::function<void()> onStartDown;
};

class YumbriaDownloader : public clay::Component {
 public:
  /// The downloader object's built-in template.
  static constexpr const char* kTemplatePath = "下载/[下载器]";

  /// The registered facade; else one found in the scenes; else the downloader object made (from its
  /// template, or in code when the template is missing) and initialised. Kept across scene loads.
  static YumbriaDownloader* Instance();
  void Init();

  bool IsDownSuccess(DownloadItemType type);
  bool IsPlayComplete(DownloadItemType type);
  bool IsPlayerDownloadSucceses(DownloadItemType type);
  bool IsPlayerDownLoad(DownloadItemType type);
  /// True when no package is current or this one is; otherwise the package waits behind the current one.
  bool StartDownload(DownloadItemType type, std::function<void(float)> onUpdate,
                     std::function<void()> onSuccessDone, std::function<void()> onFailDone,
                     std::function<void()> onStartDown);
  void SetPlayComplete(DownloadItemType type);
  float GetDownloadPercent(DownloadItemType type);
  DownloadItemType GetCurrentDownloadType() const { return _currentDownloadType; }
  DownloadItemType GetWaitDownloadType() const { return _waitDownloadType; }
  void RemoveAllAcitons();

  GamePackageDownload* Package(DownloadItemType type);

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline clay::Ref<YumbriaDownloader> instance;
  clay::Ref<GameDownloadManager> _downloadManager;
  std::vector<clay::Ref<GamePackageDownload>> _packageDownloadList;
  bool _isInit = false;
  DownloadItemType _currentDownloadType = DownloadItemType::无;
  DownloadItemType _waitDownloadType = DownloadItemType::无;
  std::vector<DownloadCallbacks> _downLoadCallbacksList;
  std::vector<bool> _requestStarted, _requestEnded;
};

BOOST_DESCRIBE_STRUCT(YumbriaDownloader, (clay::Component), ())

/// Builds the downloader object in code: the facade on the root; the queue, the two packages, the server
/// choice and the completion record on one child. Used when the template is missing.
clay::Object* BuildDownloaderObject();

}  // namespace Pantrovia
