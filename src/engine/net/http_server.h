#pragma once
// A small HTTP server for this machine: it serves folders of files (with Last-Modified, If-Modified-Since
// and Range, which resumable downloads rely on) and handlers for JSON endpoints. The host's content server
// and the stand-alone package server are built on it. It binds to loopback unless told otherwise.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/http_client.h"

namespace clay {

struct HttpServerRequest {
  std::string method;
  /// The request target as sent: path and query, still escaped.
  std::string target;
  /// The path with its escapes decoded once.
  std::string path;
  std::vector<HttpHeader> headers;
  /// Query fields, then the fields of an URL-encoded form body, decoded.
  std::vector<std::pair<std::string, std::string>> params;
  std::string body;
  std::string remoteAddress;

  std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
  std::optional<std::string> Param(std::string_view name) const;
};

/// Where a streamed reply body goes; Write returns false once the client has gone.
class HttpBodyWriter {
 public:
  virtual ~HttpBodyWriter() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

struct HttpReply {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::vector<HttpHeader> headers;
  /// When set, the body is streamed by this function instead of `body`, on the server's thread. With a
  /// `streamLength` of 0 or more it must write exactly that many bytes; returning false, or writing fewer,
  /// cuts the connection, as a broken transfer would. With -1 the body is sent chunked.
  std::function<bool(HttpBodyWriter&)> stream;
  int64_t streamLength = -1;

  static HttpReply Json(std::string json, int status = 200);
  static HttpReply Text(int status, std::string text);
};

struct FolderOptions {
  /// The file names in request paths carry one more round of Url::Escape than the names on disk (so
  /// "a%2bb" names the file "a b"); they are unescaped once more before the file is looked up.
  bool namesEscapedTwice = false;
};

class HttpServer {
 public:
  /// Seconds a connection may wait for the rest of a request, or idle between two, before it is closed.
  static constexpr int kIdleRequestSeconds = 1;

  using Handler = std::function<HttpReply(const HttpServerRequest&)>;

  HttpServer();
  /// Stops the server.
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  /// Serves the files below `folder` for GET and HEAD paths under `prefix` ("/files/"). Nothing outside the
  /// folder is ever served: ".." segments, absolute paths and symlinks that lead out are refused with 403.
  /// Folders themselves are not listed. Routes are added before Start.
  void ServeFolder(std::string prefix, std::filesystem::path folder, FolderOptions options = {});
  /// Answers `method` on exactly `path` (decoded once). A handler that throws answers 500 and is
  /// counted as a fault. Handlers run on the server's threads.
  void Handle(std::string method, std::string path, Handler handler);

  /// Binds and serves on background threads; returns the port. Port 0 picks a free one. Throws
  /// std::runtime_error naming the address when it cannot bind.
  int Start(std::string address = "127.0.0.1", int port = 0, int threads = 4);
  /// Waits for requests in progress to end (a streaming handler must return), then closes. Safe twice.
  void Stop();

  bool IsRunning() const;
  int Port() const;
  /// "http://127.0.0.1:PORT" (no closing slash).
  std::string Url() const;
  /// Requests that reached routing so far (those the library refuses while parsing are not counted).
  int64_t RequestCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace clay
