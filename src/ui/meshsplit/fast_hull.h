#pragma once
// A mesh in a form that splits by a plane into two closed halves: the triangles are cut along the plane
// and the cut outlines are filled, the new faces getting the colours a UvMapper gives them.
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/assets/mesh_data.h"

class UvMapper;

class FastHull {
 public:
  /// Pieces thinner than this share of the two together are dropped as slivers.
  static constexpr float kSmallestValidRatio = 0.05f;
  /// Two pieces shorter than this together along the normal are no cut at all.
  static constexpr float kSmallestValidLength = 0.01f;

  FastHull() = default;
  explicit FastHull(const clay::MeshData& mesh);

  bool IsEmpty() const { return !_isValid || _mesh.positions.size() < 3 || _mesh.indices.size() < 3; }
  /// The hull as a mesh (one sub-mesh), or null when it is invalid.
  std::shared_ptr<clay::MeshData> GetMesh() const;
  /// Splits by the plane through `point` with `normal` (local space): A lies on the normal's side.
  void Split(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
             std::shared_ptr<FastHull>& a, std::shared_ptr<FastHull>& b);
  const clay::MeshData& Data() const { return _mesh; }

 private:
  uint32_t AddVertex(const clay::MeshData& from, uint32_t index);
  uint32_t AddBlend(const clay::MeshData& from, uint32_t i, uint32_t j, float t);
  /// Joins the cut edges into outlines and caps them with faces looking along `normal`.
  void FillCutEdges(const std::vector<std::pair<glm::vec3, glm::vec3>>& edges, glm::vec3 normal,
                    const UvMapper* mapper, bool flip);
  /// Caps the outlines that a fan from their middle would not cover just once (a deep notch, a hole and
  /// the outline round it) with ears cut by the triangulator, leaving holes open; returns the others,
  /// which FillCutEdges caps with rings from rim to core.
  std::vector<std::vector<glm::vec3>> FillOutlines(std::vector<std::vector<glm::vec3>> loops, float eps,
                                                   glm::vec3 facing, const UvMapper* mapper);
  float Extent(glm::vec3 normal) const;
  /// A painted face needs coordinates on every vertex: the skin, which had none, takes the mapper's white
  /// spot.
  void GiveSkinUvs(const UvMapper* mapper);

  clay::MeshData _mesh;
  bool _isValid = true;
};
