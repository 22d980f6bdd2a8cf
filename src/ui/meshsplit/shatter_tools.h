#pragma once
// Small geometric tests the mesh splitting shares.
#include <glm/glm.hpp>

struct ShatterTools {
  /// Whether `point` lies inside the triangle, seen along `triangleNormal` (points on an edge count as
  /// inside); false for a triangle with no area.
  static bool IsPointInsideTriangle(const glm::vec3& point, const glm::vec3& triangle0,
                                    const glm::vec3& triangle1, const glm::vec3& triangle2,
                                    const glm::vec3& triangleNormal) {
    if (glm::cross(triangle1 - triangle0, triangle2 - triangle0) == glm::vec3(0)) return false;
    glm::vec3 a = triangle0 - point, b = triangle1 - point, c = triangle2 - point;
    return glm::dot(glm::cross(a, b), triangleNormal) >= 0 &&
           glm::dot(glm::cross(b, c), triangleNormal) >= 0 && glm::dot(glm::cross(c, a), triangleNormal) >= 0;
  }
  /// The same, seen along the triangle's own normal.
  static bool IsPointInsideTriangle(const glm::vec3& point, const glm::vec3& triangle0,
                                    const glm::vec3& triangle1, const glm::vec3& triangle2) {
    return IsPointInsideTriangle(point, triangle0, triangle1, triangle2,
                                 glm::cross(triangle1 - triangle0, triangle2 - triangle0));
  }
};
