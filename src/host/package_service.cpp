/*
 * Decides where packages come from and tells the request signer the address and the keys. Start
 * either points the signer at the server named in the options, or starts a local one, maps the
 * fixed host name to its port and signs with the keys drawn for it. Stop undoes the local case,
 * and the destructor calls it.
 */
#include "host/package_service.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "framework/content/server/tovaro_signer.h"

namespace Pantrovia::Host {

using Tovaro::Orn::TovaroSigner;

std::string PackageService::BundleFolder(const std::string& contentDir) {
  return (std::filesystem::path(contentDir) / "server" / "AssetBundle" / "Android").string();
}

PackageService::~PackageService() { Stop(); }

bool PackageService::Start(const Options& options, std::string& error) {
  if (!options.server.empty()) {
    const char* access = std::getenv(kAccessKeyVariable);
    const char* secret = std::getenv(kSecretKeyVariable);
    if (!access || !secret || !*access || !*secret)
      clay::LogWarning(
          "packages come from {}, but {} and {} are not both set: its file-URL requests will be refused",
          options.server, kAccessKeyVariable, kSecretKeyVariable);
    TovaroSigner::SetKeys({access ? access : "", secret ? secret : ""});
    TovaroSigner::SetContentServer(options.server);
    return true;
  }
  std::string folder = BundleFolder(options.contentDir);
  std::error_code ec;
  // Before the packages are baked the server still answers; every bundle is then missing.
  std::filesystem::create_directories(folder, ec);
  auto [access, secret] = DrawKeys();
  std::string base = fmt::format("http://{}/", kHostName);
  try {
    // The server gets the same key pair that the signer is given below; the two must agree.
    _server = std::make_unique<ContentServer>(ContentServerOptions{folder, access, secret, base, {}});
    // Port 0 lets the system pick a free port, so the mapping has to wait for the number returned
    // here.
    int port = _server->Start("127.0.0.1", 0);
    clay::Http::MapHost(kHostName, "127.0.0.1", port);
  } catch (const std::exception& e) {
    error = fmt::format("the game's own content server cannot start: {}; or pass --server URL", e.what());
    // Leaves no half-started server behind: Server() gives null and Stop returns at once.
    _server.reset();
    return false;
  }
  TovaroSigner::SetKeys({access, secret});
  TovaroSigner::SetContentServer(base);
  return true;
}

void PackageService::Stop() {
  // Makes a second Stop, or one after a start with --server, do nothing.
  if (!_server) return;
  _server->Stop();
  clay::Http::UnmapHost(kHostName);
  TovaroSigner::SetKeys({});
  _server.reset();
}

}  // namespace Pantrovia::Host
