/*
 * Plays a set of tracks side by side and controls which one is heard through their volumes. Run
 * preloads the clips, RollTracks starts them silently, and SwitchTrack begins the first fade.
 * After that FadeStep, called on each Update, moves the volumes according to _playState and
 * _currentTrackIndex, then runs _fadeComplete once, which is how a soft Stop or Pause finishes.
 * The control methods do nothing until tracks exist or after disposal.
 */
#include "framework/audio/multi_track_audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_master.h"

namespace Tovaro::Orn {

void MultiTrackAudio::SetData(AudioChannelPtr channel, std::vector<AudioPlayOptions> playOptionsList,
                              std::shared_ptr<MultiTrackAudioOptions> options) {
  _channel = std::move(channel);
  _playOptionsList = std::move(playOptionsList);
  // FadeStep sets the track volumes, so a fade carried by the play options would work against it.
  for (auto& o : _playOptionsList) o.FadeOptions = nullptr;
  // _options is never left null here, and the other methods use it without a check.
  _options = options ? std::move(options) : std::make_shared<MultiTrackAudioOptions>();
}

void MultiTrackAudio::Start() { StartCoroutine(Run()); }

// Waits until no clip is loading before starting the first track, so that a slow load doesn't put
// the tracks out of step.
clay::Routine MultiTrackAudio::Run() {
  for (auto& o : _playOptionsList)
    _prewarmDataList.push_back(AudioMaster::LoadAudio(o.Key, _channel ? _channel->AudioLoader() : nullptr));
  auto loading = [this] {
    return std::any_of(_prewarmDataList.begin(), _prewarmDataList.end(),
                       [](auto& d) { return d->IsLoading(); });
  };
  while (loading()) co_await clay::NextFrame{};
  RollTracks();
  SwitchTrack(_options->initTrackIndex);
}

void MultiTrackAudio::RollTracks() {
  if (_disposed || !_channel) return;
  for (size_t i = 0; i < _prewarmDataList.size(); ++i) {
    // Works on a copy, leaving the stored options as they were. The preload list was built in the
    // same order, so one index fits both.
    AudioPlayOptions o = _playOptionsList.at(i);
    o.PlayMode = AudioPlayMode::Multiple;
    auto track = _channel->Play(_prewarmDataList[i], o);
    track->SetVolume(0);
    // Empty() is compared by identity and its auto-dispose setting is left alone. It is still
    // added to _tracks, so track numbers keep matching the options list.
    if (track != AudioData::Empty()) track->SetAutoDispose(false);
    _tracks.push_back(track);
  }
  _playState = PlayState::Playing;
}

void MultiTrackAudio::StartFade() {
  _currentFadeTime = 0;
  _fadeDone = false;
}

// Sets no volume itself: FadeStep raises the track at the new index and lowers the others. An
// index that fits no track therefore fades them all out.
MultiTrackAudio& MultiTrackAudio::SwitchTrack(int trackIndex) {
  if (!Ready()) return *this;
  StartFade();
  _currentTrackIndex = trackIndex;
  return *this;
}

MultiTrackAudio& MultiTrackAudio::SyncTracks() {
  if (!Ready() || size_t(_currentTrackIndex) >= _tracks.size()) return *this;
  auto* current = _tracks[size_t(_currentTrackIndex)]->Source();
  if (!current) return *this;
  float position = current->Time();
  for (auto& t : _tracks) {
    auto* src = t->Source();
    if (!src) continue;
    src->SetTime(position);
    // Playing a source that plays already starts it over, which would undo the alignment.
    if (!src->IsPlaying()) t->Play(0);
  }
  return *this;
}

void MultiTrackAudio::FadeStep() {
  if (_disposed || _fadeDone) return;
  float duration = _options->fadeDuration;
  // Stays at 1 when the duration is 0 or less, so the fade ends in this one step.
  float p = 1;
  if (duration > 0) {
    _currentFadeTime += clay::Clock::DeltaTime();
    p = std::clamp(_currentFadeTime / duration, 0.f, 1.f);
  }
  float target = _options->targetVolume;
  // With a target of 0.8, a linear fade of 2 s and 0.5 s elapsed, p is 0.25 and c is 0.2: the
  // audible track is at least 0.2 and the others at most 0.6. Using max and min keeps a track from
  // jumping back when a switch comes in mid-fade.
  float c = _options->fadeOption.Interpolate(0, target, p);
  for (size_t i = 0; i < _tracks.size(); ++i) {
    auto& t = _tracks[i];
    if (_playState == PlayState::Stopping) {
      t->SetVolume(std::min(t->Volume(), target - c));
    } else if (_playState == PlayState::Playing) {
      if (int(i) == _currentTrackIndex)
        t->SetVolume(std::max(t->Volume(), c));
      else
        t->SetVolume(std::min(t->Volume(), target - c));
    }
  }
  if (p >= 1) {
    _fadeDone = true;
    // The callback is taken out before it runs, so it can't run twice and may itself set a new
    // one.
    if (auto done = std::exchange(_fadeComplete, nullptr)) done();
  }
}

MultiTrackAudio& MultiTrackAudio::Stop(bool force) {
  if (!Ready()) return *this;
  _fadeComplete = [this] {
    for (auto& t : _tracks) t->Stop(true, true);
    _playState = PlayState::NotPlaying;
  };
  if (force) {
    std::exchange(_fadeComplete, nullptr)();
  } else {
    // Stop and Pause share the Stopping state; what happens at the end of the fade depends on the
    // callback stored in _fadeComplete.
    _playState = PlayState::Stopping;
    StartFade();
  }
  return *this;
}

MultiTrackAudio& MultiTrackAudio::Pause(bool immediate) {
  if (!Ready() || _playState != PlayState::Playing) return *this;
  // Once paused the tracks count as not playing, so UnPause brings them back.
  _fadeComplete = [this] {
    for (auto& t : _tracks) t->Pause(true);
    _playState = PlayState::NotPlaying;
  };
  if (immediate) {
    std::exchange(_fadeComplete, nullptr)();
  } else {
    _playState = PlayState::Stopping;
    StartFade();
  }
  return *this;
}

MultiTrackAudio& MultiTrackAudio::UnPause() {
  // A pause or stop still fading is in the Stopping state and passes this check; clearing
  // _fadeComplete below then cancels it.
  if (!Ready() || _playState == PlayState::Playing) return *this;
  for (auto& t : _tracks) t->UnPause();
  StartFade();
  _playState = PlayState::Playing;
  _fadeComplete = nullptr;
  FadeStep();
  return *this;
}

MultiTrackAudio& MultiTrackAudio::Play(float delay) {
  if (!Ready() || _playState == PlayState::Playing) return *this;
  // The tracks play again, so they count as playing and the cross-fade raises the audible one.
  _playState = PlayState::Playing;
  for (auto& t : _tracks) {
    t->Play(delay);
    // StartFade sets the clock back to 0 on each pass, so the repeated FadeStep calls don't add
    // up: one frame's worth of fade has elapsed after the loop.
    StartFade();
    _fadeComplete = nullptr;
    FadeStep();
  }
  return *this;
}

MultiTrackAudio& MultiTrackAudio::Restart(float delay) {
  if (!Ready()) return *this;
  _fadeComplete = nullptr;
  // Tracks already playing restart with their volumes untouched. Otherwise the sources are rewound
  // and Play fades the audible track in.
  if (_playState == PlayState::Playing) {
    for (auto& t : _tracks) t->ReStart(delay);
    return *this;
  }
  for (auto& t : _tracks)
    if (auto* src = t->Source()) src->SetTime(0);
  return Play(delay);
}

void MultiTrackAudio::Dispose() {
  _fadeComplete = nullptr;
  if (_disposed) return;
  _disposed = true;
  // _tracks is emptied before the tracks are disposed, so a call arriving meanwhile finds Ready()
  // false.
  for (auto& t : std::exchange(_tracks, {})) t->DisposeAudio();
  for (auto& d : _prewarmDataList) d->Unload();
  clay::Object::Destroy(&GetObject());
}

// Covers an object destroyed from elsewhere: it releases the same things as Dispose but requests
// no second destruction. After Dispose the flag makes it return at once.
void MultiTrackAudio::OnDestroy() {
  if (_disposed) return;
  _disposed = true;
  for (auto& t : std::exchange(_tracks, {})) t->DisposeAudio();
  for (auto& d : _prewarmDataList) d->Unload();
}

float MultiTrackAudio::Volume() const {
  if (_tracks.empty() || size_t(_currentTrackIndex) >= _tracks.size()) return 0;
  return _tracks[size_t(_currentTrackIndex)]->Volume();
}

void MultiTrackAudio::SetVolume(float volume) {
  _options->targetVolume = volume;
  // During a fade only the target changes, and FadeStep works towards it. With no fade running
  // nothing else would apply the volume, so it is set directly.
  if (!_tracks.empty() && _fadeDone && size_t(_currentTrackIndex) < _tracks.size())
    _tracks[size_t(_currentTrackIndex)]->SetVolume(volume);
}

bool MultiTrackAudio::Mute() const { return !_tracks.empty() && _tracks.front()->Mute(); }

void MultiTrackAudio::SetMute(bool mute) {
  for (auto& t : _tracks) t->SetMute(mute);
}

}  // namespace Tovaro::Orn
