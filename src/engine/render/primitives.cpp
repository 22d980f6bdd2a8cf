/*
 * Builds simple solid shapes as MeshData in memory and joins meshes together. The round shapes
 * describe a profile from bottom to top and let Lathe turn it around the y axis, while the box and
 * the plane lay out grids of their own. Each builder ends by giving the mesh a name, one sub-mesh
 * over all its indices and fresh bounds; a shape made through Lathe goes through that step again
 * under its own name. Append merges a finished mesh into another under a transform.
 */
#include "engine/render/primitives.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/material.h"

namespace clay::render {

namespace {

glm::u8vec4 SurfaceOf(const Paint& paint) {
  auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {byte(paint.occlusion), byte(paint.gloss), byte(paint.emission), 0};
}

// Fills four arrays in step, so that one index fits them all. The normal must not be zero, since
// it is normalized here.
void AddVertex(MeshData& mesh, glm::vec3 p, glm::vec3 n, const Paint& paint) {
  mesh.positions.push_back(p);
  mesh.normals.push_back(glm::normalize(n));
  mesh.colors.push_back(paint.color);
  mesh.surface.push_back(SurfaceOf(paint));
}

// Two triangles over a grid cell, wound so cross(b - a, c - a) follows cross(du, dv).
void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // a = (i, j), b = (i + 1, j), c = (i + 1, j + 1), d = (i, j + 1)
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

void Finish(MeshData& mesh, const char* name) {
  mesh.name = name;
  // Replaces any earlier sub-meshes with one range, so this has to run after the last index is
  // added.
  mesh.subMeshes = {SubMesh{0, uint32_t(mesh.indices.size()), {}}};
  UpdateBounds(mesh);
}

// Positions along an axis from -half to half: the flat part split near `step` apart, and one extra row
// inside each rounded rim when the rim is big enough to show its curve.
std::vector<float> Ticks(float half, float radius, float step) {
  // With half 0.5, radius 0.1 and step 0.25, flat is 0.4 and n is ceil(3.2) = 4, giving -0.5,
  // -0.442, -0.4, -0.2, 0, 0.2, 0.4, 0.442, 0.5. When the radius takes up the whole half, the flat
  // points are left out.
  float flat = half - radius;
  bool fine = radius > 0.03f;
  std::vector<float> t{-half};
  if (fine) t.push_back(-flat - radius * 0.42f);
  int n = std::max(1, int(std::ceil(2 * flat / step)));
  if (flat > 1e-6f)
    for (int i = 0; i <= n; ++i) t.push_back(-flat + 2 * flat * float(i) / float(n));
  if (fine) t.push_back(flat + radius * 0.42f);
  t.push_back(half);
  return t;
}

}  // namespace

Paint PaintOf(std::string_view hex, float gloss) {
  glm::vec4 c = ColorFromHex(hex);
  // Rounds first because the conversion to bytes would truncate.
  return Paint{glm::u8vec4(glm::round(c * 255.f)), 1, gloss, 0};
}

MeshData Lathe(std::span<const glm::vec2> profile, int segments, const Paint& paint) {
  MeshData mesh;
  segments = std::max(segments, 3);
  size_t rows = profile.size();
  // Profile normals in (radius, y): the tangent turned outwards, averaged unless a point repeats.
  std::vector<glm::vec2> normals(rows);
  for (size_t j = 0; j < rows; ++j) {
    glm::vec2 before = j > 0 ? profile[j] - profile[j - 1] : glm::vec2(0);
    glm::vec2 after = j + 1 < rows ? profile[j + 1] - profile[j] : glm::vec2(0);
    if (glm::length(before) < 1e-7f) before = glm::vec2(0);
    if (glm::length(after) < 1e-7f) after = glm::vec2(0);
    // A repeated point takes its side's segment only, which keeps the corner sharp.
    bool repeatBelow = j > 0 && glm::length(profile[j] - profile[j - 1]) < 1e-7f;
    bool repeatAbove = j + 1 < rows && glm::length(profile[j + 1] - profile[j]) < 1e-7f;
    // The sum is not normalized first, so the longer segment weighs more. For the points (0,0),
    // (1,0), (1,0), (1,1) the second takes the segment before it and faces down, while the third
    // takes the one after it and faces outwards.
    glm::vec2 tangent = repeatAbove ? before : repeatBelow ? after : before + after;
    if (repeatBelow && j >= 1) tangent = after;
    // Reached when no usable segment is left, as in the middle of three equal points; the normal
    // then points straight out from the axis.
    if (glm::length(tangent) < 1e-9f) tangent = glm::vec2(0, 1);
    tangent = glm::normalize(tangent);
    // Turns the tangent a quarter: going up a wall, (0, 1) becomes (1, 0), away from the axis;
    // going outwards along a base, (1, 0) becomes (0, -1), downwards.
    normals[j] = glm::vec2(tangent.y, -tangent.x);
  }
  for (size_t j = 0; j < rows; ++j) {
    // The last column repeats the first one's place, so the quads below can use column i + 1
    // without wrapping around. With 3 segments a row holds 4 vertices and row 1 starts at index 4.
    for (int i = 0; i <= segments; ++i) {
      float a = glm::two_pi<float>() * float(i) / float(segments);
      glm::vec3 p(profile[j].x * std::cos(a), profile[j].y, profile[j].x * std::sin(a));
      glm::vec3 n(normals[j].x * std::cos(a), normals[j].y, normals[j].x * std::sin(a));
      AddVertex(mesh, p, n, paint);
    }
  }
  uint32_t stride = uint32_t(segments + 1);
  for (uint32_t j = 0; j + 1 < rows; ++j)
    for (uint32_t i = 0; i < uint32_t(segments); ++i) {
      uint32_t a = j * stride + i;
      // Up the profile, then around: outward for a profile listed bottom to top. At the axis a quad
      // collapses to one triangle.
      bool bottomOnAxis = profile[j].x < 1e-6f, topOnAxis = profile[j + 1].x < 1e-6f;
      // The tolerance is needed because the sine of pi in floats is not exactly zero. Two rows on
      // the axis enclose no area and are skipped; with one there, only the triangle of the quad
      // that keeps its area is written.
      if (bottomOnAxis && topOnAxis) continue;
      if (bottomOnAxis)
        mesh.indices.insert(mesh.indices.end(), {a, a + stride, a + stride + 1});
      else if (topOnAxis)
        mesh.indices.insert(mesh.indices.end(), {a, a + stride + 1, a + 1});
      else
        AddQuad(mesh, a, a + stride, a + stride + 1, a + 1);
    }
  Finish(mesh, "lathe");
  return mesh;
}

MeshData Ellipsoid(glm::vec3 radii, int segments, const Paint& paint) {
  // Half as many rings as segments, since a ring step covers half a turn and a segment step a full
  // one: 12 segments give 6 rings.
  int rings = std::max(3, segments / 2);
  std::vector<glm::vec2> profile;
  for (int j = 0; j <= rings; ++j) {
    float t = glm::pi<float>() * float(j) / float(rings);
    profile.emplace_back(std::sin(t), -std::cos(t));
  }
  MeshData mesh = Lathe(profile, segments, paint);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    mesh.positions[i] *= radii;
    // Normals are divided by the radii where positions are multiplied, which keeps them
    // perpendicular to the stretched surface. With radii (2, 1, 1), the normal (0.707, 0.707, 0)
    // becomes (0.447, 0.894, 0). No radius may be zero.
    mesh.normals[i] = glm::normalize(mesh.normals[i] / radii);
  }
  Finish(mesh, "ellipsoid");
  return mesh;
}

