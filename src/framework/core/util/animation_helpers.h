#pragma once
// Small components around animation: a lock that holds a world pose against the animation, a particle
// effect that hides its object once its particles are gone, and state callbacks for code.
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"

namespace Tovaro::Orn {

/// Holds its object's world position and/or rotation where they were when locked, in every update and
/// again after animation.
class AnimationLock : public clay::Component {
 public:
  bool LockPosition() const { return _lockPosition; }
  void SetLockPosition(bool lock);
  bool LockRotation() const { return _lockRotation; }
  void SetLockRotation(bool lock);

  void Start() override;
  void Update() override { Apply(); }
  void LateUpdate() override { Apply(); }

  bool _lockPosition = false;
  bool _lockRotation = false;

 private:
  void Apply();
  glm::quat _rotation{1, 0, 0, 0};
  glm::vec3 _position{0};
};

/// Plays the particle system on its object (with those below); Hide stops emission and deactivates the
/// object once the last particle is gone. With AutoHide it deactivates whenever nothing is alive.
class SmartParticleFx : public clay::Component {
 public:
  bool AutoHide = false;

  void Play();
  void Hide();

  void Awake() override;
  void Update() override;

 private:
  bool AnyAlive() const;
  bool _isHiding = false;
  clay::Ref<clay::ParticleSystem> _par;
};

/// Calls back on state changes of the animator it is attached to: the full-path hash of a state or
/// sub-machine entered or left, and the state each update. Each slot calls only while its owner lives.
class AnimationStateMachine : public clay::StateBehaviour {
 public:
  clay::OwnedCallback<int> EnterStateCallback;
  clay::OwnedCallback<int> ExitStateCallback;
  clay::OwnedCallback<const clay::AnimatorStateInfo&> PlayingStateCallback;

  void OnStateEnter(clay::Animator&, const clay::AnimatorStateInfo& s, int) override;
  void OnStateUpdate(clay::Animator&, const clay::AnimatorStateInfo& s, int) override;
  void OnStateExit(clay::Animator&, const clay::AnimatorStateInfo& s, int) override;
  void OnStateMachineEnter(clay::Animator&, int pathHash) override;
  void OnStateMachineExit(clay::Animator&, int pathHash) override;
};

BOOST_DESCRIBE_STRUCT(AnimationLock, (clay::Component), (_lockPosition, _lockRotation))
BOOST_DESCRIBE_STRUCT(SmartParticleFx, (clay::Component), (AutoHide))

}  // namespace Tovaro::Orn
