#pragma once
// Deprecated: picks clips out of the scene's pre-configured data sets (AudioMasterConfigLoader), by
// "id/key", or by "key" alone when there is a single data set. It keeps every clip of those sets loaded;
// the bundle loaders load only what plays.
#include <string>

#include "framework/audio/audio_loader.h"
#include "framework/audio/nilo_audio_loaders.h"

namespace Tovaro::Orn::Internal::Deprecated {

class PreConfigAudioLoader : public NiloAudioLoaderBase, public IAudioLoader {
 public:
  AudioClipPtr LoadAudio(const std::string& key, const std::string& lang) override;
  bool CheckIsLocalizedAudio(const std::string& key) override;

  bool IsAsyncLoader() const override { return false; }
  AudioClipPtr Load(const std::string& key) override;
  AudioClipPtr Load(const std::string& key, const std::string& lang) override {
    return LoadClipByKey(key, lang);
  }
  /// Throw AudioLoaderNotAsyncError "this is not a async loader.".
  void Load(const std::string& key, std::function<void(AudioClipPtr)> onComplete) override;
  void Load(const std::string& key, const std::string& lang,
            std::function<void(AudioClipPtr)> onComplete) override;
};

}  // namespace Tovaro::Orn::Internal::Deprecated