MeshData Capsule(float radius, float height, int segments, const Paint& paint) {
  int quarter = std::max(2, segments / 4);
  // The capsule stands on y = 0. A height below twice the radius is not reached: radius 0.5 and
  // height 0.8 give a sphere 1.0 tall.
  float straight = std::max(height - 2 * radius, 0.f);
  std::vector<glm::vec2> profile;
  for (int k = 0; k <= quarter; ++k) {
    float t = glm::half_pi<float>() * float(k) / float(quarter);
    profile.emplace_back(radius * std::sin(t), radius - radius * std::cos(t));
  }
  for (int k = 0; k <= quarter; ++k) {
    float t = glm::half_pi<float>() * float(k) / float(quarter);
    profile.emplace_back(radius * std::cos(t), radius + straight + radius * std::sin(t));
  }
  MeshData mesh = Lathe(profile, segments, paint);
  Finish(mesh, "capsule");
  return mesh;
}

MeshData RoundedDisc(float radius, float height, float edge, int segments, const Paint& paint) {
  // Keeps the two rim arcs from crossing each other or the axis. With edge 0 the four points of
  // each arc coincide, which Lathe turns into a sharp corner.
  edge = std::clamp(edge, 0.f, std::min(radius, height * 0.5f));
  std::vector<glm::vec2> profile{{0, 0}};
  for (int k = 0; k <= 3; ++k) {
    float t = glm::half_pi<float>() * float(k) / 3.f;
    profile.emplace_back(radius - edge + edge * std::sin(t), edge - edge * std::cos(t));
  }
  for (int k = 0; k <= 3; ++k) {
    float t = glm::half_pi<float>() * float(k) / 3.f;
    profile.emplace_back(radius - edge + edge * std::cos(t), height - edge + edge * std::sin(t));
  }
  profile.emplace_back(0, height);
  MeshData mesh = Lathe(profile, segments, paint);
  Finish(mesh, "disc");
  return mesh;
}

