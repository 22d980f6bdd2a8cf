#include "engine/net/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/net/folder_route.h"
#include "engine/net/url.h"

namespace clay {
namespace {

class SinkWriter : public HttpBodyWriter {
 public:
  explicit SinkWriter(httplib::DataSink& sink) : _sink(sink) {}
  bool Write(std::string_view bytes) override { return _sink.write(bytes.data(), bytes.size()); }

 private:
  httplib::DataSink& _sink;
};

HttpServerRequest Convert(const httplib::Request& req) {
  HttpServerRequest request;
  request.method = req.method;
  request.target = req.target;
  request.path = Url::DecodePath(std::string_view(req.target).substr(0, req.target.find('?')));
  for (auto& [name, value] : req.headers) request.headers.push_back({name, value});
  for (auto& [name, value] : req.params) request.params.emplace_back(name, value);
  request.body = req.body;
  request.remoteAddress = req.remote_addr;
  return request;
}

void Apply(HttpReply reply, httplib::Response& res) {
  res.status = reply.status;
  for (auto& header : reply.headers) res.set_header(header.name, header.value);
  // After an error answer the connection is closed: a client that went wrong once starts afresh.
  if (reply.status >= 400 && !res.has_header("Connection")) res.set_header("Connection", "close");
  if (reply.stream && reply.streamLength != 0) {
    auto stream = std::make_shared<std::function<bool(HttpBodyWriter&)>>(std::move(reply.stream));
    if (reply.streamLength > 0) {
      // The whole body is written in the first call; a second call means it came out short.
      auto ran = std::make_shared<bool>(false);
      res.set_content_provider(size_t(reply.streamLength), reply.contentType,
                               [stream, ran](size_t, size_t, httplib::DataSink& sink) {
                                 if (*ran) return false;
                                 *ran = true;
                                 SinkWriter writer(sink);
                                 return (*stream)(writer);
                               });
    } else {
      res.set_chunked_content_provider(reply.contentType, [stream](size_t, httplib::DataSink& sink) {
        SinkWriter writer(sink);
        if (!(*stream)(writer)) return false;
        sink.done();
        return true;
      });
    }
  } else if (reply.status != 304 && reply.status != 204) {
    res.set_content(reply.body, reply.contentType);
  }
}

}  // namespace

std::optional<std::string> HttpServerRequest::Param(std::string_view name) const {
  for (auto& [key, value] : params) {
    if (key == name) return value;
  }
  return std::nullopt;
}

HttpReply HttpReply::Json(std::string json, int status) {
  HttpReply reply;
  reply.status = status;
  reply.contentType = "application/json";
  reply.body = std::move(json);
  return reply;
}

HttpReply HttpReply::Text(int status, std::string text) {
  HttpReply reply;
  reply.status = status;
  reply.body = std::move(text);
  return reply;
}

struct HttpServer::Impl {
  httplib::Server server;
  std::thread thread;
  std::vector<FolderRoute> folders;
  std::map<std::pair<std::string, std::string>, Handler> handlers;
  std::atomic<int64_t> requests{0};
  std::string address;
  int port = 0;
  bool running = false;

  HttpReply Route(const HttpServerRequest& request) {
    // HEAD is answered as GET; the server leaves the body out.
    std::string method = request.method == "HEAD" ? "GET" : request.method;
    if (auto found = handlers.find({method, request.path}); found != handlers.end()) {
      HttpReply reply;
      bool ok = Guard(fmt::format("HttpServer {} {}", request.method, request.path),
                      [&] { reply = found->second(request); });
      return ok ? reply : HttpReply::Text(500, "the handler failed; the server's log says why\n");
    }
    // The longest matching prefix wins, so a folder can be served inside another.
    const FolderRoute* best = nullptr;
    for (auto& folder : folders) {
      if (request.target.starts_with(folder.prefix) && (!best || folder.prefix.size() > best->prefix.size()))
        best = &folder;
    }
    if (best) {
      if (method != "GET")
        return HttpReply::Text(405, fmt::format("{} is not allowed on files\n", request.method));
      return ServeFromFolder(*best, request);
    }
    return HttpReply::Text(404, fmt::format("nothing is served at {}\n", request.path));
  }

