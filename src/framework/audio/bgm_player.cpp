/*
 * Cross-fades background music between two slots: _bgms[0] is the current piece and _bgms[1] the
 * one before. Play arranges the slots and Stop records a starting volume; both then call
 * SetFadeTime, which starts a countdown. Update runs the countdown and ApplyVolumes turns the time
 * left into volumes for both slots.
 */
#include "framework/audio/bgm_player.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_master.h"

namespace Tovaro::Orn {

void BGMPlayer::OnAwake() {
  _ch = AudioMaster::Get(kChannelId);
  if (!_ch) _ch = AudioMaster::Create(kChannelId, AudioMaster::DefaultAudioLoader(), AudioPlayMode::Multiple);
  clay::Object::DontDestroyOnLoad(&GetObject());
}

void BGMPlayer::OnDestroying() {
  if (_ch) AudioMaster::Destroy(_ch);
  _ch = nullptr;
}

void BGMPlayer::SetFadeTime(float t) {
  _fadeTime = _currentFadeTime = std::max(t, 0.f);
  if (t <= ALMOST_ZERO) {
    // ApplyVolumes divides by _fadeTime, so it must not be 0. With a fade of 0 the time left is 0
    // too, which gives p = 1 and the final volumes at once.
    _fadeTime = ALMOST_ZERO;
    ApplyVolumes();
  }
}

void BGMPlayer::Update() {
  if (_currentFadeTime <= 0) return;
  _currentFadeTime = std::max(0.f, _currentFadeTime - clay::Clock::DeltaTime());
  ApplyVolumes();
}

void BGMPlayer::Fade(AudioDataPtr& piece, float volume) {
  if (!piece || !piece->IsPlaying()) return;
  piece->SetVolume(volume);
  // While _volume is 0 a silent piece does not count as faded out, so it is left playing.
  if (piece->Volume() < ALMOST_ZERO && _volume > 0) piece->Stop(false, true);
}

void BGMPlayer::ApplyVolumes() {
  // With a 2 s fade and 0.5 s left, p is 0.75: at _volume 1 the current piece gets 0.75 and the
  // previous one 0.25.
  float p = (_fadeTime - _currentFadeTime) / _fadeTime;
  auto& current = _bgms[0];
  auto& previous = _bgms[1];
  if (!_isStopping) {
    if (current && current->IsPlaying()) current->SetVolume(_volume * p);
    Fade(previous, _volume * (1 - p));
  } else {
    Fade(current, _stoppingVolume * (1 - p));
    Fade(previous, _stoppingVolume * (1 - p));
  }
}

void BGMPlayer::Play(const std::string& key, float fadeInTime) {
  bool first = std::exchange(_firstTimePlayBGM, false);
  if (!_ch)
    _ch = AudioMaster::Create("general.bgmplayer",
                              _audioLoader ? _audioLoader : AudioMaster::DefaultAudioLoader(),
                              AudioPlayMode::Multiple);
  for (auto& slot : _bgms)
    if (slot && !slot->IsLoaded()) {
      slot->DisposeAudio();
      slot = nullptr;
    }
  // The very first piece of a run starts at full volume when asked for the usual one-second fade.
  float fade = first && fadeInTime == 1 ? 0.f : fadeInTime;
  auto& current = _bgms[0];
  auto& previous = _bgms[1];
  if (!current || current->Key() != key) {
    // Playing A, B, A, C leaves the slots as A; then B, A; then A, B by this swap; then C, A, with
    // B disposed.
    if (previous && previous->Key() == key) {
      std::swap(current, previous);
      if (!current->IsPlaying()) current->ReStart(0);
    } else {
      auto piece = _ch->Play(key, true);
      piece->MarkAsCrossSceneAudio();
      // A faded-out piece is stopped but must stay usable for a swap back, so its release is left
      // to this class.
      piece->SetAutoDispose(false);
      if (previous) previous->DisposeAudio();
      previous = current;
      current = piece;
    }
  } else if (!current->IsPlaying()) {
    current->Play(0);
    fade = 0;
  }
  // Must be cleared before SetFadeTime, which may apply volumes at once and would otherwise take
  // the stopping branch.
  _isStopping = false;
  SetFadeTime(fade);
}

void BGMPlayer::Play(float fadeInTime) {
  if (_bgms[0] && !_bgms[0]->IsPlaying()) _bgms[0]->Play(0);
  _isStopping = false;
  SetFadeTime(fadeInTime);
}

void BGMPlayer::Stop(float fadeOutTime) {
  // Reads the piece's real volume, so a stop halfway through a fade-in starts from 0.5, not from
  // 1.
  if (_bgms[0]) _stoppingVolume = _bgms[0]->Volume();
  _isStopping = true;
  SetFadeTime(fadeOutTime);
}

void BGMPlayer::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  ApplyVolumes();
}

bool BGMPlayer::IsPlaying() const { return _bgms[0] && _bgms[0]->IsPlaying(); }

std::optional<std::string> BGMPlayer::CurrentBGMKey() const {
  if (!_bgms[0]) return std::nullopt;
  return _bgms[0]->Key();
}

}  // namespace Tovaro::Orn
