#pragma once
// The one way game code plays sound: effects, looping effects, voice lines, music, effect sequences and a
// plain source for spoken words, on the five channels of AudioMasterPlayer. It lives on "[AudioPlayer]"
// in the active scene; the first call after a scene change makes a new one, which finds the same channels.
//
//   float seconds = AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13001);
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/audio/audio_master_player.h"

namespace clay {
class AudioClip;
class AudioSource;
}  // namespace clay

namespace Pantrovia {

class AudioPlayManager : public clay::Component {
 public:
  static constexpr const char* kObjectName = "[AudioPlayer]";

  /// The facade of the active scene, made when there is none.
  static AudioPlayManager* Instance();
  AudioMasterPlayer& Player() { return *_audioMasterPlayer; }

  /// Plays the key once on the effect channel; its clip's length in seconds, 0 when nothing plays.
  static float PlayEffectSound(const std::string& key);
  static AudioDataPtr PlayEffectSoundReturnData(const std::string& key);
  static float PlayEffectSound(const std::string& key, float fadeIn, float fadeOut);
  /// At most `max` copies at once: at the limit the oldest is cut (isStopOldest) or the new one refused.
  static float PlayEffectSound(const std::string& key, int max, bool isStopOldest = true);

  /// Loops the key; a key looping there already is not started again.
  static void PlayLoopEffectSound(const std::string& key);
  /// Restarts the loop with the fades.
  static void PlayLoopEffectSound(const std::string& key, float fadeIn, float fadeOut);
  /// Fades the loop out (its completion fires); forced, it goes at once and silently.
  static void StopLoopEffectSound(const std::string& key, bool isForce = false);
  static void PlayLoopEffectSound2(const std::string& key);
  static void PlayLoopEffectSound2(const std::string& key, float fadeIn, float fadeOut);
  static void StopLoopEffectSound2(const std::string& key, bool isForce = false);

  /// Plays the voice once (a voice that is still the current one is not played again); without `play`
  /// only loads it. Either way its length, 0 when it cannot be had.
  static float PlayHumanVoiceSound(const std::string& key, bool play = true);
  static void StopHuamnVoice();
  static void StopHuamnVoice(const std::string& key);
  static bool IsPlayingHumanVoice();
  /// The same answer as IsPlayingHumanVoice(): the key takes no part, as callers expect.
  static bool IsPlayingHumanVoice(const std::string& key);
  static bool IsPlayingEffectSound(const std::string& key);

  static void PlayBackGround(const std::string& key);
  static void PlayBackGroundWithFadeOut(const std::string& key, float fadeOutTime);
  static float PlayBackGroundOnce(const std::string& key);
  static void PlayBackGround(const std::string& key, float fadeIn, float fadeOut, bool isMultiple = false);
  static void StopBackGround(const std::string& key, bool isForceStop = true);
  static void StopAllBGM();
  static void StopEffectSound();

  static AudioSequence* PlayEffectSequence(const std::vector<std::string>& keys);
  static AudioSequence* PlayEffectSequence(const std::vector<AudioPlayOptions>& optionsList);
  static void StopEffectSequence(AudioSequence* sequence, AudioSequence::StopStrategy stopStrategy =
                                                              AudioSequence::StopStrategy::PlayLastSound);

  static void MuteLoopEffectSound();
  static void StopMuteLoopEffectSound();
  /// Every channel and the read-word source; at time scale 0 at once.
  static void Pause();
  static void UnPause();
  /// All but the music.
  static void PauseVoiceAndEffectSound();
  static void UnPauseVoiceAndEffectSound();

  static AudioDataPtr GetVoiceAudioData(const std::string& key);
  static AudioDataPtr GetEffectAudioData(const std::string& key);
  static AudioDataPtr GetBGMAudioData(const std::string& key);

  /// Stops the voices, then plays the clip on the read-word source; its length, 0 without a clip.
  static float PlayReadWordSound(const std::shared_ptr<clay::AudioClip>& audio);
  static void StopReadWordSound();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Initialise();

  clay::Ref<clay::AudioSource> _readWordAudioSource;
  std::unique_ptr<AudioMasterPlayer> _audioMasterPlayer;
};
BOOST_DESCRIBE_STRUCT(AudioPlayManager, (clay::Component), ())

}  // namespace Pantrovia
