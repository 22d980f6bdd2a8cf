#pragma once
// The audio index's view of the bundle manager: the audio bundles of the manifest and their clips. Once
// the manager is ready with audio bundles of the product's code name, this catalog replaces the built-in
// one, so sounds come from the permanent audio bundles. Decoded clips stay in the catalog for the run, so
// a click never decodes or reopens anything twice.
#include <map>
#include <string>

#include "framework/audio/audio_bundle_catalog.h"

namespace Tovaro::Orn {

class ResourcesManifest;

class AssetBundleAudioCatalog : public IAudioBundleCatalog {
 public:
  bool IsReady() override;
  std::vector<std::string> BundleNames() override;
  std::optional<std::vector<std::string>> Assets(const std::string& bundleName) override;
  AudioClipPtr LoadClip(const std::string& assetPath) override;

  size_t CachedClips() const { return _clips.size(); }

  /// Installs a catalog in the audio index when `manifest` holds audio bundles of the configured code
  /// name ("audio_master/<code>/..."); otherwise the index keeps the built-in catalog. Returns whether it
  /// installed one.
  static bool InstallWhenItServes(const ResourcesManifest& manifest);

 private:
  std::map<std::string, AudioClipPtr, std::less<>> _clips;
};

}  // namespace Tovaro::Orn
