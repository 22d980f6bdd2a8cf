#pragma once
// The framework's own music player: one looping piece at a time on a channel of its own, kept across scene
// loads. A new piece fades in while the one before fades out and stops; the piece before stays a step
// behind, so going back to it swaps it in again without loading it.
#include <array>
#include <optional>
#include <string>

#include "framework/audio/audio_channel.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::Orn {

class BGMPlayer : public LazyMonoSingleton<BGMPlayer> {
 public:
  static constexpr float ALMOST_ZERO = 0.0001f;
  static constexpr const char* kChannelId = "orn.bgmplayer";

  /// Starts `key`, or swaps back to it when it is the piece before, fading it in over `fadeInTime`.
  void Play(const std::string& key, float fadeInTime);
  /// Resumes the current piece with a fade-in.
  void Play(float fadeInTime);
  void Stop(float fadeOutTime);

  float Volume() const { return _volume; }
  /// Clamped to 0..1, applied at once.
  void SetVolume(float volume);
  bool IsPlaying() const;
  std::optional<std::string> CurrentBGMKey() const;
  const AudioChannelPtr& Channel() const { return _ch; }
  const std::shared_ptr<IAudioLoader>& AudioLoader() const { return _audioLoader; }
  void SetAudioLoader(std::shared_ptr<IAudioLoader> loader) { _audioLoader = std::move(loader); }
  /// The current piece and the one before (either may be null).
  const std::array<AudioDataPtr, 2>& Pieces() const { return _bgms; }

  /// Forgets that a piece was ever played (between runs).
  static void ResetFirstPlay() { _firstTimePlayBGM = true; }

  void Update() override;

 protected:
  void OnAwake() override;
  void OnDestroying() override;

 private:
  void SetFadeTime(float t);
  void ApplyVolumes();
  void Fade(AudioDataPtr& piece, float volume);

  static inline bool _firstTimePlayBGM = true;
  float _fadeTime = ALMOST_ZERO;
  float _currentFadeTime = 0;
  bool _isStopping = false;
  float _stoppingVolume = 0;
  std::array<AudioDataPtr, 2> _bgms;
  AudioChannelPtr _ch;
  float _volume = 1;
  std::shared_ptr<IAudioLoader> _audioLoader;
};
BOOST_DESCRIBE_STRUCT(BGMPlayer, (clay::Component), ())

}  // namespace Tovaro::Orn
