#pragma once
// A loopback server for the network tests: a temporary folder of files, a few fixed routes, and gates
// that hold a reply mid-body until the test opens them.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/http_server.h"

namespace clay::test {

/// A latch: Wait blocks until Open. Opening twice is harmless.
class Gate {
 public:
  void Open() {
    {
      std::lock_guard lock(_mutex);
      _open = true;
    }
    _changed.notify_all();
  }
  void Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _open; });
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _open = false;
};

/// Bytes that differ at every offset a test might cut at, so a misplaced resume shows.
inline std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = char((i * 131 + i / 251) & 0xff);
  return bytes;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// A folder below the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() / fmt::format("clay-net-{}-{}", ::getpid(), counter++);
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Serves `files/` of a temporary folder under "/files/", plus:
///   /ok (200 "hello"), /fail (500), /throw (a handler that throws), /echo (method, X-Test and body),
///   /host (the Host header), /stall (half of a 2000-byte body, then waits for `stallGate`).
class TestServer {
 public:
  static constexpr size_t kStallBodySize = 2000;

  explicit TestServer(std::function<void(HttpServer&)> moreRoutes = {}, std::string address = "127.0.0.1") {
    std::filesystem::create_directories(Files());
    server.ServeFolder("/files/", Files());
    server.Handle("GET", "/ok", [](const HttpServerRequest&) { return HttpReply::Text(200, "hello"); });
    server.Handle("GET", "/fail", [](const HttpServerRequest&) { return HttpReply::Text(500, "broken"); });
    server.Handle("GET", "/throw",
                  [](const HttpServerRequest&) -> HttpReply { throw std::runtime_error("handler fault"); });
    auto echo = [](const HttpServerRequest& request) {
      return HttpReply::Text(
          200, fmt::format("{} {} {}", request.method, request.Header("X-Test").value_or("-"), request.body));
    };
    server.Handle("GET", "/echo", echo);
    server.Handle("POST", "/echo", echo);
    server.Handle("GET", "/host", [](const HttpServerRequest& request) {
      return HttpReply::Text(200, request.Header("Host").value_or(""));
    });
    server.Handle("GET", "/stall", [this](const HttpServerRequest&) {
      HttpReply reply;
      reply.streamLength = kStallBodySize;
      reply.stream = [this](HttpBodyWriter& writer) {
        writer.Write(std::string(kStallBodySize / 2, 'x'));
        stallGate.Wait();
        return false;
      };
      return reply;
    });
    if (moreRoutes) moreRoutes(server);
    // Enough threads that replies held at the gate never keep another request waiting.
    port = server.Start(address, 0, 16);
  }

  ~TestServer() {
    // A reply held at a gate would keep Stop waiting.
    stallGate.Open();
    server.Stop();
  }

  std::filesystem::path Files() const { return folder.Path() / "files"; }
  std::string Url(std::string_view target) const {
    return fmt::format("http://127.0.0.1:{}{}", port, target);
  }

  TempFolder folder;
  Gate stallGate;
  HttpServer server;
  int port = 0;
};

/// Sends `target` byte for byte (no client normalises it) and returns the status and body.
struct RawReply {
  int status = 0;
  std::string body;
};

inline RawReply RawGet(int port, std::string_view target) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  RawReply reply;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    std::string request =
        fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", target);
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) text.append(buffer, size_t(n));
    if (text.starts_with("HTTP/1.1 ") && text.size() >= 12) reply.status = std::stoi(text.substr(9, 3));
    if (size_t end = text.find("\r\n\r\n"); end != std::string::npos) reply.body = text.substr(end + 4);
  }
  ::close(fd);
  return reply;
}

}  // namespace clay::test
