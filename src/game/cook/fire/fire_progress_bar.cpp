/*
 * Keeps one fill value between 0 and 1 and moves it every LateUpdate, down while putting out and
 * up otherwise. Init must come first, as it stores the effect and callback and turns updating on.
 * StartPuttingOut and StopPuttingOut only flip the direction and the bar's visibility. An empty
 * bar calls the callback and stops; the effect and the bar are removed only when PutOut is called.
 */
#include "game/cook/fire/fire_progress_bar.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {

namespace {
void SetSizeX(clay::Transform& t, float x) {
  glm::vec3 s = t.LocalScale();
  s.x = x;
  t.SetLocalScale(s);
}
}  // namespace

void FireProgressBar::Init(clay::Object* fireEffect, std::function<void(FireProgressBar*)> callback,
                           bool isPlaySound) {
  _fireEffectObj = fireEffect;
  _putOutFireCallback = std::move(callback);
  // Share of the bar per second: a duration of 3 gives 1/3. A duration of 0 or less falls back to
  // 1, which avoids dividing by zero.
  _speed = PutOutDuratin > 0 ? 1 / PutOutDuratin : 1;
  _currentSizeX = 1;
  if (GreenBar) SetSizeX(*GreenBar, 1);
  _isUpdating = true;
  if (isPlaySound) {
    if (As && As->Clip())
      As->Play();
    else if (!StartSound.empty())
      AudioPlayManager::PlayEffectSound(StartSound);
  }
  Hide();
}

void FireProgressBar::LateUpdate() {
  if (!_isUpdating) return;
  if (_currentSizeX <= 0) {
    // Updating ends and the callback moves to a local before the call, so it is reported once per
    // Init and the callback may call Init again.
    _isUpdating = false;
    if (auto callback = std::move(_putOutFireCallback)) callback(this);
    return;
  }
  float step = _speed * clay::Clock::DeltaTime();
  _currentSizeX = _isPuttingOut ? std::max(0.f, _currentSizeX - step) : std::min(1.f, _currentSizeX + step);
  if (GreenBar) SetSizeX(*GreenBar, _currentSizeX);
}

void FireProgressBar::StartPuttingOut() {
  if (_isPuttingOut) return;
  _isPuttingOut = true;
  // Spray that returns within the hide delay cancels the pending hide, so the bar doesn't vanish
  // in mid-spray.
  _delayHideTween.Kill();
  Show();
}

void FireProgressBar::StopPuttingOut() {
  if (!_isPuttingOut) return;
  _isPuttingOut = false;
  _delayHideTween = clay::DelayedCall(this, kHideDelay, [this] { Hide(); });
}

void FireProgressBar::PutOut() {
  Hide();
  _isUpdating = false;
  _delayHideTween.Kill();
  if (_fireEffectObj)
    if (auto* anim = _fireEffectObj->GetComponentInChildren<clay::Animator>()) anim->SetTrigger("PutOut");
  clay::Ref<clay::Object> fire = _fireEffectObj;
  clay::Ref<clay::Object> bar(&GetObject());
  // Owned by the application, since the bar itself is destroyed here. The references are captured
  // instead of `this` and tested again, as either object may be gone by then.
  clay::DelayedCall(clay::FlowOwner::Application(), kDestroyDelay, [fire, bar] {
    if (fire) clay::Object::Destroy(fire.Get());
    if (bar) clay::Object::Destroy(bar.Get());
  });
}

void FireProgressBar::Show() {
  if (ProgressBarObj) ProgressBarObj->SetActive(true);
}

void FireProgressBar::Hide() {
  if (ProgressBarObj) ProgressBarObj->SetActive(false);
}

}  // namespace Pantrovia::Cook
