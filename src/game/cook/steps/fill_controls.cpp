/*
 * Runs two cooking steps on the same pattern: the food is lifted in Awake, slides back down after
 * Init, and only then takes gestures, or just notes that it is waiting if the step is suspended.
 * In the chicken step a drop is ray-tested against the chicken, and the filling either tweens into
 * the next slot or returns to the bowl. In the pastry step each accepted swipe turns one flap, and
 * a busy flag holds off further swipes until the motion is over. Both advance through delayed
 * calls and tween callbacks, so state is checked again when these fire.
 */
#include "game/cook/steps/fill_controls.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/flow/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {
constexpr int kDragLayer = 4;

// The walk starts at the object itself, so the root counts as being under itself. A null object
// gives false.
bool IsUnder(const clay::Object* o, const clay::Object* root) {
  for (; o; o = o->Parent())
    if (o == root) return true;
  return false;
}
}  // namespace

// ---- StuffChickenControl ----

void StuffChickenControl::Awake() {
  // The resting place read here is provisional, as the bowl is still to be raised and slid down;
  // Init reads it again once the slide ends.
  if (!FillingsList.empty() && FillingsList.front()) {
    _currentDragFillings = FillingsList.front();
    _currentDragFillingsOriPos = _currentDragFillings->Position();
  }
  // Raised by 1 here and lowered by the same 1 in Init's slide, so the bowl lands where it was
  // authored. The two amounts must change together.
  if (DragAreaObj) {
    clay::Transform& t = DragAreaObj->GetTransform();
    t.SetPosition(t.Position() + glm::vec3(0, 1, 0));
  }
}

void StuffChickenControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                               CookStepItemBarControl* uiBar) {
  if (DragAreaObj) {
    _dragObjGesture = DragAreaObj->GetOrAddComponent<DragObjectGesture>();
    Utility::ChangeLayer(DragAreaObj.Get(), kCookingLayer, true);
    _dragObjGesture->SetEventCamera(EventCamera());
    _dragObjGesture->DragLayer = kDragLayer;
    _dragObjGesture->SetIsChangeLayer(true);
    _dragObjGesture->SetCallbacks(Gate([this] { OnStartDragFillings(); }), {}, {});
    _dragObjGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }), {},
                                 Gate([this](clay::PointerEventData& e) { OnDropFillings(e.position); }));
    // Off until StartStuffing, so that no filling can be picked up while the bowl is still sliding
    // in.
    _dragObjGesture->SetEnabled(false);
    _gestures.emplace_back(_dragObjGesture.Get());
  }
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  if (_shakeHint) {
    _shakeHint->Strength = 10;
    _shakeHint->Duration = 0.35f;
    _shakeHint->SetTween(true);
  }
  if (!DragAreaObj) return;
  SlideBy(DragAreaObj->GetTransform(), {0, -1, 0}, 0.4f, [this] {
    // The fillings have come down with their bowl: their places are known now.
    if (_currentDragFillings) _currentDragFillingsOriPos = _currentDragFillings->Position();
    _isFoodReady = true;
    if (IsSuspend) {
      _isWaitToStart = true;
      return;
    }
    StartStuffing();
  });
}

// Gives no hint while the drag gesture is off, which covers the time a dropped filling is flying
// back to the bowl.
bool StuffChickenControl::ShowIdleHint() {
  if (!_isStartStuffing || _isFinished || !_currentDragFillings || !StuffPoint || !_dragObjGesture ||
      !_dragObjGesture->Enabled())
    return false;
  ShowDragHintAt(_currentDragFillings->Position(), StuffPoint->Position());
  return true;
}

void StuffChickenControl::StartStuffing() {
  StartProgress();
  PauseProgress();
  _isStartStuffing = true;
  // The drag plane faces the camera and passes 0.2 along world z from the filling's resting place.
  // It depends on that resting place, so it is set again for each new filling.
  if (_dragObjGesture && _currentDragFillings) {
    _dragObjGesture->SetDragObject(_currentDragFillings.Get(), true);
    if (clay::Camera* cam = EventCamera())
      _dragObjGesture->SetPlane(
          {cam->GetTransform().Forward(), _currentDragFillingsOriPos + glm::vec3(0, 0, 0.2f)});
  }
  ShakeBowl();
  if (_dragObjGesture) _dragObjGesture->SetEnabled(true);
}

