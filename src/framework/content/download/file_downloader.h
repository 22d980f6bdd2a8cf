#pragma once
// One HttpAsyDownload with progress totals: the package icon download and tools use it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "framework/content/download/http_asy_download.h"

namespace Tovaro::Orn {

class FileDownloader {
 public:
  using NotifyFn = std::function<void(FileDownloader&, int64_t)>;

  FileDownloader(std::string url, std::string root, std::string fileName);
  ~FileDownloader();
  void Reset(std::string url, std::string root, std::string fileName);
  /// Starts the download; `notify` runs on the worker after each write.
  void Start(NotifyFn notify);
  void Abort();

  const std::string& URL() const { return _url; }
  const std::string& RootPath() const { return _root; }
  const std::string& FileName() const { return _fileName; }
  bool IsDone() const { return _state->isDone.load(); }
  HttpAsyDownload::emErrorCode ErrorCode() const { return _state->errorCode.load(); }
  bool IsFailed() const { return ErrorCode() != HttpAsyDownload::emErrorCode::None; }
  /// Bytes of this attempt; bytes including the resumed part; the expected size.
  int64_t CompletedSize() const { return _state->completedSize.load(); }
  int64_t CompletedSizeTotal() const { return _state->completedSizeTotal.load(); }
  int64_t TotalSize() const { return _state->totalSize.load(); }

 private:
  // Shared with the worker's handlers, which may still run while this object goes away.
  struct State {
    std::atomic<bool> isDone{false};
    std::atomic<HttpAsyDownload::emErrorCode> errorCode{HttpAsyDownload::emErrorCode::None};
    std::atomic<int64_t> completedSize{0};
    std::atomic<int64_t> completedSizeTotal{0};
    std::atomic<int64_t> totalSize{0};
    std::mutex ownerLock;
    FileDownloader* owner = nullptr;
    NotifyFn notify;
  };

  std::string _url;
  std::string _root;
  std::string _fileName;
  std::shared_ptr<State> _state;
  std::shared_ptr<HttpAsyDownload> _download;
};

}  // namespace Tovaro::Orn
