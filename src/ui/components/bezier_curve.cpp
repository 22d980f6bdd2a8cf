/*
 * Measures a path's segments, turns a share of the path into a world point and drives a tween
 * along it. Lengths and control points stay in the nodes' own space, and the object's transform is
 * applied last, in `ActualPositionByNodeOrigin`. `CurveLength`, `GetVector` and
 * `GetVectorLinearMode` refresh the length cache before they use it. The linear table is built at
 * the first linear query or a direct `UpdateLinearData` call, and after that is rebuilt when two
 * or more nodes are measured again.
 */
#include "ui/components/bezier_curve.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

float BezierCurve::CurveLength() {
  UpdateCurveDataIfNecessary();
  return cachedLengths.empty() ? 0 : cachedLengths.back();
}

int BezierCurve::IndexOf(const BezierCurveNode& node) const {
  // Compares addresses, not contents, so a copy of a node is not found.
  for (size_t i = 0; i < nodes.size(); ++i)
    if (&nodes[i] == &node) return int(i);
  return -1;
}

BezierCurve::BezierCurveNode& BezierCurve::AddNode(std::optional<BezierCurveNode> node) {
  nodes.push_back(node.value_or(BezierCurveNode{}));
  dirty = true;
  return nodes.back();
}

void BezierCurve::RemoveNode(int index) {
  // An index out of range is ignored, which also makes removing a node that `IndexOf` answers with
  // -1 do nothing.
  if (index < 0 || index >= NodeCount()) return;
  nodes.erase(nodes.begin() + index);
  dirty = true;
}

void BezierCurve::RemoveNode(const BezierCurveNode& node) { RemoveNode(IndexOf(node)); }

void BezierCurve::UpdateCurveDataIfNecessary() {
  // `dirty` starts out false, so the empty cache is what triggers the first measurement of nodes
  // set without `AddNode`.
  if (cachedLengths.empty() || dirty) UpdateCurveData();
}

void BezierCurve::UpdateCurveData() {
  if (nodes.size() < 2) {
    // Nothing to measure; the cache stays dirty so that the next node added is measured.
    cachedLengths.assign(1, 0.f);
    return;
  }
  // Three nodes make two segments on an open path and three on a closed one, where `SegmentEnd`
  // wraps from the last node to the first.
  size_t segments = nodes.size() - (isClosedLoop ? 0 : 1);
  cachedLengths.assign(segments + 1, 0.f);
  float res = float(resolutionFactor);
  for (size_t i = 0; i < segments; ++i) {
    cachedLengths[i] = GetLengthBetweenNodes(nodes[i], SegmentEnd(i), res);
    cachedLengths.back() += cachedLengths[i];
  }
  // Cleared before the table is rebuilt: `UpdateLinearData` refreshes the cache itself and would
  // otherwise come back here without end.
  dirty = false;
  if (hasLinearData) UpdateLinearData();
}

float BezierCurve::CalculateCurveLength(ResFactor res) const {
  if (nodes.size() < 2) return 0;
  size_t segments = nodes.size() - (isClosedLoop ? 0 : 1);
  float total = 0;
  for (size_t i = 0; i < segments; ++i) total += GetLengthBetweenNodes(nodes[i], SegmentEnd(i), float(res));
  return total;
}

// On a closed loop 1.25 becomes 0.25 and -0.25 becomes 0.75, while 1 itself stays 1. Callers turn
// away a t that is not finite first, since infinity would never leave the loops.
float BezierCurve::WrapOrClamp(float t) const {
  if (!isClosedLoop) return std::clamp(t, 0.f, 1.f);
  while (t < 0) t += 1;
  while (t > 1) t -= 1;
  return t;
}

glm::vec3 BezierCurve::GetVector(float t) {
  UpdateCurveDataIfNecessary();
  glm::vec3 root = GetObject().GetTransform().Position();
  // The refresh leaves at least one entry, so back() is valid even for a path without nodes.
  float total = cachedLengths.back();
  if (nodes.size() < 2 || total <= 0 || !std::isfinite(t)) return root;
  t = WrapOrClamp(t);
  float at = t * total, before = 0;
  size_t segments = cachedLengths.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    float length = cachedLengths[i];
    // Segments that end before the wanted distance are skipped. With lengths 2 and 6, t = 0.5 asks
    // for distance 4: the first is passed and the second gets u = (4 - 2) / 6, about 0.33. A
    // distance up to 0.005 past a segment's end still belongs to it, and `CalcBezier` clamps the u
    // just above 1.
    if (before + length < at - 0.005f) {
      before += length;
      continue;
    }
    // A segment that measures nothing (its two nodes on one point) starts and ends where it stands.
    float u = length > 0 ? (at - before) / length : 0.f;
    // The array is reused between calls and slots past `count` keep old points, so `count` has to
    // go along with it.
    int count = GetVectorsBetweenNodes(nodes[i], SegmentEnd(i), cacheVectors);
    return ActualPositionByNodeOrigin(CalcBezier(cacheVectors.data(), count, u));
  }
  return root;
}

