#pragma once
// Where the game's packages come from. With no --server, the host serves the baked packages itself on a
// loopback port with keys drawn for this run, and maps the fixed server name to that port, so the address
// the game stores stays valid in the next run. With --server, the game talks to that server with the keys
// of the environment (PANTROVIA_ACCESS_KEY, PANTROVIA_SECRET_KEY).
#include <memory>
#include <string>

#include "host/content_server.h"
#include "host/options.h"

namespace Pantrovia::Host {

class PackageService {
 public:
  /// The fixed name of the game's own content server.
  static constexpr const char* kHostName = "packages.pantrovia.localhost";
  static constexpr const char* kAccessKeyVariable = "PANTROVIA_ACCESS_KEY";
  static constexpr const char* kSecretKeyVariable = "PANTROVIA_SECRET_KEY";

  /// The baked package bundles below the content folder.
  static std::string BundleFolder(const std::string& contentDir);

  ~PackageService();
  /// False with one line in `error` when the own server cannot start.
  bool Start(const Options& options, std::string& error);
  void Stop();
  /// The own server, when it runs.
  ContentServer* Server() { return _server.get(); }

 private:
  std::unique_ptr<ContentServer> _server;
};

}  // namespace Pantrovia::Host
