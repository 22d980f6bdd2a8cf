#pragma once
// Brings a content package onto the device: asks the resource server, with a signed request, for the
// real path of the content, then fetches every bundle file of the package that is not yet in the
// persistent bundle folder, three at a time (asset_bundle_downloader.h). State, progress and outcome
// come through four events raised on the main thread; the file downloads run on workers and are polled
// once a frame.
//
//   downloader->StartDownload({baseUrl}, {"japaneserestaurant"}, onUpdate, onDone);
//
// States: None -> VerifyURL -> DownloadAssetBundle -> Completed or Failed; FailedDownload ends any state
// in Failed and AbortDownload in Abort. IsDone turns true exactly when OnDone is raised.
#include <boost/describe.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "framework/content/error_code.h"

namespace Tovaro::Orn {

class AssetBundleDownloader;
class FileDownloader;
class IBundleCatalog;

class PackageDownloader : public clay::Component {
 public:
  enum class emState { None, VerifyURL, DownloadAssetBundle, Completed, Failed, Cancel, Abort, Max };
  BOOST_DESCRIBE_NESTED_ENUM(emState, None, VerifyURL, DownloadAssetBundle, Completed, Failed, Cancel, Abort,
                             Max)
  using Handler = std::function<void(PackageDownloader&)>;

  /// Seconds the verification may take before the download fails with InvalidCommonURL.
  static constexpr float kVerifyLimit = 3;
  /// How long the signed request stays valid.
  static constexpr int kSignedSeconds = 1800;

  PackageDownloader();
  ~PackageDownloader() override;

  clay::Signal<PackageDownloader&> OnUpdate;
  clay::Signal<PackageDownloader&> OnDone;
  clay::Signal<PackageDownloader&> OnSuccessDone;
  clay::Signal<PackageDownloader&> OnFailDone;

  /// A package counts as downloaded only when its icon file exists too (set in the template).
  bool IsNeedDownIcon = false;

  bool IsDone() const { return _isDone; }
  emErrorCode ErrorCode() const { return _errorCode; }
  bool IsFailed() const { return _errorCode != emErrorCode::None; }
  emState CurrentState() const { return _state; }
  /// Progress of the current state; bytes while the bundles download.
  float CurrentStateCompleteValue() const { return _complete; }
  float CurrentStateTotalValue() const { return _total; }
  const std::vector<std::string>& PackageNames() const { return _packagesName; }

  /// Starts downloading `packList` from the first URL of `urlGroup`. False, and nothing changes, while the
  /// bundle manager is not ready or a download is under way.
  bool StartDownload(std::vector<std::string> urlGroup, std::vector<std::string> packList,
                     Handler onUpdate = nullptr, Handler onDone = nullptr);
  void AbortDownload();
  void FailedDownload(emErrorCode failedCode);
  /// Everything the packages need is on disk (native bundles count as present).
  bool DownloadSuccessfullyBefore(const std::vector<std::string>& packNames);
  /// Drops every handler of OnUpdate and OnDone; RemoveDownAction those of OnSuccessDone and OnFailDone.
  void RemoveAction();
  void RemoveDownAction();

  /// A start that waits for something first (the server choice) reserves a ticket; any end of a download
  /// voids the tickets taken before it, so a late start of an ended download is dropped.
  uint64_t ReserveStart();
  bool IsStartReserved(uint64_t ticket) const { return ticket > _voidedTickets; }

  /// The files of `packs` that still have to be fetched, in table order, each once; `anyBundle` tells
  /// whether the packages hold bundles at all.
  static std::vector<std::string> MissingBundles(IBundleCatalog& catalog,
                                                 const std::vector<std::string>& packs, bool& anyBundle);

  void Awake() override;
  void OnDestroy() override;

 protected:
  /// Records a failure without ending the download: the step that calls it stops, and the download then
  /// ends in Failed.
  void Error(emErrorCode ec, std::string_view message = {});
  void DownLoadIcon(const std::string& packagename);
  virtual bool IsDownedIcoon(const std::string& packageName);
  void DropIconDownloader();

 private:
  clay::Routine DownloadRoutine();
  clay::Routine Verify();
  clay::Routine DownloadBundles();
  clay::Routine Watchdog();
  void SetState(emState state);
  void RaiseDone();
  void End(emState state, emErrorCode code);
  std::string FirstPackage() const { return _packagesName.empty() ? std::string() : _packagesName.front(); }

  bool _isDone = false;
  emErrorCode _errorCode = emErrorCode::None;
  emState _state = emState::None;
  float _complete = 0;
  float _total = 0;
  std::vector<std::string> _urlGroup;
  std::string _currentUrl;
  std::vector<std::string> _packagesName;
  std::unique_ptr<AssetBundleDownloader> _abDownload;
  std::unique_ptr<FileDownloader> _fileDownloader;
  uint64_t _nextTicket = 0;
  uint64_t _voidedTickets = 0;
};

BOOST_DESCRIBE_STRUCT(PackageDownloader, (clay::Component), (IsNeedDownIcon))

/// The member's name of a content error code ("DownloadAssetBundleFailed").
std::string ContentErrorName(emErrorCode code);

}  // namespace Tovaro::Orn
