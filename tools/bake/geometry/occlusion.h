#pragma once
// Ambient occlusion ray-traced into the vertices. Only the amount is stored; the shader tints it
// warm, so occluded clay never turns grey.
#include "base/worker_pool.h"
#include "geometry/bvh.h"
#include "geometry/clay_mesh.h"

namespace bake {

struct OcclusionSettings {
  float radius = 0.2f;
  int rays = 64;
  bool ground = true;  // a floor at y = 0 also occludes (things that stand)
};

/// Sets every vertex's occlusion from rays against `occluders`.
void BakeOcclusion(ClayMesh& mesh, const TriangleBvh& occluders, const OcclusionSettings& settings,
                   WorkerPool& pool);

}  // namespace bake
