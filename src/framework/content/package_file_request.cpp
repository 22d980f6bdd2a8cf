/*
 * Hands one file read to a shared pool; the worker fills a Result that the request reads back
 * after waiting for the task.
 */
#include "framework/content/package_file_request.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace Tovaro::Orn {

std::string PathOfFileUrl(const std::string& url) {
  constexpr std::string_view kScheme = "file://";
  if (url.rfind(kScheme, 0) == 0) return url.substr(kScheme.size());
  return url;
}

std::shared_ptr<PackageFileRequest> PackageFileRequest::Start(std::string pathOrUrl) {
  auto request = std::make_shared<PackageFileRequest>();
  auto result = std::make_shared<Result>();
  request->_result = result;
  std::string path = PathOfFileUrl(pathOrUrl);
  // The task holds its own reference to the Result, so its target outlives a dropped request.
  request->_task = Pool().Submit([result, path] {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      result->error = fmt::format("no file at '{}'", path);
      return;
    }
    std::ifstream in(path, std::ios::binary);
    // An empty file gives no bytes and no error, so empty bytes alone do not mean failure.
    result->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) result->error = fmt::format("cannot read '{}'", path);
  });
  return request;
}

bool PackageFileRequest::IsDone() const { return _task.IsDone(); }

const std::string& PackageFileRequest::Error() const {
  // Blocks the caller when the read is still running.
  _task.Wait();
  return _result->error;
}

const std::vector<uint8_t>& PackageFileRequest::Bytes() const {
  _task.Wait();
  return _result->bytes;
}

void PackageFileRequest::Dispose() {
  // Waiting keeps the worker from filling the bytes while they are cleared.
  if (_task.IsValid()) _task.Wait();
  _result->bytes.clear();
  _result->bytes.shrink_to_fit();
}

clay::ThreadPool& PackageFileRequest::Pool() {
  static clay::ThreadPool pool(2, "content");
  return pool;
}

}  // namespace Tovaro::Orn
