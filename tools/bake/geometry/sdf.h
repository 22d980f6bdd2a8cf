#pragma once
// Signed-distance shapes: organic parts are described as a tree of primitives joined smoothly, then
// meshed by surface nets. A shape is an immutable handle, cheap to copy and safe to share between
// threads, so every bake job can evaluate the same kit shapes at once.
//
// Sizes are radii (half extents). Distances are negative inside. Operations keep the distance a lower
// bound of the true distance, which sphere tracing and the mesher's empty-block skipping rely on.
#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <vector>

namespace bake {

struct Bounds {
  glm::vec3 lo{0}, hi{0};
  glm::vec3 Size() const { return hi - lo; }
  float Longest() const;
  /// Distance from p to the box, 0 inside; a lower bound of the distance to anything the box holds.
  float Distance(glm::vec3 p) const;
};

struct SdfNode;

class Sdf {
 public:
  /// An empty shape: only a placeholder until one is assigned; evaluating it is an error.
  Sdf() = default;

  // Primitives, centred on the origin unless they say otherwise.
  static Sdf Ellipsoid(glm::vec3 radii);
  static Sdf Sphere(float radius) { return Ellipsoid(glm::vec3(radius)); }
  static Sdf RoundedBox(glm::vec3 halfSize, float round);
  /// A capsule from a to b whose radius changes from ra to rb.
  static Sdf Capsule(glm::vec3 a, glm::vec3 b, float ra, float rb);
  /// Upright (y) cylinder with rounded rims.
  static Sdf RoundedCylinder(float radius, float halfHeight, float round);
  /// A ring in the xz plane.
  static Sdf Torus(float ringRadius, float tubeRadius);
  /// A closed profile polygon in (radius, y) spun around y, grown by `round`.
  static Sdf Lathe(std::vector<glm::vec2> profile, float round);
  /// A closed outline in xy extruded along z to ±halfDepth, with rounded edges.
  static Sdf Extrusion(std::vector<glm::vec2> outline, float halfDepth, float round);
  /// Everything with dot(p, normal) <= offset.
  static Sdf HalfSpace(glm::vec3 normal, float offset);
  /// A worm: a Catmull-Rom curve through points (xyz, radius w), swept as a chain of capsules.
  static Sdf Tube(std::span<const glm::vec4> points, int samplesPerSegment = 4);
  /// Smooth union; `blend` is the radius over which the shapes melt together (0 = hard).
  static Sdf Union(float blend, std::vector<Sdf> shapes);

  Sdf Cut(const Sdf& other, float blend) const;   // this minus other
  Sdf Clip(const Sdf& other, float blend) const;  // this within other
  Sdf Transformed(const glm::mat4& m) const;
  Sdf At(glm::vec3 offset) const;
  /// Reflects the x >= 0 half onto x < 0: model one side and get both.
  Sdf Mirrored() const;
  Sdf Grown(float amount) const;
  /// A gentle lumpy surface; amplitudes beyond a few percent of the size break the distance bound.
  Sdf Noisy(float frequency, float amplitude) const;
  /// Scallops around y (a tomato's lobes): n lobes, lifting y by `lift` and pushing out by `radial`.
  Sdf Rippled(int lobes, float lift, float radial) const;

  float Distance(glm::vec3 p) const;
  glm::vec3 Gradient(glm::vec3 p, float step) const;
  glm::vec3 Normal(glm::vec3 p, float step) const;
  const Bounds& Box() const;
  bool Empty() const { return !_node; }

 private:
  explicit Sdf(std::shared_ptr<const SdfNode> node) : _node(std::move(node)) {}
  std::shared_ptr<const SdfNode> _node;
  friend struct SdfNode;
};

/// Signed distance to a closed polygon (either winding); used by lathes, extrusions and outlines.
float PolygonDistance(glm::vec2 p, std::span<const glm::vec2> polygon);
/// Smooth minimum with blend radius k (quadratic).
float SmoothMin(float a, float b, float k);

/// Catmull-Rom through the points with `samples` steps per segment (ends clamped); works on any glm vec.
template <typename V>
std::vector<V> CatmullRom(std::span<const V> points, int samples) {
  if (points.size() < 3 || samples < 2) return {points.begin(), points.end()};
  std::vector<V> out;
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    const V& a = points[i ? i - 1 : 0];
    const V& b = points[i];
    const V& c = points[i + 1];
    const V& d = points[i + 2 < n ? i + 2 : n - 1];
    const int last = i + 2 == n ? samples : samples - 1;
    for (int k = 0; k <= last; ++k) {
      float t = float(k) / float(samples);
      out.push_back(0.5f * (2.f * b + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * (t * t) +
                            (3.f * b - a - 3.f * c + d) * (t * t * t)));
    }
  }
  return out;
}

}  // namespace bake
