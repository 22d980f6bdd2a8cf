#pragma once
// The engine's HTTP client. One HttpTransfer is one request, run to its end on the calling thread (a worker;
// never the main thread) and abortable from any other. Web requests and file downloads are built on it.
//
// Certificate checks are always on. Plain HTTP goes only to this machine: localhost, 127.0.0.0/8, ::1, or
// a name mapped with Http::MapHost. Anything else is refused before a socket is opened.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clay {

struct HttpHeader {
  std::string name;
  std::string value;
};

/// Looks a header up by name, ignoring case; the first one wins.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

enum class HttpError {
  None,      // a reply arrived whole; its status may still be 404 or 500
  Refused,   // not sent: a malformed URL, plain HTTP to another machine, or no network
  Resolve,   // the host name is unknown
  Connect,   // nobody accepted the connection
  Tls,       // the certificate or the handshake failed
  Timeout,   // the connection or the whole transfer took longer than allowed
  Stalled,   // no byte arrived within the stall limit
  Aborted,   // Abort() was called
  Transfer,  // the connection broke or the body ended short
  Receiver,  // the receiver stopped the transfer (a file could not be written)
};

std::string_view HttpErrorName(HttpError error);

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;
  /// Sends If-Modified-Since with this time (Unix seconds; HttpDate::kYearOne is allowed).
  std::optional<int64_t> ifModifiedSince;
  /// At 0 or more, asks for the bytes from this offset to the end ("Range: bytes=N-").
  int64_t rangeFrom = -1;
  /// Limits in seconds; 0 means none. The stall limit is the longest wait for the next byte of the reply,
  /// counted from the start until the first byte, then from each byte.
  double timeoutSeconds = 0;
  double stallSeconds = 0;
  double connectSeconds = 15;
  /// Off sends "Connection: close", so every request opens a connection of its own.
  bool keepAlive = true;
  /// Redirects are followed only to https addresses, so they cannot lead plain HTTP off this machine.
  bool followRedirects = false;
};

struct HttpResponse {
  /// 0 when no reply arrived.
  int status = 0;
  std::string reason;
  HttpError error = HttpError::None;
  /// Names the request and what went wrong; empty when error is None.
  std::string errorText;
  std::vector<HttpHeader> headers;
  /// The body, when the transfer ran without a receiver.
  std::string body;
  /// From Content-Length; -1 when the reply gave none.
  int64_t contentLength = -1;
  /// Body bytes of this reply, whoever took them.
  int64_t bytesReceived = 0;

  /// A whole reply with a 2xx status.
  bool Ok() const { return error == HttpError::None && status >= 200 && status < 300; }
  std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
  /// Last-Modified in Unix seconds, when present and readable.
  std::optional<int64_t> LastModified() const;
};

/// Takes a reply as it streams in, on the thread that runs the transfer.
class HttpReceiver {
 public:
  virtual ~HttpReceiver() = default;
  /// The final status line and headers, before any body byte. Return false to stop the transfer.
  virtual bool OnHead(const HttpResponse& head) = 0;
  /// The next body bytes. Return false to stop (a write failed): the transfer ends with Receiver.
  virtual bool OnData(std::string_view bytes) = 0;
};

class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// Sends the request and blocks until the reply has ended, failed or been aborted. Without a receiver
  /// the body is kept in the response. Runs once; a second call returns Refused.
  HttpResponse Run(HttpReceiver* receiver = nullptr);
  /// Any thread, any time: a running transfer ends soon with Aborted, one not yet run ends at once.
  void Abort();
  bool IsAborted() const { return _aborted.load(); }

  /// Progress for any thread: body bytes so far, and the expected total (-1 until the reply says).
  int64_t BytesReceived() const { return _received.load(); }
  int64_t BytesExpected() const { return _expected.load(); }
  const HttpRequest& Request() const { return _request; }

 private:
  // The running session's wake-up, so Abort can interrupt a transfer that waits on its sockets.
  struct Link;

  HttpRequest _request;
  std::atomic<bool> _aborted{false};
  std::atomic<bool> _started{false};
  std::atomic<int64_t> _received{0};
  std::atomic<int64_t> _expected{-1};
  std::unique_ptr<Link> _link;
};

struct Http {
  /// Runs `request` on the calling thread and keeps the body: for workers and tools.
  static HttpResponse Fetch(HttpRequest request);

  /// Sends every request for `name` (any port, http or https) to `address`:`port`, which must be a
  /// loopback address. The name stays in the URL and the Host header, so addresses that the game stores
  /// stay valid when the next run serves on another port. Plain HTTP to a mapped name is allowed.
  /// Throws std::invalid_argument for an address off this machine or a port outside 1..65535.
  static void MapHost(std::string name, std::string address, int port);
  static void UnmapHost(std::string_view name);
  static void ClearHostMap();

  /// Why a request to `url` would be refused before connecting, or an empty text when it may go.
  static std::string CheckUrl(std::string_view url);
};

}  // namespace clay
