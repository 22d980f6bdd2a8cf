#include "framework/content/bundle_file.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/bundle.h"

namespace Tovaro::Orn {

std::shared_ptr<clay::Bundle> OpenBundleFile(const std::string& path, const std::string& bundleName,
                                             std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (error) *error = fmt::format("no bundle file at '{}'", path);
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = fmt::format("cannot read the bundle file '{}'", path);
    return nullptr;
  }
  try {
    return clay::Bundle::FromBytes(bundleName, std::move(bytes));
  } catch (const std::exception& e) {
    if (error) *error = fmt::format("'{}': {}", path, e.what());
    return nullptr;
  }
}

}  // namespace Tovaro::Orn
