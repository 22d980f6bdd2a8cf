#pragma once
// The engine's sound source: one clip, played, delayed, paused and stopped, with its position in seconds.
// It follows the mixer's frame clock (unscaled, so the time scale never slows it) whether or not a sound
// device is open, which is what lets the driver's fixed clock and a test's fake frames predict every
// position. The scene's AudioSource component wraps one. Main thread only.
#include <cstdint>
#include <memory>

namespace clay {

class AudioClip;
class AudioMixer;
class StreamFeed;

class AudioSourceState {
 public:
  /// Joins `mixer`, which advances and renders the source until either is destroyed.
  explicit AudioSourceState(AudioMixer& mixer);
  ~AudioSourceState();
  AudioSourceState(const AudioSourceState&) = delete;
  AudioSourceState& operator=(const AudioSourceState&) = delete;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  /// A different clip stops the source first.
  void SetClip(std::shared_ptr<AudioClip> clip);

  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  /// 0 to 1; other values are clamped.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  /// A muted source goes on playing silently.
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  /// Speed and pitch together, 0 to 3 (1 is as recorded).
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);

  /// Seconds into the clip. Stays at the start while a delay runs.
  float Time() const { return float(_position); }
  /// Moves to `seconds` (clamped to the clip), playing or not; a later Play starts there.
  void SetTime(float seconds);

  /// True straight after Play, while a delay runs, and until Stop or the clip's natural end; false while
  /// paused.
  bool IsPlaying() const { return _phase == Phase::Playing; }
  bool IsPaused() const { return _phase == Phase::Paused; }
  /// Seconds left before a delayed play starts sounding.
  float DelayLeft() const { return float(_delay); }

  /// Starts the clip: from the start when it is playing already, from where it was when paused, and from
  /// the set position when stopped. Reports the play to AudioEvents::Played. Nothing happens without a clip.
  void Play();
  /// As Play, but it sounds only after `seconds`; it counts as playing meanwhile.
  void PlayDelayed(float seconds);
  /// Holds the position (and what is left of a delay).
  void Pause();
  /// Goes on from a pause; nothing when not paused.
  void UnPause();
  /// Back to the start, not playing.
  void Stop();

 private:
  friend class AudioMixer;
  enum class Phase { Stopped, Playing, Paused };

  /// Runs the source on by `seconds` of unscaled time; the clip's natural end stops it.
  void Advance(double seconds);

  AudioMixer* _mixer;
  uint32_t _id;
  // Changes whenever the position jumps, so the device follows at once.
  uint32_t _epoch = 0;
  std::shared_ptr<AudioClip> _clip;
  // The reader of a streamed clip while it sounds; made by the mixer.
  std::shared_ptr<StreamFeed> _feed;
  // Set once a streamed clip's file failed, so it is logged once and not reopened every frame.
  bool _feedFailed = false;
  Phase _phase = Phase::Stopped;
  double _position = 0;
  double _delay = 0;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
};

}  // namespace clay
