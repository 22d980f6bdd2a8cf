#pragma once
// How an asset below a package-only folder (Resources::SetPackageOnlyFolders) is read: from its package,
// through a reader the host sets once the packages can be read.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace clay {

/// Reads a package's asset of `type` by its path below the built-in folder with the loader's extension
/// ("cast/customers/japaneserestaurant/guest.mesh"); null when its package is not on the device.
using PackageAssetReader =
    std::function<std::shared_ptr<void>(std::type_index type, const std::string& pathWithExtension)>;

/// Resources::Load asks it for every asset below a package-only folder; null (the default, and after
/// Resources::Reset) reads none.
void SetPackageAssetReader(PackageAssetReader reader);

}  // namespace clay
