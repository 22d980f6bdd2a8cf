#pragma once
// The file side of HttpServer: maps a request path under a prefix to a file of one folder and answers it
// with the validators and ranges that resumable downloads rely on.
#include <filesystem>
#include <string>

#include "engine/net/http_server.h"

namespace clay {

struct FolderRoute {
  std::string prefix;
  /// Canonical: symlinks resolved, so containment is a comparison of path components.
  std::filesystem::path root;
  FolderOptions options;
};

/// Answers a GET or HEAD whose target starts with `route.prefix`.
HttpReply ServeFromFolder(const FolderRoute& route, const HttpServerRequest& request);

/// The Content-Type for a file name, from its extension.
std::string ContentTypeFor(const std::filesystem::path& file);

}  // namespace clay
