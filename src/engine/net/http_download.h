#pragma once
// Streams one HTTP reply into a file on a worker thread, continuing a file that an earlier attempt cut
// short. Each received piece is written at once, so a broken transfer leaves on disk all that came.
#include <atomic>
#include <filesystem>
#include <string>

#include "engine/net/http_client.h"

namespace clay {

class HttpFileDownload {
 public:
  /// With `resume` and an existing file of N bytes, asks for the bytes from N on (a Range request). A 206
  /// reply is appended; a 200 reply (the server sent the whole file) rewrites the file from its start. Any
  /// other reply, 304 and 416 included, leaves the file as it was.
  HttpFileDownload(HttpRequest request, std::filesystem::path file, bool resume = true);

  /// Blocks until the reply has ended; see HttpTransfer::Run. The file is complete when the response is
  /// Ok() (200 or 206). Creates the file's folder when missing.
  HttpResponse Run();
  /// Any thread. What was written stays, so a later download can resume from it.
  void Abort() { _transfer.Abort(); }

  const std::filesystem::path& File() const { return _file; }
  /// The offset this download asked to continue from; -1 when it asked for the whole file.
  int64_t ResumeOffset() const { return _transfer.Request().rangeFrom; }
  /// Progress for any thread: bytes of the file on disk, and the whole file's size (-1 until known).
  int64_t BytesOnDisk() const { return _onDisk.load(); }
  int64_t BytesExpected() const { return _expected.load(); }

 private:
  class Writer;
  static HttpRequest WithRange(HttpRequest request, const std::filesystem::path& file, bool resume);

  std::filesystem::path _file;
  HttpTransfer _transfer;
  std::atomic<int64_t> _onDisk{0};
  std::atomic<int64_t> _expected{-1};
};

}  // namespace clay