void StuffChickenControl::ReStart() {
  CookStepControlBase::ReStart();
  StartStuffing();
}

void StuffChickenControl::SetFlapOpen(bool open) {
  if (!ChickenFlap) return;
  clay::Tween::LocalRotate(*ChickenFlap, {open ? -70.f : 0.f, 0, 0}, 0.25f).SetOwner(this);
}

void StuffChickenControl::OnStartDragFillings() {
  if (ChickenAnim) {
    ChickenAnim->SetTrigger("Open");
    ChickenAnim->SetBool("IsClose", false);
  }
  SetFlapOpen(true);
  // The previous drop may have a closing call pending, due 0.5 s after it. Without the kill, the
  // flap would shut while the next filling is being carried.
  _closeCall.Kill();
  StopShakeBowl();
}

bool StuffChickenControl::HitsChicken(glm::vec2 screen) const {
  clay::Camera* cam = EventCamera();
  if (!cam || !Chicken) return false;
  auto ray = cam->PointerRay(screen);
  if (!ray) return false;
  // Looks through every hit along the ray, not just the nearest, so a collider in front of the
  // chicken doesn't turn a good drop into a miss.
  for (auto& hit : clay::Physics::RaycastAll(*ray, 50))
    if (hit.collider && IsUnder(&hit.collider->GetObject(), &Chicken->GetObject())) return true;
  return false;
}

void StuffChickenControl::OnDropFillings(glm::vec2 screen) {
  if (!_currentDragFillings || _isFinished) return;
  // Turned off at once so that nothing can be dragged during the tweens. A miss turns it on again
  // when the filling is back, a hit when the next filling is set up, and in both cases only if the
  // step isn't suspended.
  if (_dragObjGesture) _dragObjGesture->SetEnabled(false);
  clay::Transform& filling = *_currentDragFillings;
  if (!HitsChicken(screen)) {
    // Beside the chicken: the filling goes back to the bowl and the bowl shakes again.
    if (ChickenAnim) ChickenAnim->SetBool("IsClose", true);
    SetFlapOpen(false);
    Utility::ChangeLayer(&filling.GetObject(), kDragLayer, true);
    // The callback holds a reference and tests it, because the filling may be gone by the time the
    // 0.3 s flight ends.
    clay::Ref<clay::Transform> ref(&filling);
    clay::Tween::Move(filling, _currentDragFillingsOriPos, 0.3f).SetOwner(this).OnComplete([this, ref] {
      if (IsEnded()) return;
      if (ref) Utility::ChangeLayer(&ref->GetObject(), kCookingLayer, true);
      if (_dragObjGesture && !IsSuspend) _dragObjGesture->SetEnabled(true);
      ShakeBowl();
    });
    return;
  }
  if (ChickenAnim) ChickenAnim->SetTrigger("Stuff");
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01039);
  // The count before this drop is the slot's index: the first filling takes child 0, the second
  // child 1. With no slot left, the filling isn't moved but still counts below.
  if (StuffPoint && _currentDragCount < int(StuffPoint->GetObject().ChildCount())) {
    clay::Transform& slot = StuffPoint->GetObject().Child(size_t(_currentDragCount)).GetTransform();
    filling.GetObject().SetParent(&slot.GetObject(), true);
    float delay = 0.15f;
    // A filling already within 0.005 of the opening shrinks and drops into its slot straight away.
    // A local position of zero is the slot's own origin.
    if (glm::distance(filling.Position(), StuffPoint->Position()) <= 0.005f) {
      clay::Tween::Scale(filling, 0.35f, 0.3f).SetOwner(this);
      clay::Tween::LocalMove(filling, glm::vec3(0), 0.3f).SetOwner(this);
    } else {
      // Into the opening first, then down into its place.
      clay::Ref<clay::Transform> ref(&filling);
      clay::Tween::Move(filling, StuffPoint->Position(), 0.3f).SetOwner(this);
      Later(0.25f, [this, ref] {
        if (!ref) return;
        clay::Tween::Scale(*ref, 0.35f, 0.3f).SetOwner(this);
        clay::Tween::LocalMove(*ref, glm::vec3(0), 0.3f).SetOwner(this);
      });
      delay = 0.35f;
    }
    // The filling swells to 0.8 after it has settled. Near the opening, shrinking ends at 0.3 s
    // and growth starts at 0.45 s; on the longer way, shrinking runs from 0.25 to 0.55 s and
    // growth starts at 0.65 s.
    clay::Tween::Scale(filling, 0.8f, 0.5f).SetDelay(delay + 0.3f).SetOwner(this);
  }
  ++_currentDragCount;
  MovePointer(_currentDragCount, DragCount, 0.3f);
  // Whichever runs out first, the list or DragCount, ends the stuffing. With a DragCount of 5 and
  // five fillings, the fifth drop makes the count 5 and goes to the else branch.
  if (_currentDragCount < int(FillingsList.size()) && _currentDragCount < DragCount) {
    _currentDragFillings = FillingsList[size_t(_currentDragCount)];
    if (_currentDragFillings) {
      _currentDragFillingsOriPos = _currentDragFillings->Position();
      if (_dragObjGesture) {
        _dragObjGesture->SetDragObject(_currentDragFillings.Get(), true);
        if (clay::Camera* cam = EventCamera())
          _dragObjGesture->SetPlane(
              {cam->GetTransform().Forward(), _currentDragFillingsOriPos + glm::vec3(0, 0, 0.2f)});
        if (!IsSuspend) _dragObjGesture->SetEnabled(true);
      }
    }
  } else {
    DoneAllTheStuffing();
  }
  _closeCall.Kill();
  _closeCall = Later(0.5f, [this] {
    if (ChickenAnim) ChickenAnim->SetBool("IsClose", true);
    SetFlapOpen(false);
    if (!_isFinished) ShakeBowl();
  });
}

