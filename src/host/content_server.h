#pragma once
// The content server the packages download from: the domain list, the signed file-URL operation and the
// baked package bundles (with Last-Modified, If-Modified-Since and Range), names escaped twice in the
// request paths. The game starts one on a loopback port when no --server is given; pantrovia-server is
// the same server on its own. It listens on loopback unless told otherwise and serves nothing outside its
// folder. Keys are never logged.
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/http_server.h"

namespace Pantrovia::Host {

struct ContentServerOptions {
  /// The baked bundle files of the packages.
  std::filesystem::path bundleFolder;
  std::string accessKey;
  std::string secretKey;
  /// The base URL the domain list names (scheme, host, closing "/"): where clients reach this server.
  std::string publicBase;
  /// The current time in Unix seconds for the expiry check; none skips it.
  std::function<std::optional<double>()> now;
};

class ContentServer {
 public:
  /// Where the bundle files are served, relative to the base URL: the real path the file-URL operation
  /// answers.
  static constexpr const char* kFilesPath = "packages/Android/";
  static constexpr const char* kDomainListTarget = "/apijson/3d/resourse_2_0.json";
  static constexpr const char* kFileUrlTarget = "/api.php/v3/get_file_url";

  /// Throws std::invalid_argument naming what is missing (an empty key, a bundle folder that is not one).
  explicit ContentServer(ContentServerOptions options);
  ~ContentServer();

  /// Routes a test adds before Start (exact paths win over the folder).
  clay::HttpServer& Http() { return _http; }
  int Start(const std::string& address = "127.0.0.1", int port = 0);
  void Stop() { _http.Stop(); }
  int Port() const { return _http.Port(); }
  std::string Url() const { return _http.Url(); }
  /// File-URL requests refused so far.
  int Refused() const { return _refused.load(); }

  /// Whether a file-URL request with these fields is signed with the server's keys and not expired.
  bool CheckSigned(const std::string& accessKey, const std::string& expires,
                   const std::string& signature) const;

 private:
  ContentServerOptions _options;
  clay::HttpServer _http;
  mutable std::atomic<int> _refused{0};
};

/// Two random keys for a run's own server, drawn from the system's entropy (not the game's random
/// source, which must repeat).
std::pair<std::string, std::string> DrawKeys();

}  // namespace Pantrovia::Host
