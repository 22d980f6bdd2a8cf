#pragma once
// The product's side of the store's asset packs: which language pack the application package holds.
#include "framework/content/google_bundle_extension.h"

namespace Tovaro::Product {

class GoogleBundleExtensionHelper : public Orn::IGoogleBundleExtensionHelper {
 public:
  /// The same audio bundle in the first language pack the package holds; empty when there is none.
  std::string GetFirstLangPath(const std::string& originPath) override;
  std::string GetTraditionalChineseFolderName() override { return {}; }
};

}  // namespace Tovaro::Product
