/*
 * Melts chocolate in a bowl as the heat bar advances. Init wires the circle gesture and starts the
 * heat; holding a press speeds the heating up and letting go slows it down, while circling only
 * turns the pieces. CookLook and BurnLook translate the progress into scale, height and colour.
 * The rotate hint is offered until the green block starts, and after that it stays away.
 */
#include "game/cook/steps/chocolate_control.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/steps/board_step_control.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
void MilkChocolatesControl::Awake() {
  // The water simmers as soon as the bowl is on the board, seen or not.
  PlayLoop(AudioKeys::Effect::CTXS01031, 0.5f, 0.5f);
}

void MilkChocolatesControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                                 CookStepItemBarControl* uiBar) {
  // CookLook multiplies by this length, so it must be set before the first look is drawn; at zero
  // the melted surface would not rise.
  _rangeLength = MilkChocolateYRange.y - MilkChocolateYRange.x;
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  // The base Init may already have ended the step, and without a heat bar there is nothing to run,
  // so no gesture is wired in either case.
  if (IsEnded() || !WireHeatBar()) return;
  if (MilkChocolate)
    if (auto* r = MilkChocolate->GetObject().GetComponentInChildren<clay::MeshRenderer>(true))
      _milkChocolateMat = Drive(*r);
  if (InteractObj) {
    _circleGesture = InteractObj->GetOrAddComponent<CircleGesture>();
    Utility::ChangeLayer(InteractObj.Get(), kCookingLayer, true);
    _circleGesture->SetEventCamera(BoardStepControl::EventCamera());
    // Turning and dragging arrive separately: the angle goes to OnDragCircle, the plain drag to
    // OnDrag for the sound.
    _circleGesture->SetCircleCallback(Gate([this](float delta) { OnDragCircle(delta); }));
    _circleGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                                Gate([this](clay::PointerEventData& e) { OnDrag(e); }),
                                Gate([this](clay::PointerEventData& e) { OnBaseUp(&e); }));
    if (Chocolates) _circleGesture->SetCenterOfCircle(BoardStepControl::ScreenPoint(Chocolates->Position()));
    _circleGesture->SetEnabled(true);
  }
  _stationKnife.PutAway(Place());
  StartHeat();
  // Loops without end, so it never completes by itself; the step owns it.
  if (Bow)
    _bowTween = clay::Tween::ShakeRotation(*Bow, 10, glm::vec3(4), 9, 90, false)
                    .SetEase(clay::Ease::Linear)
                    .SetLoops(-1, clay::LoopType::Yoyo)
                    .SetAutoKill(false)
                    .SetOwner(this);
  ShowGestureHint();
}

bool MilkChocolatesControl::CookLook(float cook) {
  float k = std::clamp(cook, 0.f, 1.f);
  if (Chocolates) Chocolates->SetLocalScale(glm::vec3(1 - k));
  if (MilkChocolate) {
    glm::vec3 p = MilkChocolate->LocalPosition();
    p.y = MilkChocolateYRange.x + k * _rangeLength;
    MilkChocolate->SetLocalPosition(p);
  }
  return cook >= 1;
}

// The factor grows as the unburnt share falls: 0.7 unburnt gives 0.3.
void MilkChocolatesControl::BurnLook(float unburnt) {
  if (_milkChocolateMat) _milkChocolateMat->SetFloat("_Factor", std::clamp(1 - unburnt, 0.f, 1.f));
}

void MilkChocolatesControl::OnStartColor(BarBlockColor color) {
  HeatStepControl::OnStartColor(color);
  if (color == BarBlockColor::绿) {
    // Cleared for good, so neither a release nor a return of focus brings the hint back.
    _isNeedHint = false;
    _isPointGreen = true;
    HideGestureHint();
  }
}

void MilkChocolatesControl::OnBaseDown(clay::PointerEventData*) {
  // The press itself warms the bowl faster; stirring only turns the pieces.
  _isInteracting = true;
  HideGestureHint();
  CancelHintWait();
  if (_interactingCallback) _interactingCallback(this);
  SpeedUp();
}

void MilkChocolatesControl::OnDrag(clay::PointerEventData&) {
  // The index flips only when PlayInTurn answers true, not on every drag event.
  if (PlayInTurn(AudioKeys::Effect::CTXS16006, AudioKeys::Effect::CTXS16005))
    CurrentSoundIndex = CurrentSoundIndex == 1 ? 0 : 1;
  if (!_isInteracting) {
    _isInteracting = true;
    HideGestureHint();
  }
}

void MilkChocolatesControl::OnDragCircle(float delta) {
  if (!Chocolates) return;
  // The centre is in screen pixels, so it is worked out again on each turn in case the view has
  // moved.
  if (_circleGesture)
    _circleGesture->SetCenterOfCircle(BoardStepControl::ScreenPoint(Chocolates->Position()));
  // The turn is spread over about one frame, and the floor of 1e-3 keeps the duration above zero
  // when the clock stands still.
  clay::Tween::BlendableLocalRotate(*Chocolates, {0, -delta, 0}, std::max(clay::Clock::DeltaTime(), 1e-3f))
      .SetOwner(this);
}

void MilkChocolatesControl::OnBaseUp(clay::PointerEventData* eventData) {
  CookStepControlBase::OnBaseUp(eventData);
  SlowDown();
  if (_isNeedHint) WaitToShowHint();
}

void MilkChocolatesControl::ShowGestureHint() {
  // Cancels a waiting hint first, so that it cannot come up again after this call.
  CancelHintWait();
  if (!_isFocused || !_isNeedHint || _isDone || IsEnded()) return;
  ShowRotateHint(Chocolates.Get());
}

void MilkChocolatesControl::GoOn() {
  // Read before the base call, which may change it; a GoOn without a suspension must not start the
  // progress again.
  bool wasSuspended = IsSuspend;
  HeatStepControl::GoOn();
  // The bowl is on the board, not on a cooker: the kitchen restarts only cookers' dials, so this one
  // restarts its own.
  if (wasSuspended && _isInited && !_isDone) StartProgress();
}

void MilkChocolatesControl::GetFocus() {
  HeatStepControl::GetFocus();
  // Init also puts the knife away; the repeat does nothing while the knife is held.
  _stationKnife.PutAway(Place());
  if (_isInited && !_isDone && _isNeedHint && !_isInteracting) ShowGestureHint();
}

void MilkChocolatesControl::OnStepEnded() {
  HeatStepControl::OnStepEnded();
  _stationKnife.LayBack();
}

void MilkChocolatesControl::LoseFocus() {
  HeatStepControl::LoseFocus();
  HideGestureHint();
}

}  // namespace Pantrovia::Cook
