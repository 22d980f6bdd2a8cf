#pragma once
// Axis-aligned boxes as the scene's values: a float box by its centre and half size, an integer box by
// its lowest corner and size. (The renderer and the physics keep their own min-max boxes for culling.)
#include <glm/glm.hpp>

namespace clay {

struct Bounds {
  glm::vec3 center{0}, extents{0};

  Bounds() = default;
  /// A box of the full size `size` around `center`.
  Bounds(glm::vec3 center, glm::vec3 size) : center(center), extents(size * 0.5f) {}
  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  bool operator==(const Bounds&) const = default;
};

struct BoundsInt {
  glm::ivec3 position{0}, size{0};

  glm::ivec3 min() const { return position; }
  glm::ivec3 max() const { return position + size; }
  bool operator==(const BoundsInt&) const = default;
};

}  // namespace clay
