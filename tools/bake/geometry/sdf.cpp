/*
 * Builds signed-distance shapes as trees of constant nodes and evaluates them by recursion. Each
 * factory checks its arguments, works out a bounding box and stores its numbers in a node;
 * Distance then runs Eval, which asks the children in turn. Boxes are fixed when a node is built,
 * and large unions read them to skip far children. The number fields change meaning with the
 * operation, so a factory and its case in Eval have to change together.
 */
#include "geometry/sdf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {

namespace {

enum class Op : uint8_t {
  Ellipsoid,
  RoundedBox,
  Capsule,
  RoundedCylinder,
  Torus,
  Lathe,
  Extrusion,
  HalfSpace,
  Union,
  Subtract,
  Intersect,
  Transform,
  Mirror,
  Grow,
  Noise,
  Ripple,
};

// A half-space has no finite box; this one is far larger than any model.
constexpr float kFar = 50.f;
// Unions with more children than this skip the ones whose box is beyond the distance found so far.
constexpr size_t kPruneAbove = 3;

// Taking a vec2 lets callers pass a braced pair, which the glm template could not deduce.
float Length2(glm::vec2 v) { return glm::length(v); }

}  // namespace

// The factories use designated initialisers, which must follow the order of these fields, so
// moving a field breaks them.
struct SdfNode {
  Op op;
  glm::vec3 a{0}, b{0};  // radii, end points, normals
  // r1 is a radius, a rounding, an offset, a growth, a frequency or a lobe count; k is the blend
  // for unions, cuts and clips, the rim rounding of a cylinder and the radial push of a ripple.
  float r1 = 0, r2 = 0, k = 0;
  std::vector<glm::vec2> polygon;
  // Order matters for Subtract, which takes the second child out of the first.
  std::vector<Sdf> children;
  glm::mat4 inverse{1};
  float scale = 1;  // the transform's smallest stretch: distances shrink by it at most
  Bounds box;

  // The point is passed by value because Ripple warps it in place.
  float Eval(glm::vec3 q) const;
  static Sdf Make(SdfNode n) { return Sdf(std::make_shared<const SdfNode>(std::move(n))); }
};

float Bounds::Longest() const {
  glm::vec3 s = Size();
  return std::max({s.x, s.y, s.z});
}

// On each axis at most one of the two differences is positive. For a box from -1 to 1, the point
// (4, 5, 0) gives (3, 4, 0), so 5.
float Bounds::Distance(glm::vec3 p) const { return glm::length(glm::max(glm::max(lo - p, p - hi), 0.f)); }

