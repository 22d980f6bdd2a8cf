/*
 * Creates the product's two sound channels and silences the game on two levels, the volume of the
 * engine's audio sources and the mute flag of the audio master's channels.
 */
#include "product/services/kq_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_master.h"

namespace Tovaro::Product {

void KQAudio::Init(std::shared_ptr<Orn::IAudioLoader> loader) {
  // Testing the first channel is enough because both are created together; the loader of a later
  // call is ignored.
  if (_channels[0]) return;
  _channels[0] = Orn::AudioMaster::Create(kSfxId, loader, Orn::AudioPlayMode::Multiple);
  _channels[1] = Orn::AudioMaster::Create(kVoiceId, loader, Orn::AudioPlayMode::IgnoreFromSameKey);
}

void KQAudio::PauseAll(bool isPause) {
  std::vector<clay::Scene*> scenes = clay::SceneManager::LoadedScenes();
  // The kept scene is added to the list so that its sources are covered too.
  scenes.push_back(&clay::SceneManager::KeptScene());
  for (clay::Scene* scene : scenes)
    for (clay::Object* root : scene->RootObjects())
      for (auto* source : root->GetComponentsInChildren<clay::AudioSource>(true))
        source->SetVolume(isPause ? 0 : 1);
}

void KQAudio::SetMuteAll(bool mute, bool exceptKQAudio) {
  PauseAll(mute);
  for (auto& channel : Orn::AudioMaster::Channels()) {
    if (exceptKQAudio && channel->ID().starts_with(kChannelPrefix)) continue;
    channel->SetMute(mute);
  }
}

}  // namespace Tovaro::Product
