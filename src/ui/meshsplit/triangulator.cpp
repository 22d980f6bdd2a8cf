/*
 * Triangulates the outlines of a planar cut by ear clipping. Fill walks the edges into loops of
 * edge numbers, marks each loop's concave corners, then cuts ears until a loop is used up or no
 * ear is left, splicing in a hole when an ear would cover one of its concave corners. Added edges
 * are appended to the given ones, so a number stays valid until the last step, which drops each
 * bridge's second edge and renumbers. The loops and their concavity flags run in parallel and must
 * change together.
 */
#include "ui/meshsplit/triangulator.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/base/log.h"
#include "ui/meshsplit/shatter_tools.h"

// The count is read from the member edges, which is declared earlier and so already filled; the
// parameter has been moved from by then.
Triangulator::Triangulator(std::vector<glm::vec3> points_, std::vector<int> edges_, glm::vec3 planeNormal_)
    : points(std::move(points_)),
      edges(std::move(edges_)),
      planeNormal(planeNormal_),
      originalEdgeCount(int(edges.size() / 2)) {}

int Triangulator::AddEdge(int from, int to) {
  edges.push_back(from);
  edges.push_back(to);
  return int(edges.size() / 2) - 1;
}

// Flag i is about the corner between edges i and i + 1, which is the start of edge i + 1. The
// cross product points to the right of travel, so a right turn is concave: with normal +z, (0, 0),
// (1, 0), (1, -1) gives 1. A straight corner gives 0 and is not concave.
bool Triangulator::IsConcave(const std::vector<int>& loop, size_t i) const {
  size_t n = loop.size();
  const glm::vec3& a = points[size_t(Start(loop[i % n]))];
  const glm::vec3& b = points[size_t(Start(loop[(i + 1) % n]))];
  const glm::vec3& c = points[size_t(Start(loop[(i + 2) % n]))];
  return glm::dot(c - b, glm::cross(b - a, planeNormal)) > 0;
}

// Testing concave corners is enough: if a simple loop has a corner inside an ear, it has a concave
// one there. A hole winds the other way, so the corners of a convex hole all count as concave.
std::vector<int> Triangulator::ConcaveInside(size_t other, int t0, int t1, int t2) const {
  std::vector<int> inside;
  const std::vector<int>& loop = loops[other];
  for (size_t j = 0; j < loop.size(); ++j) {
    if (!concavities[other][j]) continue;
    int p = Start(loop[(j + 1) % loop.size()]);
    // Compared by point number, since a bridged loop passes the bridge's two end points twice.
    if (p == t0 || p == t1 || p == t2) continue;
    if (ShatterTools::IsPointInsideTriangle(points[size_t(p)], points[size_t(t0)], points[size_t(t1)],
                                            points[size_t(t2)], planeNormal))
      inside.push_back(p);
  }
  return inside;
}

// Cuts off the corner between edges i and i + 1 without checking that it is an ear. On the loop 0,
// 1, 2, 3 with i = 0, the new edge 4 joins the starts of edges 0 and 2, and the loop becomes 4, 2,
// 3.
void Triangulator::CutEar(size_t l, size_t i) {
  std::vector<int>& loop = loops[l];
  std::vector<bool>& concave = concavities[l];
  size_t n = loop.size();
  int e0 = loop[i % n], e1 = loop[(i + 1) % n], e2 = loop[(i + 2) % n];
  triangles.insert(triangles.end(), {Start(e0), Start(e1), Start(e2)});
  if (n == 3) {
    triangleEdges.insert(triangleEdges.end(), {e0, e1, e2});
    loop.clear();
    concave.clear();
    return;
  }
  int cut = AddEdge(Start(e0), Start(e2));
  triangleEdges.insert(triangleEdges.end(), {e0, e1, cut});
  // The new edge takes the place of edge i + 1, and edge i leaves the loop.
  loop[(i + 1) % n] = cut;
  loop.erase(loop.begin() + std::ptrdiff_t(i % n));
  concave.erase(concave.begin() + std::ptrdiff_t(i % n));
  size_t m = loop.size();
  size_t at = (i % n + 1) % n == 0 ? 0 : i % n;  // where the new edge now stands
  // Only the corners at the two ends of the new edge have changed their angle.
  concave[(at + m - 1) % m] = IsConcave(loop, (at + m - 1) % m);
  concave[at] = IsConcave(loop, at);
}

// Turns the loop and the hole into one loop that uses the bridge in both directions: a loop of 4
// and a hole of 4 give 4 + 4 + 2 = 10 edges. The hole's entry is emptied but kept, so the other
// loops' numbers stay valid.
void Triangulator::MergeHole(size_t l, size_t i, size_t hole, int point) {
  std::vector<int>& loop = loops[l];
  std::vector<bool>& concave = concavities[l];
  std::vector<int>& holeLoop = loops[hole];
  std::vector<bool>& holeConcave = concavities[hole];
  size_t m = holeLoop.size();
  int corner = Start(loop[i]);
  size_t from = 0;
  while (from < m && Start(holeLoop[from]) != point) ++from;
  int back = AddEdge(point, corner);
  int to = AddEdge(corner, point);
  duplicateEdges.push_back(to);
  _twins[to] = back;
  // The loop goes over the bridge, once round the hole from the chosen point, and back over the bridge.
  std::vector<int> splice{to};
  std::vector<bool> flags{false};
  for (size_t k = 0; k < m; ++k) {
    splice.push_back(holeLoop[(from + k) % m]);
    flags.push_back(holeConcave[(from + k) % m]);
  }
  splice.push_back(back);
  flags.push_back(false);
  loop.insert(loop.begin() + std::ptrdiff_t(i), splice.begin(), splice.end());
  concave.insert(concave.begin() + std::ptrdiff_t(i), flags.begin(), flags.end());
  size_t size = loop.size();
  // The four corners where the bridge meets the loop and the hole; the placeholder flags above are
  // replaced here.
  for (size_t at : {(i + size - 1) % size, i, i + m, i + m + 1})
    concave[at % size] = IsConcave(loop, at % size);
  holeLoop.clear();
  holeConcave.clear();
}

