#pragma once
// What a splittable piece's geometry is to the mesh cut: a hull that a plane splits into two closed
// halves. Two kinds: FastHull, a plain triangle soup, quick and the default; LegacyHull, which keeps a
// topology of shared points and edges, so its halves come apart along shared edges with no gaps.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>

#include "engine/assets/mesh_data.h"

class UvMapper;

enum class HullType { FastHull, LegacyHull };
BOOST_DESCRIBE_ENUM(HullType, FastHull, LegacyHull)

class IHull {
 public:
  virtual ~IHull() = default;
  /// Too little left to be a piece.
  virtual bool IsEmpty() const = 0;
  /// The hull as a mesh (one sub-mesh), or null when it is empty.
  virtual std::shared_ptr<clay::MeshData> GetMesh() const = 0;
  /// Splits by the plane through `point` with `normal` (local space) into A, on the normal's side, and B;
  /// `fillCut` caps the cut on both. `whole` is the uncut piece this hull came from, for the cut faces'
  /// pictures (a hull may ignore it). The split hull is spent; a piece too thin to keep comes back empty.
  virtual void SplitHull(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
                         std::shared_ptr<IHull>& a, std::shared_ptr<IHull>& b,
                         const clay::MeshData* whole) = 0;
};

/// A hull of the given kind made from a mesh.
std::shared_ptr<IHull> MakeHull(HullType type, const clay::MeshData& mesh);
