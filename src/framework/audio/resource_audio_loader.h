#pragma once
// Loaders that need no audio manifest. ResourceAudioLoader takes a key as a built-in resource path in
// which "$" stands for the language; CustomAudioLoader turns an "am://" key into a path under a resource
// folder and tries a list of extensions.
#include <string>
#include <vector>

#include "framework/audio/audio_loader.h"
#include "framework/audio/nilo_audio_loaders.h"

namespace Tovaro::Orn {

namespace Internal {

class ResourceAudioLoader : public NiloAudioLoaderBase, public IAudioLoader {
 public:
  /// The clip at the key with every "$" replaced by `lang`; null when there is none.
  AudioClipPtr LoadAudio(const std::string& key, const std::string& lang) override;
  bool CheckIsLocalizedAudio(const std::string& key) override { return key.find('$') != std::string::npos; }

  bool IsAsyncLoader() const override { return false; }
  AudioClipPtr Load(const std::string& key) override;
  AudioClipPtr Load(const std::string& key, const std::string& lang) override {
    return LoadClipByKey(key, lang);
  }
  void Load(const std::string& key, std::function<void(AudioClipPtr)> onComplete) override;
  void Load(const std::string& key, const std::string& lang,
            std::function<void(AudioClipPtr)> onComplete) override;
};

}  // namespace Internal

class CustomAudioLoader : public IAudioLoader, public IAudioUnload {
 public:
  CustomAudioLoader() = default;
  /// Backslashes in `rootDir` become "/", and it gets a final "/". An empty extension list tries ".ogg".
  CustomAudioLoader(std::string rootDir, bool isLocalize, std::vector<std::string> extensions);

  bool IsAsyncLoader() const override { return false; }
  AudioClipPtr Load(const std::string& key) override;
  /// Throws std::invalid_argument for a key without the "am://" scheme or one it cannot split.
  AudioClipPtr Load(const std::string& key, const std::string& lang) override;
  /// The callback forms and the unloads do nothing.
  void Load(const std::string&, std::function<void(AudioClipPtr)>) override {}
  void Load(const std::string&, const std::string&, std::function<void(AudioClipPtr)>) override {}
  void Unload(const std::string&) override {}
  void Unload(const std::vector<std::string>&) override {}
  void UnloadAll() override {}

  /// The resource path a key is looked up at, before an extension.
  std::string PathOf(const std::string& key, const std::string& lang) const;

 private:
  std::string _rootDir;
  bool _isLocalized = false;
  std::vector<std::string> _extensions;
};

}  // namespace Tovaro::Orn
