#include "engine/audio/audio_source_state.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_events.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice_renderer.h"

namespace clay {
namespace {

constexpr float kMaxPitch = 3.f;
// Positions and delays within this of an end count as there: a sum of frame steps rounds either way, and
// a clip of 1.5 s must end on the 90th frame of 1/60 s, not the 91st. It is far below one sample.
constexpr double kEndTolerance = 1e-6;

}  // namespace

AudioSourceState::AudioSourceState(AudioMixer& mixer) : _mixer(&mixer), _id(mixer.Join(this)) {}

AudioSourceState::~AudioSourceState() {
  if (_mixer) _mixer->Leave(this);
}

void AudioSourceState::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

void AudioSourceState::SetVolume(float volume) {
  _volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
}

void AudioSourceState::SetPitch(float pitch) {
  _pitch = std::isnan(pitch) ? 1.f : std::clamp(pitch, 0.f, kMaxPitch);
}

void AudioSourceState::SetTime(float seconds) {
  double length = _clip ? double(_clip->Length()) : 0.0;
  _position = std::isnan(seconds) ? 0.0 : std::clamp(double(seconds), 0.0, length);
  ++_epoch;
}

void AudioSourceState::Play() { PlayDelayed(0.f); }

void AudioSourceState::PlayDelayed(float seconds) {
  if (!_clip) return;
  if (_phase == Phase::Playing) _position = 0;
  _phase = Phase::Playing;
  _delay = std::isnan(seconds) ? 0.0 : std::max(0.0, double(seconds));
  ++_epoch;
  // Last: a listener may do anything, even destroy this source.
  AudioEvents::Played().Emit(_clip->SoundName());
}

void AudioSourceState::Pause() {
  if (_phase == Phase::Playing) _phase = Phase::Paused;
}

void AudioSourceState::UnPause() {
  if (_phase == Phase::Paused) _phase = Phase::Playing;
}

void AudioSourceState::Stop() {
  _phase = Phase::Stopped;
  _position = 0;
  _delay = 0;
  _feed.reset();
  _feedFailed = false;
  ++_epoch;
}

void AudioSourceState::Advance(double seconds) {
  if (_phase != Phase::Playing || seconds <= 0) return;
  if (_delay > 0) {
    _delay -= seconds;
    if (_delay > kEndTolerance) return;
    // The part of the frame after the delay already plays.
    seconds = -_delay;
    _delay = 0;
  }
  _position += seconds * _pitch;
  double length = _clip ? double(_clip->Length()) : 0.0;
  if (_position < length - kEndTolerance) return;
  if (_loop && length > 0) {
    _position = std::fmod(_position, length);
    if (_position > length - kEndTolerance) _position = 0;
  } else {
    Stop();
  }
}

}  // namespace clay
