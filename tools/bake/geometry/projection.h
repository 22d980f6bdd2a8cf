#pragma once
// Thin layered shapes projected onto a distance field: eyes, mouths and blush on a head, a cut face's
// seeds on a tomato. An outline drawn in a plane is cast along a direction onto the surface and lifted
// a little per layer, so layers stack without fighting for depth.
#include "geometry/clay_mesh.h"
#include "geometry/sdf.h"

#include <optional>
#include <span>
#include <vector>

namespace bake {

struct SurfaceHit {
  glm::vec3 position;
  glm::vec3 normal;
};

/// Sphere-traces from `from` along `direction` (normalised here) onto `shape`.
std::optional<SurfaceHit> Hit(const Sdf& shape, glm::vec3 from, glm::vec3 direction);

/// The lift of a layer above the surface: 0.002 + 0.0022 per layer, times `scale`.
float LayerLift(int layer, float scale);

struct Projection {
  Sdf onto;
  glm::vec3 origin{0};  // the outline's (0, 0) is here; rays start `kReach` in front of it
  glm::vec3 direction{0, 0, -1};
  float liftScale = 1;  // the lift grows with the face it sits on
};

struct DecalStyle {
  int layer = 0;
  glm::vec3 color{1};
  std::optional<glm::vec3> edge;  // fades to this colour at the outline (blush into skin)
  int rings = 0;                  // rings from centre to outline; 0 picks by size
};

/// A filled outline projected onto the shape. The mesh's topology depends only on the outline's
/// point count and the rings, so two outlines of equal count make a blend shape.
ClayMesh DecalMesh(const Projection& p, std::span<const glm::vec2> outline, const DecalStyle& style);

/// A thin tube along a projected path (brows, closed eyes, whiskers' roots).
ClayMesh StrokeMesh(const Projection& p, std::span<const glm::vec2> path, float radius, glm::vec3 color);

}  // namespace bake
