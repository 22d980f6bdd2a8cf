#pragma once
// The game's five channels of the sound engine, found by id or made with the default loader, and what the
// game does on each. The channels belong to the engine and outlive the player: a later player reuses them.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/audio/audio_channel.h"
#include "framework/audio/audio_sequence.h"

namespace Pantrovia {

using Tovaro::Orn::AudioChannelPtr;
using Tovaro::Orn::AudioDataPtr;
using Tovaro::Orn::AudioPlayOptions;
using Tovaro::Orn::AudioSequence;

class AudioMasterPlayer {
 public:
  /// The product whose audio bundles the game's keys name.
  static constexpr const char* kCodeName = "pantrovia";

  AudioMasterPlayer();

  const AudioChannelPtr& EffectSound() const { return _effectSound; }          // "EffectSound", Multiple
  const AudioChannelPtr& LoopEffectSound() const { return _loopEffectSound; }  // MultipleIgnoreSameKey
  const AudioChannelPtr& LoopEffectSound2() const { return _loopEffectSound2; }
  const AudioChannelPtr& HumanVoiceSound() const { return _humanVoiceSound; }  // IgnoreFromSameKey
  const AudioChannelPtr& BackGround() const { return _backGround; }            // "BackgroundSound", Interrupt

  float PlayEffectSound(const std::string& key);
  AudioDataPtr PlayEffectSoundReturnData(const std::string& key);
  float PlayEffectSound(const std::string& key, float fadeIn, float fadeOut);
  /// At most `max` copies of the key at once; at the limit the oldest is cut, or the new one refused.
  float PlayEffectSound(const std::string& key, int16_t max, bool isStopOldest = true);

  void PlayBackground(const std::string& key);
  void PlayBackgroundFadeOut(const std::string& key, float fadeOutTime);
  void StopAllBGM();
  float PlayBackgroundOnce(const std::string& key);
  void PlayBackground(const std::string& key, float fadeIn, float fadeOut, bool isMultiple = false);
  /// Pauses the whole background channel at once; neither argument is used (nothing calls it).
  void StopBackground(const std::string& key, bool isSnap);

  void PlayLoopEffectSound(const std::string& key);
  void PlayLoopEffectSound(const std::string& key, float fadeIn, float fadeOut);
  void StopLoopEffectSound(const std::string& key, bool isForce);
  void PlayLoopEffectSound2(const std::string& key);
  void PlayLoopEffectSound2(const std::string& key, float fadeIn, float fadeOut);
  void StopLoopEffectSound2(const std::string& key, bool isForce);

  float PlayHumanVoiceSound(const std::string& key, bool isLoop = false, bool play = true);
  void StopHumanVoice(const std::string& key);
  bool IsPlayingHumanVoice() const;
  /// True when any voice of the channel carries the key.
  bool IsPlayingHumanVoice(const std::string& key) const;
  bool IsPlayingEffectSound(const std::string& key) const;

  void PauseAll(bool isIncludeBgm = true);
  void UnPauseAll(bool isIncludeBgm = true);

  AudioDataPtr GetVoiceAudioData(const std::string& key) const { return _humanVoiceSound->GetAudio(key); }
  AudioDataPtr GetEffectAudioData(const std::string& key) const { return _effectSound->GetAudio(key); }
  AudioDataPtr GetBGMAudioData(const std::string& key) const { return _backGround->GetAudio(key); }

  AudioSequence* PlayEffectSequence(const std::vector<std::string>& keys);
  AudioSequence* PlayEffectSequence(const std::vector<AudioPlayOptions>& optionsList);
  void StopEffectSequence(AudioSequence* sequence, AudioSequence::StopStrategy stopStrategy =
                                                       AudioSequence::StopStrategy::PlayLastSound);

  void MuteLoopEffectSound() { _loopEffectSound->SetMute(true); }
  void StopMuteLoopEffectSound() { _loopEffectSound->SetMute(false); }

 private:
  static void PlayLoop(const AudioChannelPtr& ch, const std::string& key, float fadeIn, float fadeOut);
  static void StopLoop(const AudioChannelPtr& ch, const std::string& key, bool isForce);
  /// Stops each entry of the channel's list (stopped ones stay listed until their monitors release them).
  static void StopEvery(const AudioChannelPtr& ch, bool force);

  AudioChannelPtr _effectSound;
  AudioChannelPtr _loopEffectSound;
  AudioChannelPtr _loopEffectSound2;
  AudioChannelPtr _humanVoiceSound;
  AudioChannelPtr _backGround;
};

}  // namespace Pantrovia
