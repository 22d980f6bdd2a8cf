/*
 * Answers the package downloads' questions about bundles by asking the live AssetBundleManager
 * afresh on every call, so it keeps no state of its own. Without a manager, readiness is false,
 * the list is empty and a record is nullopt.
 */
#include "framework/content/asset_bundle_manager_catalog.h"

#include "framework/content/asset_bundle_manager.h"
#include "framework/content/common.h"

namespace Tovaro::Orn {

bool AssetBundleManagerCatalog::IsReady() {
  auto* manager = AssetBundleManager::Ins();
  return manager && manager->IsReady();
}

std::vector<std::string> AssetBundleManagerCatalog::BundlesOfPackage(const std::string& package) {
  auto* manager = AssetBundleManager::Ins();
  return manager ? manager->FindAllAssetBundleFilesNameByPackage(package) : std::vector<std::string>{};
}

std::optional<BundleFileRecord> AssetBundleManagerCatalog::Find(const std::string& bundleName) {
  auto* manager = AssetBundleManager::Ins();
  // The manifest can still be null before the first launch has ended, so it is tested separately
  // from the manager.
  if (!manager || !manager->ResourcesManifest()) return std::nullopt;
  auto* record = manager->ResourcesManifest()->Find(bundleName);
  if (!record) return std::nullopt;
  return BundleFileRecord{record->AssetBundleNameWithVersion(),
                          record->Size,
                          record->CompressSize,
                          record->IsCompress,
                          record->IsNative,
                          record->Md5};
}

std::string AssetBundleManagerCatalog::BundleFolder() { return Common::PATH(); }

}  // namespace Tovaro::Orn
