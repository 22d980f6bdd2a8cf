#include "framework/content/bundle_file.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/assets/bundle.h"

namespace Tovaro::Orn {

std::shared_ptr<clay::Bundle> OpenBundleFile(const std::string& path, const std::string& bundleName,
                                             std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (error) *error = fmt::format("no bundle file at '{}'", path);
    return nullptr;
  }
  try {
    // Only the index is read now; each asset's bytes come from the file as they are asked for.
    return clay::Bundle::Open(path, bundleName);
  } catch (const std::exception& e) {
    if (error) *error = fmt::format("'{}': {}", path, e.what());
    return nullptr;
  }
}

}  // namespace Tovaro::Orn
