/*
 * Runs a frying step as a chain of stages, each opened by the one before. Init prepares the
 * station's basket with two disabled gestures; a timer enables the down-swipe, the swipe dips the
 * basket and is then destroyed, and StartFry enables the free drag that shakes it. The basket is
 * the station's own object, so both SetDone and DestroyStep must put it back in its hanging pose
 * and layer. The flags _isIngredientsReady, _isDropBasket and _isDone mark the stages, and the
 * hint, focus and resume code reads them to decide what applies.
 */
#include "game/cook/steps/fry/deep_fry_control.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "game/cook/guide/step_lessons.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"

namespace Pantrovia::Cook {
namespace {

// Covers the object and every descendant. Init puts the basket on kCookingLayer this way, and the
// same call with 0 takes it off again when the step finishes or is destroyed.
void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}

// Depth first with the parent before its children, so the front of the list is the topmost
// renderer. Init builds the shared material from that one.
void CollectRenderers(clay::Object& o, std::vector<clay::MeshRenderer*>& out) {
  if (auto* r = o.GetComponent<clay::MeshRenderer>()) out.push_back(r);
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectRenderers(o.Child(i), out);
}

bool NameHas(const clay::Object& o, const char* part) { return o.Name().find(part) != std::string::npos; }

}  // namespace

void DeepFryControl::Awake() {
  if (IngredientsParent) IngredientsParent->GetObject().SetActive(false);
  TransitionStart = -0.5f;
  TransitionEnd = 1;
}

void DeepFryControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                          CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  // Nothing is wired without a live step and a station, so the other methods must cope with an
  // unset basket and gestures.
  if (IsEnded() || !cookPlace) return;
  // Null when the station is of another kind; the oil effects are then skipped, and each use tests
  // for it.
  _fryPlace = dynamic_cast<DeepFryCookPlace*>(cookPlace);
  if (!cookPlace->Cooker) {
    clay::LogError("步骤 '{}' needs the fryer's basket on its station", StepName());
    return;
  }
  // The basket is the station's cooker: it hangs at its point, over the oil.
  clay::Object& basket = cookPlace->Cooker->GetObject();
  _fryingBasket = &basket.GetTransform();
  // The local pose is zeroed before the world position is read, so _oriFryingBasketPos is the
  // hanging point itself. SetDone later moves the basket back there in world space.
  _fryingBasket->SetLocalPosition({0, 0, 0});
  _oriFryingBasketPos = _fryingBasket->Position();

  clay::Camera* camera = clay::Camera::Main();
  _dragGesture = basket.GetComponent<DragAllDirectionGesture>();
  if (!_dragGesture) {
    _dragGesture = basket.AddComponent<DragAllDirectionGesture>();
    _dirDragGesture = basket.AddComponent<DirectionGesture>();
  } else {
    _dirDragGesture = basket.GetOrAddComponent<DirectionGesture>();
  }
  SetLayerTree(basket, kCookingLayer);
  _dragGesture->SetEventCamera(camera);
  _dragGesture->SetDragDirectionCallback({}, Gate([this](glm::vec3 d) { OnDirectionDrag(d); }));
  _dragGesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                            Gate([this](clay::PointerEventData& e) { _currentPos = e.position; }),
                            Gate([this](clay::PointerEventData&) { OnUp(); }));
  _dragGesture->SetDowingCallback(Gate([this] { OnDowning(); }));
  // Dragging stays off until StartFry, because the shake is measured from a rest pose that exists
  // only after the dip.
  _dragGesture->SetEnabled(false);
  _dirDragGesture->SetEventCamera(camera);
  _dirDragGesture->DragDiretion = GestureEvent::DragDirection::Down;
  _dirDragGesture->DragMinDistance = 10;
  _dirDragGesture->SetDirectionCallback(Gate([this] { OnDragDown(); }));
  _dirDragGesture->SetEnabled(false);

  // One material for every piece: the first renderer's, made the step's own.
  if (IngredientsParent) {
    std::vector<clay::MeshRenderer*> renderers;
    // Hidden children are walked as well, which matters because Awake has switched the food off.
    CollectRenderers(IngredientsParent->GetObject(), renderers);
    if (renderers.empty()) {
      clay::LogError("怎么没有Renderer呢????");
    } else {
      _ingredientMat = Drive(*renderers.front());
      for (auto* r : renderers) r->SetSharedMaterial(_ingredientMat);
    }
    clay::Object& food = IngredientsParent->GetObject();
    for (size_t i = 0; i < food.ChildCount(); ++i)
      if (auto* body = food.Child(i).GetComponent<clay::Rigidbody>())
        _ingredientRigidbodys.emplace_back(body);
  }
  SetRawLooks();
  // Food that is already ripe starts at the end of the cooking transition. Otherwise it starts at
  // TransitionStart, so Awake has to run before Init.
  _currentFryState = IsRipe ? 1 : TransitionStart;
  WireHeatBar();
  if (auto* bar = Bar()) bar->Hide();

  if (IngredientsParent) {
    clay::Object& food = IngredientsParent->GetObject();
    food.SetParent(&basket, true);
    food.SetActive(true);
    // The first match wins: a name holding both "薯条" and "鱼" gets the sound for "薯条". A name with
    // none of the three gets the last sound.
    const clay::Object& self = GetObject();
    AudioPlayManager::PlayEffectSound(NameHas(self, "薯条")   ? AudioKeys::Effect::CTXS01037
                                      : NameHas(self, "鱼")   ? AudioKeys::Effect::CTXS01041
                                      : NameHas(self, "猪排") ? AudioKeys::Effect::CTXS16009
                                                              : AudioKeys::Effect::CTXS01027);
  }
  // The swipe waits for the food to land in the basket. If the step is suspended at that moment
  // the gesture stays off, and GoOn enables it because _isIngredientsReady is already set.
  Later(kLandSeconds, [this] {
    _isIngredientsReady = true;
    if (_dirDragGesture) _dirDragGesture->SetEnabled(!IsSuspend);
    if (_isFocused) ShowGestureHint();
  });
}