void BezierCurve::UpdateLinearData() {
  UpdateCurveDataIfNecessary();
  float total = cachedLengths.back();
  // A path of length 2.5 at `Normal` gets 25 entries.
  int n = customLinearModeRes > 0 ? customLinearModeRes : int(total * float(resolutionFactor));
  linearMappedPoints.assign(size_t(std::max(n, 0)), std::nullopt);
  // Set before the early return, so that an empty table counts as built and is not tried again at
  // each query.
  hasLinearData = true;
  if (n <= 0 || total <= 0) return;
  int samples = 4 * n;
  float step = total / float(n), sum = 0;
  glm::vec3 last = GetVector(0);
  for (int i = 1; i < samples; ++i) {
    float mapped = float(i) / float(samples);
    glm::vec3 p = GetVector(mapped);
    sum += glm::distance(last, p);
    last = p;
    // The walked distance picks the entry, and the first sample to reach an entry fills it. With a
    // step of 0.1, a sum of 0.234 lands in entry 2. One long stride can jump over entries, which
    // then stay empty.
    int index = int(std::floor(sum / step));
    if (index < n && !linearMappedPoints[size_t(index)])
      linearMappedPoints[size_t(index)] = {sum / total, mapped};
  }
}

glm::vec3 BezierCurve::GetVectorLinearMode(float t) {
  UpdateCurveDataIfNecessary();
  if (!hasLinearData) UpdateLinearData();
  if (nodes.size() < 2 || cachedLengths.back() <= 0 || !std::isfinite(t))
    return GetObject().GetTransform().Position();
  t = WrapOrClamp(t);
  if (t != 0 && t != 1) {
    // Entries no sample reached are passed over: the span runs from the last filled entry to the next.
    const LinearModeData* previous = nullptr;
    for (size_t i = 0; i < linearMappedPoints.size(); ++i) {
      const auto& entry = linearMappedPoints[i];
      if (!entry) continue;
      if (previous && previous->time <= t && t < entry->time) {
        // The span's first entry supplies the parameter without interpolation, so the table's size
        // sets how fine the steps are. A t outside the filled spans goes on to `GetVector`
        // unchanged.
        t = previous->mappedTime;
        break;
      }
      previous = &*entry;
    }
  }
  return GetVector(t);
}

glm::mat4 BezierCurve::GetCurveMatrix() const {
  const clay::Transform& root = GetObject().GetTransform();
  glm::mat4 m = glm::translate(glm::mat4(1), root.Position());
  if (!applyRootTransform) return m;
  // Applied to a point from right to left: scale, then rotation, then the move to the object's
  // position.
  return glm::scale(m * glm::toMat4(root.Rotation()), root.LossyScale());
}

glm::vec3 BezierCurve::ActualPositionByNodeOrigin(glm::vec3 origin) const {
  return glm::vec3(GetCurveMatrix() * glm::vec4(origin, 1));
}

int BezierCurve::GetVectorsBetweenNodes(const BezierCurveNode& a, const BezierCurveNode& b,
                                        std::vector<glm::vec3>& vecs) {
  if (vecs.size() != 4) throw std::invalid_argument("the vecs's length must exactly equals 4");
  std::array<glm::vec3, 4> points{};
  int count = GetVectorsBetweenNodes(a, b, points);
  // All four points are copied, so slots past the returned count are zero, not leftovers.
  std::copy(points.begin(), points.end(), vecs.begin());
  return count;
}

// The order is the order of the control points: start, its outgoing handle, the incoming handle of
// the end, end. A side of type `None` adds no handle, so the count is 2, 3 or 4 and the curve's
// degree is one less.
int BezierCurve::GetVectorsBetweenNodes(const BezierCurveNode& a, const BezierCurveNode& b,
                                        std::array<glm::vec3, 4>& vecs) {
  int count = 0;
  vecs[count++] = a.origin;
  if (a.type != ConnectionType::None) vecs[count++] = a.origin + a.handle1;
  if (b.type != ConnectionType::None) vecs[count++] = b.origin + b.handle0;
  vecs[count++] = b.origin;
  return count;
}

