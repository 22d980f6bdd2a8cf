/*
 * Places, turns and animates the hint objects, with one current hint and one looping motion shared
 * by them all. The public calls end in Show, which hides the previous hint, places the new one and
 * starts its motion through Animate. Hints tied to a world point also run the Follow routine,
 * which places them again each frame. HideGestureHint stops the routines and the motion but
 * remembers the current hint, so that ReShow can bring it back.
 */
#include "game/cook/guide/gesture_hint_control.h"

#include <cmath>

#include "engine/flow/sequence.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/kitchen/kitchen_camera.h"

namespace Pantrovia::Cook {
namespace {
constexpr const char* kFollow = "FollowHint";
constexpr const char* kReShow = "ReShowHint";
// How the hand moves inside each hint, in canvas units and seconds.
constexpr float kCircleRadius = 34, kCircleSeconds = 1.2f;
constexpr float kStroke = 70, kStrokeSeconds = 0.9f;
// A tap: the hand presses this far down and lifts again, once in this many seconds each way.
constexpr float kTapDepth = 14, kTapSeconds = 0.3f;
// A held press: down, a long hold, up and a rest before the next.
constexpr float kHoldDown = 0.25f, kHoldStay = 1.0f, kHoldRest = 0.45f;

// The moving hand of a hint: its child "Hand", or the hint itself when it has none.
clay::Transform& Hand(clay::Transform& hint) {
  clay::Object& o = hint.GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (o.Child(i).Name() == "Hand") return o.Child(i).GetTransform();
  return hint;
}
}  // namespace

GestureHintControl* GestureHintControl::Current() {
  // Controls already waiting for destruction are skipped, so callers don't get one that is about
  // to go.
  for (auto* c : clay::Object::FindObjectsOfType<GestureHintControl>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

void GestureHintControl::Awake() {
  Singleton<GestureHintControl>::Awake();
  // Gives the hide and reshow calls a current hint before anything was shown; a hide with waiting
  // at that point brings up the circling hint.
  if (RotateGesture) _currentShowHintObj = &RotateGesture->GetObject();
  _worldCamera = KitchenCamera::Main();
  for (auto* t : {RotateGesture.Get(), CutGesture.Get(), DirectionGesture.Get(), TwoDirectionGesture.Get()})
    if (t) t->GetObject().SetActive(false);
}

void GestureHintControl::OnDestroy() {
  _motion.Kill();
  Singleton<GestureHintControl>::OnDestroy();
}

bool GestureHintControl::IsShowingHint() const {
  return _currentShowHintObj && _currentShowHintObj->ActiveSelf();
}

// Tries the canvas first, turning the screen point into the parent rectangle's coordinates. If the
// hint is no rectangle, or the conversion fails, it goes through _camera instead; with neither,
// the hint stays where it was.
void GestureHintControl::Place(clay::Transform& hint, glm::vec2 pos) const {
  clay::Object* parent = hint.GetObject().Parent();
  auto* rect = dynamic_cast<clay::RectTransform*>(&hint);
  auto* parentRect = parent ? dynamic_cast<clay::RectTransform*>(&parent->GetTransform()) : nullptr;
  if (rect && parentRect)
    if (clay::Canvas* canvas = clay::Canvas::Of(hint.GetObject()))
      if (auto local = canvas->ScreenToLocal(*parentRect, pos)) {
        // The hint's own pivot goes to the point.
        rect->SetLocalPosition({local->x, local->y, 0});
        return;
      }
  if (_camera) {
    glm::vec3 world = _camera->ScreenToWorldPoint({pos.x, pos.y, 0});
    hint.SetPosition(world);
    // The camera's point carries its own depth, so local z is put back to 0 to keep the hint in
    // its parent's plane.
    glm::vec3 local = hint.LocalPosition();
    hint.SetLocalPosition({local.x, local.y, 0});
  }
}

void GestureHintControl::SetUp(clay::Transform& hint, glm::vec3 dir) const {
  // A direction without length on the screen has no angle, so the hint keeps its present turn.
  if (glm::length(glm::vec2(dir)) < 1e-6f) return;
  // Turns the hint about its forward axis so that its up axis runs along the swipe on the screen.
  float degrees = glm::degrees(std::atan2(-dir.x, dir.y));
  // Up (0, 1) gives 0 degrees and right (1, 0) gives atan2(-1, 0), or -90, a clockwise quarter
  // turn.
  hint.SetLocalEulerAngles({0, 0, degrees});
}

void GestureHintControl::Animate(clay::Transform& hint) {
  _motion.Kill();
  clay::Transform& hand = Hand(hint);
  // A hint without a hand child stays still: moving the hint itself would fight with Place.
  if (&hand == &hint) return;
  clay::Ref<clay::Transform> handRef(&hand);
  if (&hint == RotateGesture.Get()) {
    // The tween runs the angle from 0 to a full turn, 2π. Both ends are the same point on the
    // circle, so with linear easing the restart doesn't show.
    _motion =
        clay::Tween::To<float>(
            this, [] { return 0.f; },
            [handRef](float a) {
              if (handRef)
                handRef->SetLocalPosition({kCircleRadius * std::cos(a), kCircleRadius * std::sin(a), 0});
            },
            6.2831853f, kCircleSeconds)
            .SetEase(clay::Ease::Linear)
            .SetLoops(-1, clay::LoopType::Restart);
  } else if (&hint == CutGesture.Get() && _press == Press::Hold) {
    hand.SetLocalPosition({0, 0, 0});
    // One round takes 0.25 + 1 + 0.25 + 0.45 = 1.95 s and ends with the hand lifted, where the
    // next begins.
    clay::Sequence hold = clay::Sequence::Create(this);
    hold.Append(clay::Tween::LocalMove(hand, {0, -kTapDepth, 0}, kHoldDown).SetEase(clay::Ease::OutSine))
        .AppendInterval(kHoldStay)
        .Append(clay::Tween::LocalMove(hand, {0, 0, 0}, kHoldDown).SetEase(clay::Ease::InSine))
        .AppendInterval(kHoldRest);
    hold.SetLoops(-1, clay::LoopType::Restart);
    _motion = hold;
  } else if (&hint == CutGesture.Get() && _press == Press::Tap) {
    hand.SetLocalPosition({0, 0, 0});
    // Yoyo plays the press backwards for the lift, so a full tap takes 0.6 s.
    _motion = clay::Tween::LocalMove(hand, {0, -kTapDepth, 0}, kTapSeconds)
                  .SetEase(clay::Ease::InOutSine)
                  .SetLoops(-1, clay::LoopType::Yoyo)
                  .SetOwner(this);
  } else if (&hint == TwoDirectionGesture.Get()) {
    hand.SetLocalPosition({-kStroke / 2, 0, 0});
    _motion = clay::Tween::LocalMove(hand, {kStroke / 2, 0, 0}, kStrokeSeconds)
                  .SetEase(clay::Ease::InOutSine)
                  .SetLoops(-1, clay::LoopType::Yoyo)
                  .SetOwner(this);
  } else {
    // Cutting and swiping: the hand strokes along the hint's up axis (down for a cut) and starts again.
    float from = &hint == CutGesture.Get() ? kStroke / 2 : -kStroke / 2;
    // A cut runs from 35 to -35, a swipe from -35 to 35. SetUp turns the whole hint, so the hand
    // needs only this one local axis.
    hand.SetLocalPosition({0, from, 0});
    _motion = clay::Tween::LocalMove(hand, {0, -from, 0}, kStrokeSeconds)
                  .SetEase(clay::Ease::InOutSine)
                  .SetLoops(-1, clay::LoopType::Restart)
                  .SetOwner(this);
  }
}

void GestureHintControl::Show(clay::Transform* hint, glm::vec2 pos) {
  if (!hint) return;
  // Tap and hold belong to the cut hint alone; clearing them here keeps IsTapping and IsHolding
  // from answering for another hint.
  if (hint != CutGesture.Get()) _press = Press::None;
  ++_shows;
  if (_currentShowHintObj && _currentShowHintObj.Get() != &hint->GetObject())
    _currentShowHintObj->SetActive(false);
  Place(*hint, pos);
  // Has to be read before the two lines below make the hint active and current, or it would be
  // true every time and a new hint would get no motion of its own.
  bool wasShown = hint->GetObject().ActiveSelf() && _currentShowHintObj.Get() == &hint->GetObject();
  hint->GetObject().SetActive(true);
  _currentShowHintObj = &hint->GetObject();
  // A hint shown again where it was keeps its motion; a new one starts its own.
  if (!wasShown || !_motion.IsActive()) Animate(*hint);
}

void GestureHintControl::ShowRoteteGestureHint(glm::vec2 pos) { Show(RotateGesture.Get(), pos); }

void GestureHintControl::ShowPress(Press press, glm::vec2 pos) {
  // Switching from tap to hold reuses the same object. Turning it off makes Show see a hint that
  // wasn't shown, so Animate runs again. _press is set before Show because Animate picks the
  // motion by it.
  if (_press != press && CutGesture) CutGesture->GetObject().SetActive(false);  // a new motion
  _press = press;
  Show(CutGesture.Get(), pos);
  // Clears the turn that an earlier cut to the right left on the shared hint.
  if (CutGesture) CutGesture->SetLocalEulerAngles({0, 0, 0});
}

void GestureHintControl::ShowCutDownGestureHint(glm::vec2 pos) { ShowPress(Press::None, pos); }

void GestureHintControl::ShowTapHint(glm::vec2 pos) { ShowPress(Press::Tap, pos); }

void GestureHintControl::ShowHoldHint(glm::vec2 pos) { ShowPress(Press::Hold, pos); }

void GestureHintControl::ShowCutRightGestureHint(glm::vec2 pos) {
  // ShowPress resets the rotation, so the turn to the right has to come after it.
  ShowPress(Press::None, pos);
  if (CutGesture) SetUp(*CutGesture, {1, 0, 0});
}

void GestureHintControl::ShowDirectionGestureHint(glm::vec3 dir, glm::vec2 pos) {
  Show(DirectionGesture.Get(), pos);
  if (DirectionGesture) SetUp(*DirectionGesture, dir);
}

void GestureHintControl::ShowTwoDirArrawHint(glm::vec2 pos) { Show(TwoDirectionGesture.Get(), pos); }

void GestureHintControl::ShowDirectionGestureHintAndUpdate(glm::vec3 dir, glm::vec3 worldPos,
                                                           clay::Camera* worldCamera) {
  if (!DirectionGesture) return;
  ShowFollowing(*DirectionGesture, worldPos, worldCamera);
  SetUp(*DirectionGesture, dir);
}

void GestureHintControl::ShowTwoDirArrawHintAndUpdate(glm::vec3 worldPos, clay::Camera* worldCamera) {
  if (TwoDirectionGesture) ShowFollowing(*TwoDirectionGesture, worldPos, worldCamera);
}

void GestureHintControl::ShowFollowing(clay::Transform& hint, glm::vec3 worldPos, clay::Camera* worldCamera) {
  if (_currentShowHintObj && _currentShowHintObj.Get() != &hint.GetObject())
    _currentShowHintObj->SetActive(false);
  // Without a given camera the kitchen's main one is used. The camera, point and hint are stored
  // before the routine starts, since Follow reads them from the fields.
  _worldCamera = worldCamera ? worldCamera : KitchenCamera::Main();
  _hintWorldPos = worldPos;
  _followed = &hint;
  StopCoroutine(kFollow);
  StartCoroutine(Follow(), kFollow);
  // Places the hint at once instead of waiting for Follow's first pass; without any camera it
  // lands at the screen's origin.
  glm::vec2 screen = _worldCamera ? glm::vec2(_worldCamera->WorldToScreenPoint(worldPos)) : glm::vec2(0);
  Show(&hint, screen);
}

clay::Routine GestureHintControl::Follow() {
  while (true) {
    // Waits for the end of the frame before projecting, so that camera movement made earlier in
    // the frame is counted.
    co_await clay::EndOfFrame{};
    if (_worldCamera && _followed)
      Place(*_followed, glm::vec2(_worldCamera->WorldToScreenPoint(_hintWorldPos)));
  }
}

void GestureHintControl::HideGestureHint(bool isWaitToShow) {
  // Cancels an earlier wait, so hiding twice starts the two seconds over, and hiding without
  // waiting drops a pending return.
  StopCoroutine(kReShow);
  StopCoroutine(kFollow);
  _motion.Kill();
  if (_currentShowHintObj) _currentShowHintObj->SetActive(false);
  if (isWaitToShow) StartCoroutine(ReShow(), kReShow);
}

clay::Routine GestureHintControl::ReShow() {
  co_await clay::Seconds(kReShowSeconds);
  if (!_currentShowHintObj) co_return;
  // If the hint was shown again during the wait, its motion is already running and is left alone;
  // otherwise it restarts, as hiding killed it. The position isn't set again.
  bool wasShown = _currentShowHintObj->ActiveSelf();
  _currentShowHintObj->SetActive(true);
  if (!wasShown) Animate(_currentShowHintObj->GetTransform());
}

void GestureHintControl::ShowPanel() {
  if (Panel) Panel->SetActive(true);
}

void GestureHintControl::HidePanel() {
  if (Panel) Panel->SetActive(false);
}

void GestureHintControl::Destroy() { clay::Object::Destroy(&GetObject()); }

}  // namespace Pantrovia::Cook
