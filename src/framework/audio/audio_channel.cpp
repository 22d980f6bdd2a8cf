/*
 * Plays sounds on one channel and keeps their shared volume, mute and pause state. The ways to
 * play a key check IsAbleToPlay, get a clip from the loader, at once or in a callback, and meet in
 * PlayClip, which sets up a source, starts its monitor and lists the handle. DisposeAudio is the
 * way back: it unlists the handle and gives up the source's object. _auds holds the started sounds
 * in order, _currentAudio the latest one of a mode that allows a single sound. The channel must be
 * owned by a shared_ptr, as handles are made with shared_from_this.
 */
#include "framework/audio/audio_channel.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_environment.h"
#include "framework/audio/audio_master.h"
#include "framework/audio/audio_monitor.h"
#include "framework/audio/audio_sequence.h"
#include "framework/audio/audio_tempo.h"
#include "framework/audio/multi_track_audio.h"
#include "framework/audio/subtitles.h"
#include "framework/core/pool/scene_object_pool.h"

namespace Tovaro::Orn {
namespace {

// Sounds of these modes overlap: they neither cut the current sound nor become it.
bool IsMultiple(AudioPlayMode mode) {
  return mode == AudioPlayMode::Multiple || mode == AudioPlayMode::MultipleIgnoreSameKey;
}

AudioPlayOptions KeyOptions(const std::string& key, bool loop, AudioPlayMode mode) {
  AudioPlayOptions o;
  o.Key = key;
  o.Loop = loop;
  o.PlayMode = mode;
  return o;
}

void LogMissingClip(const std::string& key) { clay::LogError("无法无法从路径:{}加载音频", key); }

/// The subtitle switch, read as every sound starts. A switch that is not a boolean is reported once and
/// then counts as off, so a slip in the configuration never silences the game.
bool SubtitlesOn() {
  // Static, so the report comes once for all channels together.
  static bool reported = false;
  try {
    return OrnCfgAudioMasterExt::DisplayAudioSubtitles();
  } catch (const std::invalid_argument& e) {
    if (!reported) clay::LogError("Audio subtitles stay off: {}", e.what());
    reported = true;
    return false;
  }
}

}  // namespace

AudioChannel::AudioChannel(std::string id, std::shared_ptr<IAudioLoader> audLoader, SceneObjectPool* pool)
    : _audLoader(std::move(audLoader)), _pool(pool), _id(std::move(id)) {}

void AudioChannel::SetVolume(float volume) {
  // Clamped before the comparison, so asking for 1.5 on a channel at 1 changes nothing.
  float v = std::clamp(volume, 0.f, 1.f);
  if (v == _volume) return;
  _volume = v;
  // Walks a copy of the list, so a change to _auds during the loop cannot invalidate it; the other
  // loops over handles do the same.
  for (auto& a : std::vector(_auds)) a->SetVolume(v);
}

void AudioChannel::SetMute(bool mute) {
  if (mute == _mute) return;
  _mute = mute;
  for (auto& a : std::vector(_auds)) a->SetMute(mute);
}

// Several sounds may share a key; the first match is the one started earliest.
AudioDataPtr AudioChannel::GetAudio(const std::string& key) const {
  for (auto& a : _auds)
    if (a->Key() == key) return a;
  return nullptr;
}

bool AudioChannel::IsCurrentValid() const {
  // A current handle without a key or source counts as none, so it does not block new sounds.
  return _currentAudio && !_currentAudio->Key().empty() && _currentAudio->Source();
}

// Not a pure test: under Multiple it may dispose a playing sound to make room. It runs before
// loading and again in PlayClip. With a limit of 2 and two playing, the first run removes the
// oldest, and the second counts one and lets the sound through.
bool AudioChannel::IsAbleToPlay(const AudioPlayOptions& options) {
  bool valid = IsCurrentValid();
  switch (options.PlayMode) {
    case AudioPlayMode::IgnoreFromAny:
      return !valid;
    case AudioPlayMode::IgnoreFromSameKey:
      return !valid || _currentAudio->Key() != options.Key;
    case AudioPlayMode::Priority:
      // The lower number wins and a tie is refused: over a sound of priority 5, 4 plays but 5 does
      // not.
      return !valid || options.Priority < _currentAudio->Priority();
    case AudioPlayMode::Interrupt:
      return true;
    case AudioPlayMode::Multiple: {
      // A limit below 1 means no limit.
      if (options.MaxNumAllowed < 1) return true;
      int count = 0;
      AudioDataPtr oldest;
      for (auto& a : _auds)
        if (a->Key() == options.Key) {
          // New handles are appended, so the first match is the oldest.
          if (!oldest) oldest = a;
          ++count;
        }
      if (count < options.MaxNumAllowed) return true;
      if (options.MaxNumPlayStrategy == AudioMaxNumPlayStrategy::PreventNewest) return false;
      if (auto ch = oldest->Channel()) ch->DisposeAudio(oldest);
      return true;
    }
    case AudioPlayMode::MultipleIgnoreSameKey:
      return !GetAudio(options.Key);
  }
  return false;
}

AudioDataPtr AudioChannel::Play(const std::string& key, bool loop) {
  return Play(KeyOptions(key, loop, _defaultPlayMode));
}

AudioDataPtr AudioChannel::Play(const std::string& key, AudioPlayMode mode, bool loop) {
  return Play(KeyOptions(key, loop, mode));
}

AudioDataPtr AudioChannel::Play(const std::string& key, int32_t priority, bool loop) {
  auto o = KeyOptions(key, loop, AudioPlayMode::Priority);
  o.Priority = priority;
  return Play(o);
}

AudioDataPtr AudioChannel::Play(const AudioPlayOptions& options) {
  if (!IsAbleToPlay(options)) return AudioData::Empty();
  if (!_audLoader) {
    clay::LogError("Channel '{}' has no audio loader, so '{}' cannot play; install a default loader first",
                   _id, options.Key);
    return AudioData::Empty();
  }
  if (_audLoader->IsAsyncLoader()) {
    // The caller gets this handle before it has a source; PlayClip attaches one when the clip
    // arrives. Until then it is not in _auds, so GetAudio does not find it.
    auto handle = std::make_shared<AudioData>(options.Key, shared_from_this(), nullptr, options.Priority);
    std::weak_ptr<AudioChannel> self = weak_from_this();
    _audLoader->Load(options.Key, [self, handle, options](AudioClipPtr clip) {
      // The channel may be gone by the time the clip arrives; the result is then dropped.
      auto ch = self.lock();
      if (!ch) return;
      if (!clip) {
        LogMissingClip(options.Key);
        ch->DisposeAudio(handle);
        return;
      }
      ch->PlayClip(clip, options, handle);
    });
    return handle;
  }
  auto clip = _audLoader->Load(options.Key);
  if (!clip) {
    LogMissingClip(options.Key);
    return AudioData::Empty();
  }
  return PlayClip(clip, options, nullptr);
}

void AudioChannel::PlayWithCallback(const std::string& key, AudioPlayCallback onComplete, bool loop) {
  PlayWithCallback(KeyOptions(key, loop, _defaultPlayMode), std::move(onComplete));
}

void AudioChannel::PlayWithCallback(const std::string& key, AudioPlayMode mode, AudioPlayCallback onComplete,
                                    bool loop) {
  PlayWithCallback(KeyOptions(key, loop, mode), std::move(onComplete));
}

// The callback reports the outcome of starting the sound, not its end. It receives the new handle,
// or AudioData::Empty() when the sound is refused or a synchronous load finds no clip.
void AudioChannel::PlayWithCallback(const AudioPlayOptions& options, AudioPlayCallback onComplete) {
  // Holds onComplete by reference, so it serves only within this call; the asynchronous callback
  // below takes its own copy.
  auto done = [&onComplete](const AudioDataPtr& d) {
    if (onComplete) onComplete(d);
  };
  if (!IsAbleToPlay(options) || !_audLoader) {
    if (!_audLoader)
      clay::LogError("Channel '{}' has no audio loader, so '{}' cannot play; install a default loader first",
                     _id, options.Key);
    done(AudioData::Empty());
    return;
  }
  if (_audLoader->IsAsyncLoader()) {
    auto handle = std::make_shared<AudioData>(options.Key, shared_from_this(), nullptr, options.Priority);
    std::weak_ptr<AudioChannel> self = weak_from_this();
    _audLoader->Load(options.Key, [self, handle, options, onComplete](AudioClipPtr clip) {
      if (auto ch = self.lock()) {
        if (clip) {
          ch->PlayClip(clip, options, handle);
        } else {
          LogMissingClip(options.Key);
          ch->DisposeAudio(handle);
        }
      }
      // Runs in every case, even when the clip is missing or the channel is gone, so the handle
      // passed here may have no sound.
      if (onComplete) onComplete(handle);
    });
    return;
  }
  auto clip = _audLoader->Load(options.Key);
  if (!clip) {
    LogMissingClip(options.Key);
    done(AudioData::Empty());
    return;
  }
  done(PlayClip(clip, options, nullptr));
}

AudioDataPtr AudioChannel::Play(const AudioPreWarmDataPtr& preWarmData, bool loop) {
  // Null data gets an empty key here and is turned away by PlayPreWarm.
  return PlayPreWarm(preWarmData, KeyOptions(preWarmData ? preWarmData->Key() : "", loop, _defaultPlayMode));
}

AudioDataPtr AudioChannel::Play(const AudioPreWarmDataPtr& preWarmData, AudioPlayMode mode, bool loop) {
  return PlayPreWarm(preWarmData, KeyOptions(preWarmData ? preWarmData->Key() : "", loop, mode));
}

AudioDataPtr AudioChannel::Play(const AudioPreWarmDataPtr& preWarmData, int32_t priority, bool loop) {
  auto o = KeyOptions(preWarmData ? preWarmData->Key() : "", loop, AudioPlayMode::Priority);
  o.Priority = priority;
  return PlayPreWarm(preWarmData, o);
}

AudioDataPtr AudioChannel::Play(const AudioPreWarmDataPtr& preWarmData, const AudioPlayOptions& options) {
  return PlayPreWarm(preWarmData, options);
}

AudioDataPtr AudioChannel::PlayPreWarm(const AudioPreWarmDataPtr& data, const AudioPlayOptions& options) {
  if (!data || data->IsEmpty()) return AudioData::Empty();
  // The prepared handle goes in as the given one, so PlayClip uses its source if it has one.
  return PlayClip(data->Clip(), options, data->CreateAudioData(shared_from_this(), options.Priority));
}

AudioDataPtr AudioChannel::Play(const AudioClipPtr& clip, AudioPlayOptions options) {
  if (!clip) return AudioData::Empty();
  // The clip's name replaces whatever key the caller set; options is a copy, so the caller's own
  // stays unchanged.
  options.Key = clip->Name();
  return PlayClip(clip, options, nullptr);
}

AudioDataPtr AudioChannel::PlayClip(const AudioClipPtr& clip, const AudioPlayOptions& options,
                                    AudioDataPtr given) {
  bool multiple = IsMultiple(options.PlayMode);
  // The clip takes the key as its name, so playing the clip object directly later finds the same
  // key.
  clip->SetName(options.Key);
  // Checked again because an asynchronous load may end after another sound has taken the channel.
  // A refused handle is disposed, which also gives up a source it brought along.
  if (!IsAbleToPlay(options)) {
    if (given) DisposeAudio(given);
    return AudioData::Empty();
  }
  if (!multiple && _currentAudio && !_currentAudio->Key().empty()) {
    // DisposeAudio takes a reference and resets _currentAudio, so it is handed a separate copy.
    AudioDataPtr cut = _currentAudio;
    DisposeAudio(cut);
    _currentAudio = nullptr;
  }
  // A source that came with the handle is reused; otherwise one is fetched through the pool.
  clay::AudioSource* src = given ? given->Source() : nullptr;
  if (!src) src = AudioMaster::GetAudioSource(_pool);
  src->SetClip(clip);
  src->SetLoop(options.Loop);
  if (options.SpatialSettings.SpatialBlend > 0) options.SpatialSettings.ApplyTo(*src);
  src->SetVolume(_volume);
  src->SetMute(_mute);
  // The start below makes a paused source play, so a sound started on a paused channel is heard: callers
  // rely on a channel pause holding only the sounds that were playing.
  if (_isPaused) src->Pause();
  AudioDataPtr handle = given;
  if (handle)
    handle->Load(src);
  else
    handle = std::make_shared<AudioData>(options.Key, shared_from_this(), src, options.Priority);
  if (AudioMonitor* monitor = handle->Monitor()) {
    // The handle and fade options are set before ReStart so that they are in place when the sound
    // starts.
    monitor->SetData(handle);
    monitor->SetFadeOptions(options.FadeOptions);
    monitor->ReStart(options.Delay);
    monitor->UpdateImmediately();
  }
  // A sound too short to be heard may already have completed and been released: it is neither current
  // nor listed, so no released entry stays behind.
  if (handle->Disposed()) return handle;
  if (SubtitlesOn()) {
    std::string name = handle->Key().substr(handle->Key().find_last_of('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    Subtitles::Instance()->ShowAudioSubtitles(name);
  }
  if (!multiple) _currentAudio = handle;
  _auds.push_back(handle);
  // Comes after the handle is listed, so whatever this triggers finds the new sound on the
  // channel.
  AudioMaster::TriggerRelationships(*this, handle);
  return handle;
}

AudioSequence* AudioChannel::PlaySequence(const std::vector<std::string>& keys) {
  std::vector<AudioPlayOptions> list;
  for (auto& k : keys) {
    // These options keep their defaults apart from the key; the channel's _defaultPlayMode is not
    // applied, unlike in Play(key).
    AudioPlayOptions o;
    o.Key = k;
    list.push_back(o);
  }
  return PlaySequence(list);
}

AudioSequence* AudioChannel::PlaySequence(const std::vector<AudioPlayOptions>& optionsList) {
  auto* seq = clay::Object::Create("AudioSequence")->AddComponent<AudioSequence>();
  seq->SetData(shared_from_this(), optionsList);
  seq->SetAutoDispose(true);
  return seq;
}

AudioTempo* AudioChannel::PlayWithTempo(const std::string& key, float bpm, std::function<void(int)> onTempo,
                                        int meterType, AudioTempoTriggerMode triggerMode) {
  return PlayWithTempo(KeyOptions(key, false, _defaultPlayMode), bpm, std::move(onTempo), meterType,
                       triggerMode);
}

AudioTempo* AudioChannel::PlayWithTempo(const AudioPlayOptions& options, float bpm,
                                        std::function<void(int)> onTempo, int meterType,
                                        AudioTempoTriggerMode triggerMode) {
  // The sound may be refused; the tempo object is then still created, around the empty handle.
  auto handle = Play(options);
  auto* tempo = clay::Object::Create("AudioTempo")->AddComponent<AudioTempo>();
  tempo->SetData(handle, bpm, meterType, triggerMode);
  if (onTempo) tempo->OnTempo().Add(std::move(onTempo));
  return tempo;
}

MultiTrackAudio* AudioChannel::StartMultiTrack(const std::vector<std::string>& keys,
                                               std::shared_ptr<MultiTrackAudioOptions> options) {
  std::vector<AudioPlayOptions> list;
  for (auto& k : keys) {
    AudioPlayOptions o;
    o.Key = k;
    // Tracks given by key loop; with the options overload the caller decides that for each track.
    o.Loop = true;
    list.push_back(o);
  }
  return StartMultiTrack(list, std::move(options));
}

MultiTrackAudio* AudioChannel::StartMultiTrack(const std::vector<AudioPlayOptions>& optionsList,
                                               std::shared_ptr<MultiTrackAudioOptions> options) {
  auto* multi = clay::Object::Create("MultiTrackAudio")->AddComponent<MultiTrackAudio>();
  multi->SetData(shared_from_this(), optionsList, std::move(options));
  return multi;
}

void AudioChannel::DisposeAudio(const AudioDataPtr& data) {
  if (!data) return;
  // data may refer to an entry of _auds or to _currentAudio itself, both cleared below; this copy
  // keeps the handle alive to the end.
  AudioDataPtr keep = data;
  // A handle that never started, such as one whose load failed, is not listed, and that is fine.
  if (auto it = std::find(_auds.begin(), _auds.end(), keep); it != _auds.end()) _auds.erase(it);
  if (_currentAudio == keep) _currentAudio = nullptr;
  if (clay::AudioSource* src = keep->Source()) {
    clay::Object* obj = &src->GetObject();
    AudioMonitor* monitor = keep->Monitor();
    // The monitor lets go of the handle before its object is pooled or destroyed.
    if (monitor) monitor->SetData(nullptr);
    // A source fit for pooling is emptied and handed back for reuse; any other is stopped and
    // disposed of. Without a pool both end in Destroy.
    if (keep->IsQualifiedForPooling()) {
      // Taking the clip stops the sound now; the object itself goes at the end of the frame.
      src->SetClip(nullptr);
      if (monitor) monitor->SetFadeOptions(nullptr);
      if (_pool)
        _pool->Set(clay::Ref<clay::Object>(obj));
      else
        clay::Object::Destroy(obj);
    } else {
      src->Stop();
      if (_pool)
        _pool->DisposeObject(clay::Ref<clay::Object>(obj));
      else
        clay::Object::Destroy(obj);
    }
  }
  // Last, because the source, the monitor and the pooling test are read from the handle above. A
  // handle without a source comes straight here.
  keep->DisposeData();
}

void AudioChannel::Pause(bool immediate) {
  for (auto& a : std::vector(_auds)) a->Pause(immediate);
  _isPaused = true;
}

void AudioChannel::UnPause() {
  for (auto& a : std::vector(_auds)) a->UnPause();
  _isPaused = false;
}

void AudioChannel::StopAll(bool force, bool callComplete) {
  for (auto& a : std::vector(_auds)) a->Stop(force, callComplete);
}

void AudioChannel::Purge() {
  // The list is moved out first, so DisposeAudio finds nothing to erase from _auds while this
  // walks it, newest sound first.
  auto list = std::move(_auds);
  _auds.clear();
  for (auto it = list.rbegin(); it != list.rend(); ++it) DisposeAudio(*it);
  // Covers a current sound that was not in the list, which DisposeAudio would not have reset.
  _currentAudio = nullptr;
}

void AudioChannel::UnloadResources(const std::string& name) { UnloadResources(std::vector{name}); }

void AudioChannel::UnloadResources(const std::vector<std::string>& names) {
  // Unloading is optional for a loader: one without IAudioUnload, or no loader at all, gives a
  // null cast and nothing happens.
  if (auto* u = dynamic_cast<IAudioUnload*>(_audLoader.get())) u->Unload(names);
}

void AudioChannel::UnloadAllResources() {
  if (auto* u = dynamic_cast<IAudioUnload*>(_audLoader.get())) u->UnloadAll();
}

}  // namespace Tovaro::Orn
