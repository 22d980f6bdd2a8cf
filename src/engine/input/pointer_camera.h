#pragma once
// What pointer events need of a camera. The renderer's camera component implements this; a physics
// raycaster on the same object casts through it.
#include <cstdint>
#include <optional>

#include "engine/physics/ray.h"

namespace clay {

class IPointerCamera {
 public:
  virtual ~IPointerCamera() = default;
  /// The world ray through a screen point (pixels from the bottom left), from the near plane; nullopt
  /// when the point lies outside the camera's viewport.
  virtual std::optional<Ray> PointerRay(glm::vec2 screen) const = 0;
  /// How far a ray reaches (far clip minus near clip).
  virtual float PointerRayLength() const = 0;
  /// Cameras with a higher depth draw later, on top, and take touches first.
  virtual float PointerDepth() const = 0;
  /// Layers the camera draws (bit n is layer n); only those take touches through it.
  virtual uint32_t PointerLayerMask() const = 0;
  /// A world point in screen pixels from the bottom left, z its distance in front of the camera; lets
  /// the driver list what a touch could reach. A camera without it lists nothing.
  virtual std::optional<glm::vec3> PointerWorldToScreen(glm::vec3 /*world*/) const { return std::nullopt; }
};

}  // namespace clay
