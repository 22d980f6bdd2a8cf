#pragma once
// Small helpers around the engine's web requests: a wait with a time-out for routines (BetterWWW), the
// header reads of a finished request, and a multipart/form-data file upload.
//
//   auto www = std::make_shared<BetterWWW>(url, onComplete, onFailed, 2.f);
//   co_await clay::While([www] { return www->KeepWaiting(); });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/web_request.h"

namespace Tovaro::Orn {

class BetterWWW {
 public:
  using Handler = std::function<void(clay::WebRequest&)>;
  /// A GET, started at once; the URL is normalised first.
  BetterWWW(std::string url, Handler onComplete, Handler onFailed, float timeout);
  /// A post of raw bytes, with headers.
  BetterWWW(std::string url, std::string postBytes, std::map<std::string, std::string> postHeaders,
            Handler onComplete, Handler onFailed, float timeout);

  /// Asked once a frame: false once the request ended (its handler has run) or timed out in game time.
  bool KeepWaiting();
  const std::shared_ptr<clay::WebRequest>& www() const { return _www; }
  bool failed() const { return _failed; }

 private:
  float _timeout;
  bool _failed = false;
  bool _ended = false;
  std::shared_ptr<clay::WebRequest> _www;
  Handler _onComplete, _onFailed;
};

struct WebRequestExtension {
  /// "Content-Length" as a number; 0 when absent or not a number.
  static int32_t GetContentLength(const clay::WebRequest& request);
  /// "Last-Modified" in Unix seconds; the year 1 when absent or unreadable.
  static int64_t GetLastModified(const clay::WebRequest& request);
  /// The failure, or the reply's text for a status of 400 or more, or empty.
  static std::string GetDownloadError(const clay::WebRequest& request);
};

struct UploadFileData {
  std::string fieldName;
  std::string filePath;
  std::string contentType = "application/octet-stream";
};

struct HttpWebRequestExtensions {
  /// Makes `request` a multipart/form-data POST of the fields and the files that exist (missing ones are
  /// skipped), each part behind the boundary, ending with the closing boundary line.
  static void UploadFile(clay::HttpRequest& request,
                         const std::vector<std::pair<std::string, std::string>>& formData,
                         const std::vector<UploadFileData>& files);
};

}  // namespace Tovaro::Orn
