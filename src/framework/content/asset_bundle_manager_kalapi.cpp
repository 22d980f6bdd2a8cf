/*
 * Exposes the bundle manager to callers that find methods by name and pass boxed arguments. Plain
 * calls go through static methods that fetch the manager each time and keep nothing between calls.
 * The two asset loads are generic, so LoadEndpoint builds each of them by hand: it checks the
 * arguments, unboxes them, calls the matching static method and boxes the result under the
 * requested type. Register ties all of this to the module.
 */
#include "framework/content/asset_bundle_manager_kalapi.h"

#include "engine/reflect/registry.h"

namespace Tovaro::Orn {
namespace {

AssetBundleManager* Manager() { return AssetBundleManager::Ins(); }

/// A generic endpoint: its one type argument is the asset type; the arguments are the asset path and
/// then the flags that were given.
clay::MethodInfo LoadEndpoint(std::string name, int flags, bool async) {
  clay::MethodInfo m;
  m.name = std::move(name);
  m.genericArity = 1;
  m.params.push_back(&clay::TypeOf<std::string>());
  // With flags = 2 the parameters are string, bool, bool; with flags = 0 only the string remains.
  for (int i = 0; i < flags; ++i) m.params.push_back(&clay::TypeOf<bool>());
  // Sized after the last push, so that there is one entry per parameter. The type argument is not
  // a parameter and has no entry.
  m.paramIsGeneric.assign(m.params.size(), false);
  // Everything is captured by value because the callable outlives this function; the name is
  // copied for the error messages.
  m.invoke = [flags, async, endpoint = m.name](std::span<const clay::TypeInfo* const> typeArgs,
                                               std::span<const clay::Box> args) -> clay::Box {
    if (typeArgs.size() != 1 || !typeArgs[0])
      throw std::invalid_argument(endpoint + " takes the asset type as its one type argument");
    // The count must match exactly: an endpoint made with one flag accepts two arguments and
    // throws on one or three.
    if (args.size() != size_t(1 + flags))
      throw std::invalid_argument(endpoint + " takes the asset path and " + std::to_string(flags) + " flags");
    const clay::TypeInfo& type = *typeArgs[0];
    std::string asset = clay::FromBox<std::string>(args[0]);
    if (async) {
      auto request = AssetBundleManagerKalapi::LoadAssetAsync(asset, type.cppType);
      // The manager fills in the asset before it returns the request, so the asset itself can be
      // boxed here without waiting for completion. The flags are not read on this path.
      if (!request || !request->asset) return clay::Box();
      return clay::Box(clay::BoxObject{&type, request->asset});
    }
    // Testing the flag count first keeps args from being indexed past its end. A flag that was not
    // given counts as true: with one flag, args[1] sets unload and unloadAll stays true.
    bool unload = flags >= 1 ? args[1].AsBool() : true;
    bool unloadAll = flags >= 2 ? args[2].AsBool() : true;
    auto loaded = AssetBundleManagerKalapi::LoadAsset(asset, type.cppType, unload, unloadAll);
    if (!loaded) return clay::Box();
    return clay::Box(clay::BoxObject{&type, std::move(loaded)});
  };
  return m;
}

}  // namespace

bool AssetBundleManagerKalapi::IsReady() { return Manager() && Manager()->IsReady(); }
bool AssetBundleManagerKalapi::CheckBundleExists(const std::string& name) {
  return Manager() && Manager()->IsExist(name);
}
bool AssetBundleManagerKalapi::CheckPackageExists(const std::vector<std::string>& names) {
  return Manager() && Manager()->IsExistPackage(names);
}
bool AssetBundleManagerKalapi::CheckPackageExists(const std::string& name) {
  return Manager() && Manager()->IsExistPackage(name);
}
bool AssetBundleManagerKalapi::IsAssetExists(const std::string& asset) {
  return Manager() && Manager()->IsAssetExist(asset);
}
std::vector<std::string> AssetBundleManagerKalapi::FindAllAssetNames(const std::string& name) {
  return Manager() ? Manager()->FindAllAssetNames(name) : std::vector<std::string>{};
}
std::vector<std::string> AssetBundleManagerKalapi::FindAllAssetBundleNameByAsset(const std::string& asset) {
  // IsReady also proves that the manager exists, so it must come before the dereference.
  if (!IsReady() || !Manager()->ResourcesManifest()) return {};
  return Manager()->ResourcesManifest()->GetAllAssetBundleName(asset);
}
void AssetBundleManagerKalapi::UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
  if (!Manager()) return;
  Manager()->UnloadAssetBundleCache(unloadAllLoadedObjects);
  Manager()->UnloadAssetBundlePermanent(unloadAllLoadedObjects);
}
void AssetBundleManagerKalapi::UnloadAssetBundleCache(bool unloadAllLoadedObjects) {
  if (Manager()) Manager()->UnloadAssetBundleCache(unloadAllLoadedObjects);
}
void AssetBundleManagerKalapi::UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects) {
  if (Manager()) Manager()->UnloadAssetBundle(name, unloadAllLoadedObjects);
}
std::shared_ptr<void> AssetBundleManagerKalapi::LoadAsset(const std::string& asset, std::type_index type,
                                                          bool unloadAssetBundle,
                                                          bool unloadAllLoadedObjects) {
  return Manager() ? Manager()->LoadAsset(asset, type, unloadAssetBundle, unloadAllLoadedObjects) : nullptr;
}
std::shared_ptr<AssetBundleRequest> AssetBundleManagerKalapi::LoadAssetAsync(const std::string& asset,
                                                                             std::type_index type) {
  return Manager() ? Manager()->LoadAssetAsync(asset, type) : nullptr;
}

void AssetBundleManagerKalapi::Register(clay::ModuleInfo& module) {
  using K = AssetBundleManagerKalapi;
  auto b = clay::Register<K>(module, "Tovaro.Orn.AssetBundleManager.AssetBundleManagerKalapi");
  b.Method("IsReady", &K::IsReady);
  b.Method("CheckBundleExists", &K::CheckBundleExists);
  // The name has two overloads, so a plain member address would be ambiguous; each lambda picks
  // one, and the plus turns it into a function pointer.
  b.Method(
      "CheckPackageExists", +[](std::vector<std::string> names) { return K::CheckPackageExists(names); });
  b.Method(
      "CheckPackageExists", +[](std::string name) { return K::CheckPackageExists(name); });
  b.Method("IsAssetExists", &K::IsAssetExists);
  b.Method("FindAllAssetNames", &K::FindAllAssetNames);
  b.Method("FindAllAssetBundleNameByAsset", &K::FindAllAssetBundleNameByAsset);
  b.Method("UnloadAllAssetBundle", &K::UnloadAllAssetBundle);
  b.Method("UnloadAssetBundleCache", &K::UnloadAssetBundleCache);
  b.Method("UnloadAssetBundle", &K::UnloadAssetBundle);
  // Registers three overloads of each load under the same name, told apart by their parameter
  // count of one, two or three.
  for (int flags = 0; flags <= 2; ++flags) {
    b.GenericMethod(LoadEndpoint("LoadAsset", flags, false));
    b.GenericMethod(LoadEndpoint("LoadAssetAsync", flags, true));
  }
}

}  // namespace Tovaro::Orn
