#pragma once
// What lies under a finger: one hit of a pointer raycaster, with everything needed to order hits from
// different raycasters (the UI canvases and the physics raycasters of the cameras).
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/object.h"

namespace clay {

struct PointerHit {
  Ref<Object> object;
  /// Hits order by these, in turn: camera depth (higher first; an overlay canvas reports +infinity),
  /// priority (higher first: a canvas over the world reports more than 0, the world's 0, so UI blocks
  /// 3D under one camera), sort order (higher first), depth (higher first: drawn later), then distance
  /// (nearer first), then the order the raycasters gave them in.
  float cameraDepth = 0;
  int priority = 0;
  int sortOrder = 0;
  int depth = 0;
  float distance = 0;
  glm::vec3 worldPosition{0};
  glm::vec3 worldNormal{0};
  glm::vec2 screenPosition{0};
  /// For hits on a mesh collider: texture coordinates at the hit point.
  glm::vec2 textureCoord{0};

  bool IsValid() const { return object.Get() != nullptr; }
};

/// True when `a` lies over `b` (comes first) by the order above.
bool PointerHitBefore(const PointerHit& a, const PointerHit& b);

/// Anything that can say what lies under a screen point: each UI canvas, each camera's physics
/// raycaster. Register with EventSystem::AddRaycaster while enabled.
class IPointerRaycaster {
 public:
  virtual ~IPointerRaycaster() = default;
  /// Appends the hits under `screen` (pixels from the bottom left), in any order.
  virtual void RaycastPointer(glm::vec2 screen, std::vector<PointerHit>& hits) = 0;
};

}  // namespace clay
