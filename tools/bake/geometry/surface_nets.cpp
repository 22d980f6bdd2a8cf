#include "geometry/surface_nets.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bake {

namespace {

// The grid starts off the shape's box by an odd fraction of a cell, so flat faces and symmetry planes
// of authored shapes never fall exactly on grid points.
constexpr float kGridOffset = 2.37f;
// Field blocks of 4^3 points: a block whose centre is this many cells from the surface holds no crossing.
constexpr int kBlock = 4;
constexpr float kBlockSkip = 5.f;
// Grids larger than this mean a shape far bigger than its detail; refuse rather than exhaust memory.
constexpr size_t kMaxGridPoints = size_t(256) * 256 * 256;

struct Grid {
  glm::ivec3 size;
  glm::vec3 origin;
  float cell;
  std::vector<float> field;

  size_t At(glm::ivec3 c) const { return (size_t(c.z) * size.y + c.y) * size.x + c.x; }
  glm::vec3 Point(glm::vec3 c) const { return origin + c * cell; }
};

Grid Sample(const Sdf& shape, float cell) {
  const Bounds& box = shape.Box();
  Grid g;
  g.cell = cell;
  g.origin = box.lo - cell * kGridOffset;
  g.size = glm::ivec3((box.hi - g.origin) / cell) + 4;
  const size_t points = size_t(g.size.x) * g.size.y * g.size.z;
  if (points > kMaxGridPoints) {
    throw std::runtime_error(
        fmt::format("a shape of {:.3g} x {:.3g} x {:.3g} needs {} grid points at cell {:.4g}: "
                    "use fewer cells or a smaller shape",
                    box.Size().x, box.Size().y, box.Size().z, points, cell));
  }
  g.field.resize(points);
  for (int z = 0; z < g.size.z; z += kBlock) {
    for (int y = 0; y < g.size.y; y += kBlock) {
      for (int x = 0; x < g.size.x; x += kBlock) {
        float centre = shape.Distance(g.Point(glm::vec3(x, y, z) + (kBlock - 1) * 0.5f));
        bool far = std::abs(centre) > cell * kBlockSkip;
        for (int k = 0; k < kBlock * kBlock * kBlock; ++k) {
          glm::ivec3 c(x + k % kBlock, y + (k / kBlock) % kBlock, z + k / (kBlock * kBlock));
          if (c.x < g.size.x && c.y < g.size.y && c.z < g.size.z) {
            g.field[g.At(c)] = far ? centre : shape.Distance(g.Point(c));
          }
        }
      }
    }
  }
  return g;
}

}  // namespace

float CellFor(const Sdf& shape, int cells) {
  if (cells < 4) throw std::invalid_argument(fmt::format("{} cells across is too coarse to mesh", cells));
  return shape.Box().Longest() / float(cells);
}

ClayMesh SurfaceNets(const Sdf& shape, float cell) {
  const Grid g = Sample(shape, cell);
  ClayMesh mesh;
  std::vector<int32_t> vertexOf(g.field.size(), -1);
  for (int z = 0; z + 1 < g.size.z; ++z) {
    for (int y = 0; y + 1 < g.size.y; ++y) {
      for (int x = 0; x + 1 < g.size.x; ++x) {
        const glm::ivec3 c(x, y, z);
        float corner[8];
        int inside = 0;
        for (int k = 0; k < 8; ++k) {
          corner[k] = g.field[g.At(c + glm::ivec3(k & 1, (k >> 1) & 1, k >> 2))];
          inside |= (corner[k] < 0) << k;
        }
        if (inside == 0 || inside == 255) continue;
        // Mean of the crossings on the cell's twelve edges.
        glm::vec3 sum(0);
        int crossings = 0;
        for (int k = 0; k < 8; ++k) {
          for (int axis = 0; axis < 3; ++axis) {
            int j = k | (1 << axis);
            if (j == k || (corner[k] < 0) == (corner[j] < 0)) continue;
            glm::vec3 q(k & 1, (k >> 1) & 1, k >> 2);
            q[axis] = corner[k] / (corner[k] - corner[j]);
            sum += q;
            ++crossings;
          }
        }
        glm::vec3 p = g.Point(glm::vec3(c) + sum / float(crossings));
        glm::vec3 grad = shape.Gradient(p, cell * 0.2f);
        p -= glm::clamp(grad * shape.Distance(p) / (glm::dot(grad, grad) + 1e-6f), -cell * 0.5f, cell * 0.5f);
        vertexOf[g.At(c)] = int32_t(mesh.vertices.size());
        mesh.vertices.push_back({.position = p});

        // A crossed edge from this cell's first corner gets a quad of the four cells around it; those
        // cells come earlier in the sweep, so they already have vertices.
        for (int axis = 0; axis < 3; ++axis) {
          if ((corner[0] < 0) == (corner[1 << axis] < 0)) continue;
          glm::ivec3 u(0), w(0);
          u[(axis + 1) % 3] = 1;
          w[(axis + 2) % 3] = 1;
          glm::ivec3 far = c - u - w;
          if (far.x < 0 || far.y < 0 || far.z < 0) continue;
          uint32_t q[4] = {uint32_t(vertexOf[g.At(c)]), uint32_t(vertexOf[g.At(c - u)]),
                           uint32_t(vertexOf[g.At(far)]), uint32_t(vertexOf[g.At(c - w)])};
          if (corner[0] >= 0) std::swap(q[1], q[3]);
          mesh.indices.insert(mesh.indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
        }
      }
    }
  }
  for (ClayVertex& v : mesh.vertices) v.normal = shape.Normal(v.position, cell * 0.5f);
  return mesh;
}

}  // namespace bake