MeshData RoundedBox(glm::vec3 size, float radius, const Paint& paint, float step) {
  MeshData mesh;
  glm::vec3 half = size * 0.5f;
  // A radius above half the shortest side would turn the inner box inside out.
  radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
  std::vector<float> ticks[3];
  for (int a = 0; a < 3; ++a) ticks[a] = Ticks(half[a], radius, step);
  // Each face is a grid; every grid point is pushed onto the rounded surface around the inner box.
  for (int a = 0; a < 3; ++a) {
    // Taking the axes in cyclic order makes u cross v point along +a, which the winding below
    // relies on.
    int u = (a + 1) % 3, v = (a + 2) % 3;
    for (float s : {-1.f, 1.f}) {
      uint32_t base = uint32_t(mesh.positions.size());
      size_t nu = ticks[u].size(), nv = ticks[v].size();
      for (size_t j = 0; j < nv; ++j)
        for (size_t i = 0; i < nu; ++i) {
          glm::vec3 q;
          q[a] = s * half[a];
          q[u] = ticks[u][i];
          q[v] = ticks[v][j];
          // For a unit cube with radius 0.1, the grid point (0.5, 0.5, 0.2) has inner point (0.4,
          // 0.4, 0.2) and normal (0.707, 0.707, 0), and so moves to about (0.471, 0.471, 0.2).
          // Neighbouring faces compute the same result along a shared edge, so the shading runs on
          // smoothly.
          glm::vec3 inner = glm::clamp(q, -(half - radius), half - radius);
          glm::vec3 n = q - inner;
          // With radius 0 the inner box is the box itself and the difference vanishes, so the
          // face's own direction serves as the normal.
          if (glm::length(n) < 1e-9f) {
            n = glm::vec3(0);
            n[a] = s;
          }
          n = glm::normalize(n);
          AddVertex(mesh, inner + n * radius, n, paint);
        }
      for (uint32_t j = 0; j + 1 < nv; ++j)
        for (uint32_t i = 0; i + 1 < nu; ++i) {
          uint32_t p = base + j * uint32_t(nu) + i;
          // The face on the negative side needs the opposite order to face outwards.
          if (s > 0)
            AddQuad(mesh, p, p + 1, p + 1 + uint32_t(nu), p + uint32_t(nu));
          else
            AddQuad(mesh, p, p + uint32_t(nu), p + 1 + uint32_t(nu), p + 1);
        }
    }
  }
  Finish(mesh, "rounded box");
  return mesh;
}

