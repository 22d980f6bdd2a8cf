/*
 * Answers the two lookups a client makes before a download and serves the bundle folder itself.
 * The domain list gives the base URL, and the signed file-URL request gives the path below it, the
 * same path the folder is mounted under. The constructor sets up these routes, so Start only has
 * to open the port.
 */
#include "host/content_server.h"

#include <fmt/format.h>

#include <charconv>
#include <random>

#include "engine/base/log.h"
#include "framework/content/server/tovaro_signer.h"

namespace Pantrovia::Host {

using Tovaro::Orn::TovaroSigner;

ContentServer::ContentServer(ContentServerOptions options) : _options(std::move(options)) {
  if (_options.accessKey.empty() || _options.secretKey.empty())
    throw std::invalid_argument(
        "the content server needs both keys: set PANTROVIA_ACCESS_KEY and PANTROVIA_SECRET_KEY");
  std::error_code ec;
  if (!std::filesystem::is_directory(_options.bundleFolder, ec))
    throw std::invalid_argument(fmt::format("'{}' is no folder of package bundles; bake the packages first",
                                            _options.bundleFolder.string()));
  // The file path is joined straight onto this base, so "host/app" becomes "host/app/".
  if (!_options.publicBase.ends_with('/')) _options.publicBase += '/';

  _http.Handle("GET", kDomainListTarget, [this](const clay::HttpServerRequest&) {
    return clay::HttpReply::Json(fmt::format(R"({{"data":[{{"domian":["{}"]}}]}})", _options.publicBase));
  });
  _http.Handle("POST", kFileUrlTarget, [this](const clay::HttpServerRequest& request) {
    if (!CheckSigned(request.Param("AccessKey").value_or(""), request.Param("Expires").value_or(""),
                     request.Param("Signature").value_or(""))) {
      ++_refused;
      return clay::HttpReply::Json(
          R"({"code":403,"msg":"the request is not signed with this server's keys"})", 403);
    }
    return clay::HttpReply::Json(fmt::format(R"({{"code":200,"data":[{{"url":"{}"}}]}})", kFilesPath));
  });
  _http.ServeFolder(std::string("/") + kFilesPath, _options.bundleFolder, {.namesEscapedTwice = true});
}

// Stops the server while the options and the counter its handlers use still exist.
ContentServer::~ContentServer() { _http.Stop(); }

int ContentServer::Start(const std::string& address, int port) { return _http.Start(address, port, 8); }

bool ContentServer::CheckSigned(const std::string& accessKey, const std::string& expires,
                                const std::string& signature) const {
  if (accessKey != _options.accessKey) return false;
  auto text = TovaroSigner::Unscramble(signature);
  // The signature is not recomputed but unscrambled, and the marker, secret key and expiry found
  // inside are compared.
  if (!text || text->marker != TovaroSigner::kMarker || text->secretKey != _options.secretKey) return false;
  uint64_t stated = 0;
  auto [end, ec] = std::from_chars(expires.data(), expires.data() + expires.size(), stated);
  // The whole field must be a number equal to the signed expiry: "120x" stops at the x and is
  // refused, and so is a changed Expires.
  if (ec != std::errc() || end != expires.data() + expires.size() || stated != text->expires) return false;
  if (_options.now) {
    // The expiry second itself still passes: with 100 signed, 100 is accepted and 100.5 refused.
    if (auto now = _options.now(); now && double(text->expires) < *now) return false;
  }
  return true;
}

std::pair<std::string, std::string> DrawKeys() {
  std::random_device entropy;
  auto draw = [&] {
    std::string key;
    // Four draws of eight hex digits, zero-padded, give 32 characters.
    for (int i = 0; i < 4; ++i) key += fmt::format("{:08x}", entropy());
    return key;
  };
  std::string access = draw();
  return {access, draw()};
}

}  // namespace Pantrovia::Host
