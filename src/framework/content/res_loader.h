#pragma once
// Fetching a file or a web resource by path or URL: a path without "://" is read as a local file, an
// "http(s)://" URL is fetched (posted with a form when one is given). The asynchronous form reports its
// progress every frame on a routine of the given component; the blocking form waits on the calling thread.
//
//   ResLoader::Download(this, url, [](auto& r) { Use(r.Bytes()); }, {}, {}, [] { ShowRetry(); });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/web_request.h"
#include "engine/scene/component.h"

namespace Tovaro::Orn {

class PackageFileRequest;

struct ResLoader {
  /// One running fetch of either kind; its fields read as empty until it is done.
  class Request {
   public:
    const std::string& Url() const { return _url; }
    bool IsDone() const;
    float Progress() const;
    /// Empty on success.
    const std::string& Error() const;
    std::string_view Bytes() const;

   private:
    friend struct ResLoader;
    std::string _url;
    std::shared_ptr<clay::WebRequest> _web;
    std::shared_ptr<PackageFileRequest> _file;
    mutable std::string _fileBytes;
  };
  using Form = std::optional<clay::WebRequest::Fields>;

  /// Starts the fetch.
  static std::shared_ptr<Request> Start(std::string_view path, const Form& form = std::nullopt);
  /// Blocks until the fetch is done, or `timeoutSeconds` have passed (then it is aborted and fails).
  static std::shared_ptr<Request> DownloadSync(std::string_view path, const Form& form = std::nullopt,
                                               double timeoutSeconds = 60);
  /// Fetches on a routine of `comp`: `onProgress` every frame while it runs, then `onComplete` with the
  /// request on success or `onFailed` on failure. Nothing is called once `comp` is gone.
  static void Download(clay::Component* comp, std::string_view path,
                       std::function<void(const Request&)> onComplete, const Form& form = std::nullopt,
                       std::function<void(float)> onProgress = {}, std::function<void()> onFailed = {});
};

}  // namespace Tovaro::Orn
