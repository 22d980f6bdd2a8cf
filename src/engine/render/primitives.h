#pragma once
// Procedural clay shapes meshed directly: ellipsoids, rounded boxes, capsules, lathes (plates, pots,
// table feet), rounded discs and subdivided planes. Furniture and walls are made of these; the bake and
// tests use them too. Triangles wind so that cross(b - a, c - a) points out of the surface.
#include <glm/glm.hpp>

#include <span>

#include "engine/assets/mesh_data.h"

namespace clay::render {

/// What a primitive is painted with: sRGB colour and the clay surface values.
struct Paint {
  glm::u8vec4 color{255, 255, 255, 255};
  float occlusion = 1;  // 1 open, 0 fully occluded
  float gloss = 0.15f;
  float emission = 0;
};

/// Paint from "#RRGGBB".
Paint PaintOf(std::string_view hex, float gloss = 0.15f);

/// An ellipsoid centred at the origin.
MeshData Ellipsoid(glm::vec3 radii, int segments, const Paint& paint);
/// A box of `size` centred at the origin with edges rounded by `radius`; flat parts are split about every
/// `step` so per-vertex light and shadow stay smooth.
MeshData RoundedBox(glm::vec3 size, float radius, const Paint& paint, float step = 0.25f);
/// A capsule along y, `height` tall in all (caps included), base at y = 0.
MeshData Capsule(float radius, float height, int segments, const Paint& paint);
/// Turns a profile of (radius, y) points, listed from the bottom up, about the y axis. A corner point
/// listed twice stays sharp; otherwise normals are smooth.
MeshData Lathe(std::span<const glm::vec2> profile, int segments, const Paint& paint);
/// A disc (short cylinder) `height` tall from y = 0 with its rims rounded by `edge`.
MeshData RoundedDisc(float radius, float height, float edge, int segments, const Paint& paint);
/// A plane in x and z facing +y, split about every `step`, with texture coordinates 0..1 over it.
MeshData Plane(glm::vec2 size, float step, const Paint& paint);

/// Adds `part`, moved by `transform`, to `into` as more triangles of its last sub-mesh.
void Append(MeshData& into, const MeshData& part, const glm::mat4& transform);
/// Sets boundsMin and boundsMax from the positions.
void UpdateBounds(MeshData& mesh);

}  // namespace clay::render
