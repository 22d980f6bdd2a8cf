#include "geometry/projection.h"

#include <fmt/format.h>

#include <stdexcept>

#include "geometry/direct.h"

namespace bake {

namespace {

constexpr float kReach = 2.f;  // rays start this far in front of the projection plane
constexpr int kMarchSteps = 256;
constexpr float kHitDistance = 1e-5f;
constexpr float kBaseLift = 0.002f, kLayerLift = 0.0022f;
constexpr float kLargeDecal = 0.045f;  // outlines wider than this get a second ring for curvature
constexpr float kStrokeSink = 0.3f;    // a stroke's centre sits this many radii above the surface

// The projection plane's axes: x to the right and y up when looking along the direction.
void Frame(glm::vec3 dir, glm::vec3& right, glm::vec3& up) {
  if (std::abs(dir.y) > 0.9f) {
    right = glm::vec3(1, 0, 0);
    up = glm::normalize(glm::cross(right, dir));
  } else {
    up = glm::vec3(0, 1, 0);
    right = glm::normalize(glm::cross(up, -dir));
  }
}

SurfaceHit Cast(const Projection& p, glm::vec2 at) {
  glm::vec3 dir = glm::normalize(p.direction), right, up;
  Frame(dir, right, up);
  glm::vec3 from = p.origin + right * at.x + up * at.y - dir * kReach;
  std::optional<SurfaceHit> hit = Hit(p.onto, from, dir);
  if (!hit) {
    throw std::runtime_error(fmt::format(
        "the point ({:.3g}, {:.3g}) of a face layer misses its shape: move it onto the surface", at.x, at.y));
  }
  return *hit;
}

}  // namespace

std::optional<SurfaceHit> Hit(const Sdf& shape, glm::vec3 from, glm::vec3 direction) {
  glm::vec3 d = glm::normalize(direction);
  float travelled = 0;
  const float limit = 2 * kReach + shape.Box().Longest() * 2;
  for (int i = 0; i < kMarchSteps && travelled < limit; ++i) {
    glm::vec3 p = from + d * travelled;
    float dist = shape.Distance(p);
    if (dist < kHitDistance) {
      return SurfaceHit{p, shape.Normal(p, 1e-4f)};
    }
    // Far from the box the field may be loose; step to the box first.
    travelled += std::max(dist, kHitDistance);
  }
  return std::nullopt;
}

float LayerLift(int layer, float scale) { return (kBaseLift + kLayerLift * float(layer)) * scale; }

ClayMesh DecalMesh(const Projection& p, std::span<const glm::vec2> outline, const DecalStyle& style) {
  if (outline.size() < 3) throw std::invalid_argument("a face layer's outline needs at least three points");
  glm::vec2 centre(0);
  for (glm::vec2 q : outline) centre += q / float(outline.size());
  int rings = style.rings > 0                                                 ? style.rings
              : std::abs(outline[0].x - centre.x) > kLargeDecal || style.edge ? 2
                                                                              : 1;
  const float lift = LayerLift(style.layer, p.liftScale);
  ClayMesh m;
  // The centre, then each ring from the inside out.
  auto vertex = [&](glm::vec2 at, float t) {
    SurfaceHit h = Cast(p, at);
    glm::vec3 color = style.edge ? glm::mix(style.color, *style.edge, t * t * t) : style.color;
    return ClayVertex{.position = h.position + h.normal * lift, .normal = h.normal, .color = color};
  };
  m.vertices.push_back(vertex(centre, 0));
  const auto n = uint32_t(outline.size());
  for (int r = 1; r <= rings; ++r) {
    float t = float(r) / float(rings);
    for (uint32_t i = 0; i < n; ++i) m.vertices.push_back(vertex(centre + (outline[i] - centre) * t, t));
  }
  auto ringVertex = [&](int r, uint32_t i) { return r == 0 ? 0u : 1 + uint32_t(r - 1) * n + i % n; };
  for (int r = 0; r < rings; ++r) {
    for (uint32_t i = 0; i < n; ++i) {
      uint32_t a = ringVertex(r, i), b = ringVertex(r, i + 1), c = ringVertex(r + 1, i),
               d = ringVertex(r + 1, i + 1);
      if (r == 0) {
        m.indices.insert(m.indices.end(), {a, c, d});
      } else {
        m.indices.insert(m.indices.end(), {a, c, d, a, d, b});
      }
    }
  }
  // Outlines may be drawn either way round: wind every triangle to face away from the surface.
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    const ClayVertex& v = m.vertices[m.indices[t * 3]];
    if (glm::dot(FaceNormal(m, t), v.normal) < 0) std::swap(m.indices[t * 3 + 1], m.indices[t * 3 + 2]);
  }
  return m;
}

ClayMesh StrokeMesh(const Projection& p, std::span<const glm::vec2> path, float radius, glm::vec3 color) {
  if (path.size() < 2) throw std::invalid_argument("a stroke needs at least two points");
  std::vector<glm::vec4> points;
  for (glm::vec2 at : path) {
    SurfaceHit h = Cast(p, at);
    points.emplace_back(h.position + h.normal * (radius * kStrokeSink), radius);
  }
  return TubeMesh(points, radius, 6, false, color, {});
}

}  // namespace bake