void StuffChickenControl::DoneAllTheStuffing() {
  _isFinished = true;
  StopShakeBowl();
  if (_dragObjGesture) {
    // The list entry goes before the gesture is destroyed, so later passes over _gestures don't
    // meet it. The cleared reference makes the null checks elsewhere skip it.
    std::erase_if(_gestures,
                  [this](const clay::Ref<GestureEvent>& g) { return g.Get() == _dragObjGesture.Get(); });
    clay::Object::Destroy(_dragObjGesture.Get());
    _dragObjGesture = {};
  }
}

void StuffChickenControl::ShakeBowl() {
  // Delayed calls and tween callbacks come here without checking the state themselves, so this
  // line keeps the bowl still once the step has lost focus, is done or has no fillings left to
  // place.
  if (!_isFocused || _isDone || _isFinished || !_shakeHint) return;
  _shakeHint->StartShakeLoop({});
  _isShaking = true;
}

void StuffChickenControl::StopShakeBowl() {
  if (_shakeHint) _shakeHint->StopShakeLoop();
  _isShaking = false;
}

void StuffChickenControl::Suspend() {
  CookStepControlBase::Suspend();
  SetGesturesEnabled(false);
}

void StuffChickenControl::GoOn() {
  CookStepControlBase::GoOn();
  // Before StartStuffing has run the gestures must stay off, as the bowl may still be on its way
  // down.
  if (_isStartStuffing) SetGesturesEnabled(true);
}

void StuffChickenControl::GetFocus() {
  CookStepControlBase::GetFocus();
  PutStationKnifeAway();
  if (_isStartStuffing && !_isFinished) ShakeBowl();
}

void StuffChickenControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  StopShakeBowl();
}

// ---- FoldPastryControl ----

namespace {
// The direction of each fold of a pastry, in order.
constexpr GestureEvent::DragDirection kFoldOrder[4] = {
    GestureEvent::DragDirection::Right, GestureEvent::DragDirection::Left, GestureEvent::DragDirection::Up,
    GestureEvent::DragDirection::Down};
}  // namespace

