#pragma once
// The handle of one started sound, the clip loaded ahead of playing, and the waits a routine can put on
// them. A handle is released once (it leaves its channel, its source object goes, its key and length are
// cleared); after that every operation on it does nothing, exactly as on the shared Empty handle.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "engine/flow/routine.h"
#include "engine/scene/ref.h"
#include "framework/audio/audio_loader.h"

namespace clay {
class AudioSource;
}

namespace Tovaro::Orn {

class AudioChannel;
class AudioMonitor;
class AudioData;
class WaitForAudioComplete;
class WaitForAudioLoaded;
using AudioDataPtr = std::shared_ptr<AudioData>;
using AudioChannelPtr = std::shared_ptr<AudioChannel>;

class AudioData : public std::enable_shared_from_this<AudioData> {
 public:
  AudioData(std::string key, const AudioChannelPtr& chn, clay::AudioSource* src, int32_t priority);
  AudioData(const AudioData&) = delete;
  AudioData& operator=(const AudioData&) = delete;

  /// The shared empty handle that refused plays return: no key, no channel, no source, priority 0.
  static const AudioDataPtr& Empty();

  const std::string& Key() const { return _key; }
  /// The owning channel; null after release.
  AudioChannelPtr Channel() const { return _channel.lock(); }
  /// Seconds; 0 until bound to a source with a clip, and after release.
  float Length() const { return _length; }
  /// The engine source playing the sound; null when gone.
  clay::AudioSource* Source() const;
  /// Raised once a play when the monitor sees the sound end (see AudioMonitor).
  clay::Signal<>& Complete() { return _complete; }
  bool Disposed() const { return _disposed; }
  int32_t Priority() const { return _priority; }
  /// False once marked cross-scene.
  bool IsQualifiedForPooling() const { return _isQualifiedForPooling; }
  /// When set, the monitor releases the handle at the end of the sound.
  bool AutoDispose() const { return _autoDispose; }
  void SetAutoDispose(bool autoDispose) { _autoDispose = autoDispose; }

  bool IsEmpty() const { return _key.empty(); }
  /// Not released, with a key, and a source that exists and has a clip.
  bool IsLoaded() const;
  bool IsPlaying() const;
  bool IsLoop() const;
  void SetLoop(bool loop);
  /// The monitor's volume when loaded, else -1.
  float Volume() const;
  void SetVolume(float volume);
  bool Mute() const;
  void SetMute(bool mute);

  // Forwarded to the monitor when loaded; otherwise nothing. Each returns the handle.
  AudioData& Pause(bool immediate);
  AudioData& UnPause();
  AudioData& Play(float delay = 0);
  AudioData& ReStart(float delay = 0);
  AudioData& Stop(bool force, bool callComplete);
  /// Keeps the sound's object across scene loads; the handle then no longer qualifies for pooling.
  AudioData& MarkAsCrossSceneAudio();

  WaitForAudioLoaded WaitUntilLoad();
  WaitForAudioComplete WaitForComplete();
  /// Released by its channel; nothing without one.
  void DisposeAudio();

  // Engine side.
  /// The reset of a release: no source, length 0, no key, no channel, listeners gone, Disposed.
  void DisposeData();
  /// Binds the handle to `src`: the clip is renamed to the key, the length taken, the monitor found.
  void Load(clay::AudioSource* src);
  AudioMonitor* Monitor() const;

 private:
  AudioData() = default;

  std::string _key;
  std::weak_ptr<AudioChannel> _channel;
  float _length = 0;
  clay::Ref<clay::AudioSource> _source;
  clay::Signal<> _complete;
  bool _disposed = false;
  int32_t _priority = 0;
  bool _isQualifiedForPooling = true;
  bool _autoDispose = true;
  clay::Ref<AudioMonitor> _monitor;
};

/// A clip loaded ahead of playing, with a source object made for it (sequences and multitrack use it).
class AudioPreWarmData {
 public:
  AudioPreWarmData(std::string key, bool isAsync) : _isLoading(isAsync), _key(std::move(key)) {}

  bool IsLoading() const { return _isLoading; }
  const std::string& Key() const { return _key; }
  const AudioClipPtr& Clip() const { return _clip; }
  clay::AudioSource* Source() const;
  bool IsEmpty() const { return !_clip; }

  void SetData(clay::AudioSource* source, AudioClipPtr clip);
  /// A handle with the data's key and source.
  AudioDataPtr CreateAudioData(const AudioChannelPtr& ch, int32_t priority) const;
  /// Gives the source object back (destroys it: the engine keeps no pool); the fields stay.
  void Unload();

 private:
  bool _isLoading;
  std::string _key;
  AudioClipPtr _clip;
  clay::Ref<clay::AudioSource> _source;
};
using AudioPreWarmDataPtr = std::shared_ptr<AudioPreWarmData>;

/// Waits until the handle's sound completes, or until the handle is released without completing (cut,
/// capped, purged) or was never a sound (the Empty handle), so a routine never hangs on it.
class WaitForAudioComplete : public clay::While {
 public:
  explicit WaitForAudioComplete(AudioDataPtr data);
};

/// Waits while the handle is not loaded.
class WaitForAudioLoaded : public clay::While {
 public:
  explicit WaitForAudioLoaded(AudioDataPtr data);
};

/// Waits while the data is loading.
class WaitForAudioPreWarmDataLoaded : public clay::While {
 public:
  explicit WaitForAudioPreWarmDataLoaded(std::shared_ptr<AudioPreWarmData> data);
};

}  // namespace Tovaro::Orn
