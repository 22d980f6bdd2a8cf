#pragma once
// Several looping tracks in step, one audible at a time: switching the track cross-fades to it. A soft
// stop or pause fades every track down first. A fade of 0 s or less applies its volumes at once.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_channel.h"

namespace Tovaro::Orn {

class MultiTrackAudioOptions {
 public:
  float targetVolume = 1;
  int32_t initTrackIndex = 0;
  float fadeDuration = 1;
  FadeShape fadeOption = FadeShape::Linear();
};

class MultiTrackAudio : public clay::Component {
 public:
  enum class PlayState : int32_t { NotPlaying = 0, Playing = 1, Stopping = 2 };

  /// Keeps the list with its fade settings removed; no options means the defaults.
  void SetData(AudioChannelPtr channel, std::vector<AudioPlayOptions> playOptionsList,
               std::shared_ptr<MultiTrackAudioOptions> options);
  MultiTrackAudio& SwitchTrack(int trackIndex);
  /// Every track to the audible one's position, and playing.
  MultiTrackAudio& SyncTracks();
  MultiTrackAudio& Pause(bool immediate);
  MultiTrackAudio& UnPause();
  MultiTrackAudio& Restart(float delay);
  MultiTrackAudio& Play(float delay);
  MultiTrackAudio& Stop(bool force);
  void Dispose();

  float Volume() const;
  void SetVolume(float volume);
  bool Mute() const;
  void SetMute(bool mute);

  PlayState State() const { return _playState; }
  int CurrentTrackIndex() const { return _currentTrackIndex; }
  const std::vector<AudioDataPtr>& Tracks() const { return _tracks; }
  const MultiTrackAudioOptions& Options() const { return *_options; }
  bool Disposed() const { return _disposed; }

  void Start() override;
  void Update() override { FadeStep(); }
  void OnDestroy() override;

 private:
  clay::Routine Run();
  void RollTracks();
  void FadeStep();
  void StartFade();
  bool Ready() const { return !_disposed && !_tracks.empty(); }

  AudioChannelPtr _channel;
  std::vector<AudioPlayOptions> _playOptionsList;
  std::vector<AudioPreWarmDataPtr> _prewarmDataList;
  std::vector<AudioDataPtr> _tracks;
  std::shared_ptr<MultiTrackAudioOptions> _options = std::make_shared<MultiTrackAudioOptions>();
  std::function<void()> _fadeComplete;
  float _currentFadeTime = 0;
  bool _fadeDone = true;
  int _currentTrackIndex = 0;
  PlayState _playState = PlayState::NotPlaying;
  bool _disposed = false;
};
BOOST_DESCRIBE_STRUCT(MultiTrackAudio, (clay::Component), ())

}  // namespace Tovaro::Orn
