// The bundle manager's loads and queries: bundles with their dependencies, assets and scenes out of them.
#include <filesystem>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/base/log.h"
#include "engine/nav/nav_mesh_data.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/content/bundle_file.h"
#include "framework/content/common.h"
#include "framework/content/google_bundle_extension.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/routine/behaviour_extension.h"

namespace Tovaro::Orn {
namespace {

/// The path without the extension of its last part: the engine's loaders add their own.
std::string WithoutExtension(const std::string& path) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder name: "a.b/c" comes back whole, while
  // "ui/icon.png" becomes "ui/icon".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

bool FromAssetPacks(const std::string& bundleName) {
  return AssetBundleManager::EnableGoogleBundle && BasicEntry::Ins().IsAndroidPlatform() &&
         GoogleBundleExtension::IsPathValid(bundleName);
}

clay::Routine FinishNextFrame(std::shared_ptr<clay::AsyncOperation> operation) {
  // The one-frame wait lets the caller receive the operation before it finishes. The routine's own
  // shared pointer keeps the operation alive meanwhile.
  co_await clay::NextFrame();
  operation->Finish();
}

}  // namespace

void AssetBundleManager::CompleteNextFrame(std::shared_ptr<clay::AsyncOperation> operation) {
  StartCoroutine(FinishNextFrame(std::move(operation)));
}

std::string AssetBundleManager::BundleFilePath(const ResourcesManifestBundle& record) const {
  return (record.IsNative ? Common::INITIAL_PATH() : Common::PATH()) + "/" +
         record.AssetBundleNameWithVersion();
}

BundlePtr AssetBundleManager::LoadAssetBundle(const std::string& name) {
  if (name.empty() || !_manifest) return nullptr;
  // A name found in a set is answered as it was filed, even when the entry is null. Failed loads
  // are filed as null at the end of this method, so the file is not opened again while that entry
  // stands.
  for (BundleSet* set : {&_permanent, &_cache, &_temporary})
    if (auto it = set->find(name); it != set->end()) return it->second;
  auto* record = _manifest->Find(name);
  // An unknown name is not filed, so it is looked up again on the next ask, which matters after
  // the manifest has been swapped.
  if (!record) return nullptr;
  BundlePtr bundle;
  // Asset packs are tried first, under the name without its version. If they give nothing, the
  // bundle stays null and the block below opens the ordinary file instead.
  if (FromAssetPacks(name)) {
    bundle = GoogleBundleExtension::LoadAssetBundleFromPath(record->AssetBundleName);
    if (!bundle) {
      clay::LogInfo("google_bundle_load error: {}", name);
      ULog::Error("无法加载谷歌bundle文件，恢复成默认bundle加载方式");
    }
  }
  if (!bundle) {
    std::string path = BundleFilePath(*record);
    std::string why;
    bundle = OpenBundleFile(path, name, &why);
    if (!bundle) {
      clay::LogInfo("{} is error", path);
      clay::LogInfo("{}", why);
    }
  }
  (record->IsPermanent ? _permanent : _temporary)[name] = bundle;
  return bundle;
}

BundlePtr AssetBundleManager::GetAssetBundleByName(const std::string& name) {
  if (!_manifest) return nullptr;
  // Each dependency goes through LoadAssetBundle, not back through this method, so a dependency's
  // own dependencies load only if this list names them. On a failure, those loaded before it stay
  // in their sets.
  for (auto& dependency : _manifest->GetAllDependencies(name)) {
    if (!LoadAssetBundle(dependency)) {
      clay::LogWarning("{}'s Dependencie AssetBundle can't find. Name is {}!", name, dependency);
      return nullptr;
    }
  }
  return LoadAssetBundle(name);
}

BundlePtr AssetBundleManager::LoadAssetBundleAndDependencies(const std::string& name) {
  if (name.empty()) return nullptr;
  return GetAssetBundleByName(name);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleManager::LoadAssetBundleAsync(
    const std::string& assetbundlename) {
  // SetOf also finds names filed with a null bundle, so a load remembered as failed is refused
  // here as well.
  if (assetbundlename.empty() || !_manifest || !SetOf(assetbundlename).empty()) return nullptr;
  auto* record = _manifest->Find(assetbundlename);
  if (!record) return nullptr;
  std::string path = BundleFilePath(*record);
  std::string why;
  // The file is opened during this call; only the completion waits for the next frame. Nothing is
  // filed here, so the caller has to pass the bundle to AddAssetBundle once the request is done.
  auto bundle = OpenBundleFile(path, assetbundlename, &why);
  if (!bundle) {
    clay::LogInfo("{} is error", path);
    clay::LogInfo("{}", why);
    return nullptr;
  }
  auto request = std::make_shared<AssetBundleCreateRequest>();
  request->assetBundle = std::move(bundle);
  CompleteNextFrame(request);
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleManager::GetAssetBundleAsyncByName(
    const std::string& name) {
  if (name.empty() || !_manifest) return nullptr;
  for (auto& dependency : _manifest->GetAllDependencies(name)) {
    bool loaded = false;
    // A dependency already loaded serves as it is; only the missing ones load.
    if (!SetOf(dependency, &loaded).empty() && loaded) continue;
    // A dependency filed as failed passes the test above, since it is in a set but not loaded, and
    // then gets null here, which ends the whole call.
    auto request = LoadAssetBundleAsync(dependency);
    if (!request) {
      clay::LogWarning("{}'s Dependencie AssetBundle can't find. Name is {}!", name, dependency);
      return nullptr;
    }
    // The lambda holds its own copy of the request, which keeps the bundle alive until it is
    // filed.
    InvokeWaitForYieldInstruction(
        *this, [this, dependency, request] { AddAssetBundle(dependency, request->assetBundle); },
        std::static_pointer_cast<clay::AsyncOperation>(request));
  }
  // This also gives null when the main bundle is in a set already, by the test at the top of
  // LoadAssetBundleAsync.
  return LoadAssetBundleAsync(name);
}

std::shared_ptr<void> AssetBundleManager::LoadAsset(const std::string& asset, std::type_index type,
                                                    bool unloadAssetbundle, bool unloadAllLoadedObjects) {
  if (!IsReady()) return nullptr;
  try {
    std::string path = clay::ToLowerAscii(asset);
    auto names = FindAllAssetBundleNameByAsset(path);
    if (names.empty()) return nullptr;
    // Bundles are tried in the manifest's order, and one that fails, itself or through a
    // dependency, is passed over. The first that loads decides the result: if the asset cannot be
    // read from it, null is returned and no later bundle is tried.
    for (auto& name : names) {
      auto bundle = LoadAssetBundleAndDependencies(name);
      if (!bundle) continue;
      // The path is converted only after the manifest lookup, which needs the unconverted one.
      if (EnableGoogleBundle && GoogleBundleExtension::IsPathValid(bundle->Name()))
        path = GoogleBundleExtension::ConvertLangByPath(path);
      auto loaded = clay::Resources::LoadFromBundle(*bundle, type, WithoutExtension(path));
      // This must follow the load, which still reads from the bundle. It covers the whole
      // temporary set, including bundles left there by earlier calls such as LoadAssetAsync.
      DisposeAssetBundleTemporary(unloadAssetbundle, unloadAllLoadedObjects);
      return loaded;
    }
    // Even when no bundle served, dependencies loaded before a failure may be in the temporary
    // set, so it is disposed of here too.
    DisposeAssetBundleTemporary(unloadAssetbundle, unloadAllLoadedObjects);
    return nullptr;
  } catch (const std::exception& e) {
    clay::LogInfo("AssetBundleManager.LoadAsset is falid! {}\n{}", asset, e.what());
    return nullptr;
  }
}

std::shared_ptr<AssetBundleRequest> AssetBundleManager::LoadAssetAsync(const std::string& asset,
                                                                       std::type_index type) {
  if (!IsReady()) return nullptr;
  try {
    std::string path = clay::ToLowerAscii(asset);
    for (auto& name : FindAllAssetBundleNameByAsset(path)) {
      auto bundle = LoadAssetBundleAndDependencies(name);
      if (!bundle) continue;
      auto request = std::make_shared<AssetBundleRequest>();
      // The asset is loaded within this call, so request->asset is valid as soon as the caller has
      // the request; only its completion comes a frame later.
      request->asset = clay::Resources::LoadFromBundle(*bundle, type, WithoutExtension(path));
      if (!request->asset) {
        clay::LogError("{} is null", asset);
        return nullptr;
      }
      CompleteNextFrame(request);
      return request;
    }
    return nullptr;
  } catch (const std::exception& e) {
    clay::LogError("AssetBundleManager.LoadAsset is falid!\n{}", e.what());
    return nullptr;
  }
}

bool AssetBundleManager::RegisterBundleScene(const std::string& sceneName, const BundlePtr& bundle) {
  // The manifest is used without a null test: both callers have just taken the bundle's name from
  // it.
  auto* scene = _manifest->FindScene(sceneName);
  if (!scene) return false;
  // An empty file is treated like a missing one.
  auto bytes = bundle->Read(scene->ScenePath);
  if (bytes.empty()) {
    clay::LogError("The bundle '{}' lists the scene '{}' but holds no file '{}'; bake the bundles again",
                   bundle->Name(), sceneName, scene->ScenePath);
    return false;
  }
  // The view points into bytes, which must stay alive until registration returns.
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::string registered = clay::RegisterSceneJson(text, bundle->Name() + ":" + scene->ScenePath);
  // The engine's load that follows asks for sceneName, so a file registered under another name
  // would not serve it. An empty result also fails, but is not logged here.
  if (registered != sceneName) {
    if (!registered.empty())
      clay::LogError(
          "The scene file '{}' in the bundle '{}' names the scene '{}', not '{}'; bake the bundles again",
          scene->ScenePath, bundle->Name(), registered, sceneName);
    return false;
  }
  // A scene with a floor has its nav mesh beside it in the bundle.
  std::string nav = scene->ScenePath;
  // The 6 is the length of ".scene": "maps/a.scene" becomes "maps/a.nav".
  if (nav.ends_with(".scene")) nav.replace(nav.size() - 6, 6, ".nav");
  // A scene path without that ending leaves nav unchanged; the comparison then keeps the scene
  // file from being read as a nav mesh.
  bool hasNav = nav != scene->ScenePath && bundle->Contains(nav);
  // Supply is called in both cases, with empty bytes when the bundle has no nav file.
  clay::NavMeshData::Supply(sceneName, hasNav ? bundle->Read(nav) : std::vector<uint8_t>{});
  return true;
}

std::shared_ptr<clay::AsyncOperation> AssetBundleManager::LoadSceneAsync(const std::string& sceneName,
                                                                         clay::LoadSceneMode mode, bool,
                                                                         bool) {
  if (!IsReady()) return nullptr;
  try {
    std::string name = _manifest ? _manifest->GetAssetBundleNameBySceneLevelName(sceneName) : std::string();
    clay::LogInfo("{}", name);
    if (name.empty()) return nullptr;
    if (auto bundle = LoadAssetBundleAndDependencies(name)) {
      // The scene must be registered before the engine is asked to load it by name. No set is
      // disposed of in this method, so the bundles stay filed while the load runs.
      if (!RegisterBundleScene(sceneName, bundle)) return nullptr;
      return clay::SceneManager::LoadSceneAsync(sceneName, mode);
    }
    clay::LogWarning("AssetBundleManager.LoadScene() - Can't Load AssetBundle({})", name);
    return nullptr;
  } catch (const std::exception& e) {
    clay::LogError("AssetBundleManager.LoadAsset is falid!\n{}", e.what());
    return nullptr;
  }
}

bool AssetBundleManager::LoadScene(const std::string& sceneName, clay::LoadSceneMode, bool unloadAssetbundle,
                                   bool unloadAllLoadedObjects) {
  if (!IsReady()) return false;
  try {
    std::string name = _manifest ? _manifest->GetAssetBundleNameBySceneLevelName(sceneName) : std::string();
    if (name.empty()) return false;  // no bundle holds the scene: nothing was loaded
    auto bundle = LoadAssetBundleAndDependencies(name);
    if (!bundle) {
      clay::LogWarning("AssetBundleManager.LoadScene() - Can't Load AssetBundle({})", name);
      return false;
    }
    // Registration comes first, because CanLoad asks about the name it has just added.
    if (!RegisterBundleScene(sceneName, bundle) || !clay::SceneManager::CanLoad(sceneName)) return false;
    clay::SceneManager::LoadScene(sceneName, clay::LoadSceneMode::Single);
    // The bundles are released only after the scene has loaded. The failure returns above skip
    // this, so bundles loaded by then stay in the temporary set until a later disposal.
    DisposeAssetBundleTemporary(unloadAssetbundle, unloadAllLoadedObjects);
    return true;
  } catch (const std::exception& e) {
    clay::LogError("AssetBundleManager.LoadAsset is falid!\n{}", e.what());
    return false;
  }
}

// ---- queries ----

bool AssetBundleManager::IsExist(const std::string& assetbundlename) const {
  if (!IsReady() || assetbundlename.empty() || !_manifest) return false;
  auto* record = _manifest->Find(assetbundlename);
  if (!record) return false;
  if (record->IsNative) return true;
  std::error_code ec;
  // Passing ec selects the overload that does not throw; a path that cannot be examined counts as
  // absent.
  return std::filesystem::is_regular_file(Common::GetFileFullName(record->AssetBundleNameWithVersion()), ec);
}

bool AssetBundleManager::IsExistPackage(const std::string& packageName) const {
  if (!IsReady() || packageName.empty() || !_packages) return false;
  // An empty list skips the loop and gives true; otherwise the first absent file settles the
  // answer.
  for (auto& item : _packages->FindDownloadFullNames(packageName, _manifest.get())) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Common::GetFileFullName(item.Name), ec)) return false;
  }
  return true;
}

