/*
 * Finds the nearest triangle a ray meets without testing them all. Add collects triangles, Build
 * sorts them into a binary tree of boxes, and Trace walks that tree with a small stack. Build
 * reorders the triangle list so that each leaf is one contiguous run of it; a triangle added later
 * is not found until Build runs again.
 */
#include "geometry/bvh.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr uint32_t kLeafSize = 4;
constexpr int kMaxDepth = 64;

}  // namespace

void TriangleBvh::Add(glm::vec3 a, glm::vec3 b, glm::vec3 c) { _triangles.push_back({a, b - a, c - a}); }

void TriangleBvh::Build() {
  _nodes.clear();
  if (!_triangles.empty()) Build(0, uint32_t(_triangles.size()));
}

uint32_t TriangleBvh::Build(uint32_t begin, uint32_t end) {
  // The box starts inside out, so the first corner sets both of its ends.
  Node node{glm::vec3(1e30f), glm::vec3(-1e30f), begin, end - begin, 0, 0};
  for (uint32_t i = begin; i < end; ++i) {
    const Triangle& t = _triangles[i];
    for (glm::vec3 p : {t.a, t.a + t.ab, t.a + t.ac})
      node.lo = glm::min(node.lo, p), node.hi = glm::max(node.hi, p);
  }
  const auto id = uint32_t(_nodes.size());
  _nodes.push_back(node);
  if (end - begin > kLeafSize) {
    glm::vec3 d = node.hi - node.lo;
    int axis = d.x > d.y && d.x > d.z ? 0 : d.y > d.z ? 1 : 2;
    // Splitting at the median index halves the count whatever the shapes, so the depth grows only
    // with the logarithm of the triangle count and Trace's fixed stack is enough. Five triangles
    // become leaves of 2 and 3.
    uint32_t mid = (begin + end) / 2;
    std::nth_element(_triangles.begin() + begin, _triangles.begin() + mid, _triangles.begin() + end,
                     [axis](const Triangle& p, const Triangle& q) { return p.Key(axis) < q.Key(axis); });
    uint32_t left = Build(begin, mid);
    uint32_t right = Build(mid, end);
    // Reached by index, since the recursive calls push nodes and may move the vector's storage. A
    // count of 0 marks an inner node for Trace.
    _nodes[id].count = 0;
    _nodes[id].left = left;
    _nodes[id].right = right;
  }
  return id;
}

std::optional<RayHit> TriangleBvh::Trace(glm::vec3 o, glm::vec3 d, float far) const {
  if (_nodes.empty()) return std::nullopt;
  // The tiny offset keeps a zero component of the direction from dividing by zero.
  const glm::vec3 inv = 1.f / (d + glm::vec3(1e-9f));
  std::optional<RayHit> best;
  uint32_t stack[kMaxDepth * 2];
  int top = 0;
  stack[top++] = 0;
  while (top) {
    const Node& n = _nodes[stack[--top]];
    glm::vec3 t0 = (n.lo - o) * inv, t1 = (n.hi - o) * inv;
    glm::vec3 near = glm::min(t0, t1), farv = glm::max(t0, t1);
    // The ray misses when it enters its last slab after leaving its first. As `far` shrinks with
    // each hit, boxes behind the best one drop out as well.
    if (std::max({near.x, near.y, near.z, 0.f}) > std::min({farv.x, farv.y, farv.z, far})) continue;
    if (n.count == 0) {
      stack[top++] = n.left;
      stack[top++] = n.right;
      continue;
    }
    for (uint32_t i = n.first; i < n.first + n.count; ++i) {
      const Triangle& t = _triangles[i];
      glm::vec3 h = glm::cross(d, t.ac);
      float det = glm::dot(t.ab, h);
      // A determinant near zero means the ray runs parallel to the triangle, or the triangle has
      // no area.
      if (std::abs(det) < 1e-12f) continue;
      glm::vec3 s = o - t.a, q = glm::cross(s, t.ab);
      float u = glm::dot(s, h) / det, v = glm::dot(d, q) / det, dist = glm::dot(t.ac, q) / det;
      if (u >= 0 && v >= 0 && u + v <= 1 && dist > 0 && dist < far) {
        far = dist;
        // Outward faces wind so that a ray from outside sees a positive determinant.
        best = RayHit{dist, det < 0};
      }
    }
  }
  return best;
}

}  // namespace bake
