/*
 * Fries loose pieces that hop about in a shaking pan while the heat runs. Init ties the step to
 * the pan, its touch area and the dial, and Start sets off the hops after a short delay. From then
 * on pointer events do two jobs: holding hurries the dial, and dragging pushes the pieces under
 * the finger. CookLook turns the cooking amount into the `_Transition` value of the renderers that
 * InitRigidBodyAndMat gave to Drive, so that setup has to come first. The beef variant replaces
 * only the setup and the look.
 */
#include "game/cook/steps/fry/fry_control.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/cook/cookers/pot_cooker.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {
namespace {

// Raw pieces look done at two thirds of the way to green: 1.5 x p / G reaches 1 there.
constexpr float kCookRate = 1.5f;

// A layer belongs to a single object, so the whole subtree is walked to put the children's
// colliders on it too.
void SetLayerTree(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerTree(o.Child(i), layer);
}

}  // namespace

void FryControl::Awake() {
  TransitionStart = -0.5f;
  TransitionEnd = 1;
  InitRigidBodyAndMat();
}

void FryControl::InitRigidBodyAndMat() {
  // Without a parent the body list stays empty: the hops push nothing and OnDrag tosses nothing.
  if (!IngredientsParent) return;
  clay::Object& food = IngredientsParent->GetObject();
  for (size_t i = 0; i < food.ChildCount(); ++i) {
    clay::Object& piece = food.Child(i);
    if (auto* body = piece.GetComponent<clay::Rigidbody>()) _ingredientsRbList.emplace_back(body);
    clay::MeshRenderer* r = piece.GetComponent<clay::MeshRenderer>();
    // The renderer may sit on the piece or on its first child. A piece with neither keeps its look
    // but still hops, since its body was collected separately.
    if (!r && piece.ChildCount() > 0) r = piece.Child(0).GetComponent<clay::MeshRenderer>();
    if (r) Drive(*r);
  }
  SetRawLooks();
}

void FryControl::Start() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01036);
  // _isJumping stays false during this wait, so a GetFocus that comes early leaves the sizzling
  // loop to this callback.
  Later(
      kJumpStart,
      [this] {
        StartCoroutine(BoilIngredients(), "BoilIngredients");
        SetFocusLoop(AudioKeys::Effect::CTXS01026, 1, 1);
        StartFocusLoop();
      },
      true);
}

clay::Routine FryControl::BoilIngredients() {
  _isJumping = true;
  while (!IsEnded()) {
    // Each piece draws its own random share every round, so they don't hop in unison. With
    // BoilForce at 0.2 the upward impulse lies between 0 and 0.2.
    for (auto& body : _ingredientsRbList)
      if (body) body->AddForce({0, clay::Random::Range(0.f, 1.f) * BoilForce, 0}, clay::ForceMode::Impulse);
    co_await clay::Seconds(kJumpEvery);
  }
}

void FryControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                      CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !cookPlace) return;
  // The station may hold another kind of cooker, so each later use of _cooker checks it for null.
  _cooker = cookPlace->Cooker.As<PotCooker>();
  if (InteractableAreaObj) {
    _gesture = InteractableAreaObj->GetOrAddComponent<GestureEvent>();
    SetLayerTree(*InteractableAreaObj, kCookingLayer);
    _gesture->SetEventCamera(clay::Camera::Main());
    _gesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }),
                          Gate([this](clay::PointerEventData& e) { OnDrag(e); }),
                          Gate([this](clay::PointerEventData& e) { OnUp(e); }));
  }
  WireHeatBar();
  if (_cooker) {
    _cooker->ShowOilEffect();
    _cooker->ShowWhiteSmoke(false);
  }
  // The food fries in the pan: it goes where the pan goes.
  if (cookPlace->Cooker) GetObject().SetParent(&cookPlace->Cooker->GetObject(), true);
  if (_cooker) _cooker->ShakePot();
  StartHeat();
  ShowGestureHint();
}

