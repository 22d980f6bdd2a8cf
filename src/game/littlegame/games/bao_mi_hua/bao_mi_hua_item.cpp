/*
 * Moves a kernel through its states as fingers meet it, and pools kernels for reuse. Pointer
 * events lead to ChangeState, which swaps the shown model and its collider, plays the effect,
 * reports a pop through the callback and pushes the bodies nearby. The model and collider lists
 * run in parallel, indexed by the state. A kernel from the pool has every model hidden, so the
 * caller must give it a state, and a new pop callback, before it is of use.
 */
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_item.h"

#include "engine/base/random.h"
#include "engine/flow/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_effects.h"

namespace Pantrovia::LittleGame::BaoMiHua {

namespace {
// At most this many pops and thaws sound at once; the oldest stops for a new one.
constexpr int kMostSounds = 5;
// Time a model takes to come from its starting scale to the normal one.
constexpr float kPopGrowSeconds = 0.4f;
}  // namespace

void BaoMiHuaItem::Awake() {
  if (!ItemTransform) ItemTransform = clay::Ref<clay::Transform>(&GetTransform());
  _rigidbody = GetObject().GetComponent<clay::Rigidbody>();
  if (_rigidbody) {
    _rigidbody->maxAngularVelocity = kMaxAngularVelocity;
    // Drag and constraints are kept as the template has them, because a pop replaces the
    // constraints and ResetItem has to put them back.
    _oriDrag = _rigidbody->drag;
    _constrains = _rigidbody->constraints;
  }
  _cornStateColliderList.clear();
  // A model without a collider adds null, which keeps the indices equal. SetState reads this list
  // unchecked, so it may only be called after Awake.
  for (auto& model : _cornStateTransformList)
    _cornStateColliderList.push_back(model ? model->GetObject().GetComponent<clay::Collider>() : nullptr);
  for (size_t i = 0; i < _cornStateTransformList.size(); ++i)
    if (_cornStateTransformList[i]) HideCorn(*_cornStateTransformList[i], _cornStateColliderList[i]);
}

clay::Collider* BaoMiHuaItem::ShownCollider() const {
  size_t i = size_t(State);
  return i < _cornStateColliderList.size() ? _cornStateColliderList[i] : nullptr;
}

void BaoMiHuaItem::OnPointerEnter(clay::PointerEventData& e) {
  if (State == CornState::爆米花) return Stir(e.pointerCurrentRaycast.worldPosition);
  // Set by ChangeState and cleared when the finger leaves, so one slide onto a kernel moves it one
  // state, however long the finger stays. A click doesn't look at this flag.
  if (_isResponsed) return;
  ChangeState();
}

void BaoMiHuaItem::Stir(glm::vec3 finger) {
  // A finger that meets popcorn shoves it aside, away from where it touched.
  if (_rigidbody && !_rigidbody->isKinematic) {
    // A kernel at rest may be asleep, so it is woken before the push.
    _rigidbody->WakeUp();
    _rigidbody->AddExplosionForce(ExplodeForce, finger, _popRadius);
  }
}

void BaoMiHuaItem::OnPointerExit(clay::PointerEventData&) { _isResponsed = false; }

void BaoMiHuaItem::OnPointerClick(clay::PointerEventData&) {
  if (State != CornState::爆米花) ChangeState();
}

void BaoMiHuaItem::ChangeState() {
  if (State == CornState::爆米花) return;
  _isResponsed = true;
  size_t from = size_t(State);
  if (from < _cornStateTransformList.size() && _cornStateTransformList[from])
    HideCorn(*_cornStateTransformList[from], _cornStateColliderList[from]);
  // Hiding uses the old state and showing the new one, so the step has to sit between them.
  State = CornState(int(State) + 1);
  size_t to = size_t(State);
  if (to < _cornStateTransformList.size() && _cornStateTransformList[to])
    ShowCorn(*_cornStateTransformList[to], _cornStateColliderList[to], State == CornState::爆米花);
  if (State == CornState::爆米花) {
    // ShowCorn has just set the normal scale, and the tween needs that as its end: the popcorn
    // shrinks from 1.2 to 0.55 by default.
    ShowFromScale(PopFromScale);
    if (Effects) Effects->ShowPopEffect(GetTransform());
    // The callback must not recycle this kernel at once: ResetItem would clear the function while
    // it runs, and the push below still uses the kernel.
    if (_popCallback) _popCallback();
  } else {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS04004, kMostSounds);
    if (Effects) Effects->ShowBreakIceEffect(GetTransform());
  }
  // The change pushes the kernels around it, this one too.
  glm::vec3 at = GetTransform().Position();
  for (clay::Collider* c :
       clay::Physics::OverlapSphere(at, _popRadius, clay::Physics::kAllLayers, clay::QueryTriggers::Ignore)) {
    // The colliders sit on the models, one level below the kernel, so the component is looked for
    // on the parent. Walls and other bodies without it are passed over.
    clay::Object* parent = c->GetObject().Parent();
    auto* neighbour = parent ? parent->GetComponent<BaoMiHuaItem>() : nullptr;
    if (neighbour) neighbour->AddExplosionForce(ExplodeForce, at, _popRadius);
  }
}

