/*
 * Fetches a local file or a web resource behind one request object. Start turns the path into a
 * URL and begins the fetch through one of two backends, and the request's getters forward to
 * whichever was set. DownloadSync polls the request on the calling thread, while Download hands it
 * to a routine that polls once a frame and then reports through the callbacks.
 */
#include "framework/content/res_loader.h"

#include <chrono>
#include <thread>

#include "engine/flow/routine.h"
#include "framework/content/package_file_request.h"
#include "framework/core/extension/string_extension.h"

namespace Tovaro::Orn {

// Relies on Start having set one of the two pointers; with neither, this would dereference null.
bool ResLoader::Request::IsDone() const { return _web ? _web->IsDone() : _file->IsDone(); }

float ResLoader::Request::Progress() const {
  if (_web) return _web->Progress();
  return _file->IsDone() ? 1.f : 0.f;
}

const std::string& ResLoader::Request::Error() const {
  // The result is a reference, so the empty text needs static storage.
  static const std::string kNone;
  if (!IsDone()) return kNone;
  return _web ? _web->Error() : _file->Error();
}

std::string_view ResLoader::Request::Bytes() const {
  if (!IsDone()) return {};
  if (_web) return _web->Bytes();
  // File bytes are copied once, on first use, and the returned view points into this request, so
  // it must not outlive it.
  if (_fileBytes.empty() && !_file->Bytes().empty())
    _fileBytes.assign(reinterpret_cast<const char*>(_file->Bytes().data()), _file->Bytes().size());
  return _fileBytes;
}

std::shared_ptr<ResLoader::Request> ResLoader::Start(std::string_view path, const Form& form) {
  auto request = std::make_shared<Request>();
  request->_url = StringExtension::ToWWWUrl(std::string(path));
  if (request->_url.rfind("file://", 0) == 0)
    request->_file = PackageFileRequest::Start(request->_url);
  else if (form)
    request->_web = clay::WebRequest::PostForm(request->_url, *form);
  else
    request->_web = clay::WebRequest::Get(request->_url);
  return request;
}

std::shared_ptr<ResLoader::Request> ResLoader::DownloadSync(std::string_view path, const Form& form,
                                                            double timeoutSeconds) {
  auto request = Start(path, form);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!request->IsDone()) {
    // Aborting does not leave the loop; the wait still ends through IsDone.
    if (std::chrono::steady_clock::now() > deadline && request->_web) request->_web->Abort();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return request;
}

namespace {

// The parameters are taken by value because they must live across the suspensions, after Download
// has returned.
clay::Routine Watch(std::shared_ptr<ResLoader::Request> request,
                    std::function<void(const ResLoader::Request&)> onComplete,
                    std::function<void(float)> onProgress, std::function<void()> onFailed) {
  while (!request->IsDone()) {
    if (onProgress) onProgress(request->Progress());
    co_await clay::NextFrame();
  }
  if (request->Error().empty()) {
    // The last report is the whole, so a bar watching a quick request still ends full.
    if (onProgress) onProgress(1.f);
    if (onComplete) onComplete(*request);
  } else if (onFailed) {
    onFailed();
  }
}

}  // namespace

void ResLoader::Download(clay::Component* comp, std::string_view path,
                         std::function<void(const Request&)> onComplete, const Form& form,
                         std::function<void(float)> onProgress, std::function<void()> onFailed) {
  if (!comp) return;
  clay::StartRoutine(
      comp, Watch(Start(path, form), std::move(onComplete), std::move(onProgress), std::move(onFailed)),
      "ResLoader.Download");
}

}  // namespace Tovaro::Orn
