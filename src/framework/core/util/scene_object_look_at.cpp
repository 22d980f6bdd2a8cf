/*
 * Awake fixes the rest rotation and the three reference axes, and LateUpdate then works from them.
 * Each update finds a goal point, splits the turn toward it into a horizontal and a vertical part,
 * caps each part, and eases the pivot toward the combined rotation.
 */
#include "framework/core/util/scene_object_look_at.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {
namespace {

constexpr float kDegrees = 57.29577951308232f;

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 normal) {
  float n2 = glm::dot(normal, normal);
  // Dividing by the squared length lets the normal have any length; a zero normal leaves the
  // vector as it is.
  return n2 > 0 ? v - normal * (glm::dot(v, normal) / n2) : v;
}

glm::quat FromTo(glm::vec3 from, glm::vec3 to) {
  // A vector this short has no usable direction to normalize, so no turn is made.
  if (glm::length(from) < 1e-6f || glm::length(to) < 1e-6f) return glm::quat(1, 0, 0, 0);
  return glm::rotation(glm::normalize(from), glm::normalize(to));
}

/// Caps a rotation at `maxDegrees` about its own axis.
glm::quat Clamp(glm::quat q, float maxDegrees) {
  // q and -q are the same rotation; a w of at least 0 picks the form whose angle is at most 180
  // degrees.
  if (q.w < 0) q = -q;
  float angle = 2 * std::acos(std::fmin(1.0f, q.w)) * kDegrees;
  if (angle <= maxDegrees) return q;
  glm::vec3 axis = glm::axis(q);
  return glm::angleAxis(maxDegrees / kDegrees, axis);
}

glm::quat Lerp(glm::quat a, glm::quat b, float t) {
  // Flipping one sign makes the blend take the shorter way round.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace

glm::quat SceneObjectLookAt::ParentRotation() const {
  clay::Transform* parent = pivot ? pivot->Parent() : nullptr;
  return parent ? parent->Rotation() : glm::quat(1, 0, 0, 0);
}

void SceneObjectLookAt::SetOriginRotation(glm::vec3 e) { _originRotation = clay::EulerToQuat(e); }

void SceneObjectLookAt::SetOriginRotationLocal(glm::vec3 e) {
  _originRotation = ParentRotation() * clay::EulerToQuat(e);
}

void SceneObjectLookAt::Awake() {
  if (!mouseCamera) mouseCamera = clay::Camera::Main();
  if (mouseCamera) ULog::Info("SceneObjectLookAt mouse camera:", mouseCamera->GetObject().Name());
  if (useCustomOriginRotation)
    SetOriginRotationLocal(customOriginRotation);
  else if (pivot)
    _originRotation = pivot->Rotation();
  // The axes are read once, so turning the reference transform later does not move the cone.
  if (referenceTransform) {
    _forwardVector = referenceTransform->Forward();
    _upVector = referenceTransform->Up();
    _rightVector = referenceTransform->Right();
  }
}

void SceneObjectLookAt::LateUpdate() {
  if (!pivot) return;
  glm::vec3 p = pivot->Position();
  glm::vec3 goal;
  if (target) {
    goal = target->Position();
  } else if (mouseCamera) {
    // The pointer has no depth of its own, so the goal is placed at half the distance between
    // camera and pivot.
    float depth = glm::distance(p, mouseCamera->GetTransform().Position()) / 2;
    glm::vec2 mouse = clay::Input::MousePosition();
    goal = mouseCamera->ScreenToWorldPoint({mouse.x, mouse.y, depth});
  } else {
    return;
  }
  glm::vec3 v = goal - p;
  glm::quat horizontal = FromTo(_forwardVector, ProjectOnPlane(v, _upVector));
  glm::quat vertical = FromTo(_forwardVector, ProjectOnPlane(v, _rightVector));
  // The limit is a full width: 60 allows 30 degrees to either side.
  if (maxHorizontalAngle > 0) horizontal = Clamp(horizontal, maxHorizontalAngle / 2);
  if (maxVerticalAngle > 0) vertical = Clamp(vertical, maxVerticalAngle / 2);
  // Read from the right: the rest rotation first, then the horizontal turn, then the vertical one.
  glm::quat goalRotation = vertical * horizontal * _originRotation;
  pivot->SetRotation(Lerp(pivot->Rotation(), goalRotation, turnSpeed));
}

}  // namespace Tovaro::Orn