void FoldPastryControl::Awake() {
  if (InteractiveAreaObj) {
    _directionGesture = InteractiveAreaObj->GetOrAddComponent<DirectionGesture>();
    _directionGesture->DragMinDistance = 5;
    _directionGesture->DragDiretion = GestureEvent::DragDirection::Right;
    WireGesture(
        *_directionGesture, [this] { OnDragDesignatedDir(); }, true);
  }
  if (PastryAnim) PastryAnim->SetPosition(PastryAnim->Position() + glm::vec3(0, 1, 0));
  if (OtherOne) OtherOne->GetObject().SetActive(false);
}

GestureEvent::DragDirection FoldPastryControl::Direction() const {
  return _directionGesture ? _directionGesture->DragDiretion : kFoldOrder[0];
}

void FoldPastryControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                             CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  if (auto* bar = Bar()) bar->Hide();
  if (PastryAnim) SlideBy(*PastryAnim, {0, -1, 0}, 0.3f, [this] { OnFoodReady(); });
}

void FoldPastryControl::OnFoodReady() {
  _isFoodReady = true;
  if (IsSuspend) {
    _isWaitToStart = true;
    return;
  }
  SetGesturesEnabled(true);
  ShowGestureHint();
  StartProgress();
  PauseProgress();
}

void FoldPastryControl::ReStart() {
  CookStepControlBase::ReStart();
  SetGesturesEnabled(true);
  ShowGestureHint();
  StartProgress();
  PauseProgress();
}

void FoldPastryControl::OnBaseDown(clay::PointerEventData* eventData) {
  CookStepControlBase::OnBaseDown(eventData);
  _isUp = false;
}

// Turns one flap by tweening a single factor k from 0 to 1. A missing flap only skips the motion;
// the caller still counts the fold.
void FoldPastryControl::FoldFlap(int index) {
  if (!PastryAnim) return;
  if (auto* animator = PastryAnim->GetObject().GetComponent<clay::Animator>()) animator->SetTrigger("Fold");
  clay::Object* flap = PastryAnim->GetObject().FindChild("Fold" + std::to_string(index));
  if (!flap) return;
  // A flap turns over its hinge onto the pastry, a little higher than the layer under it.
  clay::Transform& t = flap->GetTransform();
  // Seen from the kitchen camera (looking along -z) the flaps fold to the screen's right, left, top and
  // bottom: towards world -x, +x, -z and +z.
  glm::vec3 axis =
      index < 2 ? glm::vec3(0, 0, index == 0 ? 1.f : -1.f) : glm::vec3(index == 2 ? -1.f : 1.f, 0, 0);
  // Each tween step is worked out from this starting pose, not from the last frame, so errors
  // don't add up. The axis multiplies from the left and is therefore in the parent's frame.
  glm::quat start = t.LocalRotation();
  glm::vec3 from = t.LocalPosition();
  clay::Ref<clay::Transform> ref(&t);
  // Later flaps end higher so that the layers don't coincide: 0.003 for the first, 0.012 for the
  // fourth.
  float lift = 0.003f * float(index + 1);
  clay::Tween::To<float>(
      flap, [] { return 0.f; },
      [ref, start, axis, from, lift](float k) {
        if (!ref) return;
        ref->SetLocalRotation(glm::angleAxis(glm::radians(178.f * k), axis) * start);
        ref->SetLocalPosition(from + glm::vec3(0, lift * k, 0));
      },
      1.f, 0.3f)
      .SetEase(clay::Ease::InOutQuad);
}

