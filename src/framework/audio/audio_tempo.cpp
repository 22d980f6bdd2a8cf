/*
 * Turns a sound's playback position into numbered tempo events. SetData derives the trigger
 * interval, and Step, run from Start and Update, compares the position with _lastTime and emits
 * when a full interval has gone by. Calls that resume or move the sound reset _lastTime through
 * LastBefore, so counting follows the new position.
 */
#include "framework/audio/audio_tempo.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_channel.h"

namespace Tovaro::Orn {

// Goes one interval back from the one under way, so that one is still to be reported. With 0.5 s
// intervals, 1.2 s gives 0.5 * (2 - 1) = 0.5, and the next Step reports 2.
float AudioTempo::LastBefore(float time) const {
  return _triggerTime * float(int32_t(time / _triggerTime) - 1);
}

void AudioTempo::SetData(AudioDataPtr ad, float bpm, int meterType, TriggerMode triggerMode) {
  if (_disposed) return;
  _audioData = std::move(ad);
  _meterType = meterType;
  _triggerMode = triggerMode;
  // At 120 bpm a beat is 60 / 120 = 0.5 s, and a bar of 4 is 2 s. The division needs bpm above 0.
  _triggerTime = (triggerMode == TriggerMode::EveryBar ? float(meterType) * 60.f : 60.f) / bpm;
  if (_audioData && _audioData->IsLoaded()) _lastTime = LastBefore(_audioData->Source()->Time());
}

void AudioTempo::SyncTempo(float time) {
  if (!Loaded()) return;
  if (time == -1) time = _audioData->Source()->Time();
  _lastTime = LastBefore(time);
}

void AudioTempo::GoTo(int num, TriggerMode mode) {
  if (!Loaded()) return;
  float target = _triggerTime * float(num) * (mode == TriggerMode::EveryBar ? float(_meterType) : 1.f);
  _audioData->Source()->SetTime(target - kGoToLead);
  _lastTime = LastBefore(target);
}

AudioTempo& AudioTempo::Pause(bool immediate) {
  if (Loaded()) _audioData->Pause(immediate);
  return *this;
}

AudioTempo& AudioTempo::UnPause() {
  if (Loaded()) {
    _audioData->UnPause();
    SyncTempo();
  }
  return *this;
}

AudioTempo& AudioTempo::Restart(float delay) {
  if (Loaded()) {
    _audioData->ReStart(delay);
    SyncTempo();
  }
  return *this;
}

AudioTempo& AudioTempo::Play(float delay) {
  if (Loaded()) {
    _audioData->Play(delay);
    SyncTempo();
  }
  return *this;
}

AudioTempo& AudioTempo::Stop(bool force) {
  if (Loaded()) _audioData->Stop(force, true);
  return *this;
}

void AudioTempo::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_audioData) {
    // The local copy keeps the data alive until DisposeAudio returns, even if the member is
    // cleared meanwhile.
    AudioDataPtr data = _audioData;
    data->DisposeAudio();
  }
  clay::Object::Destroy(&GetObject());
}

void AudioTempo::Step() {
  if (_disposed) return;
  if (!_audioData || _audioData->Disposed()) {
    Dispose();
    return;
  }
  if (!_audioData->IsLoaded() || !_audioData->IsPlaying()) return;
  float t = _audioData->Source()->Time() - kReportLag;
  if (t - _lastTime >= _triggerTime) {
    // The number comes from the position, not a counter, so a long frame that skips beats gives
    // one report, for the latest.
    int beat = int32_t(t / _triggerTime);
    _onTempo.Emit(beat);
    _lastTime = _triggerTime * float(beat);
  }
}

}  // namespace Tovaro::Orn
