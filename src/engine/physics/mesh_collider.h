#pragma once
// A collider with the triangles of a mesh. Rays that hit it report the texture coordinates of the hit
// point, interpolated over the triangle from the mesh's uvs. It takes part in rigid bodies only as a
// static or kinematic shape: two meshes never collide with each other.
#include <memory>

#include "engine/assets/mesh_data.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"

namespace clay {

// A mesh field boxes as the mesh's asset path; templates set it by that path ("furniture/counter"), and
// the mesh loads with the template.
template <>
struct BoxTraits<std::shared_ptr<const MeshData>> {
  static Box To(const std::shared_ptr<const MeshData>& m) { return m ? Box(m->name) : Box(); }
  static void From(const Box& b, std::shared_ptr<const MeshData>& out) {
    out = b.IsNull() || b.AsString().empty() ? nullptr : Resources::Load<MeshData>(b.AsString());
  }
};

class MeshCollider : public Collider {
 public:
  /// Shared with the renderer; its positions and indices must not change while the collider uses it
  /// (assign a new mesh instead).
  std::shared_ptr<const MeshData> sharedMesh;
  ColliderShape Shape() const override;
};
BOOST_DESCRIBE_STRUCT(MeshCollider, (Collider), (sharedMesh))

}  // namespace clay
