/*
 * Forwards static sound calls to an AudioMasterPlayer held by one scene component. Each call goes
 * through Instance(), which finds or makes the component and builds its player and read-word
 * source before handing it out. Awake and OnDestroy keep the shared reference on a live component.
 * The read-word source stands outside the five channels, so the methods that mean to reach it
 * handle it separately.
 */
#include "game/foundation/audio/audio_play_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Pantrovia {
namespace {

clay::Ref<AudioPlayManager> instance;

// Even a query or a stop passes through here, so it may be the call that creates the object and
// its channels.
AudioMasterPlayer& P() { return AudioPlayManager::Instance()->Player(); }

}  // namespace

// Tries the cheap answer first: the remembered component, then one already in the scene, then a
// new one on the named object, which is reused when it exists.
AudioPlayManager* AudioPlayManager::Instance() {
  AudioPlayManager* found = instance.Get();
  if (!found) {
    found = clay::Object::FindObjectOfType<AudioPlayManager>();
    if (!found) {
      clay::Object* host = clay::Object::Find(kObjectName);
      if (!host) host = clay::Object::Create(kObjectName);
      found = host->AddComponent<AudioPlayManager>();
    }
    instance = found;
  }
  // A component placed in the scene or just added has no player yet, since Awake does not build
  // one. The player pointer marks the set-up as done, so a second source is not added.
  if (!found->_audioMasterPlayer) found->Initialise();
  return found;
}

void AudioPlayManager::Awake() { instance = this; }

// A newer component may have taken the reference before an old one is destroyed; clearing without
// the test would drop the new one.
void AudioPlayManager::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void AudioPlayManager::Initialise() {
  auto* src = GetObject().AddComponent<clay::AudioSource>();
  src->playOnAwake = false;
  src->spatialBlend = 0;
  src->SetLoop(false);
  _readWordAudioSource = src;
  _audioMasterPlayer = std::make_unique<AudioMasterPlayer>();
}

float AudioPlayManager::PlayEffectSound(const std::string& key) { return P().PlayEffectSound(key); }
AudioDataPtr AudioPlayManager::PlayEffectSoundReturnData(const std::string& key) {
  return P().PlayEffectSoundReturnData(key);
}
float AudioPlayManager::PlayEffectSound(const std::string& key, float fadeIn, float fadeOut) {
  return P().PlayEffectSound(key, fadeIn, fadeOut);
}
// The limit is narrowed to 16 bits, so max has to lie within int16_t, at most 32767.
float AudioPlayManager::PlayEffectSound(const std::string& key, int max, bool isStopOldest) {
  return P().PlayEffectSound(key, int16_t(max), isStopOldest);
}

void AudioPlayManager::PlayLoopEffectSound(const std::string& key) { P().PlayLoopEffectSound(key); }
void AudioPlayManager::PlayLoopEffectSound(const std::string& key, float fadeIn, float fadeOut) {
  P().PlayLoopEffectSound(key, fadeIn, fadeOut);
}
void AudioPlayManager::StopLoopEffectSound(const std::string& key, bool isForce) {
  P().StopLoopEffectSound(key, isForce);
}
void AudioPlayManager::PlayLoopEffectSound2(const std::string& key) { P().PlayLoopEffectSound2(key); }
void AudioPlayManager::PlayLoopEffectSound2(const std::string& key, float fadeIn, float fadeOut) {
  P().PlayLoopEffectSound2(key, fadeIn, fadeOut);
}
void AudioPlayManager::StopLoopEffectSound2(const std::string& key, bool isForce) {
  P().StopLoopEffectSound2(key, isForce);
}

