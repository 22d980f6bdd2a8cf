#pragma once
// Opens one bundle file under its bundle name. The engine checks every offset against the file, so a cut
// or damaged bundle gives an error text, never a crash.
#include <memory>
#include <string>

namespace clay {
class Bundle;
}

namespace Tovaro::Orn {

/// The bundle at `path`, named `bundleName` (its assets are cached under that name); null with the reason
/// in `error` when the file is missing or damaged.
std::shared_ptr<clay::Bundle> OpenBundleFile(const std::string& path, const std::string& bundleName,
                                             std::string* error = nullptr);

}  // namespace Tovaro::Orn