MeshData Plane(glm::vec2 size, float step, const Paint& paint) {
  MeshData mesh;
  // Rounds the cell count up, so cells are never longer than `step`: a side of 1 with step 0.3
  // gets 4 cells. `step` must be positive.
  int nx = std::max(1, int(std::ceil(size.x / step))), nz = std::max(1, int(std::ceil(size.y / step)));
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      glm::vec2 t(float(i) / float(nx), float(j) / float(nz));
      AddVertex(mesh, {(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y}, {0, 1, 0}, paint);
      mesh.uvs.push_back(t);
    }
  uint32_t stride = uint32_t(nx + 1);
  for (uint32_t j = 0; j < uint32_t(nz); ++j)
    for (uint32_t i = 0; i < uint32_t(nx); ++i) {
      uint32_t p = j * stride + i;
      // Goes along z first and then x, because z cross x points up.
      AddQuad(mesh, p, p + stride, p + stride + 1, p + 1);
    }
  Finish(mesh, "plane");
  return mesh;
}

void Append(MeshData& into, const MeshData& part, const glm::mat4& transform) {
  // Taken before any vertex is added, as it shifts the part's indices. `part` must not be `into`
  // itself, since the loops run to the part's sizes while `into` grows.
  uint32_t base = uint32_t(into.positions.size());
  glm::mat3 linear(transform);
  // The inverse transpose keeps normals perpendicular under uneven scaling; the transform must be
  // invertible for it to exist.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  bool mirrored = glm::determinant(linear) < 0;
  for (size_t i = 0; i < part.positions.size(); ++i) {
    into.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1)));
    glm::vec3 n = i < part.normals.size() ? part.normals[i] : glm::vec3(0, 1, 0);
    into.normals.push_back(glm::normalize(normalMatrix * n));
    into.colors.push_back(i < part.colors.size() ? part.colors[i] : glm::u8vec4(255));
    into.surface.push_back(i < part.surface.size() ? part.surface[i] : glm::u8vec4(255, 38, 0, 0));
  }
  if (!into.uvs.empty() || !part.uvs.empty()) {
    // Once either mesh has texture coordinates, the vertices already present are padded with
    // zeros, so that the part's coordinates line up with its vertices.
    into.uvs.resize(base, glm::vec2(0));
    for (size_t i = 0; i < part.positions.size(); ++i)
      into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2(0));
  }
  for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    uint32_t a = part.indices[t], b = part.indices[t + 1], c = part.indices[t + 2];
    // A mirroring transform turns the winding around; swap to keep faces outward.
    if (mirrored) std::swap(b, c);
    into.indices.insert(into.indices.end(), {base + a, base + b, base + c});
  }
  if (into.subMeshes.empty()) into.subMeshes.push_back(SubMesh{0, 0, {}});
  // The part's own sub-meshes are not carried over; the last one here stretches to the end
  // instead. If it starts at 300 and the indices now end at 456, its count becomes 156.
  into.subMeshes.back().indexCount = uint32_t(into.indices.size()) - into.subMeshes.back().firstIndex;
  UpdateBounds(into);
}

void UpdateBounds(MeshData& mesh) {
  if (mesh.positions.empty()) {
    mesh.boundsMin = mesh.boundsMax = glm::vec3(0);
    return;
  }
  // Starting from a vertex rather than from zero keeps the origin out of the box when the mesh
  // lies away from it.
  mesh.boundsMin = mesh.boundsMax = mesh.positions[0];
  for (const auto& p : mesh.positions) {
    mesh.boundsMin = glm::min(mesh.boundsMin, p);
    mesh.boundsMax = glm::max(mesh.boundsMax, p);
  }
}

}  // namespace clay::render
