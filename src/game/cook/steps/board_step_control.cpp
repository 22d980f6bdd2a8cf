/*
 * Carries a cutting-board step from the food's landing to its end. DropFoodIn leads to
 * OnFoodReady, which wakes the gestures that WireGesture left asleep and offers the step's hint.
 * Suspending puts both away, and food that lands meanwhile leaves its start to ReStart. ShowHint
 * and HideHint keep the record in _hint in step with what the kitchen's hand is told to draw.
 * Delayed work checks for the step's end before it acts on a landing or an arrival.
 */
#include "game/cook/steps/board_step_control.h"

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/gesture/swipe_gestures.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
// The integer halves of n and n - 1 add up to n - 1, so with the final 1 the weights sum to the
// whole bar. For n = 4 they are (0, 2, 1, 1) / 4, that is 0, 0.5, 0.25 and 0.25.
glm::vec4 BoardStepControl::WeightsFormA(int n) {
  if (n <= 0) return glm::vec4(0);
  return glm::vec4(0, float(n / 2), float((n - 1) / 2), 1) / float(n);
}

glm::vec4 BoardStepControl::WeightsFormB(int n) {
  if (n <= 0) return glm::vec4(0);
  return glm::vec4(0, float((n - 1) % 2 + n / 2), float(n / 2), 1) / float(n);
}

void BoardStepControl::WireGesture(GestureEvent& gesture, std::function<void()> action,
                                   bool releaseOffersHint) {
  Utility::ChangeLayer(&gesture.GetObject(), kCookingLayer, true);
  gesture.AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }), {},
                      releaseOffersHint
                          ? GestureEvent::VoidDelegate(Gate([this](clay::PointerEventData& e) { OnUp(e); }))
                          : GestureEvent::VoidDelegate());
  // Only a DirectionGesture takes the action here; other gestures get just the press and release
  // callbacks.
  if (auto* swipe = dynamic_cast<DirectionGesture*>(&gesture))
    swipe->SetDirectionCallback(Gate(std::move(action)));
  gesture.SetEnabled(false);
  _gestures.emplace_back(&gesture);
}

void BoardStepControl::OnUp(clay::PointerEventData& e) {
  OnBaseUp(&e);
  if (!_isBusy && MayShowHint()) ShowGestureHint();
}

clay::Camera* BoardStepControl::EventCamera() { return KitchenCamera::Main(); }

