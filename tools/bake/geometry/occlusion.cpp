#include "geometry/occlusion.h"

#include <cmath>

namespace bake {

namespace {

constexpr float kGoldenAngle = 2.39996323f;
// Rays start a little off the surface so they do not hit the triangles around their own vertex.
constexpr float kStartOffset = 0.03f;
// A ray that meets the inside of a shape (through a crack or a thin part) counts half.
constexpr float kBackFaceWeight = 0.5f;
constexpr size_t kVerticesPerTask = 256;

}  // namespace

void BakeOcclusion(ClayMesh& mesh, const TriangleBvh& occluders, const OcclusionSettings& s,
                   WorkerPool& pool) {
  const size_t tasks = (mesh.vertices.size() + kVerticesPerTask - 1) / kVerticesPerTask;
  pool.ParallelFor(tasks, [&](size_t task) {
    const size_t end = std::min(mesh.vertices.size(), (task + 1) * kVerticesPerTask);
    for (size_t i = task * kVerticesPerTask; i < end; ++i) {
      ClayVertex& v = mesh.vertices[i];
      const glm::vec3 n = v.normal;
      const glm::vec3 t =
          glm::normalize(glm::cross(n, std::abs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
      const glm::vec3 b = glm::cross(n, t);
      const glm::vec3 o = v.position + n * (s.radius * kStartOffset);
      float blocked = 0;
      for (int k = 0; k < s.rays; ++k) {
        // A cosine-weighted spiral over the hemisphere: even coverage, same rays every bake.
        float r = std::sqrt((float(k) + 0.5f) / float(s.rays)), a = float(k) * kGoldenAngle;
        glm::vec3 d = t * (r * std::cos(a)) + b * (r * std::sin(a)) + n * std::sqrt(std::max(0.f, 1 - r * r));
        std::optional<RayHit> hit = occluders.Trace(o, d, s.radius);
        float dist = hit ? hit->distance : s.radius;
        bool back = hit && hit->backFace;
        if (s.ground && d.y < 0 && o.y >= 0) {
          float floor = -o.y / d.y;
          if (floor < dist) dist = floor, back = true;  // the floor is softer than a wall
        }
        float h = dist / s.radius;
        blocked += (1 - h * h) * (back ? kBackFaceWeight : 1.f);
      }
      v.occlusion = 1 - blocked / float(s.rays);
    }
  });
}

}  // namespace bake
