#pragma once
// A named channel that callers play on: its own loader, volume, mute, pause flag and default play mode,
// and the handles of the sounds it started (oldest first). Before a sound starts, the channel's play gate
// decides by the request's mode whether it may, and what becomes of the sounds already playing.
//
//   auto ch = AudioMaster::Create("EffectSound", nullptr, AudioPlayMode::Multiple);
//   float seconds = ch->Play("am://pantrovia/Effect/ctxs13001")->Length();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_data.h"
#include "framework/audio/audio_loader.h"
#include "framework/audio/audio_play_options.h"

namespace Tovaro::Orn {

class SceneObjectPool;
class AudioSequence;
class AudioTempo;
class MultiTrackAudio;
class MultiTrackAudioOptions;
enum class AudioTempoTriggerMode : int32_t;

using AudioPlayCallback = std::function<void(const AudioDataPtr&)>;

class AudioChannel : public std::enable_shared_from_this<AudioChannel> {
 public:
  AudioChannel(std::string id, std::shared_ptr<IAudioLoader> audLoader, SceneObjectPool* pool);
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  const std::string& ID() const { return _id; }
  const std::shared_ptr<IAudioLoader>& AudioLoader() const { return _audLoader; }
  /// The last sound started in a non-multiple mode; null when none.
  const AudioDataPtr& CurrentAudio() const { return _currentAudio; }
  bool IsPaused() const { return _isPaused; }
  AudioPlayMode DefaultPlayMode() const { return _defaultPlayMode; }
  void SetDefaultPlayMode(AudioPlayMode mode) { _defaultPlayMode = mode; }
  /// The live handle list, oldest first.
  const std::vector<AudioDataPtr>& AudioDataList() const { return _auds; }

  float Volume() const { return _volume; }
  /// Clamped to 0..1; a change is written to every handle.
  void SetVolume(float volume);
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  /// The oldest handle with that key, or null.
  AudioDataPtr GetAudio(const std::string& key) const;

  // Plays that give a handle; AudioData::Empty() whenever the sound does not start, never null.
  AudioDataPtr Play(const std::string& key, bool loop = false);
  AudioDataPtr Play(const std::string& key, AudioPlayMode mode, bool loop = false);
  AudioDataPtr Play(const std::string& key, int32_t priority, bool loop = false);
  AudioDataPtr Play(const AudioPlayOptions& options);
  AudioDataPtr Play(const AudioPreWarmDataPtr& preWarmData, bool loop = false);
  AudioDataPtr Play(const AudioPreWarmDataPtr& preWarmData, AudioPlayMode mode, bool loop = false);
  AudioDataPtr Play(const AudioPreWarmDataPtr& preWarmData, int32_t priority, bool loop = false);
  AudioDataPtr Play(const AudioPreWarmDataPtr& preWarmData, const AudioPlayOptions& options);
  /// Starts on a clip directly; the handle's key is the clip's name, whatever `options.Key` was.
  AudioDataPtr Play(const AudioClipPtr& clip, AudioPlayOptions options);

  // Plays that hand their handle to `onComplete` (Empty when refused or not found). Named apart from the
  // plays above so that a lambda never reads as the loop flag.
  void PlayWithCallback(const std::string& key, AudioPlayCallback onComplete, bool loop = false);
  void PlayWithCallback(const std::string& key, AudioPlayMode mode, AudioPlayCallback onComplete,
                        bool loop = false);
  void PlayWithCallback(const AudioPlayOptions& options, AudioPlayCallback onComplete);

  /// One after the other, each without loop; the sequence disposes itself after its last item.
  AudioSequence* PlaySequence(const std::vector<std::string>& keys);
  AudioSequence* PlaySequence(const std::vector<AudioPlayOptions>& optionsList);
  /// Plays the key (in the default mode, no loop) and reports its beats or bars to `onTempo`.
  AudioTempo* PlayWithTempo(const std::string& key, float bpm, std::function<void(int)> onTempo,
                            int meterType, AudioTempoTriggerMode triggerMode);
  AudioTempo* PlayWithTempo(const AudioPlayOptions& options, float bpm, std::function<void(int)> onTempo,
                            int meterType, AudioTempoTriggerMode triggerMode);
  /// Looping tracks in step, one audible at a time.
  MultiTrackAudio* StartMultiTrack(const std::vector<std::string>& keys,
                                   std::shared_ptr<MultiTrackAudioOptions> options);
  MultiTrackAudio* StartMultiTrack(const std::vector<AudioPlayOptions>& optionsList,
                                   std::shared_ptr<MultiTrackAudioOptions> options);

  /// Releases the handle: it leaves the list, its sound stops and its object goes, Complete stays silent.
  void DisposeAudio(const AudioDataPtr& data);
  void Pause(bool immediate);
  void UnPause();
  /// Stops every handle; their monitors release them.
  void StopAll(bool force, bool callComplete);
  /// Releases every handle, last to first.
  void Purge();

  void UnloadResources(const std::string& name);
  void UnloadResources(const std::vector<std::string>& names);
  void UnloadAllResources();

 private:
  bool IsAbleToPlay(const AudioPlayOptions& options);
  bool IsCurrentValid() const;
  /// Starts `clip` under `options`, on `given`'s handle when there is one.
  AudioDataPtr PlayClip(const AudioClipPtr& clip, const AudioPlayOptions& options, AudioDataPtr given);
  AudioDataPtr PlayPreWarm(const AudioPreWarmDataPtr& data, const AudioPlayOptions& options);

  std::vector<AudioDataPtr> _auds;
  std::shared_ptr<IAudioLoader> _audLoader;
  SceneObjectPool* _pool;
  float _volume = 1;
  bool _mute = false;
  std::string _id;
  AudioDataPtr _currentAudio;
  bool _isPaused = false;
  AudioPlayMode _defaultPlayMode = AudioPlayMode::IgnoreFromAny;
};

}  // namespace Tovaro::Orn