// Looping is fixed to false here; a repeated line comes from CharacterLoopIns, which plays it anew
// each time.
float AudioPlayManager::PlayHumanVoiceSound(const std::string& key, bool play) {
  return P().PlayHumanVoiceSound(key, false, play);
}
void AudioPlayManager::StopHuamnVoice() { P().HumanVoiceSound()->StopAll(false, true); }
void AudioPlayManager::StopHuamnVoice(const std::string& key) { P().StopHumanVoice(key); }
bool AudioPlayManager::IsPlayingHumanVoice() { return P().IsPlayingHumanVoice(); }
bool AudioPlayManager::IsPlayingHumanVoice(const std::string&) { return P().IsPlayingHumanVoice(); }
bool AudioPlayManager::IsPlayingEffectSound(const std::string& key) { return P().IsPlayingEffectSound(key); }

void AudioPlayManager::PlayBackGround(const std::string& key) { P().PlayBackground(key); }
void AudioPlayManager::PlayBackGroundWithFadeOut(const std::string& key, float fadeOutTime) {
  P().PlayBackgroundFadeOut(key, fadeOutTime);
}
float AudioPlayManager::PlayBackGroundOnce(const std::string& key) { return P().PlayBackgroundOnce(key); }
void AudioPlayManager::PlayBackGround(const std::string& key, float fadeIn, float fadeOut, bool isMultiple) {
  P().PlayBackground(key, fadeIn, fadeOut, isMultiple);
}
// Touches only the track with this key, whereas StopAllBGM releases the whole channel without
// force.
void AudioPlayManager::StopBackGround(const std::string& key, bool isForceStop) {
  if (auto music = P().GetBGMAudioData(key)) music->Stop(isForceStop, true);
}
void AudioPlayManager::StopAllBGM() { P().StopAllBGM(); }
void AudioPlayManager::StopEffectSound() { P().EffectSound()->StopAll(false, true); }

AudioSequence* AudioPlayManager::PlayEffectSequence(const std::vector<std::string>& keys) {
  return P().PlayEffectSequence(keys);
}
AudioSequence* AudioPlayManager::PlayEffectSequence(const std::vector<AudioPlayOptions>& optionsList) {
  return P().PlayEffectSequence(optionsList);
}
void AudioPlayManager::StopEffectSequence(AudioSequence* sequence, AudioSequence::StopStrategy stopStrategy) {
  P().StopEffectSequence(sequence, stopStrategy);
}

void AudioPlayManager::MuteLoopEffectSound() { P().MuteLoopEffectSound(); }
void AudioPlayManager::StopMuteLoopEffectSound() { P().StopMuteLoopEffectSound(); }

void AudioPlayManager::Pause() {
  auto* self = Instance();
  if (auto* src = self->_readWordAudioSource.Get()) src->Pause();
  self->Player().PauseAll(true);
}

void AudioPlayManager::UnPause() {
  auto* self = Instance();
  if (auto* src = self->_readWordAudioSource.Get()) src->UnPause();
  self->Player().UnPauseAll(true);
}

// Works on the channels alone: the music and the read-word source are left as they are.
void AudioPlayManager::PauseVoiceAndEffectSound() { P().PauseAll(false); }
void AudioPlayManager::UnPauseVoiceAndEffectSound() { P().UnPauseAll(false); }

AudioDataPtr AudioPlayManager::GetVoiceAudioData(const std::string& key) {
  return P().GetVoiceAudioData(key);
}
AudioDataPtr AudioPlayManager::GetEffectAudioData(const std::string& key) {
  return P().GetEffectAudioData(key);
}
AudioDataPtr AudioPlayManager::GetBGMAudioData(const std::string& key) { return P().GetBGMAudioData(key); }

float AudioPlayManager::PlayReadWordSound(const std::shared_ptr<clay::AudioClip>& audio) {
  auto* self = Instance();
  // The voices stop before the clip is checked, so a call with a null clip still silences them and
  // returns 0.
  StopHuamnVoice();
  auto* src = self->_readWordAudioSource.Get();
  if (!audio || !src) return 0;
  // One source serves every word, so a new clip replaces the one still being spoken.
  src->SetClip(audio);
  src->Play();
  return audio->Length();
}

void AudioPlayManager::StopReadWordSound() {
  if (auto* src = Instance()->_readWordAudioSource.Get()) src->Stop();
}

}  // namespace Pantrovia