void DeepFryControl::OnDragDown() {
  // Dips once only; a swipe before the food has landed is ignored.
  if (_isDropBasket || !_isIngredientsReady || !_fryingBasket) return;
  _isDropBasket = true;
  HideGestureHint();
  // GoOn takes the presence of this gesture to mean that the basket has not been dipped, so it
  // must go once the swipe is used.
  if (_dirDragGesture) clay::Object::Destroy(_dirDragGesture.Get());
  if (_fryPlace) _fryPlace->ShowOilFlower();
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01029);
  clay::Transform& basket = *_fryingBasket;
  clay::Tween::LocalMove(basket, basket.LocalPosition() + glm::vec3(0, -kDipDepth, 0), kDipSeconds)
      .SetEase(clay::Ease::OutElastic, 0.03f)
      .SetOwner(this)
      .OnComplete(Gate([this] {
        // The rest pose is taken when the dip ends. Init zeroed the local position, so its y is
        // -0.1 here, and each shake is limited by and returns to this pose.
        _fryingBasketOriPos = _fryingBasket->LocalPosition();
        _fryingBasketOriRot = _fryingBasket->LocalEulerAngles();
        if (_fryPlace) _fryPlace->ShowBubbleAndSmoeke();
        if (IsSuspend)
          _isWaitToStart = true;
        else
          StartFry();
      }));
}

// Reached from the end of the dip, or through ReStart when the step was suspended during the dip.
void DeepFryControl::StartFry() {
  StartHeat();
  if (_dragGesture) _dragGesture->SetEnabled(true);
  SetFocusLoop(AudioKeys::Effect::CTXS01026, 1, 1);
  if (_isFocused) StartFocusLoop();
  // The player is already pressing, so no lesson or hint is put in the way.
  if (_isInteracting) return;
  if (StepLessons::GuideStirring(*this, StepLessons::Stirring::Basket)) {
    _isNeedLearnToShake = true;
  } else if (StepLessons::TeachesShaking()) {
    _isNeedLearnToShake = true;
    ShowGestureHint();
  }
}

void DeepFryControl::ReStart() {
  CookStepControlBase::ReStart();
  StartFry();
}

void DeepFryControl::OnBaseDown(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseDown(e);
  _isPressed = true;
  SpeedUp();
  HideGestureHint();
  CancelHintWait();
  // Both points start at the press, so a position left from an earlier drag cannot count as
  // movement and set off the rattle.
  if (e) _lastPos = _currentPos = e->position;
}

