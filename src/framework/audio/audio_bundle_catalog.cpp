/*
 * Indexes the audio bundles named by the built-in manifest and loads their clips on demand.
 * Lookups call Read first, which tries again until the manifest file has content and then fills
 * the maps once. LoadClip goes from asset path to owning bundle, opens that bundle at its first
 * clip, and keeps both bundle and clip.
 */
#include "framework/audio/audio_bundle_catalog.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "framework/content/bundle_file.h"
#include "framework/content/common.h"
#include "framework/content/resources_manifest.h"

namespace Tovaro::Orn {
namespace {

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which bytes above 127 can be as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::vector<uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, which Read takes as not there yet.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

BuiltinAudioBundles::BuiltinAudioBundles(std::optional<std::string> codeName)
    : _codeName(std::move(codeName)) {}

void BuiltinAudioBundles::Read() {
  if (_read) return;
  const std::string file = Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME);
  auto bytes = ReadWhole(file);
  if (bytes.empty()) return;  // not there yet: asked again on the next lookup
  // Set before parsing, so a damaged manifest is reported once and not read again; IsReady is then
  // true with no bundles.
  _read = true;
  ResourcesManifest manifest;
  if (!manifest.LoadFromBytes(bytes, file)) {
    clay::LogError("The built-in bundle manifest '{}' cannot be read: the game has no sounds; bake it again",
                   file);
    return;
  }
  // A code name "Demo" gives the prefix "audio_master/demo/".
  std::string prefix = _codeName ? "audio_master/" + Lower(*_codeName) + "/" : "audio_master/";
  for (auto& [name, record] : manifest.Data.AssetBundles) {
    if (name.rfind(prefix, 0) != 0 || !record.IsNative) continue;
    auto [it, added] = _bundles.try_emplace(name);
    if (!added) continue;
    _order.push_back(name);
    it->second.assets = record.Assets;
    it->second.file = record.AssetBundleNameWithVersion();
    // An asset listed by two bundles stays with the first one read.
    for (auto& asset : record.Assets) _bundleOfAsset.try_emplace(asset, name);
  }
}

bool BuiltinAudioBundles::IsReady() {
  Read();
  return _read;
}

std::vector<std::string> BuiltinAudioBundles::BundleNames() {
  Read();
  return _order;
}

std::optional<std::vector<std::string>> BuiltinAudioBundles::Assets(const std::string& bundleName) {
  Read();
  auto it = _bundles.find(bundleName);
  if (it == _bundles.end()) return std::nullopt;
  return it->second.assets;
}

AudioClipPtr BuiltinAudioBundles::LoadClip(const std::string& assetPath) {
  // Keyed by the path as the caller spelled it; only loaded clips are kept, so a miss is looked up
  // again.
  if (auto it = _clips.find(assetPath); it != _clips.end()) return it->second;
  Read();
  // Only the request is lowered, so this relies on the manifest listing its assets in lower case.
  auto owner = _bundleOfAsset.find(Lower(assetPath));
  if (owner == _bundleOfAsset.end()) return nullptr;
  BundleEntry& entry = _bundles.at(owner->second);
  if (!entry.opened && !entry.failed) {
    std::string why;
    entry.opened = OpenBundleFile(Common::GetInitialFileFullName(entry.file), owner->second, &why);
    if (!entry.opened) {
      entry.failed = true;
      clay::LogError("The built-in audio bundle '{}' cannot be read ({}); bake it again", owner->second, why);
    }
  }
  if (!entry.opened) return nullptr;
  std::string path = owner->first;
  // "audio/effect/a.ogg" becomes "audio/effect/a"; a dot inside a folder name, as in
  // "audio/v1.2/a", is left alone.
  if (auto dot = path.find_last_of('.'); dot != std::string::npos && dot > path.find_last_of('/'))
    path.resize(dot);
  auto clip = std::static_pointer_cast<clay::AudioClip>(
      clay::Resources::LoadFromBundle(*entry.opened, typeid(clay::AudioClip), path));
  if (clip) _clips.emplace(assetPath, clip);
  return clip;
}

}  // namespace Tovaro::Orn