void FryControl::OnBaseDown(clay::PointerEventData* e) {
  CookStepControlBase::OnBaseDown(e);
  _isPressed = true;
  // Pressing always hurries the pan, the tutorial's half-green stop included.
  if (auto* bar = HBar()) bar->MoveFaster();
  _isSpeeding = true;
  if (_isNeedHint) {
    HideGestureHint();
    CancelHintWait();
    _isNeedHint = false;
  }
  // Starting both positions at the press measures the first drag step from the finger, not from
  // where the previous drag ended.
  if (e) _lastPos = _currentPos = e->position;
}

void FryControl::OnDrag(clay::PointerEventData& e) {
  _currentPos = e.position;
  glm::vec2 step = _currentPos - _lastPos;
  clay::Camera* camera = clay::Camera::Main();
  // The squared length saves a root: a step of (3, 1) pixels gives 10 and tosses, while (3, 0)
  // gives 9 and does not.
  if (glm::dot(step, step) >= kMinDragSquared && camera && IngredientsParent) {
    glm::vec3 a = camera->ScreenToWorldPoint({_lastPos, camera->nearClip});
    glm::vec3 b = camera->ScreenToWorldPoint({_currentPos, camera->nearClip});
    glm::vec3 offset = b - a;
    clay::render::Ray r = camera->ScreenPointToRay(_currentPos);
    auto hits = clay::Physics::RaycastAll(clay::Ray{r.origin, r.direction}, 100);
    // The ray goes through everything within 100 units, so several pieces under the finger are all
    // pushed. Only colliders on direct children of IngredientsParent count; the pan and anything
    // nested deeper are passed over.
    for (auto& hit : hits) {
      if (!hit.collider) continue;
      clay::Object& o = hit.collider->GetObject();
      if (o.Parent() != &IngredientsParent->GetObject()) continue;
      if (auto* body = o.GetComponent<clay::Rigidbody>()) {
        // The offset is measured on the near plane, where a drag covers very little world
        // distance, hence the large scale. At the default limit of 1.5, an offset of 0.005 pushes
        // with 1, and 0.01 would give 2 but is held to 1.5.
        glm::vec3 push{std::clamp(offset.x * kTossScale, -FryForceLimet, FryForceLimet), 0,
                       std::clamp(offset.z * kTossScale, -FryForceLimet, FryForceLimet)};
        body->AddForce(push, clay::ForceMode::Impulse);
        ++_tosses;
      }
    }
  }
  // This moves on even after a step too short to toss, so short steps don't add up to a toss.
  _lastPos = _currentPos;
  PlayInTurn(AudioKeys::Effect::CTXS16022, AudioKeys::Effect::CTXS16021);
}

void FryControl::OnUp(clay::PointerEventData& e) {
  CookStepControlBase::OnBaseUp(&e);
  // Cleared before the hint wait begins, because ShowGestureHint refuses to show anything while
  // the pan is pressed.
  _isPressed = false;
  if (auto* bar = HBar()) bar->MoveNormal();
  _isSpeeding = false;
  if (!DoneWaits()) WaitToShowHint();
}

bool FryControl::CookLook(float cook) {
  // A cook of 0.4 gives 0.6, and 0.8 would give 1.2 but is capped at 1, so the look stands still
  // from there on. The result tells the caller whether that full look has been reached.
  float fry = std::min(kCookRate * cook, 1.f);
  _currentFryState = fry;
  SetDriven("_Transition", fry);
  return fry >= 1;
}

void FryControl::OnBurnStart() {
  if (_cooker) _cooker->ShowBurnSmokeEffect(false);
}

void FryControl::ShowGestureHint() {
  CancelHintWait();
  // The food looks done before the needle reaches green: pressing still hurries it until then.
  if (!_isFocused || _isPressed || DoneWaits() || _isDone || StopShowGestureHint || !InteractableAreaObj)
    return;
  ShowRotateHint(&InteractableAreaObj->GetTransform());
}

void FryControl::HideGestureHint() { HideHint(); }