// Compares the pointer with its place at the previous call. A move of exactly 5 pixels is still
// quiet, and _isPlayingSound keeps the loop from being restarted while the shaking goes on.
void DeepFryControl::OnDowning() {
  if (glm::distance(_currentPos, _lastPos) > kRattlePixels) {
    if (!_isPlayingSound) {
      PlayLoop(AudioKeys::Effect::CTXS01028, 0, 0.5f);
      _isPlayingSound = true;
    }
  } else {
    StopShakeSound();
  }
  _lastPos = _currentPos;
}

void DeepFryControl::StopShakeSound() {
  if (!_isPlayingSound) return;
  StopLoop(AudioKeys::Effect::CTXS01028);
  _isPlayingSound = false;
}

void DeepFryControl::OnDirectionDrag(glm::vec3 d) {
  if (!_isIngredientsReady || !_isDropBasket || !_fryingBasket) return;
  if (_isNeedLearnToShake) {
    _isLearnetToShake = true;
    StepLessons::OnShookInLesson(*this);
  }
  _isLearnetToShake = true;
  clay::Transform& basket = *_fryingBasket;
  // Drops the previous step's move and its swing back, which would otherwise pull against the new
  // ones.
  clay::Tweens::Kill(&basket);
  // The basket stays within its square about its place in the oil: a step that would cross the edge
  // stops on it.
  glm::vec3 at = basket.LocalPosition();
  // The result is the step left after clamping, not a position. With the rest at 0, the basket at
  // 0.4, a drag of 0.3 and a limit of 0.5, the target 0.7 becomes 0.5 and x is 0.1.
  float x =
      std::clamp(at.x + d.x, _fryingBasketOriPos.x - MaxXDelta, _fryingBasketOriPos.x + MaxXDelta) - at.x;
  float z =
      std::clamp(at.z + d.z, _fryingBasketOriPos.z - MaxZDelta, _fryingBasketOriPos.z + MaxZDelta) - at.z;
  clay::Tween::LocalMove(basket, at + glm::vec3(x, d.y, z), kShakeStepSeconds)
      .SetTarget(&basket)
      .SetOwner(this);
  // Tilts about the axis across the drag: with a strength of 10, a drag of (0.2, 0, 0.1) gives (1,
  // 0, -2) degrees.
  glm::vec3 tilt = glm::vec3(d.z, d.y, -d.x) * BasketShakeStrength;
  // The basket may be gone by the time the tilt ends, so the callback holds a checked reference.
  clay::Ref<clay::Transform> ref(&basket);
  clay::Tween::LocalRotate(basket, _fryingBasketOriRot + tilt, kShakeStepSeconds)
      .SetTarget(&basket)
      .SetOwner(this)
      .OnComplete(Gate([this, ref] {
        if (!ref) return;
        // Tilt and position swing back together once the tilt is complete. A new drag before then
        // starts over from wherever the basket is.
        clay::Tween::LocalRotate(*ref, _fryingBasketOriRot, kShakeStepSeconds)
            .SetTarget(ref.Get())
            .SetOwner(this);
        clay::Tween::LocalMove(*ref, _fryingBasketOriPos, kShakeStepSeconds)
            .SetTarget(ref.Get())
            .SetOwner(this);
      }));
  // The food is pushed by the clamped x and z, so a basket held at its edge gives no more push
  // that way. An x of 0.1 at strength 50 becomes a force of 5. MaxXDelta also bounds the vertical
  // part.
  glm::vec3 push{x, std::clamp(d.y, -MaxXDelta, MaxXDelta), z};
  for (auto& body : _ingredientRigidbodys)
    if (body) body->AddForce(push * IngredientShakeStrength);
}

void DeepFryControl::OnUp() {
  CookStepControlBase::OnBaseUp(nullptr);
  _isPressed = false;
  SlowDown();
  StopShakeSound();
  if (StepLessons::TeachesShaking() && !IsRipe) WaitToShowHint();
}

void DeepFryControl::BurnLook(float unburnt) { SetDriven(IsUseA ? "_A" : "_B", unburnt); }

void DeepFryControl::OnBurnStart() {
  if (_fryPlace) _fryPlace->ShowBurnEffect();
}

void DeepFryControl::ShowGestureHint() {
  CancelHintWait();
  // Each stage has its own hint, and none is shown during a press, after Done or before the food
  // has landed.
  if (!_isFocused || _isDone || _isPressed || !_isIngredientsReady || StopShowGestureHint) return;
  if (_isDropBasket) {
    // Shaking hurries the food until green; from there Done is what to touch.
    if (IngredientsParent && !DoneWaits()) ShowRotateHint(IngredientsParent.Get());
  } else if (!IsRipe && _fryingBasket) {
    ShowDirectionHint({0, -1, 0}, _fryingBasket.Get());
  }
}

