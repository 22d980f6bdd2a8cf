/*
 * Drives one audio source through a small fade state that is advanced by the per-frame step. A
 * soft pause or stop only sets up a fade-out with a callback; the source is paused or stopped when
 * that fade ends, or at once when no fade-out time is set. The step also watches for the end of
 * the sound, so completion is raised from there and not by Stop. Awake must have found the source
 * first, because the controls do nothing without it.
 */
#include "framework/audio/audio_monitor.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_channel.h"

namespace Tovaro::Orn {

void AudioMonitor::Awake() { _aud = GetObject().GetComponent<clay::AudioSource>(); }

AudioMonitor& AudioMonitor::Play(float delay) {
  auto* src = Source();
  if (!src) return *this;
  // A new play of the handle may complete again, and with its completion.
  _completeRaised = false;
  _dontCallComplete = false;
  _volumeBeforePause = -1;
  if (delay > 0)
    src->PlayDelayed(delay);
  else
    src->Play();
  StartFadeIn(nullptr);
  return *this;
}

AudioMonitor& AudioMonitor::ReStart(float delay) {
  auto* src = Source();
  if (!src) return *this;
  src->SetTime(0);
  return Play(delay);
}

AudioMonitor& AudioMonitor::Pause(bool immediate) {
  auto* src = Source();
  if (!src) return *this;
  // The game pauses by stopping time, and a fade in scaled time would then never end: pause at once.
  if (immediate || clay::Clock::TimeScale() == 0) {
    src->Pause();
    return *this;
  }
  // Only the first soft pause records the volume. A second one at 0.3, during a fade from 0.8,
  // would otherwise make the resume come back at 0.3.
  if (_volumeBeforePause < 0) _volumeBeforePause = src->Volume();
  StartFadeOut([this] {
    if (auto* s = Source()) s->Pause();
  });
  return *this;
}

AudioMonitor& AudioMonitor::UnPause() {
  auto* src = Source();
  if (!src) return *this;
  if (_volumeBeforePause >= 0) {
    // A pause fade that has not ended is called off; either way the sound comes back at its volume.
    if (_fadeData.currentMode == FadeMode::FadeOut) {
      _fadeData.currentMode = FadeMode::None;
      // Without this the dropped fade would keep a callback whose job is to pause the source.
      _fadeData.onComplete = nullptr;
    }
    src->SetVolume(_volumeBeforePause);
    _volumeBeforePause = -1;
  }
  src->UnPause();
  StartFadeIn(nullptr);
  return *this;
}

AudioMonitor& AudioMonitor::Stop(bool force, bool callComplete) {
  auto* src = Source();
  if (!src) return *this;
  // This silences the event only: CompleteSound still releases an auto-disposed handle. The flag
  // holds until the next Play or Stop.
  _dontCallComplete = !callComplete;
  _volumeBeforePause = -1;
  if (force) {
    src->Stop();
  } else {
    StartFadeOut([this] {
      if (auto* s = Source()) s->Stop();
    });
  }
  return *this;
}

float AudioMonitor::Volume() const {
  auto* src = Source();
  return src ? src->Volume() : -1.f;
}

void AudioMonitor::SetVolume(float volume) {
  if (auto* src = Source()) src->SetVolume(std::clamp(volume, 0.f, 1.f));
}

bool AudioMonitor::Mute() const {
  auto* src = Source();
  return src && src->Mute();
}

void AudioMonitor::SetMute(bool mute) {
  if (auto* src = Source()) src->SetMute(mute);
}

void AudioMonitor::MarkAsCrossSceneAudio() { clay::Object::DontDestroyOnLoad(&GetObject()); }

void AudioMonitor::StartFadeIn(std::function<void()> onComplete) {
  if (!_fadeOptions || _fadeOptions->FadeInTime() <= 0) {
    if (onComplete) onComplete();
    return;
  }
  _fadeData.currentMode = FadeMode::FadeIn;
  _fadeData.fadeTime = _fadeOptions->FadeInTime();
  _fadeData.currentFadeTime = 0;
  _fadeData.currentFadeOption = _fadeOptions->FadeInOption();
  _fadeData.targetVolume = _fadeOptions->FadeInVolume();
  _fadeData.onComplete = std::move(onComplete);
}

void AudioMonitor::StartFadeOut(std::function<void()> onComplete) {
  if (!_fadeOptions || _fadeOptions->FadeOutTime() <= 0) {
    if (onComplete) onComplete();
    return;
  }
  _fadeData.currentMode = FadeMode::FadeOut;
  _fadeData.fadeTime = _fadeOptions->FadeOutTime();
  _fadeData.currentFadeTime = 0;
  _fadeData.currentFadeOption = _fadeOptions->FadeOutOption();
  // For a fade-out, targetVolume is the starting level, not the end. Taking the present volume
  // lets a fade-out cut into a fade-in at 0.4 without a jump.
  _fadeData.targetVolume = Volume();
  _fadeData.onComplete = std::move(onComplete);
}

void AudioMonitor::StepFade() {
  auto& f = _fadeData;
  if (f.currentMode == FadeMode::None) return;
  f.currentFadeTime += clay::Clock::DeltaTime();
  // Example: a linear fade-out from 0.8 over 2 s has p = 0.25 after 0.5 s, which gives volume 0.6.
  float p = f.fadeTime > 0 ? std::clamp(f.currentFadeTime / f.fadeTime, 0.f, 1.f) : 1.f;
  bool in = f.currentMode == FadeMode::FadeIn;
  float from = in ? 0.f : f.targetVolume;
  float to = in ? f.targetVolume : 0.f;
  if (auto* src = Source()) src->SetVolume(f.currentFadeOption.Interpolate(from, to, p));
  if (p >= 1) {
    // The mode is reset and the callback moved out before it runs, so a fade started inside the
    // callback is not overwritten afterwards.
    f.currentMode = FadeMode::None;
    if (auto done = std::move(f.onComplete)) {
      f.onComplete = nullptr;
      done();
    }
  }
}

void AudioMonitor::Step() {
  if (!_data) return;
  auto* src = Source();
  if (!src) return;
  const auto& clip = src->Clip();
  float length = clip ? clip->Length() : 0.f;
  // Starts the closing fade early enough to end with the clip: 10 s long with a 2 s fade-out, it
  // begins at 8 s. A fade-out already running is left alone, so a pending pause or stop keeps its
  // callback.
  if (clip && !src->Loop() && _fadeOptions && _fadeOptions->FadeOutTime() > 0 &&
      _fadeData.currentMode != FadeMode::FadeOut && _fadeOptions->FadeOutTime() >= length - src->Time())
    StartFadeOut(nullptr);
  StepFade();
  // The fade's callback may just have run, so the source and the handle are checked again.
  src = Source();
  if (!src || !_data) return;
  bool nearEnd = !src->Loop() && src->IsPlaying() && length - src->Time() < kEndTolerance;
  // A paused source is not finished, even when it was paused before it moved from the start.
  bool stopped = !src->IsPlaying() && !src->IsPaused() && src->Time() == 0;
  if (nearEnd || stopped) CompleteSound();
}

void AudioMonitor::CompleteSound() {
  if (!_data || _data->Disposed()) return;
  // The local copy keeps the handle alive while listeners run, as they may replace _data.
  AudioDataPtr data = _data;
  if (!_dontCallComplete && !_completeRaised) {
    // Set before the listeners run: a listener that calls Play clears the flag again, and setting
    // it afterwards would undo that.
    _completeRaised = true;
    data->Complete().Emit();
  }
  if (_data == data && data->AutoDispose()) {
    // Cleared before the channel disposes the handle, so OnDestroy finds nothing to release a
    // second time.
    _data = nullptr;
    if (auto ch = data->Channel()) ch->DisposeAudio(data);
  }
}

void AudioMonitor::OnDestroy() {
  if (!_data) return;
  AudioDataPtr data = std::move(_data);
  if (auto ch = data->Channel()) ch->DisposeAudio(data);
}

}  // namespace Tovaro::Orn
