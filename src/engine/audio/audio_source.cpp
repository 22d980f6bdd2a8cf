/*
 * Joins each new source to the main mixer, may start its clip on waking, and on disabling stops
 * it, which also rewinds it and drops what is left of a delay.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component_registry.h"

namespace clay {

AudioSource::AudioSource() : _state(std::make_unique<AudioSourceState>(AudioMixer::Main())) {}

AudioSource::~AudioSource() = default;

void AudioSource::Awake() {
  if (playOnAwake && Clip()) Play();
}

void AudioSource::OnDisable() { _state->Stop(); }

void RegisterAudioTypes() {
  auto& m = TypeRegistry::Module("clay");
  RegisterEnum<AudioRolloffMode>(m, "Clay.AudioRolloffMode");
  RegisterComponent<AudioSource>(m, "Clay.AudioSource");
}

}  // namespace clay
