/*
 * Installs AudioMaster's shared loader, language key and, for one switch, manifest manager, and
 * builds product channels over a bundle loader chosen by that same switch.
 */
#include "framework/audio/audio_master_initializer.h"

#include "framework/audio/audio_environment.h"
#include "framework/audio/audio_manifest_v1.h"
#include "framework/audio/audio_master.h"
#include "framework/audio/nilo_audio_loaders.h"
#include "framework/audio/resource_audio_loader.h"
#include "framework/core/config/orn_cfg_ext.h"

namespace Tovaro::Orn::Internal {

void AudioMasterInitializer::Initialize() {
  AudioMaster::SetDefaultAudioLoader(std::make_shared<NiloAssetBundleAudioLoader>());
  AudioMaster::SetLocalizedKey(std::make_shared<NiloAudioLocalizedKey>());
  // Resources mode is tested first: with both switches on, only the default loader is replaced and
  // the manifest manager stays as it was.
  if (OrnCfgAudioMasterExt::AudioMasterResourcesModeEnabled()) {
    AudioMaster::SetDefaultAudioLoader(std::make_shared<ResourceAudioLoader>());
  } else if (OrnCfgAudioMasterExt::DisableAudioMasterV2()) {
    // The old manifest manager and the old bundle loader are installed as a pair.
    AudioMaster::SetManifestManager(std::make_shared<AudioManifestManagerOld>());
    AudioMaster::SetDefaultAudioLoader(std::make_shared<NiloAssetBundleAudioLoaderOld>());
  }
}

AudioChannelPtr AudioChannelHelper::CreateAssetBundleChannel(const std::string& id, AudioPlayMode mode,
                                                             std::string codeName,
                                                             std::shared_ptr<IAudioLoader> audioLoader) {
  if (codeName.empty()) codeName = OrnConfExtTovaroEntry::CodeName().value_or(std::string());
  if (!audioLoader) {
    if (OrnCfgAudioMasterExt::DisableAudioMasterV2())
      audioLoader = std::make_shared<NiloAssetBundleAudioLoaderOld>(codeName);
    else
      audioLoader = std::make_shared<NiloAssetBundleAudioLoader>(codeName);
  }
  // Code name "demo" and id "ui" give the channel "demo.ui"; with no code name configured either,
  // the name is ".ui".
  return AudioMaster::Create(codeName + "." + id, std::move(audioLoader), mode);
}

}  // namespace Tovaro::Orn::Internal
