#pragma once
// Popcorn's other pieces: the effect pool of one copy (a pop's puff, the ice breaking off a kernel, the
// cold burst of the ice cube), the ice cube that now and then falls through the scene, and the finger
// trail that follows this player's finger while the kernels can be touched.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/littlegame/two_player_input_control.h"

namespace Pantrovia::LittleGame::BaoMiHua {

class PopcornEffectPool : public clay::Component {
 public:
  /// Seconds an effect plays before it goes back to its list.
  static constexpr float kEffectSeconds = 0.8f;

  clay::Ref<clay::Object> OriPopEffectObj;
  clay::Ref<clay::Object> OriBreakIceEffectObj;
  clay::Ref<clay::Object> OriBecomeIceEffectObj;

  void Awake() override;
  /// On the kernel, following it.
  void ShowPopEffect(clay::Transform& item);
  void ShowBreakIceEffect(clay::Transform& item);
  /// Where the ice cube was touched, left in place.
  void ShowIceItemEffect(clay::Transform& item);
  void RecyclePopEffect(clay::Transform& effect);
  void RecycleBreakIceEffect(clay::Transform& effect);
  void RecycleBecomeIceEffect(clay::Transform& effect);
  /// Effects made so far (each list grows only when all of its effects are playing).
  int Made() const { return _made; }

 private:
  using List = std::vector<clay::Ref<clay::Transform>>;
  clay::Transform* Take(List& list, const clay::Ref<clay::Object>& original);
  void Show(List& list, const clay::Ref<clay::Object>& original, clay::Transform& at, bool follow);
  void Recycle(List& list, clay::Transform& effect);

  List _popEffectList, _breakIceEffectList, _becomeIceEffectList;
  clay::Transform* _transform = nullptr;
  int _made = 0;

 public:
  BOOST_DESCRIBE_CLASS(PopcornEffectPool, (clay::Component),
                       (OriPopEffectObj, OriBreakIceEffectObj, OriBecomeIceEffectObj), (), ())
};

/// The ice cube: falls slowly, spinning, trailing frost; a finger that meets it once in a drop freezes
/// the kernels again.
class IceItem : public clay::Component, public clay::IPointerEnterHandler, public clay::IPointerDownHandler {
 public:
  static constexpr float kFallDistance = 0.9f, kFallSeconds = 2.5f, kTurnSeconds = 0.8f;

  clay::Ref<clay::Transform> IceTransform;
  clay::Ref<clay::ParticleSystem> IceItemEffect;
  clay::Ref<PopcornEffectPool> Effects;

  void Awake() override;
  void OnPointerEnter(clay::PointerEventData& e) override;
  void OnPointerDown(clay::PointerEventData& e) override;
  void SetCallback(std::function<void()> callback) { _touchCallback = std::move(callback); }
  /// Stops the trail and moves the cube there.
  void SetPositon(glm::vec3 position);
  void ResetState();
  void StartFall();
  /// The touch itself (a finger's way in).
  void Touch();
  bool IsFalling() const { return _spin.IsActive(); }
  bool WasTouched() const { return _isInvoked; }

 private:
  void StopAll();

  std::function<void()> _touchCallback;
  clay::Transform* _transform = nullptr;
  bool _isInvoked = false;
  clay::Tween _spin, _fall;

 public:
  BOOST_DESCRIBE_CLASS(IceItem, (clay::Component), (IceTransform, IceItemEffect, Effects), (), ())
};

/// The finger trail of one player: made from its template on Init, it follows that player's finger
/// while IsShowEffect is on.
class FingerEffectControl : public clay::Component {
 public:
  clay::Ref<clay::Object> OriFingerEffectObj;
  bool IsShowEffect = false;

  void Init(clay::Transform& effectParent, clay::Camera& camera, int playerCode);
  void Update() override;
  clay::Transform* Trail() const { return _fingerEffectTransform; }
  bool IsPlaying() const { return _fingerEffect && _fingerEffect->IsPlaying(); }

 private:
  clay::Transform* _fingerEffectTransform = nullptr;
  clay::ParticleSystem* _fingerEffect = nullptr;
  clay::Ref<clay::Camera> _fingerEffectCamera;
  float _z = 0;
  int _playerCode = 0;
  TwoPlayerInputControl InputControl{0};

 public:
  BOOST_DESCRIBE_CLASS(FingerEffectControl, (clay::Component), (OriFingerEffectObj, IsShowEffect), (), ())
};

/// The popper's floor: its doors drop away while the collider beside them is off (the popcorn falls
/// out) and close again when it is back on.
class BaoMiHuaHatch : public clay::Component {
 public:
  static constexpr float kDrop = 1.4f, kOpenSeconds = 0.15f, kCloseSeconds = 0.25f;

  std::vector<clay::Ref<clay::Transform>> Doors;

  void Awake() override;
  void Update() override;
  bool IsOpen() const { return _open; }

 private:
  clay::Collider* _bottom = nullptr;
  std::vector<glm::vec3> _closed;
  bool _open = false;

 public:
  BOOST_DESCRIBE_CLASS(BaoMiHuaHatch, (clay::Component), (Doors), (), ())
};

}  // namespace Pantrovia::LittleGame::BaoMiHua