glm::vec3 BezierCurve::GetCurvedVector(const BezierCurveNode& a, const BezierCurveNode& b, float u) {
  std::array<glm::vec3, 4> points{};
  int count = GetVectorsBetweenNodes(a, b, points);
  return CalcBezier(points.data(), count, u);
}

glm::vec3 BezierCurve::CalcBezier(const glm::vec3* points, int count, float u) {
  u = std::clamp(u, 0.f, 1.f);
  int degree = count - 1;
  glm::vec3 sum{0};
  for (int i = 0; i < count; ++i) {
    // std::pow(0, 0) is 1, so the end points carry their whole weight at u = 0 and u = 1.
    float weight = float(Binominal(degree, i)) * std::pow(1 - u, float(degree - i)) * std::pow(u, float(i));
    sum += weight * points[i];
  }
  return sum;
}

long long BezierCurve::Binominal(int n, int k) {
  if (n < 0) throw std::invalid_argument("n");
  if (k > n) throw std::invalid_argument("k");
  // Cancelling the larger factorial keeps the products small: for n = 3 and k = 1, `Factorial(3,
  // 2)` is 3, divided by 1! gives 3.
  int high = std::max(k, n - k), low = std::min(k, n - k);
  return Factorial(n, high) / Factorial(low);
}

long long BezierCurve::Factorial(int n, int cut) {
  if (cut < 1) cut = 1;
  // Has to come before the check on `cut`, which is at least 1 by now and would make 0! throw.
  if (n == 0) return 1;
  if (cut > n) throw std::invalid_argument("cut");
  long long product = 1;
  for (int i = n; i > cut; --i) product *= i;
  return product;
}

int BezierCurve::GetResolution(const BezierCurveNode& a, const BezierCurveNode& b, float res) {
  std::array<glm::vec3, 4> points{};
  int count = GetVectorsBetweenNodes(a, b, points);
  float polygon = 0;
  for (int i = 1; i < count; ++i) polygon += glm::distance(points[i - 1], points[i]);
  // The control polygon is never shorter than its curve, so the count leans to the high side. A
  // straight segment of length 2 at 10 samples a unit gives 20.
  return int(polygon * res);
}

float BezierCurve::GetLengthBetweenNodes(const BezierCurveNode& a, const BezierCurveNode& b, float res) {
  int samples = GetResolution(a, b, res);
  // A polygon shorter than 1 / res truncates to no samples and measures 0; `GetVector` allows for
  // such a segment.
  if (samples <= 0) return 0;
  std::array<glm::vec3, 4> points{};
  int count = GetVectorsBetweenNodes(a, b, points);
  float length = 0;
  glm::vec3 last = CalcBezier(points.data(), count, 0);
  // Adds up straight chords between neighbouring samples, ending exactly at u = 1.
  for (int i = 1; i <= samples; ++i) {
    glm::vec3 p = CalcBezier(points.data(), count, float(i) / float(samples));
    length += glm::distance(last, p);
    last = p;
  }
  return length;
}

clay::Tween FollowPath(clay::FlowOwner owner, clay::Ref<BezierCurve> path, clay::Ref<clay::Transform> target,
                       float duration) {
  // Held by a shared pointer because the getter and setter are separate closures that must see the
  // same number and outlive this function.
  auto share = std::make_shared<float>(0.f);
  return clay::Tween::To<float>(
      owner, [share] { return *share; },
      [share, path, target](float v) {
        *share = v;
        // Checked at each step, since either can disappear while the tween runs; the share is
        // stored beforehand, so progress goes on regardless.
        if (path && target) target->SetPosition(path->GetVectorLinearMode(v));
      },
      1.f, duration);
}

void RegisterBezierCurveTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<BezierCurve::ConnectionType>(m, "BezierCurve+ConnectionType");
  clay::RegisterEnum<BezierCurve::ResFactor>(m, "BezierCurve+ResFactor");
  clay::Register<BezierCurve::BezierCurveNode>(m, "BezierCurve+BezierCurveNode");
  clay::RegisterComponent<BezierCurve>(m, "BezierCurve");
}
