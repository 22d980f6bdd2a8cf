#pragma once
// A rigid body: the object (with the colliders on it and below it) is moved by the physics world.
// Dynamic bodies fall, collide and are pushed; kinematic ones follow their transform and push others.
// Moving a body's transform (or a parent's) teleports it. Units: kilograms, metres, seconds; angular
// velocities in radians a second.
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace clay {

namespace detail {
struct PhysicsActor;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
BOOST_DESCRIBE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

/// Continuous modes sweep a fast body so it cannot pass through thin colliders within one step.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
BOOST_DESCRIBE_ENUM(CollisionDetectionMode, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative)

/// Bits of Rigidbody::constraints: world axes a body may not move along or turn about.
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = 14,
  kFreezeRotation = 112,
  kFreezeAll = 126,
};

class Rigidbody final : public Component {
 public:
  float mass = 1;
  float drag = 0;  // linear damping: the share of velocity lost a second, roughly
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
  int constraints = kFreezeNone;  // RigidbodyConstraints bits
  /// The fastest the body may turn, radians a second; 0 leaves it unlimited.
  float maxAngularVelocity = 0;

  ~Rigidbody() override;

  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 v);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(glm::vec3 v);

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes the body away from `position`, falling off to nothing at `radius` (0: no fall-off).
  /// `upwardsModifier` lowers the explosion's centre, which lifts what it throws.
  void AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /// Moves the body: a kinematic one travels there during the next step (pushing what is in the way),
  /// a dynamic one is placed there.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  detail::PhysicsActor* _actor = nullptr;
};
BOOST_DESCRIBE_STRUCT(Rigidbody, (Component),
                      (mass, drag, angularDrag, useGravity, isKinematic, collisionDetectionMode, constraints,
                       maxAngularVelocity))

}  // namespace clay
