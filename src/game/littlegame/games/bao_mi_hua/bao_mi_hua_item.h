#pragma once
// A popcorn kernel: one rigid body whose three models (frozen, kernel, popcorn) each carry a collider
// of the body's compound shape; only the shown model's collider is on, at the shown scale, so a kernel
// that pops grows its collider with its model and pushes its neighbours aside. A finger that slides
// onto a kernel moves it on one state; a press released on it moves it on once more; popcorn a finger
// meets is stirred aside. The pool hands
// kernels out and takes them back at rest.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/input/pointer_event_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_data.h"

namespace Pantrovia::LittleGame::BaoMiHua {

class PopcornEffectPool;

class BaoMiHuaItem : public clay::Component,
                     public clay::IPointerEnterHandler,
                     public clay::IPointerExitHandler,
                     public clay::IPointerClickHandler {
 public:
  /// The scale every shown model has.
  static constexpr float kCornScale = 0.55f;
  static constexpr float kMaxAngularVelocity = 0.4f;

  CornState State = CornState::玉米粒;
  float ExplodeForce = 3;
  float PopFromScale = 1.2f;
  /// The frozen, kernel and popcorn models, indexed by state.
  std::vector<clay::Ref<clay::Transform>> _cornStateTransformList;
  clay::Ref<clay::Transform> ItemTransform;
  /// The copy's effects (its pool sets it).
  clay::Ref<PopcornEffectPool> Effects;

  void Awake() override;
  void OnPointerEnter(clay::PointerEventData& e) override;
  void OnPointerExit(clay::PointerEventData& e) override;
  void OnPointerClick(clay::PointerEventData& e) override;

  void SetPopCallback(std::function<void()> callback) { _popCallback = std::move(callback); }
  /// One touch: the next state, with its effect, sound and push.
  void ChangeState();
  /// Makes `state` current and shows its model; the model shown before stays (a kernel frozen again
  /// shows its ice over the kernel).
  void SetState(CornState state);
  /// The shown model grows (or shrinks) from `scale` to the normal one.
  void ShowFromScale(float scale);
  /// An impulse; the body becomes dynamic.
  void AddFroce(glm::vec3 force);
  void AddExplosionForce(float force, glm::vec3 point, float radius);
  /// A finger meeting popcorn at `finger` (world) stirs it: a push away from there.
  void Stir(glm::vec3 finger);
  void HideCorn(clay::Transform& model, clay::Collider* collider);
  void ShowCorn(clay::Transform& model, clay::Collider* collider, bool isRandomRotate);
  /// Back as the template was: constraints and drag, every model hidden, the body at rest.
  void ResetItem();

  clay::Rigidbody* Body() const { return _rigidbody; }
  /// The collider shown now (the one a finger and the neighbours meet), or null.
  clay::Collider* ShownCollider() const;

 private:
  float _popRadius = 0.4f;
  std::vector<clay::Collider*> _cornStateColliderList;
  clay::Rigidbody* _rigidbody = nullptr;
  float _oriDrag = 0;
  int _constrains = 0;
  bool _isResponsed = false;
  std::function<void()> _popCallback;

 public:
  BOOST_DESCRIBE_CLASS(BaoMiHuaItem, (clay::Component),
                       (State, ExplodeForce, PopFromScale, _cornStateTransformList, ItemTransform), (), ())
};

/// The copy's kernels ready for reuse.
class BaoMiHuaItemPool : public clay::Component {
 public:
  clay::Ref<clay::Object> OriPopcornItem;
  clay::Ref<PopcornEffectPool> Effects;

  /// A kernel under `parent`: a pooled one at the parent's place, or a new one from the template.
  BaoMiHuaItem* GetPopcorn(clay::Transform& parent);
  void Recycle(BaoMiHuaItem& item);
  int Pooled() const { return int(_popcornPool.size()); }
  int Made() const { return _made; }

 private:
  std::vector<clay::Ref<BaoMiHuaItem>> _popcornPool;
  int _made = 0;

 public:
  BOOST_DESCRIBE_CLASS(BaoMiHuaItemPool, (clay::Component), (OriPopcornItem, Effects), (), ())
};

}  // namespace Pantrovia::LittleGame::BaoMiHua
