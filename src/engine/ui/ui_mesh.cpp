/*
 * Builds the triangle lists that UI graphics draw and cuts them to an outline. New vertices go at
 * the end of the list, and their indices are offset by the vertex count found beforehand, so
 * shapes and whole meshes can be joined without renumbering. ClipMesh passes each triangle through
 * ClipPolygon once per outline edge and hands the remainder to AddPolygon, which restores the
 * clockwise winding.
 */
#include "engine/ui/ui_mesh.h"

#include <cmath>

namespace clay {

namespace {

// Shoelace sum, ignoring z: anticlockwise points give a positive area, so (0,0), (1,0), (1,1)
// gives 0.5.
float SignedArea(std::span<const UIVertex> polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    glm::vec2 a(polygon[i].position), b(polygon[(i + 1) % polygon.size()].position);
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
          a.color + (b.color - a.color) * t};
}

}  // namespace

void UIMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
  auto base = uint32_t(vertices.size());
  vertices.push_back({{min.x, min.y, 0}, {uvMin.x, uvMin.y}, color});
  vertices.push_back({{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color});
  vertices.push_back({{max.x, max.y, 0}, {uvMax.x, uvMax.y}, color});
  vertices.push_back({{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color});
  // The corners were pushed clockwise from the lower left, and both triangles share the diagonal
  // from base to base + 2.
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIMesh::AddPolygon(std::span<const UIVertex> polygon) {
  if (polygon.size() < 3) return;
  auto base = uint32_t(vertices.size());
  // Clockwise seen from the canvas camera is a negative area with x right and y up.
  bool clockwise = SignedArea(polygon) < 0;
  for (size_t i = 0; i < polygon.size(); ++i)
    vertices.push_back(clockwise ? polygon[i] : polygon[polygon.size() - 1 - i]);
  // n points make n - 2 triangles: five give (0,1,2), (0,2,3), (0,3,4), each plus base. The fan
  // covers the shape only if it is convex.
  for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
    indices.insert(indices.end(), {base, base + i, base + i + 1});
}

void UIMesh::Append(const UIMesh& other) {
  auto base = uint32_t(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (uint32_t index : other.indices) indices.push_back(base + index);
}

float UIMesh::Area() const {
  float area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    glm::vec2 a(vertices[indices[i]].position), b(vertices[indices[i + 1]].position),
        c(vertices[indices[i + 2]].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

std::vector<UIVertex> ClipPolygon(std::span<const UIVertex> polygon, glm::vec2 point, glm::vec2 normal) {
  std::vector<UIVertex> out;
  auto side = [&](const UIVertex& v) { return glm::dot(glm::vec2(v.position) - point, normal); };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const UIVertex& a = polygon[i];
    const UIVertex& b = polygon[(i + 1) % polygon.size()];
    float da = side(a), db = side(b);
    if (da >= 0) out.push_back(a);
    // The ends lie on different sides, so da - db cannot be 0. With da = 3 and db = -1, t is 0.75,
    // three quarters of the way to b.
    if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
  }
  return out;
}

void ClipMesh(UIMesh& mesh, std::span<const glm::vec2> outline) {
  if (outline.size() < 3) {
    mesh.Clear();
    return;
  }
  // Inward normals: the outline's winding decides which side of each edge is inside.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // (-y, x) points left of an edge, which is inside an anticlockwise outline; a clockwise one
  // needs it negated.
  float turn = area >= 0 ? 1.f : -1.f;
  UIMesh clipped;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::vector<UIVertex> polygon = {mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]],
                                     mesh.vertices[mesh.indices[t + 2]]};
    // Each pass cuts what the previous edge left, and stops once too little remains for a
    // triangle.
    for (size_t i = 0; i < outline.size() && polygon.size() >= 3; ++i) {
      glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      glm::vec2 edge = b - a;
      polygon = ClipPolygon(polygon, a, turn * glm::vec2(-edge.y, edge.x));
    }
    clipped.AddPolygon(polygon);
  }
  mesh = std::move(clipped);
}

}  // namespace clay
