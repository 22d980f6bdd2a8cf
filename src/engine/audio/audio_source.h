#pragma once
// The scene's sound source: a component that owns one AudioSourceState on the game's mixer, so the sound
// lives and dies with its object. The 3D settings are kept for callers that place sounds; the mixer plays
// every source flat. A clone copies the described settings and gets a silent state of its own.
#include <boost/describe.hpp>

#include <memory>

#include "engine/audio/audio_source_state.h"
#include "engine/scene/component.h"

namespace clay {

class AudioClip;

/// How a 3D sound fades with distance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };
BOOST_DESCRIBE_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

class AudioSource : public Component {
 public:
  AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  bool playOnAwake = true;
  float spatialBlend = 0;  // 0 flat, 1 fully placed in 3D
  float dopplerLevel = 1;
  float spread = 0;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;

  const std::shared_ptr<AudioClip>& Clip() const { return _state->Clip(); }
  void SetClip(std::shared_ptr<AudioClip> clip) { _state->SetClip(std::move(clip)); }
  bool Loop() const { return _state->Loop(); }
  void SetLoop(bool loop) { _state->SetLoop(loop); }
  float Volume() const { return _state->Volume(); }
  void SetVolume(float volume) { _state->SetVolume(volume); }
  bool Mute() const { return _state->Mute(); }
  void SetMute(bool mute) { _state->SetMute(mute); }
  float Pitch() const { return _state->Pitch(); }
  void SetPitch(float pitch) { _state->SetPitch(pitch); }
  float Time() const { return _state->Time(); }
  void SetTime(float seconds) { _state->SetTime(seconds); }
  bool IsPlaying() const { return _state->IsPlaying(); }
  bool IsPaused() const { return _state->IsPaused(); }

  void Play() { _state->Play(); }
  void PlayDelayed(float seconds) { _state->PlayDelayed(seconds); }
  void Pause() { _state->Pause(); }
  void UnPause() { _state->UnPause(); }
  void Stop() { _state->Stop(); }

  /// Starts the clip when playOnAwake is set and a clip is there.
  void Awake() override;
  /// A source whose object goes inactive falls silent, as it would on a phone.
  void OnDisable() override;

  AudioSourceState& State() { return *_state; }

 private:
  std::unique_ptr<AudioSourceState> _state;
};

BOOST_DESCRIBE_STRUCT(AudioSource, (Component),
                      (playOnAwake, spatialBlend, dopplerLevel, spread, rolloffMode, minDistance,
                       maxDistance))

/// Registers the engine's sound components (module "clay").
void RegisterAudioTypes();

}  // namespace clay
