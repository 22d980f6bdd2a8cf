/*
 * Turns a type and a path without extension into a shared asset, using the loader registered for
 * that type and a cache keyed by both. Load looks in the cache, then either asks the package
 * reader or searches the built-in folder; LoadFromBundle fills the same cache from a bundle. The
 * state is one process-wide object, and loaders must be registered before anything uncached can
 * load. The cache owns one reference to each asset, so unloading judges use by the references
 * beyond it, plus an optional test per type.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/bundle.h"
#include "engine/assets/package_assets.h"
#include "engine/base/log.h"

namespace clay {
namespace {

// Extensions are tried in the order given, so an earlier one wins when several files share a path.
struct LoaderEntry {
  std::vector<std::string> extensions;
  AnyLoader load;
};

struct State {
  std::filesystem::path root;
  std::unordered_map<std::type_index, LoaderEntry> loaders;
  // For types whose assets can be in use in ways the reference count does not show; a true result
  // keeps the asset cached.
  std::unordered_map<std::type_index, std::function<bool(const void*)>> inUse;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  std::set<std::string> reportedMissing;
  std::vector<std::string> packageOnly;  // each with a '/' at its end
  PackageAssetReader packageReader;
  Signal<const std::string&> missing;
  Signal<std::type_index, const std::string&> read;
  int loading = 0;  // loads under way, one inside another
};

State& S() {
  static State s;
  return s;
}

// The log tells of each path once, until the root is set again or Reset runs; the signal goes out
// every time.
void ReportMissing(const std::string& path, const std::string& why) {
  auto& s = S();
  if (s.reportedMissing.insert(path).second) LogError("Asset '{}' is missing: {}", path, why);
  s.missing.Emit(path);
}

// Opens at the end so that tellg gives the size. A missing file and an empty one both come back as
// no bytes, so callers that must tell them apart check for the file first.
std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  // One read of the whole file, not a character at a time.
  std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  // Trims the buffer if fewer bytes arrived than the size promised.
  bytes.resize(size_t(in.gcount()));
  return bytes;
}

}  // namespace

void Resources::SetBuiltinRoot(std::filesystem::path root) {
  // A new root starts a new run of the content: what is missing is told again, and assets loaded from
  // another folder are not handed out for this one.
  auto& s = S();
  if (root != s.root) s.cache.clear();
  s.reportedMissing.clear();
  s.root = std::move(root);
}
const std::filesystem::path& Resources::BuiltinRoot() { return S().root; }

void Resources::SetPackageOnlyFolders(std::vector<std::string> folders) {
  // "cast", "cast/" and "cast//" all become "cast/". The slash keeps the prefix test from taking
  // "castle/x" for a path inside "cast". An empty name ends up as "/" and is erased below.
  for (std::string& f : folders) {
    while (!f.empty() && f.back() == '/') f.pop_back();
    f += '/';
  }
  std::erase(folders, "/");
  S().packageOnly = std::move(folders);
}

void SetPackageAssetReader(PackageAssetReader reader) { S().packageReader = std::move(reader); }

bool Resources::InPackageOnlyFolder(std::string_view path) {
  for (const std::string& folder : S().packageOnly)
    if (path.starts_with(folder)) return true;
  return false;
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader load) {
  S().loaders[type] = {std::move(extensions), std::move(load)};
}

void Resources::KeepWhileInUse(std::type_index type, std::function<bool(const void*)> inUse) {
  S().inUse[type] = std::move(inUse);
}

// Returns null on failure and reports why, except when a loader declined. Failures are not cached,
// so a later call tries again.
std::shared_ptr<void> Resources::Load(std::type_index type, std::string_view pathView) {
  auto& s = S();
  std::string path(pathView);
  auto key = std::make_pair(type, path);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) {
    ReportMissing(path, fmt::format("no loader is registered for its type ({})", type.name()));
    return nullptr;
  }
  if (InPackageOnlyFolder(path)) {
    // From the package, never from a copy the bake left below the built-in folder. The package's own
    // cache keeps what it reads, so this one does not hold it a second time.
    if (s.packageReader)
      for (auto& ext : loader->second.extensions)
        if (auto asset = s.packageReader(type, path + ext)) return asset;
    ReportMissing(path, "it comes only with its package, which is not on the device");
    return nullptr;
  }
  // A loader may decline a file that is there (a picture with no device to upload it to, as in the
  // baker): the asset is not missing then, only not made in this process.
  bool declined = false;
  for (auto& ext : loader->second.extensions) {
    auto file = s.root / (path + ext);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    auto bytes = ReadFile(file);
    try {
      // Counts nesting, so that only the outermost load is announced: if a loader calls Load, the
      // count goes 1, 2, 1 and the inner asset stays silent, then 0 and the outer one is emitted.
      // The count must also drop when a loader throws, or no later load would be announced.
      ++s.loading;
      std::shared_ptr<void> asset;
      try {
        asset = loader->second.load(bytes, path);
      } catch (...) {
        --s.loading;
        throw;
      }
      --s.loading;
      if (!asset) {
        declined = true;
        continue;
      }
      s.cache[key] = asset;
      if (s.loading == 0) s.read.Emit(type, path);
      return asset;
    } catch (const std::exception& e) {
      // A file that fails to read ends the search; later extensions are not tried, unlike after a
      // declined file.
      ReportMissing(path, fmt::format("'{}' cannot be read: {}", file.string(), e.what()));
      return nullptr;
    }
  }
  if (!declined) ReportMissing(path, fmt::format("no such file under '{}'", s.root.string()));
  return nullptr;
}

// Reports nothing and loads nothing. For a package-only path the answer is false unless the asset
// is in this cache, since no package is asked.
bool Resources::Exists(std::type_index type, std::string_view path) {
  auto& s = S();
  if (s.cache.count({type, std::string(path)})) return true;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end() || InPackageOnlyFolder(path)) return false;
  for (auto& ext : loader->second.extensions) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(s.root / (std::string(path) + ext), ec)) return true;
  }
  return false;
}

std::shared_ptr<void> Resources::LoadFromBundle(const Bundle& bundle, std::type_index type,
                                                std::string_view path) {
  auto& s = S();
  std::string lower = ToLowerAscii(path);
  // The prefix keeps bundle assets apart from built-in ones of the same path: "Icons/Star" in
  // bundle "ui" is cached as "bundle:ui:icons/star". The loader still gets the path as the caller
  // wrote it.
  auto key = std::make_pair(type, "bundle:" + bundle.Name() + ":" + lower);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) return nullptr;
  for (auto& ext : loader->second.extensions) {
    auto bytes = bundle.Read(lower + ext);
    // No bytes can mean an absent entry or an empty one; only an absent one moves on to the next
    // extension.
    if (bytes.empty() && !bundle.Contains(lower + ext)) continue;
    try {
      auto asset = loader->second.load(bytes, std::string(path));
      if (asset) s.cache[key] = asset;
      return asset;
    } catch (const std::exception& e) {
      LogError("Asset '{}' in bundle '{}' cannot be read: {}", path, bundle.Name(), e.what());
      return nullptr;
    }
  }
  return nullptr;
}

std::vector<uint8_t> Resources::ReadBuiltinFile(std::string_view pathWithExtension) {
  if (InPackageOnlyFolder(pathWithExtension)) return {};
  return ReadFile(S().root / std::string(pathWithExtension));
}

namespace {

// The cache's own reference counts as one, so a count of 2 or more means someone else holds the
// asset.
bool Held(const std::pair<const std::pair<std::type_index, std::string>, std::shared_ptr<void>>& entry) {
  auto& s = S();
  if (entry.second.use_count() > 1) return true;
  auto part = s.inUse.find(entry.first.first);
  return part != s.inUse.end() && part->second(entry.second.get());
}

}  // namespace

bool Resources::ForgetIfUnused(std::type_index type, std::string_view path) {
  auto& cache = S().cache;
  auto it = cache.find({type, std::string(path)});
  if (it == cache.end() || Held(*it)) return false;
  cache.erase(it);
  return true;
}

// Makes a single pass in key order. An asset held only by another cached asset goes in the same
// call if it comes after its holder, otherwise in a later call; repeat until the result is 0 to
// free whole chains.
size_t Resources::UnloadUnusedAssets() {
  size_t n = 0;
  auto& cache = S().cache;
  for (auto it = cache.begin(); it != cache.end();) {
    if (!Held(*it)) {
      it = cache.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

std::vector<Resources::Cached> Resources::CachedAssets() {
  auto& s = S();
  std::vector<Cached> out;
  for (auto& [key, asset] : s.cache) {
    auto part = s.inUse.find(key.first);
    // Takes off the cache's own reference, so 0 means nobody else holds the asset. The raw pointer
    // keeps nothing alive.
    out.push_back({key.first, key.second, asset.use_count() - 1,
                   part != s.inUse.end() && part->second(asset.get()), asset.get()});
  }
  return out;
}

Signal<const std::string&>& Resources::Missing() { return S().missing; }
Signal<std::type_index, const std::string&>& Resources::Read() { return S().read; }

// Pointers already handed out stay valid; the next Load of the same path makes a second, separate
// asset.
void Resources::ForgetAll() { S().cache.clear(); }

// Listeners on the two signals stay connected. Loaders must be registered and the root set again
// before built-in assets can load.
void Resources::Reset() {
  auto& s = S();
  s.cache.clear();
  s.loaders.clear();
  s.inUse.clear();
  s.reportedMissing.clear();
  s.packageOnly.clear();
  s.packageReader = nullptr;
  s.root.clear();
}

}  // namespace clay
