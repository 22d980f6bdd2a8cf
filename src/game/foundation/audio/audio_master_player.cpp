/*
 * Turns the game's sound requests into plays, stops and pauses on five engine channels. The
 * constructor first settles which bundle catalogue is in force, then fetches or makes the
 * channels, and the other methods rely on those pointers being set. Plain plays hand the key
 * straight to a channel; those with fades or a copy limit build an options object first. Music
 * requests stop what the background channel holds before they start, and faded loops first stop
 * their own key.
 */
#include "game/foundation/audio/audio_master_player.h"

#include <memory>

#include "engine/audio/audio_clip.h"
#include "framework/audio/audio_bundle_catalog.h"
#include "framework/audio/audio_manifest_v2.h"
#include "framework/audio/audio_master.h"

namespace Pantrovia {
namespace {

using Tovaro::Orn::AudioData;
using Tovaro::Orn::AudioFadeOptions;
using Tovaro::Orn::AudioMaster;
using Tovaro::Orn::AudioMaxNumPlayStrategy;
using Tovaro::Orn::AudioPlayMode;

// The mode counts only when the channel is made here; one that already exists is returned as it
// stands, with whatever it is playing.
AudioChannelPtr FindOrCreate(const std::string& id, AudioPlayMode mode) {
  if (auto ch = AudioMaster::Get(id)) return ch;
  return AudioMaster::Create(id, nullptr, mode);
}

AudioPlayOptions Options(const std::string& key, bool loop, AudioPlayMode mode) {
  AudioPlayOptions o;
  o.Key = key;
  o.Loop = loop;
  o.PlayMode = mode;
  return o;
}

std::shared_ptr<const AudioFadeOptions> Fades(float fadeIn, float fadeOut) {
  return std::make_shared<AudioFadeOptions>(fadeIn, fadeOut, 1.f);
}

/// The built-in audio bundles are the game's own until a bundle manifest names them otherwise.
void UseBuiltinBundles() {
  auto& index = Tovaro::Orn::AudioManifestManagerV2::Ins();
  // The cast gives null for another kind of catalogue, so one set by a manifest stays in place. A
  // built-in catalogue that already carries the game's code name is kept too, so building a second
  // player changes nothing here.
  auto* builtin = dynamic_cast<Tovaro::Orn::BuiltinAudioBundles*>(index.Catalog().get());
  if (builtin && builtin->CodeName() != AudioMasterPlayer::kCodeName)
    index.SetCatalog(std::make_shared<Tovaro::Orn::BuiltinAudioBundles>(AudioMasterPlayer::kCodeName));
}

}  // namespace

AudioMasterPlayer::AudioMasterPlayer() {
  UseBuiltinBundles();
  _effectSound = FindOrCreate("EffectSound", AudioPlayMode::Multiple);
  _loopEffectSound = FindOrCreate("LoopEffectSound", AudioPlayMode::MultipleIgnoreSameKey);
  _loopEffectSound2 = FindOrCreate("LoopEffectSound2", AudioPlayMode::MultipleIgnoreSameKey);
  _humanVoiceSound = FindOrCreate("HumanVoiceSound", AudioPlayMode::IgnoreFromSameKey);
  _backGround = FindOrCreate("BackgroundSound", AudioPlayMode::Interrupt);
}

float AudioMasterPlayer::PlayEffectSound(const std::string& key) { return _effectSound->Play(key)->Length(); }

AudioDataPtr AudioMasterPlayer::PlayEffectSoundReturnData(const std::string& key) {
  return _effectSound->Play(key);
}

float AudioMasterPlayer::PlayEffectSound(const std::string& key, float fadeIn, float fadeOut) {
  auto o = Options(key, false, AudioPlayMode::Multiple);
  o.FadeOptions = Fades(fadeIn, fadeOut);
  return _effectSound->Play(o)->Length();
}

// With max 3 and three copies sounding, a fourth call cuts the oldest when isStopOldest is true
// and is refused when it is false. Multiple is what lets the copies overlap at all.
float AudioMasterPlayer::PlayEffectSound(const std::string& key, int16_t max, bool isStopOldest) {
  auto o = Options(key, false, AudioPlayMode::Multiple);
  o.MaxNumAllowed = max;
  o.MaxNumPlayStrategy =
      isStopOldest ? AudioMaxNumPlayStrategy::StopOldest : AudioMaxNumPlayStrategy::PreventNewest;
  return _effectSound->Play(o)->Length();
}

// The list is the channel's own, not a copy, so it is walked by index with the size read afresh
// each turn: a Stop that changes the list leaves no stale iterator behind.
void AudioMasterPlayer::StopEvery(const AudioChannelPtr& ch, bool force) {
  auto& list = ch->AudioDataList();
  for (size_t i = 0; i < list.size(); ++i) list[i]->Stop(force, true);
}

void AudioMasterPlayer::PlayBackground(const std::string& key) {
  StopEvery(_backGround, true);
  _backGround->Play(key, true);
}

void AudioMasterPlayer::PlayBackgroundFadeOut(const std::string& key, float fadeOutTime) {
  StopEvery(_backGround, true);
  auto o = Options(key, true, _backGround->DefaultPlayMode());
  o.FadeOptions = Fades(0, fadeOutTime);
  _backGround->Play(o);
}

void AudioMasterPlayer::StopAllBGM() { StopEvery(_backGround, false); }

float AudioMasterPlayer::PlayBackgroundOnce(const std::string& key) {
  StopEvery(_backGround, true);
  return _backGround->Play(key, false)->Length();
}

// isMultiple decides both halves of the change: true releases the old music unforced and lets the
// new track sound beside it, false cuts the old one first and plays alone. The fades given here go
// with the new track.
void AudioMasterPlayer::PlayBackground(const std::string& key, float fadeIn, float fadeOut, bool isMultiple) {
  StopEvery(_backGround, !isMultiple);
  auto o = Options(key, true, isMultiple ? AudioPlayMode::Multiple : AudioPlayMode::Interrupt);
  o.FadeOptions = Fades(fadeIn, fadeOut);
  _backGround->Play(o);
}

void AudioMasterPlayer::StopBackground(const std::string&, bool) { _backGround->Pause(true); }

void AudioMasterPlayer::PlayLoop(const AudioChannelPtr& ch, const std::string& key, float fadeIn,
                                 float fadeOut) {
  // The running copy has to go first: the loop channels ignore a key they are already playing, so
  // the restart with new fades would be refused.
  StopLoop(ch, key, true);
  auto o = Options(key, true, ch->DefaultPlayMode());
  o.FadeOptions = Fades(fadeIn, fadeOut);
  ch->Play(o);
}

void AudioMasterPlayer::StopLoop(const AudioChannelPtr& ch, const std::string& key, bool isForce) {
  auto audio = ch->GetAudio(key);
  if (!audio) return;
  audio->Stop(isForce, true);
  // A forced stop completes only at the monitor's next update; released now, it completes silently.
  if (isForce)
    if (auto still = ch->GetAudio(key)) still->DisposeAudio();
}

void AudioMasterPlayer::PlayLoopEffectSound(const std::string& key) { _loopEffectSound->Play(key, true); }
void AudioMasterPlayer::PlayLoopEffectSound(const std::string& key, float fadeIn, float fadeOut) {
  PlayLoop(_loopEffectSound, key, fadeIn, fadeOut);
}
void AudioMasterPlayer::StopLoopEffectSound(const std::string& key, bool isForce) {
  StopLoop(_loopEffectSound, key, isForce);
}
void AudioMasterPlayer::PlayLoopEffectSound2(const std::string& key) { _loopEffectSound2->Play(key, true); }
void AudioMasterPlayer::PlayLoopEffectSound2(const std::string& key, float fadeIn, float fadeOut) {
  PlayLoop(_loopEffectSound2, key, fadeIn, fadeOut);
}
void AudioMasterPlayer::StopLoopEffectSound2(const std::string& key, bool isForce) {
  StopLoop(_loopEffectSound2, key, isForce);
}

// Without play the clip is only loaded through the channel's loader, so a caller can learn the
// length before anything sounds; no loader or no clip gives 0.
float AudioMasterPlayer::PlayHumanVoiceSound(const std::string& key, bool isLoop, bool play) {
  if (play) return _humanVoiceSound->Play(key, isLoop)->Length();
  auto& loader = _humanVoiceSound->AudioLoader();
  auto clip = loader ? loader->Load(key) : nullptr;
  return clip ? clip->Length() : 0.f;
}

void AudioMasterPlayer::StopHumanVoice(const std::string& key) {
  if (auto voice = _humanVoiceSound->GetAudio(key)) voice->Stop(false, true);
}

// Looks at the channel's current voice alone, and asks IsPlaying only once an entry and its source
// are known to exist.
bool AudioMasterPlayer::IsPlayingHumanVoice() const {
  auto& current = _humanVoiceSound->CurrentAudio();
  return current && current->Source() && current->IsPlaying();
}

// Being listed is enough: a stopped voice that its monitor has not released yet still answers
// true.
bool AudioMasterPlayer::IsPlayingHumanVoice(const std::string& key) const {
  return _humanVoiceSound->GetAudio(key) != nullptr;
}

bool AudioMasterPlayer::IsPlayingEffectSound(const std::string& key) const {
  return _effectSound->GetAudio(key) != nullptr;
}

// Pass the same flag to UnPauseAll: PauseAll(true) followed by UnPauseAll(false) leaves the music
// paused.
void AudioMasterPlayer::PauseAll(bool isIncludeBgm) {
  _effectSound->Pause(false);
  _loopEffectSound->Pause(false);
  _loopEffectSound2->Pause(false);
  _humanVoiceSound->Pause(false);
  if (isIncludeBgm) _backGround->Pause(false);
}

void AudioMasterPlayer::UnPauseAll(bool isIncludeBgm) {
  _effectSound->UnPause();
  _loopEffectSound->UnPause();
  _loopEffectSound2->UnPause();
  _humanVoiceSound->UnPause();
  if (isIncludeBgm) _backGround->UnPause();
}

AudioSequence* AudioMasterPlayer::PlayEffectSequence(const std::vector<std::string>& keys) {
  return _effectSound->PlaySequence(keys);
}

AudioSequence* AudioMasterPlayer::PlayEffectSequence(const std::vector<AudioPlayOptions>& optionsList) {
  return _effectSound->PlaySequence(optionsList);
}

void AudioMasterPlayer::StopEffectSequence(AudioSequence* sequence,
                                           AudioSequence::StopStrategy stopStrategy) {
  if (sequence) sequence->StopSequence(stopStrategy);
}

}  // namespace Pantrovia
