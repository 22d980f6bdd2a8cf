#pragma once
// Downloads the bundle files of one package download, a few at a time, into the persistent bundle
// folder. A compressed bundle arrives as "<file>.7z", is unpacked beside it under a temporary name,
// checked against the manifest's digest and only then takes its final name, so a file that exists under
// its final name is always whole. A failed file does not stop the others.
//
// The file downloads call in on their worker threads; the main thread polls IsDone, ErrorCode and the
// sizes once a frame. Abort detaches the running downloads under the lock and aborts them outside it;
// anything they report afterwards is ignored.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/content/error_code.h"
#include "framework/content/package/bundle_catalog.h"

namespace Tovaro::Orn {

class HttpAsyDownload;

class AssetBundleDownloader {
 public:
  static constexpr int CONCURRENCE_DOWNLOAD_NUMBER = 3;
  using NotifyFn = std::function<void(AssetBundleDownloader&, int64_t)>;

  AssetBundleDownloader(std::string url, int concurrenceDownloadNumber);
  /// Aborts what still runs.
  ~AssetBundleDownloader();
  AssetBundleDownloader(const AssetBundleDownloader&) = delete;
  AssetBundleDownloader& operator=(const AssetBundleDownloader&) = delete;

  /// Starts fetching `assetbundles` (bundle names) into `root`. Names listed twice are fetched once.
  /// False, with ParameterError, without a manifest.
  bool Start(std::string root, std::vector<std::string> assetbundles,
             std::shared_ptr<IBundleCatalog> manifest, NotifyFn onNotify = nullptr);
  void Abort();

  const std::string& URL() const { return _url; }
  bool IsDone() const;
  emErrorCode ErrorCode() const;
  bool IsFailed() const { return ErrorCode() != emErrorCode::None; }
  /// Bytes on disk so far for this download's files, parts kept from earlier attempts included.
  int64_t CompletedSize() const;
  /// The manifest sizes of the files (the compressed size of a compressed bundle).
  int64_t TotalSize() const;
  float Process() const {
    return TotalSize() > 0 ? float(double(CompletedSize()) / double(TotalSize())) : 0.f;
  }

  std::vector<std::string> ImcompleteDownloads() const;
  std::vector<std::string> CompleteDownloads() const;
  std::vector<std::string> FailedDownloads() const;
  /// The most files that were in flight at once (downloading or unpacking).
  int PeakRunning() const;

 private:
  struct Core;
  std::string _url;
  std::shared_ptr<Core> _core;
};

}  // namespace Tovaro::Orn
