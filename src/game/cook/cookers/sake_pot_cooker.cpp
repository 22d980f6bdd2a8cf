/*
 * Lets the player drag the sake pot and pours while it is held. OnAwake records the rest angles
 * and wires the gesture, which stays disabled until StartWork. A press tips the pot and schedules
 * the pour; a release or StopWork ends the pour and sends it back through GoHome, which blocks the
 * gesture until arrival. The held, pouring and moving flags link these stages.
 */
#include "game/cook/cookers/sake_pot_cooker.h"

#include "engine/flow/owned_callback.h"
#include "engine/graphics/camera.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {

void SakePotCooker::OnAwake() {
  SetCookerMat();
  if (!Pot) return;
  _home = Pot->Position();
  _homeAngles = Pot->LocalEulerAngles();
  _gesture = Pot->GetObject().GetOrAddComponent<DragObjectGesture>();
  _gesture->SetDragObject(Pot.Get(), false);
  _gesture->SetCallbacks(clay::Owned(this, [this] { OnDown(); }),
                         clay::Owned(this, [this](clay::PointerEventData&) { OnHeld(); }),
                         clay::Owned(this, [this] { OnUp(); }));
  _gesture->SetEnabled(false);
  if (PourEffect) PourEffect->Stop();
}

void SakePotCooker::SetCallbacks(std::function<void()> down, std::function<void(glm::vec3)> drag,
                                 std::function<void()> up, std::function<void()> back) {
  _down = std::move(down);
  _drag = std::move(drag);
  _up = std::move(up);
  _back = std::move(back);
}

void SakePotCooker::ClearCallbacks() {
  _down = {};
  _drag = {};
  _up = {};
  _back = {};
}

// Call this with the pot at rest, because its current position becomes the home it returns to.
// Without a main camera the plane faces along +z.
void SakePotCooker::SetPlane(glm::vec3 point) {
  if (!_gesture) return;
  clay::Camera* cam = clay::Camera::Main();
  glm::vec3 normal = cam ? -cam->GetTransform().Forward() : glm::vec3(0, 0, 1);
  _gesture->SetPlane({normal, point});
  if (Pot) _home = Pot->Position();
}

void SakePotCooker::StartWork() {
  _isWorking = true;
  // If the pot is still travelling, the gesture stays off here and GoHome enables it on arrival.
  if (_gesture) _gesture->SetEnabled(!_isMoving);
}

void SakePotCooker::StopWork() {
  _isWorking = false;
  if (_gesture) _gesture->SetEnabled(false);
  // Saved first, because StopPourEffect clears the pouring flag that decides how GoHome moves.
  bool wasHeld = _isHeld, wasPouring = _isPouring;
  _isHeld = false;
  StopPourEffect();
  // A pot that was not held and is exactly at home makes no trip, so the back callback does not
  // run.
  if (wasHeld || (Pot && Pot->Position() != _home)) GoHome(wasPouring);
}

void SakePotCooker::StartShake() {
  if (!_shakeHint) return;
  _shakeHint->Strength = 20;
  _shakeHint->Duration = 0.5f;
  _shakeHint->SetTween(true);
  _shakeHint->StartShakeLoop({});
  _isShaking = true;
}

void SakePotCooker::StopShake() {
  if (_shakeHint) _shakeHint->StopShakeLoop();
  _isShaking = false;
}

void SakePotCooker::OnDown() {
  if (!_isWorking) return;
  _isHeld = true;
  StopShake();
  // Calling a copy lets the callback clear or replace the step's callbacks without destroying the
  // function that is running.
  if (auto down = _down) down();
  if (!Pot) return;
  // It tips over to pour, and the sake runs from the spout a moment later.
  if (Anim) Anim->SetTrigger("Pour");
  clay::Tween::LocalRotate(*Pot, _homeAngles + glm::vec3(0, 0, PourAngle), kTipSeconds).SetOwner(this);
  _pourDelay.Kill();
  // Letting go within 0.3 s kills this delay, so nothing pours and the pot takes the quick way
  // home.
  _pourDelay = clay::DelayedCall(this, kTipSeconds, [this] {
    if (!_isHeld) return;
    _isPouring = true;
    if (PourEffect) PourEffect->Play();
    AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS16011, 0.8f, 0.8f);
  });
}

void SakePotCooker::OnHeld() {
  if (!_isHeld) return;
  if (auto drag = _drag) drag(Spout ? Spout->Position() : (Pot ? Pot->Position() : glm::vec3(0)));
}

void SakePotCooker::OnUp() {
  // StopWork has already cleared the flag, so a release arriving after it does not call the up
  // callback.
  if (!_isHeld) return;
  _isHeld = false;
  bool wasPouring = _isPouring;
  StopPourEffect();
  if (auto up = _up) up();
  GoHome(wasPouring);
}

void SakePotCooker::StopPourEffect() {
  _pourDelay.Kill();
  if (_isPouring) AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS16011);
  _isPouring = false;
  if (PourEffect) PourEffect->Stop();
}

void SakePotCooker::GoHome(bool wasPouring) {
  if (!Pot) return;
  if (wasPouring && Anim) Anim->SetTrigger("Back");
  float seconds = wasPouring ? kHomeFromPourSeconds : kHomeSeconds;
  _isMoving = true;
  if (_gesture) _gesture->SetEnabled(false);
  // The pot is upright halfway through the trip: after 0.4 of 0.8 s from pouring, otherwise after
  // 0.15 of 0.3 s.
  clay::Tween::LocalRotate(*Pot, _homeAngles, seconds * 0.5f).SetOwner(this);
  clay::Tween::Move(*Pot, _home, seconds).SetOwner(this).OnComplete(clay::Owned(this, [this] {
    _isMoving = false;
    // Read on arrival, so a StartWork or StopWork during the trip decides whether the pot can be
    // picked up.
    if (_gesture) _gesture->SetEnabled(_isWorking);
    if (auto back = _back) back();
  }));
}

}  // namespace Pantrovia::Cook
