/*
 * Builds boxes, lathes, tubes, balls and planes as grids of vertices with exact normals. Each
 * shape works out its row and column counts from the wanted detail, then hands Grid a function
 * that places one vertex. Grid joins the vertices into triangles, winds them by their normals and
 * drops those without area, so a shape may repeat or collapse rows freely but must supply normals
 * that point outwards. Bad sizes throw std::invalid_argument.
 */
#include "geometry/direct.h"

#include "geometry/sdf.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace bake {

namespace {

// Segment counts scale with quality more gently than linearly, so far models keep their silhouette.
constexpr float kQualityExponent = 0.6f;
// Only the starting guess for a tube's frame: a tube running exactly along it would make the first
// cross product zero.
constexpr glm::vec3 kTubeReference{0.31f, 0.23f, 0.92f};  // any direction no tube is likely to follow

// A grid of (nu + 1) x (nv + 1) vertices from `at(i, j)`, two triangles a cell. Each triangle is wound
// to agree with its vertices' normals, so callers need not track orientation.
ClayMesh Grid(int nu, int nv, const std::function<ClayVertex(int, int)>& at) {
  ClayMesh m;
  for (int j = 0; j <= nv; ++j) {
    for (int i = 0; i <= nu; ++i) m.vertices.push_back(at(i, j));
  }
  // Vertex (i, j) sits at j * row + i, so a + 1 is the next column and a + row the next row.
  const auto row = uint32_t(nu + 1);
  for (int j = 0; j < nv; ++j) {
    for (int i = 0; i < nu; ++i) {
      uint32_t a = uint32_t(j) * row + uint32_t(i);
      for (auto [p, q, r] : {std::array{a, a + 1, a + row + 1}, std::array{a, a + row + 1, a + row}}) {
        const ClayVertex &vp = m.vertices[p], &vq = m.vertices[q], &vr = m.vertices[r];
        glm::vec3 face = glm::cross(vq.position - vp.position, vr.position - vp.position);
        // The summed normals decide the side, so one vertex whose normal leans away does not flip
        // the triangle.
        if (glm::dot(face, vp.normal + vq.normal + vr.normal) < 0) std::swap(q, r);
        m.indices.insert(m.indices.end(), {p, q, r});
      }
    }
  }
  // Takes out the triangles that collapse where a lathe's radius is 0 or where two rings lie on
  // the same spot.
  m.DropDegenerate();
  return m;
}

// Falls back to straight up for a vector with no length, so repeated points give a usable
// direction instead of NaN.
glm::vec3 SafeNormalize(glm::vec3 v) {
  float len = glm::length(v);
  return len > 1e-12f ? v / len : glm::vec3(0, 1, 0);
}

// Rows along one box axis: the flat middle split by `step`, and the rounding at each end split by
// equal angles (each face carries half of the quarter-round).
std::vector<float> BoxRows(float half, float round, float step, int roundRows) {
  // With half 0.5, round 0.1 and two rounding rows, the flat part ends at 0.4 and the rows beyond
  // it lie at 0.441 and 0.5. The tangent makes the steps equal in angle once RoundedBoxMesh has
  // pushed them onto the curve.
  const float flat = half - round;
  std::vector<float> rows;
  if (round > 0) {
    for (int k = roundRows; k > 0; --k)
      rows.push_back(-flat - round * std::tan(glm::quarter_pi<float>() * k / roundRows));
  }
  if (flat > 1e-6f) {
    int n = std::max(1, int(std::floor(2 * flat / step)));
    for (int i = 0; i <= n; ++i) rows.push_back(-flat + 2 * flat * float(i) / float(n));
  } else {
    // The rounding uses up the whole side, so a single middle row stands in for the flat part.
    rows.push_back(0);
  }
  if (round > 0) {
    for (int k = 1; k <= roundRows; ++k)
      rows.push_back(flat + round * std::tan(glm::quarter_pi<float>() * k / roundRows));
  }
  return rows;
}

int RoundingRows(float round, DirectDetail d) {
  // Judged against the model's size: a rounding of 0.05 on a model of size 1 at quality 1 gets 2
  // rows, and at quality 0.25 only 1.
  float r = round / d.size * d.quality;
  return r > 0.06f ? 3 : r > 0.02f ? 2 : 1;
}

}  // namespace

int Segments(int wanted, DirectDetail detail, int least) {
  // Rounds to the nearest count: 24 segments at quality 0.5 become 24 * 0.66 = 15.8, so 16.
  return std::max(least, int(std::floor(float(wanted) * std::pow(detail.quality, kQualityExponent) + 0.5f)));
}