glm::vec2 BoardStepControl::ScreenPoint(glm::vec3 world) {
  clay::Camera* camera = EventCamera();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

// The target is fixed at the call from where the object is now, so a slide begun during another
// one counts from the halfway position.
void BoardStepControl::SlideBy(clay::Transform& t, glm::vec3 by, float seconds,
                               std::function<void()> arrive) {
  clay::Tween::Move(t, t.Position() + by, seconds)
      .SetOwner(this)
      .OnComplete([this, arrive = std::move(arrive)] {
        if (!IsEnded() && arrive) arrive();
      });
}

void BoardStepControl::PlayStirSound() {
  if (_isPlayingSound) return;
  const char* key = CurrentSoundIndex == 1 ? AudioKeys::Effect::CTXS16006 : AudioKeys::Effect::CTXS16005;
  CurrentSoundIndex = CurrentSoundIndex == 1 ? 0 : 1;
  // A clip length of 0 still blocks for 0.05 s, so a fast stroke cannot start a sound on every
  // event.
  float length = AudioPlayManager::PlayEffectSound(key);
  _isPlayingSound = true;
  // The next stroke's sound waits for this clip to end.
  Later(std::max(length, 0.05f), [this] { _isPlayingSound = false; });
}

void BoardStepControl::ShowHint(HintKind kind, glm::vec3 world, glm::vec3 direction) {
  // Recorded before the hand is looked up, so IsHintShown is true even when there is no hand to
  // draw it.
  _hint = {kind, world, direction, false};
  // The kitchen's hand shows it on the screen.
  auto* hand = GestureHintControl::Current();
  if (!hand) return;
  glm::vec2 at = ScreenPoint(world);
  switch (kind) {
    case HintKind::CutDown:
      hand->ShowCutDownGestureHint(at);
      break;
    case HintKind::Rotate:
      hand->ShowRoteteGestureHint(at);
      break;
    case HintKind::Direction: {
      // The arrow is the screen distance between two world points 0.1 apart, so it follows the
      // camera's view of the direction.
      glm::vec2 along = ScreenPoint(world + direction * 0.1f) - at;
      hand->ShowDirectionGestureHint({along, 0}, at);
      break;
    }
    case HintKind::None:
      break;
  }
}

// The result comes from the hint record, since the base ShowGestureHint is empty: a step that
// shows nothing answers false.
bool BoardStepControl::ShowIdleHint() {
  if (!MayShowHint() || _isBusy) return false;
  ShowGestureHint();
  return IsHintShown();
}

void BoardStepControl::HideHint(bool isWaitToShow) {
  if (_hint.kind == HintKind::None) return;
  if (auto* hand = GestureHintControl::Current()) hand->HideGestureHint(isWaitToShow);
  // Copied before the record is cleared, because the timer below puts this copy back.
  Hint shown = _hint;
  _hint = {};
  if (!isWaitToShow) return;
  // The same hint comes back in the same place after 2 s, unless another has taken its place.
  _hint.waitToShow = true;
  // Only the record is restored here; the hand had its own request through HideGestureHint. A
  // ShowHint in the meantime sets a kind and clears waitToShow, so the old hint does not overwrite
  // the new one.
  Later(2, [this, shown] {
    if (_hint.kind == HintKind::None && _hint.waitToShow && !_isDone) _hint = shown;
  });
}

void BoardStepControl::SetGesturesEnabled(bool enabled) {
  for (auto& g : _gestures)
    if (g) g->SetEnabled(enabled);
}

// Does nothing while a knife is already held, so each return of focus may call it again. A knife
// that was inactive beforehand is not taken, and LayBack therefore does not reveal it.
void StationKnife::PutAway(CookPlaceBase* place) {
  if (!place || _knife) return;
  clay::Object& station = place->GetObject();
  for (size_t i = 0; i < station.ChildCount(); ++i)
    if (station.Child(i).Name() == "Knife" && station.Child(i).ActiveSelf()) {
      _knife = &station.Child(i);
      _knife->SetActive(false);
    }
}

void StationKnife::LayBack() {
  if (_knife) _knife->SetActive(true);
  _knife = {};
}

void BoardStepControl::DropFoodIn(clay::Object& food, const char* sound) {
  food.SetActive(true);
  clay::Transform& t = food.GetTransform();
  // The resting place must be read before the food is lifted, as it is where the tween ends.
  glm::vec3 rest = t.Position();
  t.SetPosition(rest + glm::vec3(0, kDropHeight, 0));
  if (sound) AudioPlayManager::PlayEffectSound(sound);
  clay::Tween::Move(t, rest, kDropSeconds).SetEase(clay::Ease::OutBounce).SetOwner(this).OnComplete([this] {
    if (!IsEnded()) OnFoodReady();
  });
  PauseProgress();
}

void BoardStepControl::OnFoodReady() {
  _isFoodReady = true;
  if (IsSuspend) {
    // Suspended while the food came in: the start waits for GoOn.
    _isWaitToStart = true;
    return;
  }
  SetGesturesEnabled(true);
  if (MayShowHint()) ShowGestureHint();
}

// Does the two things OnFoodReady leaves undone when the food lands during a suspension.
void BoardStepControl::ReStart() {
  CookStepControlBase::ReStart();
  SetGesturesEnabled(true);
  if (MayShowHint()) ShowGestureHint();
}

// A count past n is ignored instead of clamped. Action 2 of 5 moves the pointer to 0.4.
void BoardStepControl::MovePointer(int done, int n, float duration) {
  if (n <= 0 || done > n) return;
  if (auto* bar = Bar()) bar->MoveToPercent(float(done) / float(n), duration, true);
}

// Does not look at _isBusy; OnUp and ShowIdleHint test that themselves.
bool BoardStepControl::MayShowHint() const {
  return _isFocused && !_isDone && _isFoodReady && !_isFinished && !StopShowGestureHint;
}

void BoardStepControl::Suspend() {
  CookStepControlBase::Suspend();
  SetGesturesEnabled(false);
  HideGestureHint();
}

void BoardStepControl::GoOn() {
  CookStepControlBase::GoOn();
  // After the last action the busy flag keeps the gesture dead.
  if (_isFoodReady && !_isWaitToStart) SetGesturesEnabled(true);
}

// Focus can come before the food has landed; the hint then waits for OnFoodReady.
void BoardStepControl::GetFocus() {
  CookStepControlBase::GetFocus();
  PutStationKnifeAway();
  if (_isInited && MayShowHint()) ShowGestureHint();
}

// The station's knife stays away when focus goes; OnStepEnded lays it back.
void BoardStepControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  HideGestureHint();
}

void BoardStepControl::OnStepEnded() {
  SetGesturesEnabled(false);
  HideGestureHint();
  _stationKnife.LayBack();
}

}  // namespace Pantrovia::Cook