void FryControl::StopPan() {
  StopFocusLoop();
  if (_cooker) _cooker->StopShakePot();
}

void FryControl::SetDone(float score) {
  if (_isDone || IsEnded()) return;
  StopPan();
  CookStepControlBase::SetDone(score);
}

void FryControl::DestroyStep() {
  if (IsEnded()) return;
  StopFocusLoop();
  CookStepControlBase::DestroyStep();
  if (_cooker) _cooker->StopShakePot();
}

void FryControl::Suspend() {
  CookStepControlBase::Suspend();
  if (_gesture) _gesture->SetEnabled(false);
}

void FryControl::GoOn() {
  CookStepControlBase::GoOn();
  if (_gesture) _gesture->SetEnabled(true);
}

void FryControl::GetFocus() {
  CookStepControlBase::GetFocus();
  if (_isDone || IsEnded()) return;
  if (_isNeedHint) ShowGestureHint();
  // The loop comes back only once the pieces hop; before that the delayed callback in Start begins
  // it.
  if (_isJumping) StartFocusLoop();
}

void FryControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  if (_isNeedHint) HideGestureHint();
  StopFocusLoop();
}

// ---- FryFatBeefControl ----

void FryFatBeefControl::InitRigidBodyAndMat() {
  if (!IngredientsParent) return;
  clay::Object& food = IngredientsParent->GetObject();
  for (size_t i = 0; i < food.ChildCount(); ++i) {
    clay::Object& slice = food.Child(i);
    if (auto* body = slice.GetComponent<clay::Rigidbody>()) _ingredientsRbList.emplace_back(body);
    // A slice's material sits deeper, on the renderer under its curl; what fries with it has its own.
    clay::MeshRenderer* r = slice.GetComponent<clay::MeshRenderer>();
    // The path is slice, first child, first child again; both levels are checked before they are
    // entered.
    if (!r && slice.ChildCount() > 0 && slice.Child(0).ChildCount() > 0)
      r = slice.Child(0).Child(0).GetComponent<clay::MeshRenderer>();
    if (r) Drive(*r);
  }
  SetRawLooks();
  // PoseCurls scales from these rest sizes, not from the current ones, so repeated calls don't
  // shrink a slice further and further. A null curl still gets an entry, which keeps both lists on
  // the same index.
  _restScales.clear();
  for (auto& curl : FatBeefAnimList) _restScales.push_back(curl ? curl->LocalScale() : glm::vec3(1));
}

void FryFatBeefControl::PoseCurls(float k) {
  _curl = k;
  for (size_t i = 0; i < FatBeefAnimList.size(); ++i) {
    clay::Transform* curl = FatBeefAnimList[i].Get();
    if (!curl) continue;
    glm::vec3 rest = i < _restScales.size() ? _restScales[i] : glm::vec3(1);
    // At k = 0.5 the scale factors are 0.89 across, 1.8 up and 0.934 in depth; at k = 1 they are
    // 0.78, 2.6 and 0.868. k = 0 restores the rest size.
    curl->SetLocalScale(rest * glm::vec3(1 - kShrink * k, 1 + kCrinkle * k, 1 - 0.6f * kShrink * k));
    // Neighbouring slices curl opposite ways, as thin meat does in a hot pan.
    float side = i % 2 == 0 ? 1.f : -1.f;
    curl->SetLocalEulerAngles({side * 18 * k, 0, side * 10 * k});
  }
}

bool FryFatBeefControl::CookLook(float cook) {
  // The colour climbs at the same rate as for ordinary pieces but is capped at 1.5, so a cook of
  // 0.8 gives 1.2 here. The curl uses the cook value itself, clamped to 0..1.
  float fry = std::min(kFatBeefRange * cook, kFatBeefRange);
  _currentFryState = fry;
  SetDriven("_Transition", fry);
  PoseCurls(std::clamp(cook, 0.f, 1.f));
  return fry >= kFatBeefRange;
}

}  // namespace Pantrovia::Cook
