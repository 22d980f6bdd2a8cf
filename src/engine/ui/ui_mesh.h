#pragma once
// The triangles a UI graphic hands to its canvas: positions in the graphic's own space, texture
// coordinates as the texture is sampled, and sRGB colours with alpha. Triangles wind clockwise as the
// canvas camera sees them (x right, y up), the renderer's front faces.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace clay {

struct UIVertex {
  glm::vec3 position{0};
  glm::vec2 uv{0};
  glm::vec4 color{1};
};

class UIMesh {
 public:
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }
  /// An axis-aligned quad; `uvMin` belongs to the lower left corner, `uvMax` to the upper right.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
  /// A convex polygon as a fan; its points go clockwise as seen (or anticlockwise: it is rewound).
  void AddPolygon(std::span<const UIVertex> polygon);
  /// Appends another mesh's triangles.
  void Append(const UIMesh& other);
  /// The area covered in the x-y plane (overlaps counted twice).
  float Area() const;
};

/// Keeps the part of a convex polygon on the side of the line through `point` that `normal` points to,
/// interpolating texture coordinates and colours at the cut.
std::vector<UIVertex> ClipPolygon(std::span<const UIVertex> polygon, glm::vec2 point, glm::vec2 normal);

/// Cuts every triangle of `mesh` to the inside of a convex outline (points in order, either way round).
void ClipMesh(UIMesh& mesh, std::span<const glm::vec2> outline);

}  // namespace clay
