/*
 * Runs one HttpAsyDownload at a time and mirrors its progress into a State record. The transfer's
 * handlers hold that record by shared pointer and reach this object only through its owner field,
 * so they can outlive it. Reset only sets what the next Start reads.
 */
#include "framework/content/download/file_downloader.h"

namespace Tovaro::Orn {

FileDownloader::FileDownloader(std::string url, std::string root, std::string fileName)
    : _url(std::move(url)),
      _root(std::move(root)),
      _fileName(std::move(fileName)),
      _state(std::make_shared<State>()) {}

FileDownloader::~FileDownloader() {
  {
    // Waits for a running notify, which is called under this lock; notify must therefore not
    // destroy the downloader.
    std::lock_guard lock(_state->ownerLock);
    _state->owner = nullptr;
  }
  if (_download) {
    _download->ClearCallback();
    _download->Abort();
  }
}

void FileDownloader::Reset(std::string url, std::string root, std::string fileName) {
  _url = std::move(url);
  _root = std::move(root);
  _fileName = std::move(fileName);
}

void FileDownloader::Start(NotifyFn notify) {
  if (_download) {
    _download->ClearCallback();
    _download->Abort();
  }
  // A fresh record, so the handlers of an aborted attempt cannot touch the new totals.
  auto state = std::make_shared<State>();
  state->owner = this;
  state->notify = std::move(notify);
  _state = state;
  _download = std::make_shared<HttpAsyDownload>(_url, false);
  _download->Start(
      _root, _fileName,
      [state](HttpAsyDownload& d, int64_t count) {
        state->completedSize = d.CompletedLength();
        state->completedSizeTotal += count;
        state->totalSize = d.Length();
        {
          std::lock_guard lock(state->ownerLock);
          if (state->owner && state->notify) state->notify(*state->owner, count);
        }
        // The closing call, with count 0, comes after the download is marked done and turns this
        // true for a known size.
        if (state->totalSize > 0) state->isDone = d.IsDone();
      },
      [state](HttpAsyDownload& d) {
        state->errorCode = d.ErrorCode();
        state->isDone = true;
      },
      [state](int64_t offset) { state->completedSizeTotal = offset; });
}

void FileDownloader::Abort() {
  if (_download) _download->Abort();
}

}  // namespace Tovaro::Orn
