#pragma once
// The baker's working mesh: richer than the file format (float colour, occlusion) until the model is
// packed into a clay::MeshData at the end.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace bake {

struct ClayVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec3 color{1};  // sRGB, 0 to 1
  glm::vec2 uv{0};
  float gloss = 0.15f;
  float emit = 0;
  float occlusion = 1;  // 1 = open sky
};

struct ClayMesh {
  std::vector<ClayVertex> vertices;
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  /// Appends another mesh, offsetting its indices.
  void Append(const ClayMesh& other);
  /// Applies an affine placement; normals follow the inverse transpose, and a mirroring placement
  /// reverses the winding so faces still point out.
  void Transform(const glm::mat4& m);
  /// Drops triangles with no area (poles of lathes, collapsed quads).
  void DropDegenerate(float minArea = 1e-14f);
};

/// The face normal, cross(b - a, c - a): triangles wind so that it points out of the shape.
glm::vec3 FaceNormal(const ClayMesh& m, size_t triangle);

/// sRGB colour from 0xRRGGBB.
glm::vec3 HexColor(uint32_t rgb);

}  // namespace bake
