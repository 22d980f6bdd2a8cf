#pragma once
// Reduces a fine mesh to an absolute geometric error, then orders it for the vertex cache and fetch.
// Vertices that share a position but not a colour are seams, which the simplifier keeps in place.
#include "geometry/clay_mesh.h"

namespace bake {

/// `error` is absolute, in the mesh's units. Unreferenced vertices are dropped.
void Simplify(ClayMesh& mesh, float error);

/// The indices of a lighter copy of `mesh` over its own vertices, simplified to `error` (absolute) and
/// ordered for the vertex cache; the mesh is left as it is.
std::vector<uint32_t> SimplifiedIndices(const ClayMesh& mesh, float error);

/// Vertex cache and fetch order only, for meshes made directly at their final density.
void OptimizeOrder(ClayMesh& mesh);

}  // namespace bake
