#pragma once
// Furniture, walls and small round things are meshed directly at their final density: rounded boxes,
// lathes, tubes, balls and planes. They never have a sharp edge; a rounding of 0 is still allowed
// for faces that meet the floor or a wall.
#include "geometry/clay_mesh.h"

#include <optional>
#include <span>
#include <vector>

namespace bake {

struct DirectDetail {
  float quality = 1;  // scales segment counts (as q^0.6)
  float size = 1;     // the model's size: roundings are judged against it
};

/// A box of full size `size` centred on the origin, with edges rounded by `round`; faces are split
/// into rows at most `step` apart so lighting and occlusion have vertices to live on.
ClayMesh RoundedBoxMesh(glm::vec3 size, float round, float step, glm::vec3 color, DirectDetail detail);

struct ProfileRow {
  float radius = 0;
  float y = 0;
  float fillet = 0;                // rounds the corner at this row
  std::optional<glm::vec3> color;  // a crisp colour change from this row upwards
};

/// A profile listed from the bottom, spun around y.
ClayMesh LatheMesh(std::span<const ProfileRow> rows, int segments, glm::vec3 color, DirectDetail detail);

/// A tube through points (xyz, w = radius or 0 for `radius`), with round caps. `smooth` runs a
/// Catmull-Rom curve through the points.
ClayMesh TubeMesh(std::span<const glm::vec4> path, float radius, int segments, bool smooth, glm::vec3 color,
                  DirectDetail detail);

/// An ellipsoid with radii `radii`.
ClayMesh BallMesh(glm::vec3 radii, int segments, glm::vec3 color, DirectDetail detail);

/// A flat rectangle of full size `size` in the xy plane facing +z.
ClayMesh PlaneMesh(glm::vec2 size, float step, glm::vec3 color);

/// The segment count for a detail level, never below `least`.
int Segments(int wanted, DirectDetail detail, int least);

}  // namespace bake
