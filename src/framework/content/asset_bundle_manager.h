#pragma once
// The one owner of the game's asset bundles. It launches during start-up: it reads the bundle manifest and
// the package table from the built-in bundle folder (parsing on a worker thread) and becomes ready, or
// failed with LoadResourcesManiFestFailed, which is logged and leaves the game running without package
// content. From then on it answers what exists, loads bundles with their dependencies from the built-in
// folder (native bundles) or the persistent folder packages download into (or, for audio bundles, from the
// store's asset packs), loads assets and scenes out of them, and keeps loaded bundles in three sets:
//   permanent  bundles marked IsPermanent, kept until a whole-set unload;
//   temporary  every other bundle loaded since the last asset load, which unloads or caches them;
//   cache      bundles kept loaded across asset loads until the cache is unloaded.
// A failed load is remembered (a second ask answers null at once) until ForgetFailedLoads, which a
// package download calls when it succeeds. Everything but the launch's parsing runs on the main thread.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/scene.h"
#include "framework/content/error_code.h"
#include "framework/content/resources_manifest.h"
#include "framework/content/resources_packages.h"
#include "framework/core/singleton/legit_singleton.h"

namespace clay {
class Bundle;
}

namespace Tovaro::Orn {

class WorkerThreadTask;
using BundlePtr = std::shared_ptr<clay::Bundle>;
using ManifestPtr = std::shared_ptr<ResourcesManifest>;
using PackagesPtr = std::shared_ptr<ResourcesPackages>;

/// A bundle load that completes in a later frame.
class AssetBundleCreateRequest : public clay::AsyncOperation {
 public:
  /// Null when the file was missing or damaged.
  BundlePtr assetBundle;
};

/// An asset load that completes in a later frame.
class AssetBundleRequest : public clay::AsyncOperation {
 public:
  std::shared_ptr<void> asset;
  template <typename T>
  std::shared_ptr<T> Asset() const {
    return std::static_pointer_cast<T>(asset);
  }
};

class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
 public:
  static constexpr const char* kObjectName = "[AssetBundleManager]";
  /// Audio bundles may come from the store's asset packs (set by the product layer's start-up).
  static inline bool EnableGoogleBundle = false;

  int32_t Version = 0;

  bool IsReady() const { return _isReady.load(); }
  bool IsFailed() const { return ErrorCode() != emErrorCode::None; }
  emErrorCode ErrorCode() const { return _errorCode.load(); }
  /// The loaded tables; never null once the first launch has ended.
  const ManifestPtr& ResourcesManifest() const { return _manifest; }
  const PackagesPtr& ResourcesPackages() const { return _packages; }
  ManifestPtr TempResourcesManifest;
  PackagesPtr TempResourcesPackages;

  // ---- launch ----
  /// The launch routines for Android (reads the built-in folder as package files) and for the rest.
  clay::Routine LaunchAnd(WorkerThreadTask& task);
  clay::Routine LaunchNotAnd(WorkerThreadTask& task);
  /// Launches on the calling thread.
  void LaunchSync();
  /// False while a launch is under way; otherwise unloads the cache and permanent sets and launches again.
  bool Relaunch();
  /// The launch has ended, ready or failed.
  bool WaitForLaunch() const { return IsReady() || IsFailed(); }
  /// Starts the platform's launch routine as a worker-thread task.
  std::shared_ptr<WorkerThreadTask> StartLaunchTask();