float SmoothMin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  // h is 1 where both inputs are equal and 0 once they differ by k or more, so beyond the blend
  // this is a plain minimum. With a = b = 0 and k = 0.4 the result is -0.1.
  float h = std::max(k - std::abs(a - b), 0.f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

float PolygonDistance(glm::vec2 p, std::span<const glm::vec2> v) {
  float d = 1e30f, sign = 1;
  const size_t n = v.size();
  // j trails i and starts at the last point, which closes the polygon. d stays squared until the
  // return.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    glm::vec2 e = v[j] - v[i], w = p - v[i];
    // The small term keeps a repeated point, an edge of zero length, from dividing by zero.
    glm::vec2 nearest = w - e * glm::clamp(glm::dot(w, e) / (glm::dot(e, e) + 1e-12f), 0.f, 1.f);
    d = std::min(d, glm::dot(nearest, nearest));
    // Crossing count, to tell inside from outside.
    bool above = p.y >= v[i].y, below = p.y<v[j].y, left = e.x * w.y> e.y * w.x;
    // Each edge includes one end's height and leaves out the other, so a corner level with p is
    // not counted twice.
    if ((above && below && left) || (!above && !below && !left)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

float SdfNode::Eval(glm::vec3 q) const {
  switch (op) {
    case Op::Ellipsoid: {
      // A bound rather than the exact distance, which has no closed form.
      float k0 = glm::length(q / a), k1 = glm::length(q / (a * a));
      // At the centre both lengths are 0, so the depth is given directly as the smallest radius.
      // For radius 2 and q = (3, 0, 0), k0 = 1.5 and k1 = 0.75 give 1.
      return k1 < 1e-9f ? -std::min({a.x, a.y, a.z}) : k0 * (k0 - 1.f) / k1;
    }
    case Op::RoundedBox: {
      // Measures to a core shrunk by r1, then takes r1 off again, so the half sizes include the
      // rounding. Half size 1, rounding 0.2 and q = (2, 0, 0) give 1.2 - 0.2 = 1.
      glm::vec3 d = glm::abs(q) - a + r1;
      return glm::length(glm::max(d, 0.f)) + std::min(std::max({d.x, d.y, d.z}), 0.f) - r1;
    }
    case Op::Capsule: {
      glm::vec3 axis = b - a, w = q - a;
      float len = glm::length(axis), t = glm::dot(w, axis) / len;
      // The limit keeps the root below away from zero when one end sphere nearly swallows the
      // other. Radii 1 and 2 over a length of 4 give s = 0.25.
      float s = glm::clamp((r2 - r1) / len, -0.95f, 0.95f);
      // The centre of the touching sphere slides along the axis as the radius changes.
      float radial = glm::length(w - axis * (t / len));
      float h = glm::clamp((t + radial * s / std::sqrt(1.f - s * s)) / len, 0.f, 1.f);
      return glm::length(w - axis * h) - glm::mix(r1, r2, h);
    }
    case Op::RoundedCylinder: {
      // The same shrunken core as the rounded box, in the plane of radius and height.
      glm::vec2 d = glm::vec2(Length2({q.x, q.z}) - r1, std::abs(q.y) - r2) + k;
      return glm::length(glm::max(d, 0.f)) + std::min(std::max(d.x, d.y), 0.f) - k;
    }
    case Op::Torus:
      return Length2({Length2({q.x, q.z}) - r1, q.y}) - r2;
    case Op::Lathe:
      return PolygonDistance({Length2({q.x, q.z}), q.y}, polygon) - r1;
    case Op::Extrusion: {
      // Only the depth is shrunk by r1, so rounding pushes the outline outwards while the caps
      // stay at r2.
      glm::vec2 d(PolygonDistance({q.x, q.y}, polygon), std::abs(q.z) - r2 + r1);
      return glm::length(glm::max(d, 0.f)) + std::min(std::max(d.x, d.y), 0.f) - r1;
    }
    case Op::HalfSpace:
      return glm::dot(q, a) - r1;
    case Op::Union: {
      float d = 1e30f;
      const bool prune = children.size() > kPruneAbove;
      for (const Sdf& c : children) {
        // A child at least k farther than d cannot alter the smooth minimum. Without the max, a
        // negative d would also skip shapes that contain q and may be deeper.
        if (prune && c.Box().Distance(q) > std::max(d, 0.f) + k) continue;
        d = SmoothMin(d, c.Distance(q), k);
      }
      return d;
    }
    case Op::Subtract:
      // Negating turns the minimum into a maximum of the first distance and the negated second: -1
      // and -0.5 with no blend give 0.5, outside.
      return -SmoothMin(-children[0].Distance(q), children[1].Distance(q), k);
    case Op::Intersect:
      return -SmoothMin(-children[0].Distance(q), -children[1].Distance(q), k);
    case Op::Transform:
      // The point goes into the child's space and the distance comes back times the smallest
      // stretch, so with scales 1, 2 and 3 it is multiplied by 1.
      return children[0].Distance(glm::vec3(inverse * glm::vec4(q, 1))) * scale;
    case Op::Mirror:
      // Only the child's x >= 0 half is ever sampled; whatever it has at negative x is ignored.
      return children[0].Distance({std::abs(q.x), q.y, q.z});
    case Op::Grow:
      return children[0].Distance(q) - r1;
    case Op::Noise: {
      glm::vec3 s = q * r1;
      // The product of sines stays within -1 to 1, so the distance shifts by at most the
      // amplitude.
      return children[0].Distance(q) + r2 * std::sin(s.x + 1.3f * std::sin(s.z * 0.7f)) *
                                           std::sin(s.y + 1.7f + std::sin(s.x * 0.6f)) *
                                           std::sin(s.z + 0.6f + std::sin(s.y * 0.8f));
    }
    case Op::Ripple: {
      // A whole number of lobes makes the wave meet itself where the angle jumps from pi to -pi,
      // and the squared radius fades it to nothing on the axis.
      float w = std::sin(std::atan2(q.z, q.x) * r1) * (q.x * q.x + q.z * q.z);
      // This moves the sample, not the shape, so where w * r2 is positive the surface drops.
      q.y += w * r2;
      q.x *= 1 + w * k;
      q.z *= 1 + w * k;
      // The warp stretches space a little; shrinking the distance keeps it a bound.
      return children[0].Distance(q) * 0.8f;
    }
  }
  return 0;
}

namespace {

void Require(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(what);
}

Bounds Around(glm::vec3 half) { return {-half, half}; }

Bounds Pad(Bounds b, float by) { return {b.lo - by, b.hi + by}; }

}  // namespace

Sdf Sdf::Ellipsoid(glm::vec3 radii) {
  // Eval divides by the radii, so zero must not get through; NaN fails these comparisons too.
  Require(radii.x > 0 && radii.y > 0 && radii.z > 0, "an ellipsoid needs three positive radii");
  return SdfNode::Make({.op = Op::Ellipsoid, .a = radii, .box = Around(radii)});
}

Sdf Sdf::RoundedBox(glm::vec3 half, float round) {
  Require(half.x > 0 && half.y > 0 && half.z > 0, "a box needs three positive half sizes");
  Require(round >= 0, "a box's rounding cannot be negative");
  // More rounding than the thinnest half size would turn the core inside out: half sizes (1, 0.3,
  // 1) limit 0.5 to 0.3.
  round = std::min({round, half.x, half.y, half.z});
  return SdfNode::Make({.op = Op::RoundedBox, .a = half, .r1 = round, .box = Around(half)});
}

Sdf Sdf::Capsule(glm::vec3 a, glm::vec3 b, float ra, float rb) {
  Require(ra > 0 && rb > 0, "a capsule needs positive radii");
  // Eval divides by the axis length, so end points that nearly coincide become a sphere of the
  // larger radius.
  if (glm::length(b - a) < 1e-6f) return Sphere(std::max(ra, rb)).At(a);
  Bounds box{glm::min(a - ra, b - rb), glm::max(a + ra, b + rb)};
  return SdfNode::Make({.op = Op::Capsule, .a = a, .b = b, .r1 = ra, .r2 = rb, .box = box});
}

Sdf Sdf::RoundedCylinder(float radius, float halfHeight, float round) {
  Require(radius > 0 && halfHeight > 0, "a cylinder needs a positive radius and height");
  round = glm::clamp(round, 0.f, std::min(radius, halfHeight));
  return SdfNode::Make({.op = Op::RoundedCylinder,
                        .r1 = radius,
                        .r2 = halfHeight,
                        .k = round,
                        .box = Around({radius, halfHeight, radius})});
}

Sdf Sdf::Torus(float ringRadius, float tubeRadius) {
  Require(ringRadius > 0 && tubeRadius > 0, "a torus needs positive radii");
  float outer = ringRadius + tubeRadius;
  return SdfNode::Make(
      {.op = Op::Torus, .r1 = ringRadius, .r2 = tubeRadius, .box = Around({outer, tubeRadius, outer})});
}

Sdf Sdf::Lathe(std::vector<glm::vec2> profile, float round) {
  Require(profile.size() >= 3, "a lathe profile needs at least three points");
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 p : profile) lo = glm::min(lo, p), hi = glm::max(hi, p);
  // Eval looks the profile up by distance from the axis, which is never negative.
  Require(lo.x >= 0, "a lathe profile's radii cannot be negative");
  Bounds box = Pad({{-hi.x, lo.y, -hi.x}, {hi.x, hi.y, hi.x}}, round);
  return SdfNode::Make({.op = Op::Lathe, .r1 = round, .polygon = std::move(profile), .box = box});
}

Sdf Sdf::Extrusion(std::vector<glm::vec2> outline, float halfDepth, float round) {
  Require(outline.size() >= 3, "an extrusion outline needs at least three points");
  Require(halfDepth > 0, "an extrusion needs a positive depth");
  round = glm::clamp(round, 0.f, halfDepth);
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
  Bounds box{{lo.x - round, lo.y - round, -halfDepth}, {hi.x + round, hi.y + round, halfDepth}};
  return SdfNode::Make(
      {.op = Op::Extrusion, .r1 = round, .r2 = halfDepth, .polygon = std::move(outline), .box = box});
}

Sdf Sdf::HalfSpace(glm::vec3 normal, float offset) {
  Require(glm::length(normal) > 1e-6f, "a half-space needs a direction");
  // The offset is measured along the unit normal: (0, 2, 0) with offset 1 is the plane y = 1.
  return SdfNode::Make(
      {.op = Op::HalfSpace, .a = glm::normalize(normal), .r1 = offset, .box = Around(glm::vec3(kFar))});
}

Sdf Sdf::Tube(std::span<const glm::vec4> points, int samplesPerSegment) {
  Require(points.size() >= 2, "a tube needs at least two points");
  std::vector<glm::vec4> curve = CatmullRom(points, samplesPerSegment);
  std::vector<Sdf> pieces;
  for (size_t i = 0; i + 1 < curve.size(); ++i) {
    // The radius travels through the spline as w and can overshoot below zero between positive
    // points, so the sampled values are checked.
    Require(curve[i].w > 0 && curve[i + 1].w > 0, "a tube's radii must stay positive");
    pieces.push_back(Capsule(glm::vec3(curve[i]), glm::vec3(curve[i + 1]), curve[i].w, curve[i + 1].w));
  }
  // Neighbouring capsules share an end point and radius, so they join without a blend.
  return Union(0, std::move(pieces));
}

Sdf Sdf::Union(float blend, std::vector<Sdf> shapes) {
  Require(!shapes.empty(), "a union needs at least one shape");
  Require(blend >= 0, "a blend radius cannot be negative");
  if (shapes.size() == 1 && blend == 0) return shapes[0];
  Bounds box = shapes[0].Box();
  for (const Sdf& s : shapes) {
    Require(!s.Empty(), "a union was given an empty shape");
    box = {glm::min(box.lo, s.Box().lo), glm::max(box.hi, s.Box().hi)};
  }
  return SdfNode::Make(
      {.op = Op::Union, .k = blend, .children = std::move(shapes), .box = Pad(box, blend * 0.4f)});
}

Sdf Sdf::Cut(const Sdf& other, float blend) const {
  return SdfNode::Make(
      {.op = Op::Subtract, .k = std::max(blend, 0.f), .children = {*this, other}, .box = Box()});
}

Sdf Sdf::Clip(const Sdf& other, float blend) const {
  Bounds box{glm::max(Box().lo, other.Box().lo), glm::min(Box().hi, other.Box().hi)};
  // Boxes that do not overlap would give hi below lo; the box collapses to zero size on that axis
  // instead.
  box.hi = glm::max(box.hi, box.lo);
  return SdfNode::Make(
      {.op = Op::Intersect, .k = std::max(blend, 0.f), .children = {*this, other}, .box = box});
}

Sdf Sdf::Transformed(const glm::mat4& m) const {
  float stretch =
      std::min({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
  Require(stretch > 1e-6f, "a transform cannot squash a shape flat");
  const Bounds& b = Box();
  Bounds box{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 takes hi.x, lo.y and hi.z.
    glm::vec3 corner(i & 1 ? b.hi.x : b.lo.x, i & 2 ? b.hi.y : b.lo.y, i & 4 ? b.hi.z : b.lo.z);
    glm::vec3 p(m * glm::vec4(corner, 1));
    box = {glm::min(box.lo, p), glm::max(box.hi, p)};
  }
  return SdfNode::Make(
      {.op = Op::Transform, .children = {*this}, .inverse = glm::inverse(m), .scale = stretch, .box = box});
}

Sdf Sdf::At(glm::vec3 offset) const {
  glm::mat4 m(1);
  m[3] = glm::vec4(offset, 1);
  return Transformed(m);
}

Sdf Sdf::Mirrored() const {
  Bounds box = Box();
  // The farther side sets both ends: x from -0.1 to 2 becomes -2 to 2.
  float x = std::max(std::abs(box.lo.x), std::abs(box.hi.x));
  box.lo.x = -x;
  box.hi.x = x;
  return SdfNode::Make({.op = Op::Mirror, .children = {*this}, .box = box});
}

Sdf Sdf::Grown(float amount) const {
  // A negative amount shrinks the shape but leaves the box as it was, which is loose but still
  // holds it.
  return SdfNode::Make(
      {.op = Op::Grow, .r1 = amount, .children = {*this}, .box = Pad(Box(), std::max(amount, 0.f))});
}

Sdf Sdf::Noisy(float frequency, float amplitude) const {
  return SdfNode::Make({.op = Op::Noise,
                        .r1 = frequency,
                        .r2 = amplitude,
                        .children = {*this},
                        .box = Pad(Box(), std::abs(amplitude))});
}

Sdf Sdf::Rippled(int lobes, float lift, float radial) const {
  const Bounds& b = Box();
  float reach = std::max({std::abs(b.lo.x), std::abs(b.hi.x), std::abs(b.lo.z), std::abs(b.hi.z)});
  float pad = (std::abs(lift) + std::abs(radial)) * reach * reach * 1.5f;
  return SdfNode::Make({.op = Op::Ripple,
                        .r1 = float(lobes),
                        .r2 = lift,
                        .k = radial,
                        .children = {*this},
                        .box = Pad(b, pad)});
}

float Sdf::Distance(glm::vec3 p) const { return _node->Eval(p); }

glm::vec3 Sdf::Gradient(glm::vec3 p, float step) const {
  // Tetrahedral differences: four evaluations instead of six.
  const glm::vec3 k[4] = {{1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {1, 1, 1}};
  glm::vec3 g(0);
  for (const glm::vec3& d : k) g += d * Distance(p + d * step);
  // The four directions sum to zero and their squares add up to 4 on each axis, so a constant
  // cancels and a slope is counted 4 * step times.
  return g / (4.f * step);
}

glm::vec3 Sdf::Normal(glm::vec3 p, float step) const {
  glm::vec3 g = Gradient(p, step);
  float len = glm::length(g);
  // Where the field is flat there is no direction to normalise, so up is returned instead of NaN.
  return len > 1e-12f ? g / len : glm::vec3(0, 1, 0);
}

const Bounds& Sdf::Box() const { return _node->box; }

}  // namespace bake