void BaoMiHuaItem::SetState(CornState state) {
  State = state;
  size_t i = size_t(state);
  if (i < _cornStateTransformList.size() && _cornStateTransformList[i])
    ShowCorn(*_cornStateTransformList[i], _cornStateColliderList[i], false);
}

void BaoMiHuaItem::ShowFromScale(float scale) {
  size_t i = size_t(State);
  if (i >= _cornStateTransformList.size() || !_cornStateTransformList[i]) return;
  clay::Transform& model = *_cornStateTransformList[i];
  // From makes the tween start at the given scale and end at the one the model has now. The model
  // is set as target so that the kill in HideCorn and ShowCorn finds it.
  clay::Tween::Scale(model, scale, kPopGrowSeconds).From().SetTarget(&model).SetOwner(this);
}

void BaoMiHuaItem::AddFroce(glm::vec3 force) {
  if (!_rigidbody) return;
  // A kinematic body ignores forces, so this must come before the impulse.
  _rigidbody->isKinematic = false;
  _rigidbody->AddForce(force, clay::ForceMode::Impulse);
}

void BaoMiHuaItem::AddExplosionForce(float force, glm::vec3 point, float radius) {
  if (_rigidbody && !_rigidbody->isKinematic) _rigidbody->AddExplosionForce(force, point, radius);
}

void BaoMiHuaItem::HideCorn(clay::Transform& model, clay::Collider* collider) {
  // A scale tween still running would write over the zero set below.
  clay::Tweens::Kill(&model, true);
  model.SetLocalScale(glm::vec3(0));
  if (collider) collider->SetEnabled(false);
  // Nor is it drawn: a hundred kernels carry two hidden models each.
  model.GetObject().SetActive(false);
}

void BaoMiHuaItem::ShowCorn(clay::Transform& model, clay::Collider* collider, bool isRandomRotate) {
  clay::Tweens::Kill(&model, true);
  model.GetObject().SetActive(true);
  model.SetLocalScale(glm::vec3(kCornScale));
  if (collider) collider->SetEnabled(true);
  if (isRandomRotate) {
    // Replaces all the template's constraints, so popcorn may turn freely but keeps its depth.
    if (_rigidbody) _rigidbody->constraints = clay::kFreezePositionZ;
    model.SetLocalEulerAngles({0, clay::Random::Range(0.f, 360.f), 0});
  }
}

// The state itself is left as it was; SetState must follow when the kernel is used again.
void BaoMiHuaItem::ResetItem() {
  if (_rigidbody) {
    _rigidbody->constraints = _constrains;
    _rigidbody->drag = _oriDrag;
    _rigidbody->SetVelocity(glm::vec3(0));
    _rigidbody->SetAngularVelocity(glm::vec3(0));
  }
  for (size_t i = 0; i < _cornStateTransformList.size(); ++i)
    if (_cornStateTransformList[i]) HideCorn(*_cornStateTransformList[i], _cornStateColliderList[i]);
  _isResponsed = false;
  _popCallback = nullptr;
}

BaoMiHuaItem* BaoMiHuaItemPool::GetPopcorn(clay::Transform& parent) {
  BaoMiHuaItem* item = nullptr;
  // Skips pooled kernels that have been destroyed and stops at the first live one.
  while (!_popcornPool.empty() && !item) {
    item = _popcornPool.front().Get();
    _popcornPool.erase(_popcornPool.begin());
  }
  if (item) {
    item->GetObject().SetParent(&parent.GetObject(), false);
    item->GetTransform().SetLocalPosition(glm::vec3(0));
    item->GetTransform().SetLocalEulerAngles({0, 0, 90.f * float(clay::Random::Range(0, 5))});
  } else {
    if (!OriPopcornItem) return nullptr;
    clay::Object* made = clay::Object::Instantiate(*OriPopcornItem, &parent.GetObject());
    ++_made;
    made->GetTransform().SetPosition(parent.Position());
    made->GetTransform().SetEulerAngles({0, 0, clay::Random::Range(0.f, 360.f)});
    item = made->GetComponent<BaoMiHuaItem>();
    if (!item) return nullptr;
    // Needed only for a new kernel; a pooled one still has its reference.
    item->Effects = Effects;
  }
  item->GetObject().SetActive(true);
  return item;
}

// The pool doesn't look for duplicates, so a kernel may be given back only once per GetPopcorn.
void BaoMiHuaItemPool::Recycle(BaoMiHuaItem& item) {
  item.ResetItem();
  // A pooled kernel waits inactive, out of the physics world, so it comes back at rest.
  item.GetObject().SetActive(false);
  item.GetObject().SetParent(&GetObject(), false);
  _popcornPool.emplace_back(&item);
}

}  // namespace Pantrovia::LittleGame::BaoMiHua