void Triangulator::Fill(std::vector<int>& newEdges, std::vector<int>& newTriangles,
                        std::vector<int>& newTriangleEdges) {
  // The working state is in members, so calls on one Triangulator must take turns.
  std::lock_guard<std::mutex> hold(_lock);
  loops.clear();
  concavities.clear();
  triangles.clear();
  triangleEdges.clear();
  duplicateEdges.clear();
  _twins.clear();
  // Drops the edges an earlier call added, so Fill can run again from the given outlines.
  edges.resize(size_t(2 * originalEdgeCount));

  // 1. The loops, in the edges' order.
  std::vector<int> current;
  for (int e = 0; e < originalEdgeCount; ++e) {
    if (!current.empty() && Start(e) != End(current.back()))
      clay::LogError("The edges do not form an edge loop!");
    current.push_back(e);
    // A loop ends where it returns to its first point: 0-1, 1-2, 2-0, 3-4, 4-5, 5-3 gives two
    // loops of three. Edges left over without closing join no loop.
    if (End(e) == Start(current.front())) {
      loops.push_back(current);
      current.clear();
    }
  }
  // 2. Which corners are concave.
  for (auto& loop : loops) {
    std::vector<bool> flags(loop.size());
    for (size_t i = 0; i < loop.size(); ++i) flags[i] = IsConcave(loop, i);
    concavities.push_back(flags);
  }
  // 3. Ears, loop by loop; a hole that an ear would cover is bridged in first.
  std::vector<bool> givenUp(loops.size());
  for (size_t l = 0; l < loops.size(); ++l) {
    size_t i = 0, failures = 0;
    while (loops[l].size() >= 3) {
      // Wrapping restarts the count, so a loop is given up only after a full pass from corner 0
      // finds no ear. A hole reached before its outer loop can end that way and still be bridged
      // in later.
      if (i >= loops[l].size()) i = 0, failures = 0;
      size_t n = loops[l].size();
      int t0 = Start(loops[l][i]), t1 = Start(loops[l][(i + 1) % n]), t2 = Start(loops[l][(i + 2) % n]);
      bool ear = !concavities[l][i] && ConcaveInside(l, t0, t1, t2).empty();
      if (!ear) {
        ++i;
        if (++failures >= n) {
          givenUp[l] = true;
          break;
        }
        continue;
      }
      // Points from edge t0-t1 into the ear, so the smallest d is the hole corner nearest that
      // edge, and no other corner found lies closer to cross the bridge from t0. For t0 (0, 0) and
      // t1 (4, 0), side is (0, 4): (1, 1) scores 4 and (2, 0.5) wins with 2.
      glm::vec3 side = glm::cross(planeNormal, points[size_t(t1)] - points[size_t(t0)]);
      size_t hole = loops.size();
      int nearest = -1;
      float best = std::numeric_limits<float>::max();
      for (size_t k = 0; k < loops.size(); ++k) {
        if (k == l) continue;
        for (int p : ConcaveInside(k, t0, t1, t2)) {
          float d = glm::dot(points[size_t(p)] - points[size_t(t0)], side);
          if (d < best) best = d, hole = k, nearest = p;
        }
      }
      if (nearest >= 0)
        MergeHole(l, i, hole, nearest);
      else
        CutEar(l, i);
      failures = 0;
    }
    if (loops[l].size() < 3) loops[l].clear(), concavities[l].clear();
  }
  // 4. What is left of a loop given up is filled as a fan.
  for (size_t l = 0; l < loops.size(); ++l)
    while (loops[l].size() >= 3) CutEar(l, 1);

  // 5. The bridges' second edges go; every later edge number moves down over them.
  std::vector<int> removed = duplicateEdges;
  std::sort(removed.begin(), removed.end());
  // With 8 given edges, a first bridge adds 8 and 9 and an ear then adds 10: 9 becomes its twin 8,
  // and 10 becomes 9.
  auto renumber = [&](int e) {
    if (auto twin = _twins.find(e); twin != _twins.end()) e = twin->second;
    return e - int(std::lower_bound(removed.begin(), removed.end(), e) - removed.begin());
  };
  newEdges.clear();
  int total = int(edges.size() / 2);
  // Written in number order, so the k-th pair, from 0, is edge originalEdgeCount + k, matching
  // renumber.
  for (int e = originalEdgeCount; e < total; ++e)
    if (!std::binary_search(removed.begin(), removed.end(), e))
      newEdges.insert(newEdges.end(), {Start(e), End(e)});
  newTriangles = triangles;
  newTriangleEdges.clear();
  for (int e : triangleEdges) newTriangleEdges.push_back(renumber(e));
}