  // ---- assets and scenes ----
  /// The asset (any case; it is lower-cased) from the first bundle that holds it and loads; null when not
  /// ready or when no bundle has it. The bundles loaded for it are then unloaded (`unloadAssetbundle`) or
  /// moved to the cache.
  template <typename T>
  std::shared_ptr<T> LoadAsset(const std::string& asset, bool unloadAssetbundle,
                               bool unloadAllLoadedObjects) {
    return std::static_pointer_cast<T>(
        LoadAsset(asset, typeid(T), unloadAssetbundle, unloadAllLoadedObjects));
  }
  std::shared_ptr<void> LoadAsset(const std::string& asset, std::type_index type, bool unloadAssetbundle,
                                  bool unloadAllLoadedObjects);
  std::shared_ptr<void> LoadAsset(const std::string& asset, const clay::TypeInfo& type,
                                  bool unloadAssetbundle, bool unloadAllLoadedObjects) {
    return LoadAsset(asset, type.cppType, unloadAssetbundle, unloadAllLoadedObjects);
  }
  /// The same as a request that completes in the next frame; the bundles stay in their sets.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& asset, std::type_index type);
  template <typename T>
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& asset, bool = true, bool = true) {
    return LoadAssetAsync(asset, typeid(T));
  }
  /// Loads a bundle scene now, replacing the open scenes. False when not ready, when no bundle holds the
  /// scene, or when its bundle does not load.
  bool LoadScene(const std::string& sceneName, clay::LoadSceneMode mode, bool unloadAssetbundle,
                 bool unloadAllLoadedObjects);
  /// The engine's load of a bundle scene; null when not ready or the scene is in no bundle that loads.
  std::shared_ptr<clay::AsyncOperation> LoadSceneAsync(const std::string& sceneName, clay::LoadSceneMode mode,
                                                       bool unloadAssetbundle = false,
                                                       bool unloadAllLoadedObjects = false);

  // ---- queries (false or empty while not ready) ----
  /// Native bundles exist without a file; others when their versioned file is in the persistent folder.
  bool IsExist(const std::string& assetbundlename) const;
  /// Every file the package needs is present (true for an unknown package or one that needs nothing).
  bool IsExistPackage(const std::string& packageName) const;
  bool IsExistPackage(const std::vector<std::string>& packageNames) const;
  /// The exact path (not lower-cased) is in a bundle that exists.
  bool IsAssetExist(const std::string& asset) const;
  bool IsSceneExist(const std::string& sceneName) const;
  /// Every asset path of the bundle (loading it, without dependencies); empty when it does not load.
  std::vector<std::string> FindAllAssetNames(const std::string& assetbundlename);
  std::vector<std::string> FindAllAssetBundleNameByAsset(const std::string& asset) const;
  std::string FindAssetBundleNameByScene(const std::string& sceneName) const;
  std::vector<std::string> FindAllAssetBundleFilesNameByPackage(const std::string& packName) const;

  // ---- bundles ----
  /// The bundle after its dependencies; null when it or one of them does not load.
  BundlePtr GetAssetBundleByName(const std::string& name);
  /// Starts loading the dependencies that are not loaded yet (each is filed when it completes) and
  /// returns the main bundle's request, which the caller files; null when a load cannot start.
  std::shared_ptr<AssetBundleCreateRequest> GetAssetBundleAsyncByName(const std::string& name);
  /// Null when the name is unknown or already in a set.
  std::shared_ptr<AssetBundleCreateRequest> LoadAssetBundleAsync(const std::string& assetbundlename);
  /// Files a bundle into the permanent set (IsPermanent) or the temporary one.
  void AddAssetBundle(const std::string& assetbundlename, BundlePtr assetBundle);

  // ---- unloading ----
  void UnloadAssetBundle(const std::string& assetbundlename, bool unloadAllLoadedObjects);
  void UnloadAssetBundleCache(bool unloadAllLoadedObjects);
  void UnloadAssetBundlePermanent(bool unloadAllLoadedObjects);
  /// The cache set, then the permanent set; the temporary set stays.
  void UnloadAllAssetBundle(bool unloadAllLoadedObjects);
  /// Forgets the bundles that failed to load, so that the next ask tries the file again (after a download).
  void ForgetFailedLoads();

  /// Swaps in tables whose digests differ from the current ones; loaded bundles stay.
  void RefreshConfig(ManifestPtr manifest, PackagesPtr packages);

  /// Which set holds a name ("permanent", "cache", "temporary" or empty), and whether its bundle loaded.
  std::string SetOf(const std::string& name, bool* loaded = nullptr) const;

 protected:
  void OnAwake() override;
  void OnDestroying() override;

 private:
  struct Launch;
  using BundleSet = std::map<std::string, BundlePtr>;

  BundlePtr LoadAssetBundle(const std::string& name);
  BundlePtr LoadAssetBundleAndDependencies(const std::string& name);
  std::string BundleFilePath(const ResourcesManifestBundle& record) const;
  void UnloadAssetBundleTemporary(bool unloadAllLoadedObjects);
  void SaveAssetBundleToCache();
  void DisposeAssetBundleTemporary(bool unloadAssetbundle, bool unloadAllLoadedObjects);
  bool RegisterBundleScene(const std::string& sceneName, const BundlePtr& bundle);
  void Error(emErrorCode ec, const std::string& message);
  std::string ErrorStr(emErrorCode ec, const std::string& message);
  void LaunchPre();
  void FinishLaunch(Launch& launch);
  void ShutDown();
  clay::Routine CopyNativeAssetbundles();
  void CompleteNextFrame(std::shared_ptr<clay::AsyncOperation> operation);

  std::atomic<bool> _isReady{false};
  std::atomic<emErrorCode> _errorCode{emErrorCode::None};
  ManifestPtr _manifest;
  PackagesPtr _packages;
  BundleSet _permanent, _cache, _temporary;
  std::shared_ptr<WorkerThreadTask> _launchTask;
};

BOOST_DESCRIBE_STRUCT(AssetBundleManager, (clay::Component), ())

}  // namespace Tovaro::Orn
