/*
 * Plays a list of sounds in order, driven by completion events. Start runs a routine that loads
 * the items and waits until none is loading; PlayNext then starts one item and subscribes itself
 * to that item's completion. Stopping the current item therefore moves the sequence on, and
 * StopSequence works by moving the next index before it stops the sound. SetData must come before
 * Start, since the routine reads the channel and the options.
 */
#include "framework/audio/audio_sequence.h"

#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_master.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {

void AudioSequence::SetData(AudioChannelPtr channel, std::vector<AudioPlayOptions> playOptions) {
  if (_disposed) return;
  _channel = std::move(channel);
  _playOptions = std::move(playOptions);
}

void AudioSequence::Start() { StartCoroutine(Run()); }

clay::Routine AudioSequence::Run() {
  // One entry is added per option, in the same order, so PlayNext can use one index for both
  // lists.
  for (auto& o : _playOptions)
    _preWarmDataList.push_back(AudioMaster::LoadAudio(o.Key, _channel ? _channel->AudioLoader() : nullptr));
  while (AnyLoading()) co_await clay::NextFrame{};
  PlayNext();
}

bool AudioSequence::AnyLoading() const {
  for (auto& d : _preWarmDataList)
    if (d->IsLoading()) return true;
  return false;
}

void AudioSequence::PlayNext() {
  if (_disposed || !_channel) return;
  while (_nextIndex < int(_playOptions.size())) {
    // A copy, because the play mode is changed below and the stored options must stay as given for
    // a restart.
    AudioPlayOptions options = _playOptions.at(size_t(_nextIndex));
    AudioPreWarmDataPtr data =
        size_t(_nextIndex) < _preWarmDataList.size() ? _preWarmDataList[size_t(_nextIndex)] : nullptr;
    // Advanced before any skip or play, so a skipped item cannot be tried again and a completion
    // finds the next index ready.
    ++_nextIndex;
    if (!data || data->IsEmpty()) {
      ULog::Error("无法加载及播放:", options.Key);
      continue;
    }
    // The item's own mode is overridden, so other sounds on the channel are not cut by the
    // sequence.
    options.PlayMode = AudioPlayMode::Multiple;
    _currentAudio = _channel->Play(data, options);
    // A refused item (a per-key cap) would never complete and hold the sequence: go on with the next.
    if (_currentAudio == AudioData::Empty() || _currentAudio->Disposed()) continue;
    _currentAudio->Complete().Add(clay::Owned(this, [this] { PlayNext(); }));
    return;
  }
  if (_autoDispose) Dispose();
}

AudioSequence& AudioSequence::PauseCurrent(bool immediate) {
  if (!_disposed && CurrentLive()) _currentAudio->Pause(immediate);
  return *this;
}

AudioSequence& AudioSequence::UnPauseCurrent() {
  if (!_disposed && CurrentLive()) _currentAudio->UnPause();
  return *this;
}

AudioSequence& AudioSequence::RestartCurrent(float delay) {
  if (!_disposed && CurrentLive()) _currentAudio->ReStart(delay);
  return *this;
}

AudioSequence& AudioSequence::PlayCurrent(float delay) {
  if (!_disposed && CurrentLive()) _currentAudio->Play(delay);
  return *this;
}

AudioSequence& AudioSequence::StopCurrent(bool force) {
  if (!_disposed && CurrentLive()) _currentAudio->Stop(force, true);
  return *this;
}

AudioSequence& AudioSequence::StopSequence(StopStrategy strategy) {
  if (_disposed) return *this;
  int count = int(_playOptions.size());
  bool keepLast = strategy == StopStrategy::PlayLastSound && _nextIndex < count;
  // Example: with 5 items and next index 2, PlayLastSound sets 4 and the other strategies set 5,
  // which leaves PlayNext nothing to start.
  _nextIndex = keepLast ? count - 1 : count;
  if (CurrentLive()) _currentAudio->Stop(keepLast || strategy == StopStrategy::StopImmeditate, true);
  return *this;
}

AudioSequence& AudioSequence::RestartSequence() {
  // While items load, the routine has yet to make its own first PlayNext call; restarting now
  // would start the list twice.
  if (_disposed || AnyLoading()) return *this;
  if (CurrentLive()) {
    AudioDataPtr cut = _currentAudio;
    cut->DisposeAudio();
  }
  _nextIndex = 0;
  PlayNext();
  return *this;
}

void AudioSequence::Dispose() {
  if (_disposed) return;
  // Set before the sound is cut, so a PlayNext call arriving during disposal returns at once and
  // OnDestroy does not unload again.
  _disposed = true;
  if (CurrentLive()) {
    AudioDataPtr cut = _currentAudio;
    cut->DisposeAudio();
  }
  for (auto& d : _preWarmDataList) d->Unload();
  clay::Object::Destroy(&GetObject());
}

void AudioSequence::OnDestroy() {
  // A sequence whose object goes with its scene leaves no loaded sources behind.
  if (!_disposed) {
    _disposed = true;
    for (auto& d : _preWarmDataList) d->Unload();
  }
}

}  // namespace Tovaro::Orn
