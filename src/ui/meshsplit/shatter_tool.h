#pragma once
// The mesh-cut component of a splittable food piece. The message "Split" with one world plane (normal and
// distance) cuts the piece into two new pieces with filled cut faces, named by a running number: the one
// on the normal's side first ("0"), then the other ("1"), which gets a push. The split piece is destroyed.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "ui/meshsplit/hull.h"

class ShatterTool : public clay::Component {
 public:
  int generation = 1;
  /// A piece this many generations on is no longer cut.
  int generationLimit = 3;
  bool fillCut = true;
  bool SendPostSplitMessage = false;
  bool IsAddForce = true;
  glm::vec3 ExtraForce{0};
  /// Push every new piece, not only the "1" piece.
  bool _isMoveAll = false;
  float _strength = 2;
  int temp = 0;
  /// The kind of hull the piece splits as, from its stored settings: the fast one unless it must come
  /// apart along shared edges (LegacyHull).
  HullType internalHullType = HullType::FastHull;

  void Start() override;
  /// `planes`: world planes as (normal, distance), the points p with dot(normal, p) + distance = 0.
  void Split(const std::vector<glm::vec4>& planes);
  void SetDataInSpecial(bool isMoveAll, float strength);
  /// The "Split" message.
  void OnSplit(std::vector<glm::vec4> planes) { Split(planes); }
  bool IsLastGeneration() const { return generation >= generationLimit; }
  const std::shared_ptr<IHull>& Hull() const { return _hull; }

  /// The plane through `point` with `normal`, as Split takes it.
  static glm::vec4 PlaneThrough(glm::vec3 point, glm::vec3 normal);

 private:
  void EnsureHull();
  std::shared_ptr<IHull> _hull;
  /// The food as it was before its first cut, whose cross-section every later cut face's picture spans.
  std::shared_ptr<const clay::MeshData> _whole;

 public:
  BOOST_DESCRIBE_CLASS(ShatterTool, (clay::Component),
                       (generation, generationLimit, fillCut, SendPostSplitMessage, IsAddForce, ExtraForce,
                        _isMoveAll, _strength, temp, internalHullType),
                       (), ())
};

/// Registers the mesh-cut components (module "app-main").
void RegisterMeshSplitTypes(clay::ModuleInfo& module);
