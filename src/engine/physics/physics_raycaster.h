#pragma once
// Lets pointer events reach 3D colliders through a camera: put it on the camera's object (whose
// camera implements IPointerCamera). Every collider along the ray through the finger is a hit, nearest
// first, so the nearest blocks those behind it.
#include <cstdint>

#include "engine/input/pointer_hit.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace clay {

class IPointerCamera;

class PhysicsRaycaster : public Component, public IPointerRaycaster {
 public:
  /// Layers that take touches, on top of the camera's own mask.
  uint32_t eventMask = Physics::kDefaultRaycastLayers;

  void OnEnable() override;
  void OnDisable() override;
  void RaycastPointer(glm::vec2 screen, std::vector<PointerHit>& hits) override;

 private:
  IPointerCamera* Camera() const;
  bool _warned = false;
};
BOOST_DESCRIBE_STRUCT(PhysicsRaycaster, (Component), (eventMask))

}  // namespace clay