  void Dispatch(const httplib::Request& req, httplib::Response& res) {
    // The server would cut the body to the request's Range once more after this handler; ranges are
    // answered here, so its copy of them is emptied. The request object is the server's own, not const.
    const_cast<httplib::Request&>(req).ranges.clear();
    Apply(Route(Convert(req)), res);
  }
};

HttpServer::HttpServer() : _impl(std::make_unique<Impl>()) {
  auto* impl = _impl.get();
  auto dispatch = [impl](const httplib::Request& req, httplib::Response& res) { impl->Dispatch(req, res); };
  // Every path of every method goes to Dispatch, which does its own routing on the undecoded target.
  const std::string any = "[\\s\\S]*";
  impl->server.Get(any, dispatch);
  impl->server.Post(any, dispatch);
  impl->server.Put(any, dispatch);
  impl->server.Patch(any, dispatch);
  impl->server.Delete(any, dispatch);
  impl->server.Options(any, dispatch);
  // Counted before the reply is written, so a client that has its reply sees itself counted.
  impl->server.set_pre_routing_handler([impl](const httplib::Request&, httplib::Response&) {
    ++impl->requests;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // Only SO_REUSEADDR: the library's default adds SO_REUSEPORT, which would let a second server bind the same
  // port and take part of its requests.
  impl->server.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // A client that sends half a request, or keeps an idle connection, holds one of the few handler threads
  // only this long: a handful of them must not keep everyone else waiting.
  impl->server.set_read_timeout(kIdleRequestSeconds, 0);
  impl->server.set_keep_alive_timeout(kIdleRequestSeconds);
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::ServeFolder(std::string prefix, std::filesystem::path folder, FolderOptions options) {
  if (_impl->running) throw std::logic_error("HttpServer::ServeFolder: add routes before Start");
  if (prefix.empty() || prefix.front() != '/' || prefix.back() != '/')
    throw std::invalid_argument(
        fmt::format("HttpServer::ServeFolder: prefix '{}' must start and end with '/'", prefix));
  std::error_code ec;
  auto root = std::filesystem::canonical(folder, ec);
  if (ec || !std::filesystem::is_directory(root))
    throw std::invalid_argument(fmt::format(
        "HttpServer::ServeFolder: '{}' is not a folder; create it before serving it", folder.string()));
  _impl->folders.push_back({std::move(prefix), std::move(root), options});
}

void HttpServer::Handle(std::string method, std::string path, Handler handler) {
  if (_impl->running) throw std::logic_error("HttpServer::Handle: add routes before Start");
  _impl->handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

int HttpServer::Start(std::string address, int port, int threads) {
  auto& impl = *_impl;
  if (impl.running) throw std::logic_error(fmt::format("HttpServer: already serving on port {}", impl.port));
  int workers = std::max(1, threads);
  impl.server.new_task_queue = [workers] { return new httplib::ThreadPool(size_t(workers)); };
  int bound = port == 0 ? impl.server.bind_to_any_port(address)
                        : (impl.server.bind_to_port(address, port) ? port : -1);
  if (bound <= 0)
    throw std::runtime_error(fmt::format(
        "HttpServer: cannot listen on {}:{}; pick another port (0 picks a free one) or stop what holds it",
        address, port));
  impl.address = address;
  impl.port = bound;
  impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
  // Stop only takes effect once the accept loop runs; waiting here keeps a quick Stop from being lost.
  while (!impl.server.is_running()) std::this_thread::yield();
  impl.running = true;
  // A port picked for this run stays out of the log, so a driven run's events repeat.
  if (port == 0)
    LogInfo("HttpServer: serving on {} (a free port)", address);
  else
    LogInfo("HttpServer: serving on {}", Url());
  return bound;
}

void HttpServer::Stop() {
  auto& impl = *_impl;
  if (!impl.running) return;
  impl.server.stop();
  if (impl.thread.joinable()) impl.thread.join();
  impl.running = false;
}

bool HttpServer::IsRunning() const { return _impl->running; }

int HttpServer::Port() const { return _impl->port; }

std::string HttpServer::Url() const {
  if (_impl->address.find(':') != std::string::npos)
    return fmt::format("http://[{}]:{}", _impl->address, _impl->port);
  return fmt::format("http://{}:{}", _impl->address, _impl->port);
}

int64_t HttpServer::RequestCount() const { return _impl->requests.load(); }

}  // namespace clay
