#pragma once
// Assets by path. Built-in resources live under the content folder's "resources" and are found by path
// without extension ("western/dish/hamburger"); bundles are searched by lower-case path. Each asset type
// registers a loader for its file extensions; loaded assets are cached and shared, so a click never
// reopens a file. A path that is asked for and not found is logged once and reported to Missing().
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/signal.h"

namespace clay {

class Bundle;

using AnyLoader =
    std::function<std::shared_ptr<void>(std::span<const uint8_t> bytes, const std::string& path)>;

class Resources {
 public:
  /// The folder of built-in resources. Setting it tells missing assets afresh; another folder also drops
  /// the assets loaded from the one before.
  static void SetBuiltinRoot(std::filesystem::path root);
  static const std::filesystem::path& BuiltinRoot();
  /// Folders below the built-in root ("japaneserestaurant") whose files come only inside a downloaded
  /// package: a built-in read below one finds nothing (a load tells it missing), so no copy that the bake
  /// left there stands in for the package. None by default; kept until set again or Reset.
  static void SetPackageOnlyFolders(std::vector<std::string> folders);
  /// Whether `path` (below the built-in root, '/' between folders) lies in one of those folders.
  static bool InPackageOnlyFolder(std::string_view path);

  /// How assets of type T are read, from files with these extensions (".mesh"). Throw to refuse.
  template <typename T>
  static void RegisterLoader(
      std::vector<std::string> extensions,
      std::function<std::shared_ptr<T>(std::span<const uint8_t>, const std::string&)> load) {
    RegisterLoader(typeid(T), std::move(extensions),
                   [load](std::span<const uint8_t> b, const std::string& p) -> std::shared_ptr<void> {
                     return load(b, p);
                   });
  }
  static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader load);
  /// For assets whose parts are handed out on their own (an atlas's sprites): keeps a cached asset of
  /// type T while `inUse` says a part of it is still held, though nothing holds the asset itself, so a
  /// second load does not read and keep a second copy beside the first.
  template <typename T>
  static void KeepWhileInUse(std::function<bool(const T&)> inUse) {
    KeepWhileInUse(typeid(T), [inUse](const void* asset) { return inUse(*static_cast<const T*>(asset)); });
  }
  static void KeepWhileInUse(std::type_index type, std::function<bool(const void*)> inUse);

  /// A built-in asset, or null (logged and reported as missing) when absent or unreadable.
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(typeid(T), path));
  }
  static std::shared_ptr<void> Load(std::type_index type, std::string_view path);
  /// Whether a built-in asset of that type exists at `path`, without loading or reporting it.
  static bool Exists(std::type_index type, std::string_view path);

  /// An asset from a bundle (cached per bundle and path), or null.
  static std::shared_ptr<void> LoadFromBundle(const Bundle& bundle, std::type_index type,
                                              std::string_view path);

  /// Reads an asset's raw bytes from the built-in folder by path with extension; empty when absent.
  static std::vector<uint8_t> ReadBuiltinFile(std::string_view pathWithExtension);

  /// Forgets cached assets that nothing else holds any more (nor any part of them, see KeepWhileInUse).
  static size_t UnloadUnusedAssets();
  /// Forgets one cached built-in asset if nothing else holds it (nor a part of it); true when it went.
  static bool ForgetIfUnused(std::type_index type, std::string_view path);
  /// Forgets every cached asset, held or not, keeping the loaders and the root: for when the device that
  /// holds their GPU parts goes, so that a later game on a new device loads them afresh instead of
  /// drawing with the old device's handles.
  static void ForgetAll();
  /// What the cache holds now, for finding what keeps memory: each asset's type, path (a bundle's as
  /// "bundle:<name>:<path>") and its holders outside the cache (0: it goes at the next sweep unless a
  /// part of it is in use).
  struct Cached {
    std::type_index type;
    std::string path;
    long holders;
    bool partInUse;
    const void* asset;  // valid while the cache keeps it
  };
  static std::vector<Cached> CachedAssets();
  static Signal<const std::string&>& Missing();
  /// A built-in asset read from its file because it was not cached, told for the outermost load only (not
  /// for what a template's reading loads in turn).
  static Signal<std::type_index, const std::string&>& Read();
  /// Forgets loaders, cache and root (between tests).
  static void Reset();
};

}  // namespace clay
