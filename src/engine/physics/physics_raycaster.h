#pragma once
// Lets pointer events reach 3D colliders through a camera: put it on the camera's object (whose
// camera implements IPointerCamera). Every collider along the ray through the finger is a hit, nearest
// first, so the nearest blocks those behind it. It also tells the driver where on the screen the
// colliders it sees lie (TouchTargets).
#include <cstdint>

#include "engine/base/signal.h"
#include "engine/input/pointer_hit.h"
#include "engine/input/touch_targets.h"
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
  void ReportTargets(std::vector<TouchTarget>& out);
  ListenerId _targets = 0;
  bool _warned = false;
};
BOOST_DESCRIBE_STRUCT(PhysicsRaycaster, (Component), (eventMask))

}  // namespace clay
