#pragma once
// A bounding volume hierarchy over triangles, for the occlusion rays. Built once per model, then only
// read, so any number of threads may trace it at once.
#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace bake {

struct RayHit {
  float distance;
  bool backFace;  // the ray met the triangle from inside the shape
};

class TriangleBvh {
 public:
  void Add(glm::vec3 a, glm::vec3 b, glm::vec3 c);
  void Build();
  /// The nearest hit closer than `far`, if any.
  std::optional<RayHit> Trace(glm::vec3 origin, glm::vec3 direction, float far) const;
  size_t TriangleCount() const { return _triangles.size(); }

 private:
  struct Triangle {
    glm::vec3 a, ab, ac;
    float Key(int axis) const { return 3 * a[axis] + ab[axis] + ac[axis]; }
  };
  struct Node {
    glm::vec3 lo, hi;
    uint32_t first, count;  // count 0: an inner node whose children are first and first + 1... see Build
    uint32_t left, right;
  };
  uint32_t Build(uint32_t begin, uint32_t end);

  std::vector<Triangle> _triangles;
  std::vector<Node> _nodes;
};

}  // namespace bake
