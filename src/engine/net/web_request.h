#pragma once
// A web request as game code uses it: started on the main thread, run on a worker, polled once a frame
// until IsDone(). The reply's fields read as empty until then.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_client.h"

namespace clay {

class WebRequest {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  static std::shared_ptr<WebRequest> Get(std::string url, std::vector<HttpHeader> headers = {});
  /// Posts raw bytes with the given content type.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                          std::string contentType = "application/octet-stream",
                                          std::vector<HttpHeader> headers = {});
  /// Posts fields as an URL-encoded form, in the given order, escaped with Url::Escape.
  static std::shared_ptr<WebRequest> PostForm(std::string url, const Fields& fields);
  /// Any request, with its own limits.
  static std::shared_ptr<WebRequest> Send(HttpRequest request);

  /// When set, Send returns only once the request is done, so that the frame that starts a request is the
  /// frame that sees its reply, whatever the server's speed: a run under a fixed clock repeats exactly (the
  /// driver). Off by default: the frame goes on meanwhile.
  static void SetAwaitWithinFrame(bool on);

  /// A request dropped before it is done is aborted.
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& Url() const;
  bool IsDone() const;
  /// Stops the request; it is done within a few milliseconds, with the error text "…: aborted".
  void Abort();
  /// Download progress in 0..1 (0 while the size is unknown), any time.
  float Progress() const;

  // The reply, once IsDone():
  int Status() const;
  /// Empty on success. Names the failure, or the status ("HTTP 404 Not Found") for a status of 400 or more.
  const std::string& Error() const;
  /// The body as text and as bytes (the same storage).
  const std::string& Text() const;
  std::string_view Bytes() const { return Text(); }
  std::optional<std::string> Header(std::string_view name) const;
  /// The whole reply, including the transport error kind.
  const HttpResponse& Response() const;

  struct State;

 private:
  explicit WebRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}
  std::shared_ptr<State> _state;
};

}  // namespace clay
