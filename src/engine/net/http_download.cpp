/*
 * Streams a reply into a file through a receiver that picks its action from the status: rewrite,
 * append or leave the file alone. The constructor fixes the resume offset from the file's size,
 * and the size is checked again once the reply's head arrives, because the file may have changed
 * in between. Progress is kept in atomics that other threads may read while Run blocks.
 */
#include "engine/net/http_download.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace clay {
namespace {

// An error reply's body is kept for the log, up to this much.
constexpr size_t kErrorBodyLimit = 64 * 1024;

// "bytes 100-199/200" gives 100; a range without a readable start gives -1.
int64_t RangeStart(std::string_view contentRange) {
  if (!contentRange.starts_with("bytes ")) return -1;
  contentRange.remove_prefix(6);
  int64_t start = -1;
  auto [end, ec] = std::from_chars(contentRange.data(), contentRange.data() + contentRange.size(), start);
  if (ec != std::errc() || end == contentRange.data() + contentRange.size() || *end != '-') return -1;
  return start;
}

// "bytes 100-199/200" gives 200; "*" or nothing readable gives -1.
int64_t RangeTotal(std::string_view contentRange) {
  size_t slash = contentRange.find('/');
  if (slash == std::string_view::npos) return -1;
  int64_t total = -1;
  // On failure from_chars leaves `total` untouched, so it stays -1.
  std::from_chars(contentRange.data() + slash + 1, contentRange.data() + contentRange.size(), total);
  return total;
}

}  // namespace

// Lives for one Run and owns the file descriptor. A callback that returns false first puts the
// reason in `_problem`, which Run copies into the response.
class HttpFileDownload::Writer : public HttpReceiver {
 public:
  explicit Writer(HttpFileDownload& owner) : _owner(owner) {}
  ~Writer() override {
    if (_fd >= 0) ::close(_fd);
  }

  const std::string& Problem() const { return _problem; }

  bool OnHead(const HttpResponse& head) override {
    int64_t offset = _owner.ResumeOffset();
    if (head.status == 200) {
      _owner._expected.store(head.contentLength);
      return Open(O_WRONLY | O_CREAT | O_TRUNC, 0);
    }
    if (head.status == 206) {
      auto range = head.Header("Content-Range").value_or("");
      // The test for a negative offset is needed: without it, an unreadable range (-1) would match
      // a request that asked for no range (-1).
      if (offset < 0 || RangeStart(range) != offset) {
        _problem = fmt::format("the server sent the range '{}' for a request from byte {}", range, offset);
        return false;
      }
      _owner._expected.store(RangeTotal(range));
      // Without O_CREAT, a file deleted since the request fails to open, instead of starting anew
      // with bytes from its middle.
      return Open(O_WRONLY | O_APPEND, offset);
    }
    // Returning true lets the reply end normally, so the caller sees its status.
    _writing = false;
    return true;
  }

  bool OnData(std::string_view bytes) override {
    if (!_writing) {
      // With 65000 bytes kept, at most 536 more are added. The inner min keeps the unsigned
      // subtraction from wrapping.
      _errorBody.append(bytes.substr(0, kErrorBodyLimit - std::min(kErrorBodyLimit, _errorBody.size())));
      return true;
    }
    // write may take only part of the bytes, so the rest is offered again; a call interrupted by a
    // signal is repeated.
    while (!bytes.empty()) {
      ssize_t written = ::write(_fd, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        _problem = fmt::format("cannot write {}: {}", _owner._file.string(), std::strerror(errno));
        return false;
      }
      bytes.remove_prefix(size_t(written));
      // Counted after each write, so the progress stays right even when a later write fails.
      _owner._onDisk.fetch_add(written);
    }
    return true;
  }

  std::string TakeErrorBody() { return std::move(_errorBody); }

 private:
  bool Open(int flags, int64_t expectedSize) {
    std::error_code ec;
    // The error is not checked here: if the folder is still missing, open fails and reports it.
    if (_owner._file.has_parent_path()) std::filesystem::create_directories(_owner._file.parent_path(), ec);
    _fd = ::open(_owner._file.c_str(), flags | O_CLOEXEC, 0644);
    if (_fd < 0) {
      _problem = fmt::format("cannot open {}: {}", _owner._file.string(), std::strerror(errno));
      return false;
    }
    // The file may have changed since the range was chosen; appending then would corrupt it.
    off_t size = ::lseek(_fd, 0, SEEK_END);
    // A failed lseek gives -1, which never equals an expected size of 0 or more, so it stops the
    // transfer too.
    if (size != off_t(expectedSize)) {
      _problem = fmt::format("{} changed size during the download ({} bytes, {} expected); start it again",
                             _owner._file.string(), int64_t(size), expectedSize);
      return false;
    }
    _owner._onDisk.store(size);
    _writing = true;
    return true;
  }

  HttpFileDownload& _owner;
  int _fd = -1;
  bool _writing = false;
  std::string _problem;
  std::string _errorBody;
};

HttpRequest HttpFileDownload::WithRange(HttpRequest request, const std::filesystem::path& file, bool resume) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  // Replaces any `rangeFrom` the caller set. A file of 500 bytes asks from byte 500; a missing or
  // empty one asks for everything.
  request.rangeFrom = resume && !ec && size > 0 ? int64_t(size) : -1;
  return request;
}

// `_file` must stay declared before `_transfer`: members are initialized in that order, and
// WithRange reads `_file`.
HttpFileDownload::HttpFileDownload(HttpRequest request, std::filesystem::path file, bool resume)
    : _file(std::move(file)), _transfer(WithRange(std::move(request), _file, resume)) {
  std::error_code ec;
  auto size = std::filesystem::file_size(_file, ec);
  _onDisk.store(ec ? 0 : int64_t(size));
}

HttpResponse HttpFileDownload::Run() {
  Writer writer(*this);
  HttpResponse response = _transfer.Run(&writer);
  // Empty after a 200 or 206, whose bytes went to the file.
  response.body = writer.TakeErrorBody();
  if (response.error == HttpError::Receiver && !writer.Problem().empty())
    response.errorText =
        fmt::format("{} {}: {}", _transfer.Request().method, _transfer.Request().url, writer.Problem());
  return response;
}

}  // namespace clay
