#pragma once
// A path of Bezier segments through a list of nodes, for scene objects that follow a path. Each segment
// runs from one node to the next (and, on a closed loop, from the last node back to the first); a node's
// handles bend the segments at it, so a segment is a line, a quadratic or a cubic curve. Segment lengths
// are measured once and cached; points are answered by a parameter t from 0 to 1, either by length along
// the path (`GetVector`) or through an evenly spaced lookup table (`GetVectorLinearMode`).
//
// Moving node points directly does not mark the cache dirty: call `UpdateCurveData` afterwards.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace clay {
class ModuleInfo;
}

class BezierCurve : public clay::Component {
 public:
  /// Only `None` matters to the path (the node has no handles); `Linked` and `UnLinked` bend alike.
  enum class ConnectionType { None = 0, Linked = 1, UnLinked = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(ConnectionType, None, Linked, UnLinked)
  /// Samples per unit of length.
  enum class ResFactor { VeryPoor = 3, Poor = 5, Normal = 10, High = 20, VeryHigh = 30 };
  BOOST_DESCRIBE_NESTED_ENUM(ResFactor, VeryPoor, Poor, Normal, High, VeryHigh)

  struct BezierCurveNode {
    ConnectionType type = ConnectionType::None;
    /// The node's point in the path's local space.
    glm::vec3 origin{0};
    /// Incoming and outgoing handles, relative to `origin`.
    glm::vec3 handle0{0}, handle1{0};
    BOOST_DESCRIBE_CLASS(BezierCurveNode, (), (type, origin, handle0, handle1), (), ())
  };

  /// An entry of the linear table: the share of the path length reached, and the parameter reaching it.
  struct LinearModeData {
    float time = 0, mappedTime = 0;
  };

  std::vector<BezierCurveNode> nodes;
  ResFactor resolutionFactor = ResFactor::Normal;
  bool isClosedLoop = false;
  /// Node points follow the object's position, rotation and world scale; otherwise its position only.
  bool applyRootTransform = true;
  /// Entries of the linear table; 0 or less: path length × resolution factor.
  int customLinearModeRes = 0;
  bool alwaysDrawCurve = true;
  /// The guide line's colour, as red, green, blue and alpha.
  glm::vec4 debugColor{1, 1, 1, 1};

  ResFactor GetResolutionFactor() const { return resolutionFactor; }
  void SetResolutionFactor(ResFactor v) { resolutionFactor = v, dirty = true; }
  bool IsClosedLoop() const { return isClosedLoop; }
  void SetClosedLoop(bool v) { isClosedLoop = v, dirty = true; }
  int CustomLinearModeRes() const { return customLinearModeRes; }
  void SetCustomLinearModeRes(int v) { customLinearModeRes = v, dirty = true; }
  bool ApplyRootTransform() const { return applyRootTransform; }
  void SetApplyRootTransform(bool v) { applyRootTransform = v; }
  /// The total length, rebuilt first when needed.
  float CurveLength();
  int NodeCount() const { return int(nodes.size()); }
  BezierCurveNode& operator[](int index) { return nodes.at(size_t(index)); }
  /// The number of a node held by this path, or -1.
  int IndexOf(const BezierCurveNode& node) const;

  /// Appends the node (an empty one when given none) and returns the path's copy of it; the reference
  /// holds until the node list next changes.
  BezierCurveNode& AddNode(std::optional<BezierCurveNode> node = std::nullopt);
  void RemoveNode(int index);
  void RemoveNode(const BezierCurveNode& node);

  void UpdateCurveDataIfNecessary();
  /// Measures every segment and the total again; rebuilds the linear table when there is one.
  void UpdateCurveData();
  void UpdateLinearData();
  /// The world point at share t of the path's length.
  glm::vec3 GetVector(float t);
  /// The world point at parameter t spread evenly along the path through the linear table.
  glm::vec3 GetVectorLinearMode(float t);
  /// The path length measured with `res`; 0 with fewer than two nodes.
  float CalculateCurveLength(ResFactor res) const;
  glm::mat4 GetCurveMatrix() const;
  glm::vec3 ActualPositionByNodeOrigin(glm::vec3 origin) const;

  const std::vector<float>& CachedLengths() const { return cachedLengths; }
  const std::vector<std::optional<LinearModeData>>& LinearMappedPoints() const { return linearMappedPoints; }
  bool IsDirty() const { return dirty; }

  void Awake() override { UpdateCurveDataIfNecessary(); }

  // ---- the geometry of one segment ----
  /// The control points of the segment from `a` to `b` into `vecs` (exactly 4 elements); returns how many
  /// there are: 2, 3 or 4.
  static int GetVectorsBetweenNodes(const BezierCurveNode& a, const BezierCurveNode& b,
                                    std::vector<glm::vec3>& vecs);
  static int GetVectorsBetweenNodes(const BezierCurveNode& a, const BezierCurveNode& b,
                                    std::array<glm::vec3, 4>& vecs);
  /// The point of the segment at u (clamped to 0..1).
  static glm::vec3 GetCurvedVector(const BezierCurveNode& a, const BezierCurveNode& b, float u);
  /// The Bernstein sum over the first `count` control points at u.
  static glm::vec3 CalcBezier(const glm::vec3* points, int count, float u);
  static long long Binominal(int n, int k);
  /// n × (n−1) × … × (cut+1); a cut below 1 gives the plain factorial.
  static long long Factorial(int n, int cut = 0);
  /// Samples for a segment: its control polygon's length × `res`, truncated.
  static int GetResolution(const BezierCurveNode& a, const BezierCurveNode& b, float res);
  static float GetLengthBetweenNodes(const BezierCurveNode& a, const BezierCurveNode& b, float res);

 private:
  const BezierCurveNode& SegmentEnd(size_t i) const { return nodes[(i + 1) % nodes.size()]; }
  float WrapOrClamp(float t) const;

  std::array<glm::vec3, 4> cacheVectors{};
  /// One length per segment, then the total.
  std::vector<float> cachedLengths;
  /// Empty entries are those no sample reached.
  std::vector<std::optional<LinearModeData>> linearMappedPoints;
  bool hasLinearData = false;
  bool dirty = false;

 public:
  BOOST_DESCRIBE_CLASS(BezierCurve, (clay::Component),
                       (nodes, resolutionFactor, isClosedLoop, applyRootTransform, customLinearModeRes,
                        alwaysDrawCurve, debugColor),
                       (), ())
};

/// Moves `target` (in the world) along `path` from its start to its end over `duration`, evenly spaced,
/// so the tween's ease alone sets the pace. The tween belongs to `owner`; it leaves the target where it
/// stands once either the path or the target is gone.
clay::Tween FollowPath(clay::FlowOwner owner, clay::Ref<BezierCurve> path, clay::Ref<clay::Transform> target,
                       float duration);

void RegisterBezierCurveTypes(clay::ModuleInfo& m);