void FoldPastryControl::OnDragDesignatedDir() {
  // _isBusy stays set from one accepted swipe until its follow-up has finished, so a quick second
  // swipe can't skip a flap.
  if (_isBusy || !_isFoodReady || _isFinished) return;
  HideGestureHint();
  _isBusy = true;
  FoldFlap(_foldTime);
  // Falls halfway through the flap's 0.3 s turn.
  Later(0.15f, [this] {
    if (FoldEffect) FoldEffect->Play();
  });
  // Eight folds share the bar, an eighth each. The first pastry's first fold gives (0 + 4 - 3) *
  // 0.125 = 0.125 and its last 0.5; the second pastry runs from 0.625 to 1. It must be worked out
  // before _foldTime goes up.
  if (auto* bar = Bar()) bar->MoveToPercent(float(_foldTime + 4 * _foldPastryCount - 3) * 0.125f, 0.3f, true);
  ++_foldTime;
  if (_foldTime < kFoldsEach) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01005);
    Later(0.3f, [this] {
      if (_directionGesture) _directionGesture->DragDiretion = kFoldOrder[_foldTime];
      _isBusy = false;
      // If the finger is still down, the hint waits for OnUp; if it was lifted during the fold,
      // OnUp found the step busy and the hint comes from here.
      if (_isUp) ShowGestureHint();
    });
  } else if (_foldPastryCount == 1) {
    _foldPastryCount = 2;
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01006);
    // The folded pastry slides off along its own z towards the front; the second comes down in its place.
    Later(SwitchDelay, [this] {
      if (!PastryAnim) return;
      // PastryAnim is pointed at the second pastry at about the time this slide ends, so the
      // callback keeps its own reference to the folded one and can't destroy the new one.
      clay::Ref<clay::Transform> folded(PastryAnim.Get());
      clay::Tween::Move(*PastryAnim, PastryAnim->Position() + PastryAnim->Forward() * 0.4f, 0.3f)
          .SetOwner(this)
          .OnComplete([folded] {
            if (folded) clay::Object::Destroy(&folded->GetObject());
          });
    });
    if (OtherOne) {
      OtherOne->GetObject().SetActive(true);
      // Lifted only now, as it was left inactive at its authored place; the slide by -1 brings it
      // back there.
      OtherOne->SetPosition(OtherOne->Position() + glm::vec3(0, 1, 0));
      Later(SwitchDelay, [this] {
        if (!OtherOne) return;
        // Swipes stay blocked until the second pastry has landed, 0.7 s after the fourth fold with
        // the default SwitchDelay. Only then do the direction and the fold count start over.
        SlideBy(*OtherOne, {0, -1, 0}, 0.3f, [this] {
          PastryAnim = OtherOne;
          if (_directionGesture) _directionGesture->DragDiretion = kFoldOrder[0];
          _foldTime = 0;
          _isBusy = false;
          if (_isUp) ShowGestureHint();
        });
      });
    }
  } else {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01005);
    // _isBusy is left set as well, so lifting the finger after the last fold brings up no further
    // hint.
    _isFinished = true;
  }
}

void FoldPastryControl::OnUp(clay::PointerEventData& e) {
  CookStepControlBase::OnBaseUp(&e);
  _isUp = true;
  if (!_isDone && !_isBusy && !IsSuspend) ShowGestureHint();
}

void FoldPastryControl::Suspend() {
  BoardStepControl::Suspend();
  HideGestureHint();
}

void FoldPastryControl::GetFocus() {
  CookStepControlBase::GetFocus();
  PutStationKnifeAway();
  if (_isInited && !_isBusy) ShowGestureHint();
}

void FoldPastryControl::ShowGestureHint() {
  if (!MayShowHint() || !PastryAnim) return;
  glm::vec3 at = PastryAnim->Position();
  // The kitchen camera looks along -z: the screen's right is world -x and its up is world -z.
  switch (Direction()) {
    // Each hint starts on the side opposite to its direction and runs across the pastry. For Right
    // it starts 0.05 towards world +x, the screen's left, and moves towards -x. HintOffset's x, y,
    // z and w serve right, left, up and down in turn, and HintStartOffset shifts only the first
    // two.
    case GestureEvent::DragDirection::Right:
      ShowHint(HintKind::Direction, at + HintStartOffset + glm::vec3(HintOffset.x, 0, 0), {-1, 0, 0});
      break;
    case GestureEvent::DragDirection::Left:
      ShowHint(HintKind::Direction, at + HintStartOffset - glm::vec3(HintOffset.y, 0, 0), {1, 0, 0});
      break;
    case GestureEvent::DragDirection::Up:
      ShowHint(HintKind::Direction, at + glm::vec3(0, 0, HintOffset.z), {0, 0, -1});
      break;
    default:
      ShowHint(HintKind::Direction, at - glm::vec3(0, 0, HintOffset.w), {0, 0, 1});
      break;
  }
}

}  // namespace Pantrovia::Cook
