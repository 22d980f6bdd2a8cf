#pragma once
// The component beside every sound's source: it runs the sound's fades, sees its end and completes and
// releases its handle. End: a clip that does not loop and is within 0.05 s of its end while playing, or a
// source that is stopped at position 0. Completion is raised once a play, even for a handle that is kept
// after its end (AutoDispose off).
#include <boost/describe.hpp>

#include <functional>

#include "engine/scene/component.h"
#include "framework/audio/audio_data.h"
#include "framework/audio/audio_play_options.h"

namespace Tovaro::Orn {

class AudioMonitor : public clay::Component {
 public:
  enum class FadeMode : int32_t { None = 0, FadeIn = 1, FadeOut = 2 };

  struct FadeData {
    FadeMode currentMode = FadeMode::None;
    float fadeTime = 0;
    float currentFadeTime = 0;
    float targetVolume = 0;
    FadeShape currentFadeOption;
    std::function<void()> onComplete;
  };

  /// Sounds closer than this to their end count as ended, so a frame step never overshoots a completion.
  static constexpr float kEndTolerance = 0.05f;

  const AudioDataPtr& Data() const { return _data; }
  void SetData(AudioDataPtr data) { _data = std::move(data); }
  const AudioFadeOptionsPtr& FadeOptions() const { return _fadeOptions; }
  void SetFadeOptions(AudioFadeOptionsPtr options) { _fadeOptions = std::move(options); }

  /// Plays (after `delay` seconds when above 0) and starts the fade-in. A new play may complete again.
  AudioMonitor& Play(float delay);
  /// From the start, then Play.
  AudioMonitor& ReStart(float delay);
  /// Immediate, or at time scale 0 (the game's pause): pauses now. Otherwise fades out, then pauses.
  AudioMonitor& Pause(bool immediate);
  /// Resumes, undoing a pause fade (pending or done), then starts the fade-in.
  AudioMonitor& UnPause();
  /// Forced: stops now; otherwise fades out, then stops. `callComplete` false keeps Complete silent.
  AudioMonitor& Stop(bool force, bool callComplete);

  /// The source's volume, or -1 when the source is gone; writes are clamped to 0..1.
  float Volume() const;
  void SetVolume(float volume);
  bool Mute() const;
  void SetMute(bool mute);

  void MarkAsCrossSceneAudio();
  /// Runs the per-frame step once, now.
  void UpdateImmediately() { Step(); }

  void Awake() override;
  void Update() override { Step(); }
  /// A sound whose object goes (scene unload, explicit destroy) leaves its channel.
  void OnDestroy() override;

  const FadeData& Fade() const { return _fadeData; }

 private:
  clay::AudioSource* Source() const { return _aud.Get(); }
  void Step();
  void StartFadeIn(std::function<void()> onComplete);
  void StartFadeOut(std::function<void()> onComplete);
  void StepFade();
  void CompleteSound();

  clay::Ref<clay::AudioSource> _aud;
  AudioDataPtr _data;
  AudioFadeOptionsPtr _fadeOptions;
  FadeData _fadeData;
  bool _dontCallComplete = false;
  // Set once Complete was raised for the present play, so a kept handle does not complete every frame.
  bool _completeRaised = false;
  // The volume a soft pause started fading from; a resume brings it back.
  float _volumeBeforePause = -1;
};

BOOST_DESCRIBE_STRUCT(AudioMonitor, (clay::Component), ())

}  // namespace Tovaro::Orn
