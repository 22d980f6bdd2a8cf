/*
 * Runs HTTP transfers on a small worker pool and lets the caller poll for the reply. The handle
 * and the worker's job share one state, so either may outlive the other. The worker fills in the
 * reply and then sets a flag; the getters look at that flag first and give empty values until it
 * is set.
 */
#include "engine/net/web_request.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "engine/base/thread_pool.h"
#include "engine/net/url.h"

namespace clay {

struct WebRequest::State {
  explicit State(HttpRequest request) : transfer(std::move(request)) {}

  HttpTransfer transfer;
  // Written by the worker before `done` is set, and read only after it is seen set.
  HttpResponse response;
  std::string error;
  std::atomic<bool> done{false};
};

namespace {

// Web requests share a few workers of their own, so a slow server cannot hold up other pooled work.
constexpr int kWebWorkers = 4;

struct WebPool {
  std::mutex mutex;
  // Weak, so that this list does not keep a finished request and its body in memory; Start drops
  // the expired entries.
  std::vector<std::weak_ptr<WebRequest::State>> live;
  ThreadPool pool{kWebWorkers, "web"};

  // At exit, requests still running are aborted so that joining the workers does not wait on a server.
  ~WebPool() {
    {
      // The lock ends with this block, before Shutdown waits for the workers.
      std::lock_guard lock(mutex);
      for (auto& weak : live) {
        if (auto state = weak.lock()) state->transfer.Abort();
      }
    }
    pool.Shutdown();
  }

  void Start(const std::shared_ptr<WebRequest::State>& state) {
    {
      std::lock_guard lock(mutex);
      std::erase_if(live, [](auto& weak) { return weak.expired(); });
      live.push_back(state);
    }
    // The job holds its own reference, so the state stays valid when the WebRequest is dropped in
    // mid-transfer.
    pool.Submit([state] {
      HttpResponse response = state->transfer.Run();
      std::string error = response.errorText;
      // A transport error takes precedence; the status is turned into an error text only when the
      // transfer itself reported none.
      if (error.empty() && response.status >= 400)
        error = fmt::format("HTTP {} {}", response.status, response.reason);
      state->response = std::move(response);
      state->error = std::move(error);
      // Release pairs with the acquire in IsDone and Send: a thread that sees the flag set also
      // sees the response and error written above.
      state->done.store(true, std::memory_order_release);
      state->done.notify_all();
    });
  }
};

WebPool& Pool() {
  static WebPool pool;
  return pool;
}

// The getters return references, so the values for an unfinished request need storage that
// outlasts the call.
const HttpResponse kNoResponse;
const std::string kEmpty;

std::atomic<bool> gAwaitWithinFrame{false};

}  // namespace

void WebRequest::SetAwaitWithinFrame(bool on) { gAwaitWithinFrame = on; }

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request) {
  auto state = std::make_shared<State>(std::move(request));
  Pool().Start(state);
  if (gAwaitWithinFrame) state->done.wait(false, std::memory_order_acquire);
  return std::shared_ptr<WebRequest>(new WebRequest(state));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, std::vector<HttpHeader> headers) {
  HttpRequest request;
  request.url = std::move(url);
  request.headers = std::move(headers);
  return Send(std::move(request));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType,
                                             std::vector<HttpHeader> headers) {
  HttpRequest request;
  request.method = "POST";
  request.url = std::move(url);
  request.body = std::move(body);
  request.headers = std::move(headers);
  // Added after the caller's own headers, which are kept as given.
  request.headers.push_back({"Content-Type", std::move(contentType)});
  return Send(std::move(request));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const Fields& fields) {
  std::string body;
  for (auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Url::Escape(name) + "=" + Url::Escape(value);
  }
  return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest::~WebRequest() {
  // Does not wait for the worker, which still writes its result into the shared state.
  if (!IsDone()) _state->transfer.Abort();
}

const std::string& WebRequest::Url() const { return _state->transfer.Request().url; }

bool WebRequest::IsDone() const { return _state->done.load(std::memory_order_acquire); }

void WebRequest::Abort() { _state->transfer.Abort(); }

float WebRequest::Progress() const {
  if (IsDone()) return 1;
  int64_t expected = _state->transfer.BytesExpected();
  // An unknown size reads as 0 and also avoids a division by zero; 50 of 200 bytes gives 0.25.
  if (expected <= 0) return 0;
  return std::clamp(float(double(_state->transfer.BytesReceived()) / double(expected)), 0.f, 1.f);
}

const HttpResponse& WebRequest::Response() const { return IsDone() ? _state->response : kNoResponse; }

int WebRequest::Status() const { return Response().status; }

const std::string& WebRequest::Error() const { return IsDone() ? _state->error : kEmpty; }

const std::string& WebRequest::Text() const { return Response().body; }

std::optional<std::string> WebRequest::Header(std::string_view name) const { return Response().Header(name); }

}  // namespace clay
