/*
 * Turns presses on the drink machine's lever into animation, sound and up to three callbacks that
 * a step lends it. A press runs the down callback, starts the pouring loop and then runs the
 * stay-down callback; the release undoes the press and runs the up callback. The held flag ties
 * the two halves together, so a release counts once and only after a press.
 */
#include "game/cook/cookers/drink_machine_cooker.h"

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kHintDelay = 0.5f;
}  // namespace

// The gesture is wired once for the machine's whole life. Steps only swap the stored callbacks, so
// they never touch the gesture's own handlers.
void DrinkMachineCooker::OnAwake() {
  SetCookerMat();
  if (!_gestrue) return;
  _gestrue->AddCallback(clay::Owned(this, [this](clay::PointerEventData& e) { OnDown(e); }), {},
                        clay::Owned(this, [this](clay::PointerEventData&) { OnUp(); }));
}

void DrinkMachineCooker::SetCallback(std::function<void(clay::PointerEventData&)> downCallback,
                                     std::function<void()> startStayDownCallback,
                                     std::function<void()> upCallback) {
  _downCallback = std::move(downCallback);
  _startStayDownCallback = std::move(startStayDownCallback);
  _upCallback = std::move(upCallback);
}

void DrinkMachineCooker::ClearCallback() {
  _downCallback = {};
  _startStayDownCallback = {};
  _upCallback = {};
  // A step can end with the lever still down. Clearing the flag here makes the later finger-up do
  // nothing in OnUp, so the lever and the loop sound must be put back now.
  if (_isHeld) {
    _isHeld = false;
    TurnLever(false);
    AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS01003, true);
  }
}

void DrinkMachineCooker::SetWorkable(bool isWork) {
  if (_gestrue) _gestrue->SetEnabled(isWork);
}

void DrinkMachineCooker::TurnLever(bool down) {
  if (!Lever) return;
  clay::Tween::LocalRotate(*Lever, {down ? LeverAngle : 0, 0, 0}, 0.1f).SetOwner(this);
}

void DrinkMachineCooker::OnDown(clay::PointerEventData& e) {
  if (Anim) Anim->SetTrigger("Down");
  TurnLever(true);
  _isHeld = true;
  // The callbacks may end the step, which drops them: each is taken before it runs.
  if (auto down = _downCallback) down(e);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01002);
  AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS01003, 0, 0.1f);
  if (auto stay = _startStayDownCallback) stay();
}

void DrinkMachineCooker::OnUp() {
  if (!_isHeld) return;
  _isHeld = false;
  if (Anim) Anim->SetTrigger("Up");
  TurnLever(false);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01004);
  AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS01003);
  if (auto up = _upCallback) up();
}

// Asking again restarts the wait: requests at 0 and 0.3 seconds show the hint at 0.8, not at 0.5.
void DrinkMachineCooker::PlayClickHintEffect() {
  if (_delayToShowEffect.IsActive()) _delayToShowEffect.Kill();
  _delayToShowEffect = clay::DelayedCall(this, kHintDelay, [this] {
    if (ClickHintEffect) ClickHintEffect->SetActive(true);
  });
}

void DrinkMachineCooker::StopClickHintEffect() {
  // The pending call has to go too, or a hint asked for under half a second ago would appear after
  // being stopped.
  if (_delayToShowEffect.IsActive()) _delayToShowEffect.Kill();
  if (ClickHintEffect) ClickHintEffect->SetActive(false);
}

}  // namespace Pantrovia::Cook
