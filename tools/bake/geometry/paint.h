#pragma once
// Per-vertex colour from paint shapes. A crisp paint cuts the fine mesh along its zero set and gives
// each colour its own vertices, so the edge stays sharp however far the mesh is simplified (the
// simplifier keeps such seams). A soft paint blends over a width instead.
#include "geometry/clay_mesh.h"
#include "geometry/sdf.h"

#include <vector>

namespace bake {

struct Paint {
  Sdf shape;
  glm::vec3 color{1};
  float soft = 0;  // 0 = a crisp edge; otherwise the half-width of the blend
};

/// Cuts the mesh along each shape's zero set and splits its vertices there, without changing any
/// colour: rings the simplifier keeps, so a skinned joint has vertices to bend on. At most 30 cuts.
void CutSeams(ClayMesh& mesh, const std::vector<Sdf>& cuts);

/// Colours `mesh` (welded, as from SurfaceNets) with `base` and the paints in order, later over earlier.
void ApplyPaints(ClayMesh& mesh, glm::vec3 base, const std::vector<Paint>& paints);

}  // namespace bake