void DeepFryControl::HideGestureHint() { HideHint(); }

void DeepFryControl::GetFocus() {
  CookStepControlBase::GetFocus();
  if (!_isInited || _isDone || IsEnded()) return;
  if (!IsRipe) ShowGestureHint();
  if (_isDropBasket) StartFocusLoop();
}

void DeepFryControl::SetDone(float score) {
  // A second Done during the rise is ignored, so the score is reported once.
  if (_isDone || IsEnded()) return;
  CookManager* kitchen = CookManager::Current();
  StepLessons::OnDone();
  if (_isNeedLearnToShake) {
    _isNeedLearnToShake = false;
    StepLessons::OnStirLessonDone();
  }
  StepLessons::OnShakeLessonDone(_isLearnetToShake);
  AudioPlayManager::StopHuamnVoice();
  _isDone = true;
  StopFocusLoop();
  StopShakeSound();
  HideGestureHint();
  if (_interactingCallback) _interactingCallback(this);
  if (_dragGesture) clay::Object::Destroy(_dragGesture.Get());
  if (auto* bar = Bar()) clay::Object::Destroy(&bar->GetObject());
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01029);
  if (kitchen) kitchen->OnCookStepClickDone(this);
  // With no basket to raise, the step reports and closes at once.
  if (!_fryingBasket) {
    StepScore = score;
    if (_doneCallback) _doneCallback(this);
    EndStep();
    DestroyObjects();
    return;
  }
  // The basket rises out of the oil before the kitchen hears of the finished step.
  clay::Transform& basket = *_fryingBasket;
  // A shake may still be swinging back; it is stopped so that only the rise moves the basket.
  clay::Tweens::Kill(&basket);
  basket.SetLocalEulerAngles({0, 0, 0});
  clay::Tween::Move(basket, _oriFryingBasketPos, kDipSeconds)
      .SetEase(clay::Ease::OutElastic, 0.025f)
      .SetOwner(this)
      .OnComplete([this, score] {
        // The step may have been closed during the rise, and then it must not report a score.
        if (IsEnded()) return;
        if (_fryingBasket) SetLayerTree(_fryingBasket->GetObject(), 0);
        // Stored before the callback, so a listener can read it from the step.
        StepScore = score;
        clay::LogInfo("步骤: {} 得分: {}", StepName(), score);
        if (_doneCallback) _doneCallback(this);
        if (_fryingBasket) _fryingBasket->SetLocalPosition({0, 0, 0});
        RemovePieces();
        EndStep();
        DestroyObjects();
      });
}

// The food hangs under the station's basket since Init, so it would stay there after the step
// unless it is destroyed by itself.
void DeepFryControl::RemovePieces() {
  if (IngredientsParent) clay::Object::Destroy(&IngredientsParent->GetObject());
}

void DeepFryControl::Suspend() {
  CookStepControlBase::Suspend();
  if (_dragGesture) _dragGesture->SetEnabled(false);
  if (_dirDragGesture) _dirDragGesture->SetEnabled(false);
  // With the drag disabled there may be no release to end the rattle, so it is stopped here.
  StopShakeSound();
}

void DeepFryControl::GoOn() {
  CookStepControlBase::GoOn();
  if (_dirDragGesture)
    _dirDragGesture->SetEnabled(_isIngredientsReady);
  else if (_dragGesture && _isDropBasket)
    _dragGesture->SetEnabled(true);
}

// Closes a step that has not finished: no score is stored and no done callback is called. The
// basket is put back at once instead of rising.
void DeepFryControl::DestroyStep() {
  if (IsEnded()) return;
  StopShakeSound();
  StopFocusLoop();
  if (_fryingBasket) {
    clay::Transform& basket = *_fryingBasket;
    SetLayerTree(basket.GetObject(), 0);
    clay::Tweens::Kill(&basket);
    basket.SetLocalPosition({0, 0, 0});
    basket.SetLocalEulerAngles({0, 0, 0});
  }
  RemovePieces();
  if (_dragGesture) clay::Object::Destroy(_dragGesture.Get());
  if (_dirDragGesture) clay::Object::Destroy(_dirDragGesture.Get());
  CookStepControlBase::DestroyStep();
}

}  // namespace Pantrovia::Cook
