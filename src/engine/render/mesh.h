#pragma once
// A mesh on the GPU, uploaded from MeshData: one vertex buffer, one index buffer, sub-mesh ranges, and
// for skinned and morphing meshes what deforms them: the bind pose, bone weights and blend-shape deltas,
// kept in memory for deforming on the CPU and made into a table the vertex shader reads when it deforms.
#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/mesh_data.h"

namespace clay::render {

struct Bounds {
  glm::vec3 min{0}, max{0};
  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Extents() const { return (max - min) * 0.5f; }
};

/// Bone matrices a skinned draw may carry (each takes three uniform vectors).
inline constexpr int kMaxBones = 64;
/// Blend shapes a single draw may have at non-zero weight at once.
inline constexpr int kMaxActiveBlendShapes = 8;

/// A deforming mesh's inputs, in memory: its vertices' bind pose, their bones and the blend shapes' deltas,
/// each shape holding only the vertices it moves (in increasing order).
struct Deformation {
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::u8vec4> boneIndices;  // empty unless skinned
  std::vector<glm::vec4> boneWeights;
  struct Shape {
    std::vector<uint32_t> vertices;
    std::vector<glm::vec3> positionDeltas, normalDeltas;  // one each per listed vertex
  };
  std::vector<Shape> shapes;
};

class Mesh {
 public:
  /// Checks every array against the vertex count and every index against it, and throws
  /// std::invalid_argument naming the mesh and the array when one is off. Missing normals are computed.
  static std::shared_ptr<Mesh> Upload(const MeshData& data);
  /// Replaces the contents (a mesh built at run time); same checks as Upload.
  void Update(const MeshData& data);

  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  struct Range {
    uint32_t firstIndex = 0, indexCount = 0;
  };
  /// Some of a large sub-mesh's triangles, with the box round them in the mesh's space: a camera that sees
  /// only some of a room's floor or walls draws only the parts it sees.
  struct Part {
    Range range;
    Bounds bounds;
  };
  /// A modelled sub-mesh (one with surface values) of at least kSplitTriangles triangles that does not
  /// deform is grouped into parts of at most kPartTriangles lying close together, each keeping its
  /// triangles in their order.
  static constexpr uint32_t kSplitTriangles = 2048, kPartTriangles = 256;
  /// The parts of `range` where it is such a sub-mesh, else none.
  std::span<const Part> Parts(const Range& range) const;
  const std::string& Name() const { return _name; }
  int SubMeshCount() const { return int(_subMeshes.size()); }
  /// Throws std::out_of_range naming the mesh for a bad index.
  Range SubMesh(int index) const;
  /// The far level of detail: a lighter range over the same vertices for each sub-mesh, drawn where the
  /// mesh stands under FarBelow() pixels tall. Without one, the sub-mesh itself.
  bool HasFarLevel() const { return !_farSubMeshes.empty(); }
  Range FarSubMesh(int index) const;
  /// What the sub-mesh casts into the shadow map: the casters' level where the mesh has one (lighter
  /// still, for an outline), else the far level.
  Range CasterSubMesh(int index) const;
  float FarBelow() const { return _farBelow; }
  uint32_t IndexCount() const { return _indexCount; }
  uint32_t VertexCount() const { return _vertexCount; }
  const Bounds& GetBounds() const { return _bounds; }
  bool Skinned() const { return _boneCount > 0; }
  int BoneCount() const { return _boneCount; }
  int BlendShapeCount() const { return _blendShapeCount; }
  bool HasUvs() const { return _hasUvs; }
  bool HasSecondColors() const { return _hasColors2; }
  /// Unique to these contents: changes on every Update, and no two meshes share one.
  uint64_t Revision() const { return _revision; }

  // Renderer side.
  unsigned VertexArray() const { return _vertexArray; }
  /// The vertex array as VertexArray() with position and normal read from `buffer` at `byteOffset`
  /// instead (three floats each, interleaved, a vertex every 24 bytes): the mesh deformed elsewhere.
  /// Binds it; the mesh's own array is left as it was.
  void BindDeformedVertices(unsigned buffer, size_t byteOffset) const;
  /// The blend shapes' delta table for the vertex shader, made on first use.
  unsigned BlendTexture() const;
  /// Rows of the blend-shape table (0 without blend shapes).
  int BlendTextureRows() const { return _blendRows; }
  /// Which attributes the vertex array holds: meshes with equal layouts are read alike by the shaders.
  unsigned Layout() const { return _layout; }
  /// Null unless the mesh is skinned or has blend shapes.
  const Deformation* GetDeformation() const { return _deformation.get(); }
  bool WideIndices() const { return _wideIndices; }
  /// Points the per-instance matrix rows at `byteOffset` in the bound instance buffer.
  void BindInstances(unsigned instanceBuffer, size_t byteOffset) const;

 private:
  Mesh() = default;
  void Release();
  void SetUpAttributes(bool withPositions) const;

  std::string _name;
  unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
  mutable unsigned _blendTexture = 0, _deformedArray = 0;
  std::unique_ptr<Deformation> _deformation;
  size_t _stride = 0;
  uint32_t _vertexCount = 0, _indexCount = 0;
  std::vector<Range> _subMeshes, _farSubMeshes, _casterSubMeshes;
  struct SplitRange {
    Range range;
    size_t first, count;  // its parts in _parts
  };
  std::vector<Part> _parts;
  std::vector<SplitRange> _split;
  float _farBelow = 0;
  Bounds _bounds;
  int _boneCount = 0, _blendShapeCount = 0, _blendRows = 0;
  bool _hasUvs = false, _hasColors2 = false, _wideIndices = false;
  uint64_t _revision = 0;
  unsigned _layout = 0;  // which attributes the vertex array was set up for
};

/// Regroups the triangles of `range` in `indices` into parts of at most `most` triangles that lie close
/// together: the set is halved across the longest side of the box round its triangles' centres until each
/// half is small enough. Each part keeps its triangles in their order, so where two of them meet at one
/// depth the same one shows as before. Writes the regrouped indices over the range and answers the parts
/// in order, each with the box round its vertices.
std::vector<Mesh::Part> GroupTriangles(std::vector<uint32_t>& indices,
                                       const std::vector<glm::vec3>& positions, const Mesh::Range& range,
                                       uint32_t most);

/// Attribute locations shared by the mesh layout and every shader.
namespace attribute {
inline constexpr unsigned kPosition = 0, kNormal = 1, kColor = 2, kSurface = 3, kUv = 4, kColor2 = 5,
                          kBoneIndices = 6, kBoneWeights = 7, kInstanceRow0 = 8;
}

/// Width of the blend-shape delta table; a texel is one vertex's position or normal delta.
inline constexpr int kBlendTextureWidth = 1024;

}  // namespace clay::render
