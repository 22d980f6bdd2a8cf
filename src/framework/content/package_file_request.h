#pragma once
// Reads one file shipped with the application on a worker thread, polled once a frame like a web request.
// The built-in bundle folder lies in the application's streaming assets, which on a phone are inside the
// package; here they are plain files, so a read of the whole file serves.
//
//   auto request = PackageFileRequest::Start(path);
//   co_await clay::Until([&] { return request->IsDone(); });
//   if (!request->Error().empty()) ...
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/thread_pool.h"

namespace Tovaro::Orn {

class PackageFileRequest {
 public:
  /// Starts reading `pathOrUrl` (a path, or a "file://" URL).
  static std::shared_ptr<PackageFileRequest> Start(std::string pathOrUrl);

  bool IsDone() const;
  /// The read itself, for waits.
  const clay::Task<void>& Work() const { return _task; }
  /// Empty on success; otherwise names the file and what went wrong. Valid once done.
  const std::string& Error() const;
  /// The file's bytes; valid once done.
  const std::vector<uint8_t>& Bytes() const;
  /// Drops the bytes (the request is disposed of).
  void Dispose();

  /// The pool the content layer's background reads and parses run on.
  static clay::ThreadPool& Pool();

 private:
  struct Result {
    std::string error;
    std::vector<uint8_t> bytes;
  };
  clay::Task<void> _task;
  std::shared_ptr<Result> _result;
};

/// A "file://" URL back to its path; any other text unchanged.
std::string PathOfFileUrl(const std::string& url);

}  // namespace Tovaro::Orn
