#pragma once
// A collider with the triangles of a mesh. Rays that hit it report the texture coordinates of the hit
// point, interpolated over the triangle from the mesh's uvs. It takes part in rigid bodies only as a
// static or kinematic shape: two meshes never collide with each other.
#include <memory>

#include "engine/assets/mesh_data.h"
#include "engine/physics/collider.h"

namespace clay {

// A mesh field boxes as the mesh's name; templates set it by asset path when they load.
template <>
struct BoxTraits<std::shared_ptr<const MeshData>> {
  static Box To(const std::shared_ptr<const MeshData>& m) { return m ? Box(m->name) : Box(); }
  static void From(const Box& b, std::shared_ptr<const MeshData>&) {
    if (!b.IsNull())
      throw std::runtime_error("meshes are set by asset path when a template loads, not from a value");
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