bool AssetBundleManager::IsExistPackage(const std::vector<std::string>& packageNames) const {
  // An empty list of names gives true without any readiness test, since that test is made per
  // package.
  for (auto& name : packageNames)
    if (!IsExistPackage(name)) return false;
  return true;
}

bool AssetBundleManager::IsAssetExist(const std::string& asset) const {
  if (!IsReady() || !_manifest) return false;
  for (auto& name : _manifest->GetAllAssetBundleName(asset))
    if (IsExist(name)) return true;
  return false;
}

bool AssetBundleManager::IsSceneExist(const std::string& sceneName) const {
  return IsReady() && !FindAssetBundleNameByScene(sceneName).empty();
}

std::vector<std::string> AssetBundleManager::FindAllAssetNames(const std::string& assetbundlename) {
  // This files the bundle like any other load, so asking for its names leaves it in the permanent
  // or temporary set.
  auto bundle = LoadAssetBundle(assetbundlename);
  return bundle ? bundle->Paths() : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManager::FindAllAssetBundleNameByAsset(const std::string& asset) const {
  if (!IsReady() || !_manifest) return {};
  return _manifest->GetAllAssetBundleName(asset);
}

std::string AssetBundleManager::FindAssetBundleNameByScene(const std::string& sceneName) const {
  if (!IsReady() || !_manifest) return {};
  return _manifest->GetAssetBundleNameBySceneLevelName(sceneName);
}

std::vector<std::string> AssetBundleManager::FindAllAssetBundleFilesNameByPackage(
    const std::string& packName) const {
  // Only the package table is required; the manifest is handed on as a plain pointer and the
  // manager keeps its ownership.
  if (!IsReady() || !_packages) return {};
  return _packages->FindAssetBundles(packName, _manifest.get());
}

}  // namespace Tovaro::Orn
