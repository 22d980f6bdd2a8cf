/*
 * Carries a sound handle from binding to release. Load ties it to an engine source and to the
 * monitor on that source's object; volume, mute and transport calls then go through the monitor,
 * while loop and playing state come straight from the source. IsLoaded guards these calls, so a
 * released handle ignores them. Release is asked of the channel, and DisposeData clears the key,
 * which also ends a pending completion wait.
 */
#include "framework/audio/audio_data.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_channel.h"
#include "framework/audio/audio_monitor.h"

namespace Tovaro::Orn {

AudioData::AudioData(std::string key, const AudioChannelPtr& chn, clay::AudioSource* src, int32_t priority)
    : _key(std::move(key)) {
  // Relies on _key being set by the initializer, since Load names the clip after it. Without a
  // source the length stays 0.
  if (src) Load(src);
  _channel = chn;
  _priority = priority;
}

const AudioDataPtr& AudioData::Empty() {
  // The default constructor is private, so std::make_shared could not reach it.
  static const AudioDataPtr empty(new AudioData());
  return empty;
}

clay::AudioSource* AudioData::Source() const { return _source.Get(); }
AudioMonitor* AudioData::Monitor() const { return _monitor.Get(); }

void AudioData::Load(clay::AudioSource* src) {
  _source = src;
  if (src && src->Clip()) {
    src->Clip()->SetName(_key);
    _length = src->Clip()->Length();
  }
  // The monitor must already be on the source's object here; if none is found, volume, pause, play
  // and stop calls do nothing.
  _monitor = src ? src->GetObject().GetComponent<AudioMonitor>() : nullptr;
}

bool AudioData::IsLoaded() const {
  auto* src = Source();
  return !_disposed && !_key.empty() && src && src->Clip();
}

bool AudioData::IsPlaying() const { return IsLoaded() && Source()->IsPlaying(); }

bool AudioData::IsLoop() const { return IsLoaded() && Source()->Loop(); }

void AudioData::SetLoop(bool loop) {
  if (IsLoaded()) Source()->SetLoop(loop);
}

// An unloaded handle gives -1, which a caller can tell apart from a silent sound's 0.
float AudioData::Volume() const {
  auto* m = Monitor();
  return IsLoaded() && m ? m->Volume() : -1.f;
}

void AudioData::SetVolume(float volume) {
  if (auto* m = Monitor(); m && IsLoaded()) m->SetVolume(volume);
}

bool AudioData::Mute() const {
  auto* m = Monitor();
  return IsLoaded() && m && m->Mute();
}

void AudioData::SetMute(bool mute) {
  if (auto* m = Monitor(); m && IsLoaded()) m->SetMute(mute);
}

AudioData& AudioData::Pause(bool immediate) {
  if (auto* m = Monitor(); m && IsLoaded()) m->Pause(immediate);
  return *this;
}

AudioData& AudioData::UnPause() {
  if (auto* m = Monitor(); m && IsLoaded()) m->UnPause();
  return *this;
}

AudioData& AudioData::Play(float delay) {
  if (auto* m = Monitor(); m && IsLoaded()) m->Play(delay);
  return *this;
}

AudioData& AudioData::ReStart(float delay) {
  if (auto* m = Monitor(); m && IsLoaded()) m->ReStart(delay);
  return *this;
}

AudioData& AudioData::Stop(bool force, bool callComplete) {
  if (auto* m = Monitor(); m && IsLoaded()) m->Stop(force, callComplete);
  return *this;
}

AudioData& AudioData::MarkAsCrossSceneAudio() {
  if (!IsLoaded()) return *this;
  if (auto* m = Monitor()) m->MarkAsCrossSceneAudio();
  _isQualifiedForPooling = false;
  return *this;
}

WaitForAudioLoaded AudioData::WaitUntilLoad() { return WaitForAudioLoaded(shared_from_this()); }

WaitForAudioComplete AudioData::WaitForComplete() { return WaitForAudioComplete(shared_from_this()); }

void AudioData::DisposeAudio() {
  // The handle holds its channel weakly; Channel() locks it for the length of this call. After
  // release the pointer is reset, so a second call does nothing.
  if (auto ch = Channel()) ch->DisposeAudio(shared_from_this());
}

void AudioData::DisposeData() {
  _source = nullptr;
  _length = 0;
  _key.clear();
  _channel.reset();
  // Drops the listeners without raising them.
  _complete.Clear();
  _disposed = true;
}

clay::AudioSource* AudioPreWarmData::Source() const { return _source.Get(); }

void AudioPreWarmData::SetData(clay::AudioSource* source, AudioClipPtr clip) {
  _source = source;
  _clip = std::move(clip);
  // Cleared even when the clip is null, so a load wait ends on failure too; IsEmpty then tells the
  // two outcomes apart.
  _isLoading = false;
}

AudioDataPtr AudioPreWarmData::CreateAudioData(const AudioChannelPtr& ch, int32_t priority) const {
  return std::make_shared<AudioData>(_key, ch, Source(), priority);
}

void AudioPreWarmData::Unload() {
  if (auto* src = Source()) clay::Object::Destroy(&src->GetObject());
}

WaitForAudioComplete::WaitForAudioComplete(AudioDataPtr data) : clay::While(nullptr) {
  // Shared by the listener and the condition, because either may outlive this constructor. A sound
  // that completes sets it to false; one released early leaves it true, and the emptied key ends
  // the wait instead.
  auto waiting = std::make_shared<bool>(true);
  if (data) data->Complete().Add([waiting] { *waiting = false; });
  condition = [waiting, data] { return *waiting && data && !data->IsEmpty(); };
}

WaitForAudioLoaded::WaitForAudioLoaded(AudioDataPtr data)
    : clay::While([data] { return data && !data->IsLoaded(); }) {}

WaitForAudioPreWarmDataLoaded::WaitForAudioPreWarmDataLoaded(std::shared_ptr<AudioPreWarmData> data)
    : clay::While([data] { return data && data->IsLoading(); }) {}

}  // namespace Tovaro::Orn