ClayMesh RoundedBoxMesh(glm::vec3 size, float round, float step, glm::vec3 color, DirectDetail detail) {
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) throw std::invalid_argument("a box needs a positive size");
  if (step <= 0) throw std::invalid_argument("a box's step must be positive");
  const glm::vec3 half = size * 0.5f;
  // A rounding cannot pass half the thinnest side: a box of 1 x 1 x 0.2 asked for 0.5 gets 0.1.
  round = glm::clamp(round, 0.f, std::min({half.x, half.y, half.z}));
  const int roundRows = RoundingRows(round, detail);
  std::vector<float> rows[3];
  for (int a = 0; a < 3; ++a) rows[a] = BoxRows(half[a], round, step, roundRows);

  ClayMesh box;
  for (int a = 0; a < 3; ++a) {
    // The other two axes in cyclic order. Each of the six faces is a grid with its own vertices;
    // neighbours meet halfway round the edge, where both compute the same positions and normals.
    const int u = (a + 1) % 3, v = (a + 2) % 3;
    for (float side : {-1.f, 1.f}) {
      box.Append(Grid(int(rows[u].size()) - 1, int(rows[v].size()) - 1, [&](int i, int j) {
        glm::vec3 q;
        q[a] = side * half[a];
        q[u] = rows[u][i];
        q[v] = rows[v][j];
        // Snap onto the rounded box: the nearest point of the inner box, pushed out by the rounding.
        glm::vec3 inner = glm::clamp(q, -(half - round), half - round);
        glm::vec3 n = q - inner;
        n = glm::length(n) > 1e-9f ? glm::normalize(n) : glm::vec3(0);
        // Without rounding the point lies on the inner box and gives no direction, so the face's
        // own axis serves as the normal.
        if (glm::length(n) == 0) n[a] = side;
        return ClayVertex{.position = inner + n * round, .normal = n, .color = color};
      }));
    }
  }
  return box;
}

ClayMesh LatheMesh(std::span<const ProfileRow> rows, int segments, glm::vec3 color, DirectDetail detail) {
  if (rows.size() < 2) throw std::invalid_argument("a lathe profile needs at least two rows");
  struct Ring {
    glm::vec2 point, normal;
    glm::vec3 color;
  };
  std::vector<Ring> rings;
  const size_t n = rows.size();
  auto at = [&](size_t i) { return glm::vec2(rows[i].radius, rows[i].y); };
  for (size_t i = 0; i < n; ++i) {
    if (rows[i].radius < 0) throw std::invalid_argument("a lathe profile's radius cannot be negative");
    glm::vec2 b = at(i);
    // Directions of the profile before and after this row. The first and last rows have one
    // neighbour only, so the lines below copy the direction they do have.
    glm::vec2 in = glm::vec2(SafeNormalize(glm::vec3(b - at(i ? i - 1 : 0), 0)));
    glm::vec2 out = glm::vec2(SafeNormalize(glm::vec3(at(std::min(i + 1, n - 1)) - b, 0)));
    if (i == 0) in = out;
    if (i + 1 == n) out = in;
    const float f = rows[i].fillet;
    if (f > 0) {
      float rel = f / detail.size * detail.quality;
      int steps = rel > 0.04f ? 3 : rel > 0.012f ? 2 : 1;
      for (int k = 0; k <= steps; ++k) {
        float t = float(k) / float(steps);
        // A quadratic curve with the corner as its control point: it leaves the incoming line `f`
        // before the corner and joins the outgoing line `f` after it. At t = 0.5 it has moved a
        // quarter of `f` along each.
        glm::vec2 p = b - in * (f * (1 - t) * (1 - t)) + out * (f * t * t);
        glm::vec2 dir = in * (1 - t) + out * t;
        // Turning the direction a quarter clockwise points away from the axis for a profile that
        // climbs: (0, 1) becomes (1, 0). This is why rows must be listed from the bottom.
        rings.push_back({p, {dir.y, -dir.x}, color});
      }
    } else {
      glm::vec2 dir = in + out;
      rings.push_back({b, {dir.y, -dir.x}, color});
    }
    if (rows[i].color) {
      color = *rows[i].color;
      // A second ring on the same spot in the new colour, so the change is a sharp line and not a
      // blend across the next strip. On a filleted row it falls at the fillet's end.
      Ring seam = rings.back();
      seam.color = color;
      rings.push_back(seam);
    }
  }
  const int around = Segments(segments, detail, 6);
  return Grid(around, int(rings.size()) - 1, [&](int i, int j) {
    const Ring& r = rings[size_t(j)];
    // The modulo gives the last column the very same angle as the first, so the seam closes
    // without a crack from rounding.
    float a = glm::two_pi<float>() * float(i % around) / float(around);
    float c = std::cos(a), s = std::sin(a);
    return ClayVertex{.position = {r.point.x * c, r.point.y, r.point.x * s},
                      .normal = SafeNormalize({r.normal.x * c, r.normal.y, r.normal.x * s}),
                      .color = r.color};
  });
}

