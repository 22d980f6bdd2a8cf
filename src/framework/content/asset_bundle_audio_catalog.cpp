/*
 * Answers the audio index from the bundle manager's current manifest and loads clips through that
 * manager. The names and assets are read from the manifest on each call, while loaded clips are
 * cached here by asset path. InstallWhenItServes decides from a manifest whether a new catalog
 * takes over the index.
 */
#include "framework/content/asset_bundle_audio_catalog.h"

#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "framework/audio/audio_manifest_v2.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/core/config/orn_cfg_ext.h"

namespace Tovaro::Orn {

bool AssetBundleAudioCatalog::IsReady() {
  auto* manager = AssetBundleManager::Ins();
  return manager && manager->IsReady() && manager->ResourcesManifest();
}

std::vector<std::string> AssetBundleAudioCatalog::BundleNames() {
  std::vector<std::string> names;
  if (!IsReady()) return names;
  for (auto& [name, record] : AssetBundleManager::Ins()->ResourcesManifest()->Data.AssetBundles)
    names.push_back(name);
  return names;
}

std::optional<std::vector<std::string>> AssetBundleAudioCatalog::Assets(const std::string& bundleName) {
  // No value means the manager is not ready or the bundle is unknown; a known bundle without
  // assets gives an empty list.
  if (!IsReady()) return std::nullopt;
  auto* record = AssetBundleManager::Ins()->ResourcesManifest()->Find(bundleName);
  if (!record) return std::nullopt;
  return record->Assets;
}

AudioClipPtr AssetBundleAudioCatalog::LoadClip(const std::string& assetPath) {
  if (auto it = _clips.find(assetPath); it != _clips.end()) return it->second;
  auto* manager = AssetBundleManager::Ins();
  if (!manager) return nullptr;
  auto clip = manager->LoadAsset<clay::AudioClip>(assetPath, true, false);
  // Only found clips are cached, so a path that gave null is asked of the manager again next time.
  if (clip) _clips.emplace(assetPath, clip);
  return clip;
}

bool AssetBundleAudioCatalog::InstallWhenItServes(const ResourcesManifest& manifest) {
  if (!OrnConfExtTovaroEntry::IsCodeNameValid()) return false;
  // The final slash makes the code name match as a whole: "Demo" gives "audio_master/demo/", which
  // "audio_master/demo2/ui" does not start with.
  std::string prefix = "audio_master/" + clay::ToLowerAscii(*OrnConfExtTovaroEntry::CodeName()) + "/";
  for (auto& [name, record] : manifest.Data.AssetBundles) {
    // rfind from position 0 can match only at the start, so this is a prefix test. The first
    // matching bundle is enough to install the catalog.
    if (name.rfind(prefix, 0) != 0) continue;
    AudioManifestManagerV2::Ins().SetCatalog(std::make_shared<AssetBundleAudioCatalog>());
    clay::LogInfo("Sounds now come from the audio bundles ({}...)", prefix);
    return true;
  }
  return false;
}

}  // namespace Tovaro::Orn
