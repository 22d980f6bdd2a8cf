/*
 * Wraps engine web requests for routines that poll, reads headers and errors from replies, and
 * builds multipart uploads. A BetterWWW creates its request in the constructor, and repeated
 * KeepWaiting calls then drive the time-out and run one of the two handlers. UploadFile only fills
 * in the request it is given; sending it is left to the caller.
 */
#include "framework/content/download/web_helpers.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/net/http_date.h"
#include "framework/core/extension/string_extension.h"
#include "framework/core/time/date_time.h"

namespace Tovaro::Orn {
namespace {

// Ticks (100 ns) from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochTicks = 621355968000000000;

}  // namespace

BetterWWW::BetterWWW(std::string url, Handler onComplete, Handler onFailed, float timeout)
    : _timeout(timeout), _onComplete(std::move(onComplete)), _onFailed(std::move(onFailed)) {
  _www = clay::WebRequest::Get(StringExtension::ToWWWUrl(url));
}

BetterWWW::BetterWWW(std::string url, std::string postBytes, std::map<std::string, std::string> postHeaders,
                     Handler onComplete, Handler onFailed, float timeout)
    : _timeout(timeout), _onComplete(std::move(onComplete)), _onFailed(std::move(onFailed)) {
  std::vector<clay::HttpHeader> headers;
  for (auto& [name, value] : postHeaders) headers.push_back({name, value});
  _www = clay::WebRequest::Post(StringExtension::ToWWWUrl(url), std::move(postBytes),
                                "application/octet-stream", std::move(headers));
}

bool BetterWWW::KeepWaiting() {
  // Calls after the end return false without running a handler again. The flag is set before the
  // handlers run, so this also holds for a handler that calls back in here.
  if (_ended) return false;
  if (_www->IsDone() || _failed) {
    _ended = true;
    if (_www->Error().empty() && !_failed) {
      if (_onComplete) _onComplete(*_www);
    } else {
      if (_failed)
        clay::LogError("加载超时:{}", _www->Url());
      else
        clay::LogError("加载超时:{}\n{}", _www->Url(), _www->Error());
      // The handler runs before the abort, so it sees the request as it failed.
      if (_onFailed) _onFailed(*_www);
      _www->Abort();
    }
    return false;
  }
  _timeout -= clay::Clock::DeltaTime();
  // Only marks the time-out; the next call reports it. With a time-out of 2 and frames of 0.5 the
  // fourth call sets the flag and still returns true, and the fifth runs onFailed, even if the
  // reply arrived in between.
  if (_timeout <= 0) _failed = true;
  return true;
}

int32_t WebRequestExtension::GetContentLength(const clay::WebRequest& request) {
  auto value = request.Header("Content-Length");
  int32_t n = 0;
  // Digits are read up to the first other character, so "12abc" gives 12. A number too large for
  // 32 bits is an error here and gives 0.
  if (!value || std::from_chars(value->data(), value->data() + value->size(), n).ec != std::errc()) return 0;
  return n;
}

int64_t WebRequestExtension::GetLastModified(const clay::WebRequest& request) {
  auto value = request.Header("Last-Modified");
  auto seconds = value ? clay::HttpDate::Parse(*value) : std::nullopt;
  return seconds.value_or(clay::HttpDate::kYearOne);
}

std::string WebRequestExtension::GetDownloadError(const clay::WebRequest& request) {
  if (request.Response().error != clay::HttpError::None) return request.Error();
  if (request.Status() >= 400) return request.Text();
  return {};
}

void HttpWebRequestExtensions::UploadFile(clay::HttpRequest& request,
                                          const std::vector<std::pair<std::string, std::string>>& formData,
                                          const std::vector<UploadFileData>& files) {
  // A millisecond is 10000 ticks of 100 ns, so 1000 ms after the epoch gives 621355968010000000.
  // The hexadecimal form of this number ends the boundary.
  int64_t ticks = DateTime::Now().CivilMilliseconds() * 10000 + kEpochTicks;
  std::string boundary = fmt::format("---------------------------{:x}", ticks);
  request.method = "POST";
  request.headers.push_back({"Content-Type", "multipart/form-data; boundary=" + boundary});
  std::string body;
  // In the body the boundary is preceded by two more dashes than in the header. The line break
  // before them belongs to the delimiter and not to the preceding part, so values and file bytes
  // arrive without an added line end.
  for (auto& [key, value] : formData)
    body += fmt::format("\r\n--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}", boundary, key,
                        value);
  for (const auto& file : files) {
    std::error_code ec;
    // With an error code the check doesn't throw; a path that can't be examined is skipped like a
    // missing one.
    if (!std::filesystem::exists(file.filePath, ec)) continue;
    body += fmt::format(
        "\r\n--{}\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\nContent-Type: "
        "{}\r\n\r\n",
        boundary, file.fieldName, std::filesystem::path(file.filePath).filename().string(), file.contentType);
    // Binary mode keeps line ends as they are on Windows. The whole file is read into the body, so
    // memory use grows with the uploads.
    std::ifstream in(file.filePath, std::ios::binary);
    clay::LogInfo("{}", std::filesystem::file_size(file.filePath, ec));
    body.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  body += fmt::format("\r\n--{}--", boundary);
  request.body = std::move(body);
}

}  // namespace Tovaro::Orn
