// The organic meshing pipeline: distance shapes, surface nets, crisp paints and simplification.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <map>

#include "geometry/direct.h"
#include "geometry/paint.h"
#include "geometry/sdf.h"
#include "geometry/simplify.h"
#include "geometry/surface_nets.h"

namespace bake {
namespace {

// Volume by the divergence theorem: positive only when every face winds outwards.
float SignedVolume(const ClayMesh& m) {
  // Each triangle and the origin span a tetrahedron whose signed volume is a · (b × c) / 6. On a
  // closed mesh the parts outside the shape cancel, so the origin may lie anywhere. The sum is
  // kept in double because many small terms of both signs are added.
  double v = 0;
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    const glm::vec3 a = m.vertices[m.indices[t * 3]].position, b = m.vertices[m.indices[t * 3 + 1]].position,
                    c = m.vertices[m.indices[t * 3 + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return float(v);
}

// Closed and manifold: every edge is used once in each direction.
bool Closed(const ClayMesh& m) {
  // The key is an ordered pair, so a→b and b→a are separate entries. A hole leaves an edge without
  // its reverse, and a flipped triangle uses a neighbour's direction twice.
  std::map<std::pair<uint32_t, uint32_t>, int> edges;
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    // The remainder closes the loop: for k = 2 the edge runs from the third corner back to the
    // first.
    for (int k = 0; k < 3; ++k) edges[{m.indices[t * 3 + k], m.indices[t * 3 + (k + 1) % 3]}]++;
  }
  for (const auto& [e, n] : edges) {
    if (n != 1 || !edges.contains({e.second, e.first})) return false;
  }
  return true;
}

TEST(SdfShapes, PrimitiveDistancesAreExactWhereTheyShouldBe) {
  struct Case {
    const char* name;
    Sdf shape;
    glm::vec3 point;
    float distance;
  };
  // Boxes take half extents here, so the box of half height 2 is 1 away from y = 3. The rounded
  // corner's ball is centred at 0.75 on each axis; a point 1 further along the diagonal is 1 -
  // 0.25 = 0.75 away. The capsule's far end has radius 0.2 at y = 1, which leaves 0.8 to y = 2. In
  // the cut sphere the centre lies in the hole, so its distance is positive, 0.5 to the hole's
  // wall.
  const Case cases[] = {
      {"sphere outside", Sdf::Sphere(0.5f), {2, 0, 0}, 1.5f},
      {"sphere centre", Sdf::Sphere(0.5f), {0, 0, 0}, -0.5f},
      {"box face", Sdf::RoundedBox({1, 2, 3}, 0), {0, 3, 0}, 1},
      {"rounded box corner", Sdf::RoundedBox({1, 1, 1}, 0.25f),
       glm::vec3(0.75f) + glm::normalize(glm::vec3(1)), 0.75f},
      {"capsule side", Sdf::Capsule({0, 0, 0}, {0, 1, 0}, 0.1f, 0.1f), {1, 0.5f, 0}, 0.9f},
      {"capsule end", Sdf::Capsule({0, 0, 0}, {0, 1, 0}, 0.1f, 0.2f), {0, 2, 0}, 0.8f},
      {"cylinder rim", Sdf::RoundedCylinder(1, 0.5f, 0), {2, 0, 0}, 1},
      {"torus ring", Sdf::Torus(1, 0.25f), {1, 0, 0}, -0.25f},
      {"lathe", Sdf::Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0), {3, 0.5f, 0}, 2},
      {"extrusion depth", Sdf::Extrusion({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 0.5f, 0), {0, 0, 2}, 1.5f},
      {"half-space", Sdf::HalfSpace({0, 1, 0}, 0.5f), {7, 2, -3}, 1.5f},
      {"moved", Sdf::Sphere(1).At({5, 0, 0}), {5, 3, 0}, 2},
      {"scaled", Sdf::Sphere(1).Transformed(glm::scale(glm::mat4(1), glm::vec3(1.5f))), {0, 0, 4}, 2.5f},
      {"mirrored", Sdf::Sphere(1).At({2, 0, 0}).Mirrored(), {-2, 0, 0}, -1},
      {"cut", Sdf::Sphere(1).Cut(Sdf::Sphere(0.5f), 0), {0, 0, 0}, 0.5f},
      {"grown", Sdf::Sphere(1).Grown(0.5f), {3, 0, 0}, 1.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.shape.Distance(c.point), c.distance, 1e-4f) << c.name;
}

TEST(SdfShapes, BlendsMeltAndBoundsHoldTheSurface) {
  // The balls' centres are 0.9 apart and their radii add up to 1, so they overlap slightly. The
  // point sits above the crease between them, where a blend adds material and so lowers the
  // distance.
  Sdf a = Sdf::Sphere(0.5f), b = Sdf::Sphere(0.5f).At({0.9f, 0, 0});
  glm::vec3 between(0.45f, 0.45f, 0);
  EXPECT_LT(Sdf::Union(0.2f, {a, b}).Distance(between), Sdf::Union(0, {a, b}).Distance(between));
  // A union of many parts skips far children by their boxes; it must give what a plain min gives.
  std::vector<Sdf> beads;
  // The beads sit at x = 0 to 3.3 with gaps of 0.1 between them.
  for (int i = 0; i < 12; ++i) beads.push_back(Sdf::Sphere(0.1f).At({float(i) * 0.3f, 0, 0}));
  Sdf chain = Sdf::Union(0, beads);
  // The sweep starts before the first bead and ends past the last. Its step doesn't divide the
  // spacing of 0.3, so it meets the beads at varying offsets.
  for (float x = -0.5f; x < 4; x += 0.037f) {
    float expected = 1e9f;
    for (const Sdf& s : beads) expected = std::min(expected, s.Distance({x, 0.05f, 0}));
    ASSERT_FLOAT_EQ(chain.Distance({x, 0.05f, 0}), expected) << x;
  }
  // Every meshed point of a tilted, rippled, noisy shape lies inside its box.
  Sdf lumpy = Sdf::Ellipsoid({0.5f, 0.4f, 0.45f})
                  .Rippled(5, 0.05f, 0.07f)
                  .Noisy(20, 0.01f)
                  .Transformed(glm::mat4(glm::vec4(0.8f, 0.6f, 0, 0), glm::vec4(-0.6f, 0.8f, 0, 0),
                                         glm::vec4(0, 0, 1, 0), glm::vec4(1, 2, 3, 1)));
  // The tilt is a pure rotation, as 0.8² + 0.6² = 1, so the box has to cover the turned shape with
  // its ripples and noise and not merely the ellipsoid's own extents.
  const Bounds box = lumpy.Box();
  ClayMesh m = SurfaceNets(lumpy, CellFor(lumpy, 40));
  // Without this an empty mesh would pass the loop below.
  ASSERT_GT(m.vertices.size(), 100u);
  for (const ClayVertex& v : m.vertices) {
    ASSERT_TRUE(glm::all(glm::greaterThanEqual(v.position, box.lo)) &&
                glm::all(glm::lessThanEqual(v.position, box.hi)));
  }
}

TEST(SurfaceNets, MeshesAreClosedOutwardAndOnTheSurface) {
  struct Case {
    const char* name;
    Sdf shape;
    float volume;
  };
  const float pi = 3.14159265f;
  // The box's inner sides are 1 - 0.1 = 0.9, 0.5 - 0.1 = 0.4 and 0.8 - 0.1 = 0.7. That gives 0.9 ·
  // 0.4 · 0.7 = 0.252 and 0.1 · (0.36 + 0.28 + 0.63) = 0.127, and the sides add up to 2. The torus
  // is 2 pi² R r².
  const Case cases[] = {
      {"sphere", Sdf::Sphere(0.5f), 4.f / 3 * pi * 0.125f},
      // The inner box grown by a ball: abc + 2r(ab + bc + ca) + pi r^2 (a + b + c) + 4/3 pi r^3.
      {"box", Sdf::RoundedBox({0.5f, 0.25f, 0.4f}, 0.05f),
       0.252f + 0.127f + pi * 0.0025f * 2 + 4.f / 3 * pi * 0.000125f},
      {"torus", Sdf::Torus(0.4f, 0.1f), 2 * pi * pi * 0.4f * 0.01f},
  };
  for (const Case& c : cases) {
    const float cell = CellFor(c.shape, 48);
    ClayMesh m = SurfaceNets(c.shape, cell);
    EXPECT_TRUE(Closed(m)) << c.name;
    // An inside-out mesh fails here as well, because its volume comes out negative.
    EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * 0.03f) << c.name;
    for (const ClayVertex& v : m.vertices) {
      // A vertex may lie on either side of the surface, by less than a tenth of a cell.
      ASSERT_LT(std::abs(c.shape.Distance(v.position)), cell * 0.1f) << c.name;
      // The distance grows outwards, so its gradient is the true outward normal. A dot product of
      // 0.9 allows about 26 degrees between the two.
      ASSERT_GT(glm::dot(v.normal, c.shape.Gradient(v.position, 1e-4f)), 0.9f) << c.name;
    }
  }
}

TEST(SurfaceNets, SimplifyingKeepsTheShapeWithinItsError) {
  Sdf s = Sdf::Union(0.1f, {Sdf::Sphere(0.4f), Sdf::Capsule({0, 0, 0}, {0.6f, 0.3f, 0}, 0.15f, 0.08f)});
  const float cell = CellFor(s, 64);
  ClayMesh m = SurfaceNets(s, cell);
  // Taken before Simplify, which changes the mesh in place.
  const size_t fine = m.TriangleCount();
  const float error = 0.002f;
  Simplify(m, error);
  EXPECT_LT(m.TriangleCount(), fine / 4);
  // The lower bound catches a simplifier that collapses the shape instead of thinning it.
  EXPECT_GT(m.TriangleCount(), 200u);
  EXPECT_TRUE(Closed(m));
  // Simplified vertices stay on the fine surface; its own faces may sag by about the error.
  for (const ClayVertex& v : m.vertices) ASSERT_LT(std::abs(s.Distance(v.position)), cell * 0.1f);
  // Vertices alone can't show how far a large flat face cuts across a curve, so the face centres
  // are measured too, to within 0.006.
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    glm::vec3 centre = (m.vertices[m.indices[t * 3]].position + m.vertices[m.indices[t * 3 + 1]].position +
                        m.vertices[m.indices[t * 3 + 2]].position) /
                       3.f;
    ASSERT_LT(std::abs(s.Distance(centre)), error * 3);
  }
}

TEST(Paint, CrispEdgesSurviveSimplification) {
  const glm::vec3 white(1), red(1, 0, 0), blue(0, 0, 1);
  Sdf ball = Sdf::Sphere(0.5f);
  // A band across the middle and a spot that overlaps it; the spot is listed later, so it wins.
  std::vector<Paint> paints = {{Sdf::RoundedBox({1, 0.1f, 1}, 0), red, 0},
                               {Sdf::Sphere(0.15f).At({0, 0.05f, 0.5f}), blue, 0}};
  // The paints go on before simplifying, so the simplifier has colour borders to respect. Painting
  // the simplified mesh instead would not test that.
  ClayMesh m = SurfaceNets(ball, CellFor(ball, 64));
  ApplyPaints(m, white, paints);
  Simplify(m, 0.004f);
  std::map<int, int> trianglesOf;
  // Colour belongs to the vertex, so two colours meeting at a seam need separate vertices there. A
  // vertex shared across the seam would give some triangle mixed corners and smear the colour over
  // it.
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    glm::vec3 c = m.vertices[m.indices[t * 3]].color;
    for (int k = 1; k < 3; ++k)
      ASSERT_EQ(m.vertices[m.indices[t * 3 + k]].color, c) << "triangle " << t << " smears";
    // Bucket 3 takes any colour that is none of the three paints, such as a blend, and has to stay
    // empty.
    trianglesOf[c == white ? 0 : c == red ? 1 : c == blue ? 2 : 3]++;
  }
  EXPECT_GT(trianglesOf[0], 0);
  EXPECT_GT(trianglesOf[1], 0);
  EXPECT_GT(trianglesOf[2], 0);
  EXPECT_EQ(trianglesOf[3], 0);
  // The edge follows the paint: red vertices sit inside the band (or on its boundary), none far out.
  for (const ClayVertex& v : m.vertices) {
    // The slack of 0.004 is the error given to Simplify: red reaches at most |y| = 0.104 and white
    // starts no lower than 0.096. Blue is left out because the spot crosses the band's edge, up to
    // y = 0.2.
    if (v.color == red) {
      ASSERT_LT(std::abs(v.position.y), 0.1f + 0.004f);
    }
    if (v.color == white) {
      ASSERT_GT(std::abs(v.position.y), 0.1f - 0.004f);
    }
  }
}

TEST(Paint, SoftPaintsBlendOverAWidth) {
  Sdf ball = Sdf::Sphere(0.5f);
  ClayMesh m = SurfaceNets(ball, CellFor(ball, 32));
  ApplyPaints(m, glm::vec3(0), {{Sdf::HalfSpace({0, 1, 0}, 0), glm::vec3(1), 0.1f}});
  for (const ClayVertex& v : m.vertices) {
    // The solid half is below y = 0, so the paint is full at y = -0.1, half at 0 and gone at 0.1.
    float expected = 1 - glm::smoothstep(-0.1f, 0.1f, v.position.y);
    ASSERT_NEAR(v.color.x, expected, 1e-5f);
  }
}

TEST(DirectMeshes, AreWoundOutwardsWithTheirVolume) {
  const float pi = 3.14159265f;
  const glm::vec3 c(1);
  // The rows give radius and height, here 0.3 and 0.4. The first and last rows sit on the axis,
  // which closes the bottom and the top.
  const std::vector<ProfileRow> cup = {{0, 0}, {0.3f, 0, 0.02f}, {0.3f, 0.4f, 0.02f}, {0, 0.4f}};
  struct Case {
    const char* name;
    ClayMesh mesh;
    float volume;
  };
  // Unlike Sdf::RoundedBox, the sizes here are full ones: 1 · 0.5 · 0.8 = 0.4. A unit box rounded
  // by 0.5 is a ball of radius 0.5. The tube is a cylinder of length 1 with two half-ball caps,
  // which together make one ball of radius 0.1.
  const Case cases[] = {
      {"box", RoundedBoxMesh({1, 0.5f, 0.8f}, 0, 0.2f, c, {}), 0.4f},
      {"rounded box", RoundedBoxMesh({1, 1, 1}, 0.5f, 0.2f, c, {.quality = 1, .size = 0.3f}),
       4.f / 3 * pi * 0.125f},
      {"lathe", LatheMesh(cup, 48, c, {}), pi * 0.09f * 0.4f},
      {"ball", BallMesh({0.5f, 0.25f, 0.5f}, 48, c, {}), 4.f / 3 * pi * 0.5f * 0.25f * 0.5f},
      {"tube", TubeMesh(std::vector<glm::vec4>{{0, 0, 0, 0}, {1, 0, 0, 0}}, 0.1f, 32, false, c, {}),
       pi * 0.01f * 1 + 4.f / 3 * pi * 0.001f},
  };
  for (const Case& k : cases) {
    // The tolerance is loose because flat facets only approximate the round shapes.
    EXPECT_NEAR(SignedVolume(k.mesh), k.volume, k.volume * 0.06f) << k.name;
    for (size_t t = 0; t < k.mesh.TriangleCount(); ++t) {
      const ClayVertex& v = k.mesh.vertices[k.mesh.indices[t * 3]];
      // The limit is low because a smooth vertex normal may lean well away from its face; a face
      // wound inwards would give a negative value.
      ASSERT_GT(glm::dot(glm::normalize(FaceNormal(k.mesh, t)), v.normal), 0.2f)
          << k.name << " triangle " << t;
    }
  }
}

TEST(DirectMeshes, LatheColourRowsMakeSeamsAndMirroringKeepsFacesOut) {
  const std::vector<ProfileRow> rows = {
      {0, 0}, {0.3f, 0}, {0.3f, 0.2f, 0, glm::vec3(1, 0, 0)}, {0.3f, 0.4f}, {0, 0.4f}};
  ClayMesh m = LatheMesh(rows, 24, glm::vec3(1), {});
  size_t red = 0, white = 0;
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    glm::vec3 c = m.vertices[m.indices[t * 3]].color;
    // The coloured row must not fade into its white neighbours, so each triangle keeps one colour.
    for (int k = 1; k < 3; ++k) ASSERT_EQ(m.vertices[m.indices[t * 3 + k]].color, c);
    (c == glm::vec3(1) ? white : red)++;
  }
  EXPECT_GT(red, 0u);
  EXPECT_GT(white, 0u);
  const float volume = SignedVolume(m);
  // Mirroring alone turns each face inside out and would negate the volume. It stays the same only
  // if Transform also reverses the winding.
  m.Transform(glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
  EXPECT_NEAR(SignedVolume(m), volume, 1e-5f);
}

}  // namespace
}  // namespace bake
