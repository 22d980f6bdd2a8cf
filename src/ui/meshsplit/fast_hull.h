#pragma once
// A mesh in a form that splits by a plane into two closed halves: the triangles are cut along the plane
// and the cut outlines are filled, the new faces getting the colours a UvMapper gives them.
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "ui/meshsplit/hull.h"

class UvMapper;

class FastHull : public IHull {
 public:
  /// Pieces thinner than this share of the two together are dropped as slivers.
  static constexpr float kSmallestValidRatio = 0.05f;
  /// Two pieces shorter than this together along the normal are no cut at all.
  static constexpr float kSmallestValidLength = 0.01f;

  FastHull() = default;
  explicit FastHull(const clay::MeshData& mesh);

  bool IsEmpty() const override {
    return !_isValid || _mesh.positions.size() < 3 || _mesh.indices.size() < 3;
  }
  /// The hull as a mesh (one sub-mesh), or null when it is invalid.
  std::shared_ptr<clay::MeshData> GetMesh() const override;
  /// Splits by the plane through `point` with `normal` (local space): A lies on the normal's side. With
  /// `whole` (the uncut food this hull was cut from, in the same space) the new faces' pictures are laid
  /// over the food's own cross-section, so every slice of it shows one pattern at one scale, centred on
  /// the food's core; without it each face's picture spans its own outline.
  void Split(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
             std::shared_ptr<FastHull>& a, std::shared_ptr<FastHull>& b,
             const clay::MeshData* whole = nullptr);
  void SplitHull(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
                 std::shared_ptr<IHull>& a, std::shared_ptr<IHull>& b, const clay::MeshData* whole) override;
  const clay::MeshData& Data() const { return _mesh; }

  /// A cut face's own axes: across the plane's normal and the up axis (or the forward one, for a level
  /// cut), then across that and the normal. Both faces of a cut share them.
  struct FaceAxes {
    glm::vec3 ax, ay;
    explicit FaceAxes(glm::vec3 normal);
    glm::vec2 InPlane(glm::vec3 p) const { return {glm::dot(p, ax), glm::dot(p, ay)}; }
  };
  using Box = std::pair<glm::vec2, glm::vec2>;
  /// The box, in the face axes of `normal`, that the food's cross-sections by planes of that facing span:
  /// the widest outline of each section across the food's depth, so a small part apart from the body (a
  /// stalk, a leaf) neither stretches it nor moves its middle off the core. None for a mesh no such plane
  /// cuts into an outline.
  static std::optional<Box> CrossSection(const clay::MeshData& whole, glm::vec3 normal);

 private:
  uint32_t AddVertex(const clay::MeshData& from, uint32_t index);
  uint32_t AddBlend(const clay::MeshData& from, uint32_t i, uint32_t j, float t);
  /// Joins the cut edges into outlines and caps them with faces looking along `normal`.
  void FillCutEdges(const std::vector<std::pair<glm::vec3, glm::vec3>>& edges, glm::vec3 normal,
                    const UvMapper* mapper, const FaceAxes& axes, const std::optional<Box>& section);
  /// Caps the outlines that a fan from their middle would not cover just once (a deep notch, a hole and
  /// the outline round it) with ears cut by the triangulator, leaving holes open; returns the others,
  /// which FillCutEdges caps with rings from rim to core.
  std::vector<std::vector<glm::vec3>> FillOutlines(std::vector<std::vector<glm::vec3>> loops, float eps,
                                                   glm::vec3 facing, const UvMapper* mapper,
                                                   const FaceAxes& axes, const std::optional<Box>& section);
  float Extent(glm::vec3 normal) const;
  /// A painted face needs coordinates on every vertex: the skin, which had none, takes the mapper's white
  /// spot.
  void GiveSkinUvs(const UvMapper* mapper);

  clay::MeshData _mesh;
  bool _isValid = true;
};
