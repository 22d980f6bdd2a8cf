#pragma once
// The first version's bundle loader: a key's group and language name a bundle file of the manifest,
// opened from disk on the first clip that needs it and kept open until its group is unloaded.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/audio/audio_loader.h"
#include "framework/audio/audio_manifest_v1.h"

namespace clay {
class Bundle;
}

namespace Tovaro::Orn {

class LocalAudioAssetBundleLoader : public IAudioLoader, public IAudioUnload {
 public:
  struct CachedAudioAssetBundle {
    std::shared_ptr<AudioABConfigSubData> subData;
    std::shared_ptr<clay::Bundle> assetBundle;
  };

  LocalAudioAssetBundleLoader() = default;
  explicit LocalAudioAssetBundleLoader(std::string codeName) : _codeName(std::move(codeName)) {}

  bool IsAsyncLoader() const override { return false; }
  AudioClipPtr Load(const std::string& key) override;
  /// Null (logged) when nothing is found; a key without "am://" throws std::invalid_argument.
  AudioClipPtr Load(const std::string& key, const std::string& lang) override;
  void Load(const std::string& key, std::function<void(AudioClipPtr)> onComplete) override;
  void Load(const std::string& key, const std::string& lang,
            std::function<void(AudioClipPtr)> onComplete) override;
  void Unload(const std::string& name) override { Unload(std::vector{name}); }
  void Unload(const std::vector<std::string>& names) override { TryUnloadAssetBundle(false, names); }
  void UnloadAll() override { UnloadAllAssetBundles(); }

  struct Resolved {
    std::shared_ptr<AudioABConfigSubData> subData;
    std::string baseUrl, bundleName, fileName;
    bool isLocalizedData = false;
  };
  /// The group entry a key names in a language; subData null (logged) when there is none.
  Resolved GetConfigSubDataByProtocol(const std::string& protocol, const std::string& lang) const;
  void TryUnloadAssetBundle(bool force, const std::vector<std::string>& names);
  void UnloadAllAssetBundles();
  size_t OpenBundles() const { return _cachedAssetBundles.size(); }

 private:
  std::shared_ptr<clay::Bundle> BundleFor(const Resolved& r);

  std::optional<std::string> _codeName;
  std::vector<CachedAudioAssetBundle> _cachedAssetBundles;
};

}  // namespace Tovaro::Orn
