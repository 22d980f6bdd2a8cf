#pragma once
// The bundle manager as the reflective facade reaches it: by module "kq-orn", the type name
// "Tovaro.Orn.AssetBundleManager.AssetBundleManagerKalapi" and these member names. Each forwards to the
// manager; with no manager yet, each answers no (false, empty, null).
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/content/asset_bundle_manager.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn {

struct AssetBundleManagerKalapi {
  static bool IsReady();
  static bool CheckBundleExists(const std::string& assetBundleName);
  static bool CheckPackageExists(const std::vector<std::string>& packageNames);
  static bool CheckPackageExists(const std::string& packageName);
  static bool IsAssetExists(const std::string& asset);
  static std::vector<std::string> FindAllAssetNames(const std::string& assetBundleName);
  static std::vector<std::string> FindAllAssetBundleNameByAsset(const std::string& asset);
  static void UnloadAllAssetBundle(bool unloadAllLoadedObjects);
  static void UnloadAssetBundleCache(bool unloadAllLoadedObjects);
  static void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects);
  /// The facade's defaults unload the temporary bundles and the objects loaded from them.
  static std::shared_ptr<void> LoadAsset(const std::string& asset, std::type_index type,
                                         bool unloadAssetBundle = true, bool unloadAllLoadedObjects = true);
  static std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& asset, std::type_index type);

  /// Registers the endpoints (LoadAsset and LoadAssetAsync take the asset type as a type argument).
  static void Register(clay::ModuleInfo& module);
};

}  // namespace Tovaro::Orn
