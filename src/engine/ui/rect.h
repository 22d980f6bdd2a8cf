#pragma once
// Axis-aligned rectangles in a RectTransform's own plane: x and y are the lower left corner.
#include <glm/glm.hpp>

namespace clay {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// The point at normalised coordinates (0,0 lower left, 1,1 upper right).
  glm::vec2 PointAt(glm::vec2 normalized) const { return Min() + normalized * Size(); }
  /// Edges count as inside, so touches on a shared border reach the later sibling.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

/// A rectangle of whole units (cells, pixels), x and y its lower left corner.
struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;

  glm::ivec2 Min() const { return {x, y}; }
  glm::ivec2 Max() const { return {x + width, y + height}; }
  glm::ivec2 Size() const { return {width, height}; }
  bool operator==(const RectInt&) const = default;
};

}  // namespace clay
