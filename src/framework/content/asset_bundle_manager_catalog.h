#pragma once
// The package downloads' view of the bundle manager (package/bundle_catalog.h): whether it is ready, the
// bundles of a package and each bundle's manifest record. The manager installs it as it wakes.
#include "framework/content/package/bundle_catalog.h"

namespace Tovaro::Orn {

class AssetBundleManagerCatalog : public IBundleCatalog {
 public:
  bool IsReady() override;
  std::vector<std::string> BundlesOfPackage(const std::string& package) override;
  std::optional<BundleFileRecord> Find(const std::string& bundleName) override;
  std::string BundleFolder() override;
};

}  // namespace Tovaro::Orn
