#pragma once
// Turns a pivot toward a target, or toward the pointer when there is none, within a cone around its rest
// rotation, easing a fixed fraction of the way each frame after animation.
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"

namespace Tovaro::Orn {

class SceneObjectLookAt : public clay::Component {
 public:
  clay::Ref<clay::Transform> pivot;
  /// Whose axes give forward, up and right; the world axes when unset.
  clay::Ref<clay::Transform> referenceTransform;
  bool useCustomOriginRotation = false;
  /// Euler degrees of the rest rotation, relative to the pivot's parent.
  glm::vec3 customOriginRotation{0};
  clay::Ref<clay::Transform> target;
  /// The camera the pointer is seen through; the main camera when unset.
  clay::Ref<clay::Camera> mouseCamera;
  /// Fraction of the way turned each frame (0 to 1).
  float turnSpeed = 0.4f;
  /// Full width of the allowed cone in degrees; 0 allows any angle.
  float maxHorizontalAngle = 60;
  float maxVerticalAngle = 60;

  /// The rest rotation becomes the world rotation of these Euler degrees.
  void SetOriginRotation(glm::vec3 rotationEuler);
  /// The rest rotation becomes the pivot's parent's world rotation times these Euler degrees.
  void SetOriginRotationLocal(glm::vec3 rotationEuler);

  void Awake() override;
  void LateUpdate() override;

 private:
  glm::quat ParentRotation() const;
  glm::vec3 _upVector{0, 1, 0}, _forwardVector{0, 0, 1}, _rightVector{1, 0, 0};
  glm::quat _originRotation{1, 0, 0, 0};
};

BOOST_DESCRIBE_STRUCT(SceneObjectLookAt, (clay::Component),
                      (pivot, referenceTransform, useCustomOriginRotation, customOriginRotation, target,
                       mouseCamera, turnSpeed, maxHorizontalAngle, maxVerticalAngle))

}  // namespace Tovaro::Orn
