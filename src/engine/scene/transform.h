#pragma once
// Position, rotation and scale of an object relative to its parent. Left-handed, y up, z forward;
// Euler angles are degrees applied z, then x, then y, and read back in 0 to 360.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace clay {

/// Rotation from Euler degrees (z first, then x, then y).
glm::quat EulerToQuat(glm::vec3 degrees);
/// Euler degrees of a rotation, each in [0, 360).
glm::vec3 QuatToEuler(glm::quat q);

class Transform : public Component {
 public:
  glm::vec3 LocalPosition() const { return _position; }
  glm::quat LocalRotation() const { return _rotation; }
  glm::vec3 LocalScale() const { return _scale; }
  glm::vec3 LocalEulerAngles() const { return QuatToEuler(_rotation); }
  void SetLocalPosition(glm::vec3 p);
  void SetLocalRotation(glm::quat q);
  void SetLocalScale(glm::vec3 s);
  void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
  /// World scale, as the product of the scales up the chain (exact without skew).
  glm::vec3 LossyScale() const;
  void SetPosition(glm::vec3 p);
  void SetRotation(glm::quat q);
  void SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
  glm::vec3 InverseTransformPoint(glm::vec3 p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1)); }
  glm::vec3 TransformDirection(glm::vec3 d) const { return Rotation() * d; }
  glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(Rotation()) * d; }

  void Translate(glm::vec3 delta, bool worldSpace = false);
  /// Adds Euler degrees, in local space by default.
  void Rotate(glm::vec3 degrees, bool worldSpace = false);
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

  Transform* Parent() const;
  /// Differs from what it read last whenever this transform or one above it has moved since; lets caches
  /// know they are stale.
  uint64_t Version() const;
  /// Whether this is a UI rectangle: read every frame for every rectangle, so kept as a flag, not a cast.
  bool IsRect() const { return _isRect; }

 protected:
  /// Marks this transform and everything below it as moved, however it stood (a change of parent).
  void MarkDirty();
  /// Called on a UI rectangle just before its object changes parent.
  virtual void BeforeReparent() {}
  bool _isRect = false;

 private:
  friend class Object;
  /// As MarkDirty for a change of its own pose: stops where the world pose is stale already.
  void MarkMoved();
  glm::vec3 _position{0};
  glm::quat _rotation{1, 0, 0, 0};
  glm::vec3 _scale{1};
  mutable glm::mat4 _world{1};
  mutable bool _worldDirty = true;
  mutable uint64_t _version = 1;
};

}  // namespace clay
