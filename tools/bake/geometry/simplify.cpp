/*
 * Reduces triangles within an error given in the mesh's own units, using meshoptimizer, and
 * reorders the result for drawing. Simplify changes the mesh and finishes with OptimizeOrder,
 * which drops unused vertices. SimplifiedIndices leaves the mesh alone and returns a shorter index
 * list into the same vertices.
 */
#include "geometry/simplify.h"

#include <meshoptimizer.h>

namespace bake {

namespace {

// The simplifier stops on error, not on count: the target is "as few as it likes".
constexpr size_t kTargetIndices = 24;

}  // namespace

void OptimizeOrder(ClayMesh& mesh) {
  if (mesh.indices.empty()) {
    mesh.vertices.clear();
    return;
  }
  // Triangle order comes first, because the vertex order below follows it.
  meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                              mesh.vertices.size());
  size_t kept = meshopt_optimizeVertexFetch(mesh.vertices.data(), mesh.indices.data(), mesh.indices.size(),
                                            mesh.vertices.data(), mesh.vertices.size(), sizeof(ClayVertex));
  mesh.vertices.resize(kept);
}

std::vector<uint32_t> SimplifiedIndices(const ClayMesh& mesh, float error) {
  std::vector<uint32_t> out(mesh.indices);
  if (out.empty()) return out;
  const float* positions = &mesh.vertices[0].position.x;
  const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(ClayVertex));
  if (scale > 0) {
    // The buffer starts at full size, the most the simplifier may write. It expects a relative
    // error: 0.01 at scale 2 becomes 0.005.
    out.resize(meshopt_simplify(out.data(), mesh.indices.data(), mesh.indices.size(), positions,
                                mesh.vertices.size(), sizeof(ClayVertex), kTargetIndices, error / scale, 0,
                                nullptr));
  }
  // Vertices stay put here, since the mesh's own indices still refer to them.
  meshopt_optimizeVertexCache(out.data(), out.data(), out.size(), mesh.vertices.size());
  return out;
}

void Simplify(ClayMesh& mesh, float error) {
  if (mesh.indices.empty()) {
    mesh.vertices.clear();
    return;
  }
  const float* positions = &mesh.vertices[0].position.x;
  const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(ClayVertex));
  // A scale of 0 means all points coincide; skipping avoids dividing by it.
  if (scale > 0) {
    size_t count =
        meshopt_simplify(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), positions,
                         mesh.vertices.size(), sizeof(ClayVertex), kTargetIndices, error / scale, 0, nullptr);
    mesh.indices.resize(count);
  }
  OptimizeOrder(mesh);
}

}  // namespace bake
