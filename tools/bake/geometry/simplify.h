#pragma once
// Reduces a fine mesh to an absolute geometric error, then orders it for the vertex cache and fetch.
// Vertices that share a position but not a colour are seams, which the simplifier keeps in place.
#include "geometry/clay_mesh.h"

namespace bake {

/// `error` is absolute, in the mesh's units. Unreferenced vertices are dropped.
void Simplify(ClayMesh& mesh, float error);

/// Vertex cache and fetch order only, for meshes made directly at their final density.
void OptimizeOrder(ClayMesh& mesh);

}  // namespace bake
