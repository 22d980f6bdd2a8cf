#pragma once
// The loaders that add the language fall-backs around the bundle loaders: a localized clip missing in
// Traditional Chinese ("zht") is tried in "zh", and on international distribution channels a localized
// clip still missing is tried in English. NiloAudioLocalizedKey tells the current language.
#include <memory>
#include <string>

#include "framework/audio/asset_bundle_manager_audio_loader.h"
#include "framework/audio/audio_loader.h"
#include "framework/audio/local_audio_asset_bundle_loader.h"

namespace Tovaro::Orn::Internal {

class NiloAudioLoaderBase {
 public:
  virtual ~NiloAudioLoaderBase() = default;
  virtual AudioClipPtr LoadAudio(const std::string& key, const std::string& lang) = 0;
  virtual bool CheckIsLocalizedAudio(const std::string& key) = 0;

  /// LoadAudio, and for a localized key missing in "zht", once more in "zh".
  AudioClipPtr LoadClipByKey(const std::string& key, const std::string& lang);
};

class NiloAssetBundleAudioLoader : public NiloAudioLoaderBase, public IAudioLoader {
 public:
  NiloAssetBundleAudioLoader() = default;
  explicit NiloAssetBundleAudioLoader(std::string codeName) : _innerLoader(std::move(codeName)) {}

  AssetBundleManagerAudioLoader& InnerLoader() { return _innerLoader; }

  AudioClipPtr LoadAudio(const std::string& key, const std::string& lang) override;
  bool CheckIsLocalizedAudio(const std::string& key) override;

  bool IsAsyncLoader() const override { return false; }
  AudioClipPtr Load(const std::string& key) override;
  /// The language, "zh" after a missing "zht", and "en" on international channels.
  AudioClipPtr Load(const std::string& key, const std::string& lang) override;
  void Load(const std::string& key, std::function<void(AudioClipPtr)> onComplete) override;
  void Load(const std::string& key, const std::string& lang,
            std::function<void(AudioClipPtr)> onComplete) override;

 private:
  AssetBundleManagerAudioLoader _innerLoader;
};

/// The first version's loader with the zht-to-zh fall-back (and no English one).
class NiloAssetBundleAudioLoaderOld : public NiloAudioLoaderBase, public IAudioLoader, public IAudioUnload {
 public:
  NiloAssetBundleAudioLoaderOld() = default;
  explicit NiloAssetBundleAudioLoaderOld(std::string codeName) : _innerLoader(std::move(codeName)) {}

  LocalAudioAssetBundleLoader& InnerLoader() { return _innerLoader; }

  AudioClipPtr LoadAudio(const std::string& key, const std::string& lang) override;
  bool CheckIsLocalizedAudio(const std::string& key) override;

  bool IsAsyncLoader() const override { return false; }
  AudioClipPtr Load(const std::string& key) override;
  AudioClipPtr Load(const std::string& key, const std::string& lang) override {
    return LoadClipByKey(key, lang);
  }
  void Load(const std::string& key, std::function<void(AudioClipPtr)> onComplete) override;
  void Load(const std::string& key, const std::string& lang,
            std::function<void(AudioClipPtr)> onComplete) override;
  void Unload(const std::string& name) override { _innerLoader.Unload(std::vector{name}); }
  void Unload(const std::vector<std::string>& names) override { _innerLoader.Unload(names); }
  void UnloadAll() override { _innerLoader.UnloadAllAssetBundles(); }

 private:
  LocalAudioAssetBundleLoader _innerLoader;
};

class NiloAudioLocalizedKey : public IAudioLocalizedKey {
 public:
  /// The current game language, asked afresh each time.
  std::string GetKey() override;
};

}  // namespace Tovaro::Orn::Internal
