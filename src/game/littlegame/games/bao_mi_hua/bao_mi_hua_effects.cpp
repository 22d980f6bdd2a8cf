/*
 * Runs the scene's side visuals: pooled particle bursts, a falling ice cube, a finger trail and
 * the doors of the popper's floor. A burst is taken from its list or instantiated, played, and put
 * back by a delayed call. The cube is driven through ResetState, SetPositon and StartFall, in that
 * order; a touch makes it show a burst and then run its callback. The trail and the doors poll in
 * Update, one the player's touch, the other whether a collider is enabled.
 */
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_effects.h"

#include "engine/base/random.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"

namespace Pantrovia::LittleGame::BaoMiHua {

void PopcornEffectPool::Awake() { _transform = &GetTransform(); }

// Entries whose object is gone are dropped on the way, and a new effect is made only when the list
// has run out. A taken effect is in no list until Recycle, so it can't be handed out twice while
// it plays.
clay::Transform* PopcornEffectPool::Take(List& list, const clay::Ref<clay::Object>& original) {
  while (!list.empty()) {
    clay::Transform* t = list.front().Get();
    list.erase(list.begin());
    if (t) return t;
  }
  if (!original) return nullptr;
  ++_made;
  return &clay::Object::Instantiate(*original, &GetObject())->GetTransform();
}

void PopcornEffectPool::Show(List& list, const clay::Ref<clay::Object>& original, clay::Transform& at,
                             bool follow) {
  clay::Transform* effect = Take(list, original);
  if (!effect) return;
  if (follow) {
    // The effect keeps its local values under the new parent, so position, turn and scale are
    // reset to sit exactly on the kernel.
    effect->GetObject().SetParent(&at.GetObject(), false);
    effect->SetLocalPosition(glm::vec3(0));
    effect->SetLocalEulerAngles(glm::vec3(0));
    effect->SetLocalScale(glm::vec3(1));
  } else {
    effect->SetPosition(at.Position());
  }
  effect->GetObject().SetActive(true);
  if (effect->GetObject().ChildCount() > 0)
    if (auto* particles = effect->GetObject().Child(0).GetComponent<clay::ParticleSystem>())
      particles->Play();
  clay::Ref<clay::Transform> ref(effect);
  // Points at one of this component's own lists, so the effect returns to the list it was taken
  // from.
  List* back = &list;
  clay::DelayedCall(this, kEffectSeconds, [this, ref, back] {
    if (ref) Recycle(*back, *ref);
  });
}

void PopcornEffectPool::Recycle(List& list, clay::Transform& effect) {
  effect.GetObject().SetParent(&GetObject(), false);
  effect.GetObject().SetActive(false);
  list.emplace_back(&effect);
}

void PopcornEffectPool::ShowPopEffect(clay::Transform& item) {
  Show(_popEffectList, OriPopEffectObj, item, true);
}
void PopcornEffectPool::ShowBreakIceEffect(clay::Transform& item) {
  Show(_breakIceEffectList, OriBreakIceEffectObj, item, true);
}
void PopcornEffectPool::ShowIceItemEffect(clay::Transform& item) {
  Show(_becomeIceEffectList, OriBecomeIceEffectObj, item, false);
}
void PopcornEffectPool::RecyclePopEffect(clay::Transform& effect) { Recycle(_popEffectList, effect); }
void PopcornEffectPool::RecycleBreakIceEffect(clay::Transform& effect) {
  Recycle(_breakIceEffectList, effect);
}
void PopcornEffectPool::RecycleBecomeIceEffect(clay::Transform& effect) {
  Recycle(_becomeIceEffectList, effect);
}

// ---- the ice cube ----

void IceItem::Awake() { _transform = &GetTransform(); }

void IceItem::OnPointerEnter(clay::PointerEventData&) { Touch(); }
void IceItem::OnPointerDown(clay::PointerEventData&) { Touch(); }

void IceItem::StopAll() {
  if (IceItemEffect) IceItemEffect->Stop();
  _spin.Kill();
  _fall.Kill();
}

void IceItem::SetPositon(glm::vec3 position) {
  if (IceItemEffect) IceItemEffect->Stop();
  if (_transform) _transform->SetPosition(position);
}

void IceItem::ResetState() {
  if (IceItemEffect) IceItemEffect->Stop();
  _isInvoked = false;
}

void IceItem::StartFall() {
  if (!_transform) return;
  // Ends an earlier drop first, so two fall tweens never pull on the cube's height together.
  StopAll();
  if (IceItemEffect) IceItemEffect->Play();
  if (IceTransform) {
    float turn = clay::Random::Range(0, 2) == 0 ? 360.f : -360.f;
    // One full turn ends where it began, so the endless restart shows no jump. A 2.5 second fall
    // sees about three turns of 0.8 seconds.
    _spin =
        clay::Tween::LocalRotate(*IceTransform, {0, 0, turn}, kTurnSeconds, clay::RotateMode::LocalAxisAdd)
            .SetEase(clay::Ease::Linear)
            .SetLoops(-1, clay::LoopType::Restart)
            .SetOwner(this);
  }
  // The end height comes from where the cube is now, so it must be placed before StartFall: from y
  // 2.0 it ends at 1.1. The spin loops for ever, so the fall's end has to kill it.
  _fall = clay::Tween::MoveY(*_transform, _transform->Position().y - kFallDistance, kFallSeconds)
              .SetEase(clay::Ease::Linear)
              .SetOwner(this)
              .OnComplete([this] { _spin.Kill(); });
}

void IceItem::Touch() {
  if (_isInvoked || !_transform) return;
  // Pointer enter and pointer down can both come from one finger; the flag lets only the first
  // through until ResetState.
  _isInvoked = true;
  StopAll();
  // The burst copies the cube's position, so it has to be shown before the cube is moved away.
  if (Effects) Effects->ShowIceItemEffect(IceTransform ? *IceTransform : *_transform);
  _transform->SetPosition({100, 0, 0});
  if (_touchCallback) _touchCallback();
}

// ---- the finger trail ----

void FingerEffectControl::Init(clay::Transform& effectParent, clay::Camera& camera, int playerCode) {
  if (!OriFingerEffectObj) return;
  clay::Object* made = clay::Object::Instantiate(*OriFingerEffectObj, &effectParent.GetObject(), true);
  made->SetActive(true);
  _fingerEffectTransform = &made->GetTransform();
  _fingerEffect = made->GetComponent<clay::ParticleSystem>();
  if (!_fingerEffect && made->ChildCount() > 0)
    _fingerEffect = made->Child(0).GetComponent<clay::ParticleSystem>();
  if (_fingerEffect) _fingerEffect->Stop();
  // Remembered as the depth at which Update keeps the trail.
  _z = _fingerEffectTransform->Position().z;
  _fingerEffectCamera = clay::Ref<clay::Camera>(&camera);
  _playerCode = playerCode;
  InputControl = TwoPlayerInputControl(playerCode);
}

void FingerEffectControl::Update() {
  if (!IsShowEffect || !_fingerEffectTransform || !_fingerEffectCamera) return;
  InputControl.SetPlayerTouch();
  if (!InputControl.HasFingerTouch()) return;
  const clay::Touch& touch = InputControl.PlayerTouch();
  // The trail stays at its depth: the finger's point on the plane the template was made at.
  clay::Camera& cam = *_fingerEffectCamera;
  glm::vec3 eye = cam.GetTransform().Position();
  // Distance from the camera to the trail's plane along z: a camera at z -10 and a trail at z 2
  // give 12.
  float depth = std::abs(_z - eye.z);
  glm::vec3 at = cam.ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
  at.z = _z;
  switch (touch.phase) {
    case clay::TouchPhase::Began:
      // Moved before playing, so the particles start under the finger and not where the last touch
      // ended.
      _fingerEffectTransform->SetPosition(at);
      if (_fingerEffect) _fingerEffect->Play();
      break;
    case clay::TouchPhase::Moved:
    case clay::TouchPhase::Stationary:
      _fingerEffectTransform->SetPosition(at);
      break;
    default:
      if (_fingerEffect) _fingerEffect->Stop();
      break;
  }
}

// ---- the hatch ----

void BaoMiHuaHatch::Awake() {
  _bottom = GetObject().GetComponent<clay::Collider>();
  // A missing door still gets an entry, so both lists share their indices.
  for (auto& door : Doors) _closed.push_back(door ? door->LocalPosition() : glm::vec3(0));
}

void BaoMiHuaHatch::Update() {
  bool open = _bottom && !_bottom->Enabled();
  if (open == _open) return;
  _open = open;
  for (size_t i = 0; i < Doors.size(); ++i) {
    if (!Doors[i]) continue;
    // Measured from the stored closed place, not the current one, so a change in mid-move adds no
    // drift: closed at y 0.2, a door opens to -1.2.
    glm::vec3 to = _closed[i] - glm::vec3(0, open ? kDrop : 0, 0);
    clay::Tween::LocalMove(*Doors[i], to, open ? kOpenSeconds : kCloseSeconds).SetOwner(this);
  }
}

}  // namespace Pantrovia::LittleGame::BaoMiHua