ClayMesh TubeMesh(std::span<const glm::vec4> path, float radius, int segments, bool smooth, glm::vec3 color,
                  DirectDetail detail) {
  if (path.size() < 2) throw std::invalid_argument("a tube needs at least two points");
  std::vector<glm::vec4> points(path.begin(), path.end());
  for (glm::vec4& p : points) {
    if (p.w <= 0) p.w = radius;
  }
  if (points[0].w <= 0) throw std::invalid_argument("a tube needs a positive radius");
  if (smooth && points.size() > 2)
    points = CatmullRom(std::span<const glm::vec4>(points), Segments(4, detail, 2));

  struct Ring {
    glm::vec3 centre, along, u, w;
    float radius, lift;  // lift: the angle from the side towards the tube's end, for the caps
  };
  std::vector<Ring> rings;
  glm::vec3 u = kTubeReference;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    glm::vec3 prev(points[i ? i - 1 : 0]), next(points[std::min(i + 1, n - 1)]);
    // The direction runs from the previous point to the next, which tilts the ring at a bend
    // halfway between the two stretches. At the ends the point itself stands in for the missing
    // neighbour.
    glm::vec3 t = SafeNormalize(next - prev);
    // Carry the frame along the path so the rings do not twist.
    glm::vec3 w = SafeNormalize(glm::cross(t, u));
    // Squares `u` to the new direction and keeps it for the next ring, which turns from it as
    // little as the bend requires.
    u = glm::cross(w, t);
    std::vector<float> lifts = {0};
    // The end points get four rings each, closing the tube with a half ball. The cap reaches one
    // radius past the point, so a path of length 1 with radius 0.1 gives a tube 1.2 long.
    if (i == 0) lifts = {-90, -60, -30, 0};
    if (i + 1 == n) lifts = {0, 30, 60, 90};
    for (float lift : lifts)
      rings.push_back({glm::vec3(points[i]), t, u, w, points[i].w, glm::radians(lift)});
  }
  const int around = Segments(segments, detail, 4);
  return Grid(around, int(rings.size()) - 1, [&](int i, int j) {
    const Ring& r = rings[size_t(j)];
    float a = glm::two_pi<float>() * float(i % around) / float(around);
    glm::vec3 nrm = (r.u * std::cos(a) + r.w * std::sin(a)) * std::cos(r.lift) + r.along * std::sin(r.lift);
    return ClayVertex{.position = r.centre + nrm * r.radius, .normal = SafeNormalize(nrm), .color = color};
  });
}

ClayMesh BallMesh(glm::vec3 radii, int segments, glm::vec3 color, DirectDetail detail) {
  if (radii.x <= 0 || radii.y <= 0 || radii.z <= 0)
    throw std::invalid_argument("a ball needs positive radii");
  const int around = Segments(segments, detail, 5);
  // Fewer rows than columns, since rows span half a turn and columns a whole one: 20 around gives
  // 12 rows.
  const int rows = std::max(3, around * 3 / 5);
  return Grid(around, rows, [&](int i, int j) {
    float a = glm::two_pi<float>() * float(i % around) / float(around),
          b = glm::pi<float>() * float(j) / float(rows);
    glm::vec3 q(std::cos(a) * std::sin(b), std::cos(b), std::sin(a) * std::sin(b));
    // Dividing by the radii gives the ellipsoid's true normal; `q` alone would be right only for a
    // sphere.
    return ClayVertex{.position = q * radii, .normal = SafeNormalize(q / radii), .color = color};
  });
}

ClayMesh PlaneMesh(glm::vec2 size, float step, glm::vec3 color) {
  if (size.x <= 0 || size.y <= 0 || step <= 0)
    throw std::invalid_argument("a plane needs a positive size and step");
  // Rounds up so that no cell is wider than `step`: a side of 1 with step 0.3 gets 4 cells of
  // 0.25.
  int nu = std::max(1, int(std::ceil(size.x / step))), nv = std::max(1, int(std::ceil(size.y / step)));
  return Grid(nu, nv, [&](int i, int j) {
    return ClayVertex{.position = {size.x * (float(i) / nu - 0.5f), size.y * (float(j) / nv - 0.5f), 0},
                      .normal = {0, 0, 1},
                      .color = color};
  });
}

}  // namespace bake
