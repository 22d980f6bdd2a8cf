#pragma once
// Surface nets: one vertex in every grid cell the surface passes through, at the mean of its edge
// crossings, then one Newton step onto the true surface. Quads join the cells around each crossed edge.
#include "geometry/clay_mesh.h"
#include "geometry/sdf.h"

namespace bake {

/// Meshes `shape` on a grid of `cell` spacing. The result is closed, welded and wound outwards, with
/// normals from the distance gradient.
ClayMesh SurfaceNets(const Sdf& shape, float cell);

/// The cell size that puts `cells` cells across the shape's longest side.
float CellFor(const Sdf& shape, int cells);

}  // namespace bake
