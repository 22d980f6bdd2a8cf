/*
 * Edits the baker's triangle mesh in place: joining, placing and cleaning it. Triangles are index
 * triples whose winding gives the outward side, and each operation here keeps that winding true.
 */
#include "geometry/clay_mesh.h"

#include <utility>

namespace bake {

void ClayMesh::Append(const ClayMesh& other) {
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

void ClayMesh::Transform(const glm::mat4& m) {
  // The inverse transpose keeps normals perpendicular to the surface when the scale is uneven; the
  // plain matrix would tilt them.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  for (ClayVertex& v : vertices) {
    v.position = glm::vec3(m * glm::vec4(v.position, 1));
    glm::vec3 n = normalMatrix * v.normal;
    float len = glm::length(n);
    v.normal = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
  if (glm::determinant(glm::mat3(m)) < 0) {
    for (size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
  }
}

void ClayMesh::DropDegenerate(float minArea) {
  std::vector<uint32_t> kept;
  kept.reserve(indices.size());
  for (size_t t = 0; t < TriangleCount(); ++t) {
    // The cross product's length is twice the area, hence the half. Only indices go; the vertices
    // stay, so other indices remain valid.
    if (glm::length(FaceNormal(*this, t)) * 0.5f > minArea) {
      kept.insert(kept.end(), indices.begin() + t * 3, indices.begin() + t * 3 + 3);
    }
  }
  indices = std::move(kept);
}

glm::vec3 FaceNormal(const ClayMesh& m, size_t t) {
  const glm::vec3& a = m.vertices[m.indices[t * 3]].position;
  const glm::vec3& b = m.vertices[m.indices[t * 3 + 1]].position;
  const glm::vec3& c = m.vertices[m.indices[t * 3 + 2]].position;
  return glm::cross(b - a, c - a);
}

// 0xFF8000 gives (1, 0.502, 0).
glm::vec3 HexColor(uint32_t rgb) { return glm::vec3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255) / 255.f; }

}  // namespace bake
