#pragma once
// The inn's drink station: a sake pot that the player picks up, carries over the cup and tilts to pour.
// It wiggles at home to be picked up; held, it tips and pours wherever it is; let go, it stands up again
// and goes home, more slowly when it was pouring.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/foundation/gesture/drag_object_gesture.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Cook {

class SakePotCooker : public CookerBase {
 public:
  /// The pot that is carried; it tips about its own z to pour.
  clay::Ref<clay::Transform> Pot;
  /// The mouth of the pot's spout: where the sake leaves it.
  clay::Ref<clay::Transform> Spout;
  clay::Ref<clay::ParticleSystem> PourEffect;
  /// Where the cup stands.
  clay::Ref<clay::Transform> CupPoint;
  /// Optional: told "Pour" when it tips and "Back" when it goes home from pouring.
  clay::Ref<clay::Animator> Anim;
  clay::Ref<ShakeHint> _shakeHint;
  float PourAngle = 60;

  static constexpr float kTipSeconds = 0.3f, kHomeSeconds = 0.3f, kHomeFromPourSeconds = 0.8f;

  /// The step's hands: a press, every held frame (with the spout's world position), a release, and the
  /// pot back home.
  void SetCallbacks(std::function<void()> down, std::function<void(glm::vec3)> drag, std::function<void()> up,
                    std::function<void()> back);
  /// Drops the step's callbacks (the step has ended).
  void ClearCallbacks();
  /// Carried on a plane through `point` that faces the camera.
  void SetPlane(glm::vec3 point);
  /// The pot may be picked up (unless it is still on its way home).
  void StartWork();
  /// It may not: a held pot is let go, stops pouring and goes home.
  void StopWork();
  void StartShake();
  void StopShake();

  bool IsPouring() const { return _isPouring; }
  bool IsHeld() const { return _isHeld; }
  bool IsHome() const { return !_isMoving && !_isHeld; }
  bool IsWorking() const { return _isWorking; }
  bool IsShaking() const { return _isShaking; }
  clay::Transform* UseCupPoint() const { return CupPoint.Get(); }

 protected:
  void OnAwake() override;

 private:
  void OnDown();
  void OnHeld();
  void OnUp();
  void GoHome(bool wasPouring);
  void StopPourEffect();

  clay::Ref<DragObjectGesture> _gesture;
  std::function<void()> _down, _up, _back;
  std::function<void(glm::vec3)> _drag;
  glm::vec3 _home{0};
  glm::vec3 _homeAngles{0};
  clay::Tween _pourDelay;
  bool _isWorking = false;
  bool _isHeld = false;
  bool _isPouring = false;
  bool _isMoving = false;
  bool _isShaking = false;

 public:
  BOOST_DESCRIBE_CLASS(SakePotCooker, (CookerBase),
                       (Pot, Spout, PourEffect, CupPoint, Anim, _shakeHint, PourAngle), (), ())
};

}  // namespace Pantrovia::Cook
