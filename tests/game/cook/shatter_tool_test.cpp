#include <gtest/gtest.h>

#include <algorithm>

#include "../../engine/scene/scene_fixture.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/scene/object.h"
#include "ui/meshsplit/fast_hull.h"
#include "ui/meshsplit/shatter_tool.h"
#include "ui/meshsplit/shatter_tools.h"
#include "ui/meshsplit/triangulator.h"
#include "ui/meshsplit/uv_mapper.h"

namespace {

/// A closed unit cube centred on the origin, wound outwards.
clay::MeshData Cube() {
  clay::MeshData m;
  m.name = "cube";
  const glm::vec3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (auto normal : n) {
    glm::vec3 u = glm::abs(normal.x) > 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 v = glm::cross(normal, u);
    uint32_t base = uint32_t(m.positions.size());
    for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      m.positions.push_back(normal * 0.5f + u * (0.5f * float(a)) + v * (0.5f * float(b)));
      m.normals.push_back(normal);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  m.colors.assign(m.positions.size(), glm::u8vec4(240, 72, 62, 255));
  m.surface.assign(m.positions.size(), glm::u8vec4(255, 200, 0, 0));
  m.ComputeBounds();
  return m;
}

/// A closed ball of radius 0.5 standing on y = 0, wound outwards, with a small separate box on its top (a
/// stalk) when asked.
clay::MeshData Ball(bool stalk) {
  clay::MeshData m;
  m.name = "ball";
  constexpr int kRings = 16, kAround = 24;
  const glm::vec3 centre(0, .5f, 0);
  for (int r = 0; r <= kRings; ++r)
    for (int a = 0; a < kAround; ++a) {
      float polar = glm::pi<float>() * float(r) / kRings, around = glm::two_pi<float>() * float(a) / kAround;
      glm::vec3 n(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
      m.positions.push_back(centre + .5f * n);
      m.normals.push_back(n);
    }
  for (int r = 0; r < kRings; ++r)
    for (int a = 0; a < kAround; ++a) {
      auto at = [](int ring, int k) { return uint32_t(ring * kAround + k % kAround); };
      uint32_t p = at(r, a), q = at(r, a + 1), u = at(r + 1, a), v = at(r + 1, a + 1);
      m.indices.insert(m.indices.end(), {p, q, v, p, v, u});
    }
  m.colors.assign(m.positions.size(), glm::u8vec4(240, 72, 62, 255));
  m.surface.assign(m.positions.size(), glm::u8vec4(255, 200, 0, 0));
  if (stalk) {
    clay::MeshData box = Cube();
    uint32_t base = uint32_t(m.positions.size());
    for (auto& p : box.positions) m.positions.push_back(p * .1f + glm::vec3(.02f, 1.1f, 0));
    m.normals.insert(m.normals.end(), box.normals.begin(), box.normals.end());
    m.colors.insert(m.colors.end(), box.positions.size(), glm::u8vec4(60, 160, 60, 255));
    m.surface.insert(m.surface.end(), box.positions.size(), glm::u8vec4(255, 200, 0, 0));
    for (auto i : box.indices) m.indices.push_back(base + i);
  }
  m.ComputeBounds();
  return m;
}

/// Signed volume by the divergence theorem: right only for a closed, outward-wound mesh.
float Volume(const clay::MeshData& m) {
  float v = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
    v += glm::dot(m.positions[m.indices[i]],
                  glm::cross(m.positions[m.indices[i + 1]], m.positions[m.indices[i + 2]]));
  return v / 6;
}

/// The walls of a prism from y 0 to 1 over outlines in the xz plane, wound outwards: the first outline
/// is the outside, the others holes in it. No top or bottom: a level cut meets only the walls.
clay::MeshData Walls(std::vector<std::vector<glm::vec2>> outlines) {
  clay::MeshData m;
  m.name = "walls";
  for (size_t k = 0; k < outlines.size(); ++k) {
    auto& loop = outlines[k];
    float area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
      glm::vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
      area += a.y * b.x - a.x * b.y;  // anticlockwise seen from above is positive
    }
    if ((area > 0) != (k == 0)) std::reverse(loop.begin(), loop.end());
    for (size_t i = 0; i < loop.size(); ++i) {
      glm::vec2 p = loop[i], q = loop[(i + 1) % loop.size()];
      glm::vec3 out = glm::normalize(glm::cross(glm::vec3(q.x - p.x, 0, q.y - p.y), glm::vec3(0, 1, 0)));
      uint32_t base = uint32_t(m.positions.size());
      for (glm::vec3 v : {glm::vec3(p.x, 0, p.y), {q.x, 0, q.y}, {q.x, 1, q.y}, {p.x, 1, p.y}}) {
        m.positions.push_back(v);
        m.normals.push_back(out);
      }
      m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  m.colors.assign(m.positions.size(), glm::u8vec4(240, 200, 120, 255));
  m.ComputeBounds();
  return m;
}

bool InPolygon(glm::vec2 p, const std::vector<glm::vec2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

}  // namespace

// The triangulator cuts a convex outline of k corners into k - 2 triangles, a concave one without going
// outside it, and an outline with a hole without covering the hole.
TEST(Triangulator, FillsConvexConcaveAndHoledOutlinesExactly) {
  const std::vector<glm::vec2> hexagon = {{2, 0}, {1, 1.7f}, {-1, 1.7f}, {-2, 0}, {-1, -1.7f}, {1, -1.7f}};
  const std::vector<glm::vec2> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const std::vector<glm::vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<glm::vec2> hole = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};  // wound the other way
  struct Case {
    const char* what;
    std::vector<std::vector<glm::vec2>> loops;
    size_t triangles;
    float area;
  };
  const Case cases[] = {{"a convex hexagon", {hexagon}, 4, 10.2f},
                        {"a U, concave twice", {u}, 6, 7},
                        {"a square with a square hole", {square, hole}, 8, 12}};
  for (const Case& c : cases) {
    std::vector<glm::vec3> points;
    std::vector<int> edges;
    for (auto& loop : c.loops) {
      int first = int(points.size()), m = int(loop.size());
      for (auto p : loop) points.push_back({p.x, p.y, 0});
      for (int i = 0; i < m; ++i) edges.insert(edges.end(), {first + i, first + (i + 1) % m});
    }
    Triangulator t(points, edges, {0, 0, 1});
    std::vector<int> newEdges, triangles, triangleEdges;
    t.Fill(newEdges, triangles, triangleEdges);
    EXPECT_EQ(triangles.size(), 3 * c.triangles) << c.what;
    EXPECT_EQ(triangleEdges.size(), triangles.size()) << c.what;
    float area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      glm::vec3 a = points[size_t(triangles[i])], b = points[size_t(triangles[i + 1])],
                d = points[size_t(triangles[i + 2])];
      float twice = glm::cross(b - a, d - a).z;
      EXPECT_GE(twice, -1e-5f) << c.what << ": every triangle winds about the normal";
      area += twice / 2;
      glm::vec3 mid = (a + b + d) / 3.f;
      bool inside = InPolygon(mid, c.loops[0]) && (c.loops.size() < 2 || !InPolygon(mid, c.loops[1]));
      EXPECT_TRUE(inside) << c.what << ": a triangle at " << mid.x << ", " << mid.y << " lies outside";
    }
    EXPECT_NEAR(area, c.area, 1e-4f) << c.what << ": the outline is covered once, the hole not at all";
  }
  // A point on a triangle's edge is inside it; a triangle with no area holds nothing.
  EXPECT_TRUE(ShatterTools::IsPointInsideTriangle({.5f, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  EXPECT_FALSE(ShatterTools::IsPointInsideTriangle({.5f, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
}

// A level cut through a U-shaped wall and through a square tube caps each piece with a face that
// covers the cut outline once: the U's notch and the tube's hole stay open.
TEST(FastHullSplit, ConcaveAndHoledCutsAreCappedWithinTheirOutline) {
  const std::vector<glm::vec2> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const std::vector<glm::vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<glm::vec2> hole = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  struct Case {
    const char* what;
    std::vector<std::vector<glm::vec2>> outlines;
    float area;
  };
  for (const Case& c : {Case{"a U", {u}, 7}, Case{"a square tube", {square, hole}, 12}}) {
    FastHull walls(Walls(c.outlines));
    std::shared_ptr<FastHull> a, b;
    TargetUvMapper mapper;
    walls.Split({0, .5f, 0}, {0, 1, 0}, true, &mapper, a, b);
    ASSERT_TRUE(a && b) << c.what;
    for (auto [piece, facing] : {std::pair{a.get(), -1.f}, std::pair{b.get(), 1.f}}) {
      const clay::MeshData& m = piece->Data();
      float area = 0;
      for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        glm::vec3 p = m.positions[m.indices[i]], q = m.positions[m.indices[i + 1]],
                  r = m.positions[m.indices[i + 2]];
        if (std::abs(p.y - .5f) > 1e-5f || std::abs(q.y - .5f) > 1e-5f || std::abs(r.y - .5f) > 1e-5f)
          continue;
        glm::vec3 normal = glm::cross(q - p, r - p);
        EXPECT_GT(normal.y * facing, 0) << c.what << ": the cap looks out of its piece";
        area += glm::length(normal) / 2;
        glm::vec3 mid = (p + q + r) / 3.f;
        glm::vec2 at{mid.x, mid.z};
        bool inside =
            InPolygon(at, c.outlines[0]) && (c.outlines.size() < 2 || !InPolygon(at, c.outlines[1]));
        EXPECT_TRUE(inside) << c.what << ": a cap triangle at " << at.x << ", " << at.y << " lies outside";
      }
      EXPECT_NEAR(area, c.area, 1e-3f) << c.what;
    }
  }
}

TEST(FastHullSplit, ACubeCutsIntoTwoClosedPiecesOnEitherSideOfThePlane) {
  FastHull cube(Cube());
  EXPECT_NEAR(Volume(cube.Data()), 1, 1e-5);
  std::shared_ptr<FastHull> a, b;
  cube.Split({0.2f, 0, 0}, {-1, 0, 0}, true, nullptr, a, b);
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->IsEmpty());
  EXPECT_NEAR(Volume(a->Data()), 0.7f, 1e-4) << "the normal's side, capped and wound outwards";
  EXPECT_NEAR(Volume(b->Data()), 0.3f, 1e-4);
  for (auto& p : a->Data().positions) EXPECT_LE(p.x, 0.2f + 1e-5f);
  for (auto& p : b->Data().positions) EXPECT_GE(p.x, 0.2f - 1e-5f);
  EXPECT_TRUE(cube.IsEmpty()) << "a split hull is spent";

  FastHull sliver(Cube());
  sliver.Split({0.49f, 0, 0}, {-1, 0, 0}, true, nullptr, a, b);
  EXPECT_TRUE(b->IsEmpty()) << "a piece under 5 % of the whole is dropped";
  EXPECT_FALSE(a->IsEmpty());
}

// Where a cut face's points fall in the texture rectangle of a TargetUvMapper, from their place in the cut's
// plane and the box of the face's outline: spread across the rectangle, the box made square or centred on
// the mesh's origin on request, and an axis without extent (a flat piece's cut) kept at the rectangle's
// start.
TEST(TargetUvMapperMap, CutFacePointsFallInTheTargetRectangle) {
  struct Case {
    const char* what;
    bool square, centred;
    glm::vec2 point, min, max, uv;
  };
  const Case cases[] = {
      {"a corner", false, false, {1, 2}, {1, 2}, {3, 6}, {.5f, .25f}},
      {"the far corner", false, false, {3, 6}, {1, 2}, {3, 6}, {.9f, .75f}},
      {"the middle", false, false, {2, 4}, {1, 2}, {3, 6}, {.7f, .5f}},
      {"no extent along y", false, false, {2, 5}, {1, 5}, {3, 5}, {.7f, .25f}},
      {"no extent at all", false, false, {2, 5}, {2, 5}, {2, 5}, {.5f, .25f}},
      {"square: the short side grows", true, false, {2, 4}, {1, 2}, {3, 6}, {.7f, .5f}},
      {"square: its start moves out", true, false, {1, 2}, {1, 2}, {3, 6}, {.6f, .25f}},
      {"centred on the origin", false, true, {0, 0}, {-1, 2}, {3, 6}, {.7f, .5f}},
  };
  TargetUvMapper mapper;
  mapper.targetStart = {.5f, .25f};
  mapper.targetSize = {.4f, .5f};
  for (const Case& c : cases) {
    mapper.square = c.square;
    mapper.centerMeshOrigo = c.centred;
    glm::vec2 uv = mapper.MapFace(c.point, c.min, c.max);
    EXPECT_NEAR(uv.x, c.uv.x, 1e-5) << c.what;
    EXPECT_NEAR(uv.y, c.uv.y, 1e-5) << c.what;
  }
}

// The cut faces of a split take their coordinates from the mapper: a cube's face spans the whole
// rectangle, and a flat square's cut, a line with no height, lies at the rectangle's start across it.
TEST(FastHullSplit, CutFacesAreMappedOntoTheTargetRectangle) {
  TargetUvMapper mapper;
  mapper.targetStart = {.5f, .25f};
  mapper.targetSize = {.25f, .5f};
  auto capUvs = [](const FastHull& piece, float x) {
    std::vector<glm::vec2> uvs;
    const clay::MeshData& m = piece.Data();
    for (size_t i = 0; i < m.positions.size(); ++i)
      if (std::abs(m.positions[i].x - x) < 1e-5f && std::abs(m.normals[i].x) > .99f) uvs.push_back(m.uvs[i]);
    return uvs;
  };
  clay::MeshData cubeMesh = Cube();
  cubeMesh.uvs.assign(cubeMesh.positions.size(), glm::vec2(0));
  FastHull cube(cubeMesh);
  std::shared_ptr<FastHull> a, b;
  cube.Split({.2f, 0, 0}, {-1, 0, 0}, true, &mapper, a, b);
  ASSERT_TRUE(a && b);
  for (auto* piece : {a.get(), b.get()}) {
    auto uvs = capUvs(*piece, .2f);
    ASSERT_FALSE(uvs.empty());
    glm::vec2 low(1e9f), high(-1e9f);
    for (auto uv : uvs) low = glm::min(low, uv), high = glm::max(high, uv);
    EXPECT_NEAR(low.x, .5f, 1e-5);
    EXPECT_NEAR(low.y, .25f, 1e-5);
    EXPECT_NEAR(high.x, .75f, 1e-5);
    EXPECT_NEAR(high.y, .75f, 1e-5);
  }

  // A square of no thickness, both of its sides drawn.
  clay::MeshData flat;
  for (auto [x, z] : {std::pair{-.5f, -.5f}, {.5f, -.5f}, {.5f, .5f}, {-.5f, .5f}}) {
    flat.positions.push_back({x, 0, z});
    flat.normals.push_back({0, 1, 0});
  }
  flat.indices = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};
  flat.colors.assign(4, glm::u8vec4(120, 200, 80, 255));
  flat.uvs.assign(4, glm::vec2(0));
  FastHull leaf(flat);
  leaf.Split({.1f, 0, 0}, {-1, 0, 0}, true, &mapper, a, b);
  ASSERT_TRUE(a && b);
  auto uvs = capUvs(*a, .1f);
  ASSERT_FALSE(uvs.empty()) << "the flat cut is capped";
  float across = 0;
  for (auto uv : uvs) {
    EXPECT_NEAR(uv.y, .25f, 1e-5) << "no height: the rectangle's start, not its middle";
    across = std::max(across, uv.x);
  }
  EXPECT_NEAR(across, .75f, 1e-5) << "along its length the cut spans the rectangle";
}

// A painted face: food drawn with vertex colours alone (no coordinates) is cut twice; every vertex then
// has coordinates, the skin's at the mapper's white spot and the faces' spread over the food's picture in
// white, so the picture alone colours them; the second cut keeps the first cut's face as it was.
TEST(FastHullSplit, APaintedFaceGivesTheSkinItsWhiteSpotAndTheFaceThePicture) {
  TargetUvMapper mapper;
  mapper.faceTexture = true;
  mapper.skinUv = {.95f, .02f};
  mapper.targetStart = {.25f, .5f};
  mapper.targetSize = {.25f, .5f};
  FastHull whole(Cube());
  std::shared_ptr<FastHull> a, b, c, d;
  whole.Split({.2f, 0, 0}, {-1, 0, 0}, true, &mapper, a, b);
  ASSERT_TRUE(a && b);
  a->Split({-.1f, 0, 0}, {-1, 0, 0}, true, &mapper, c, d);
  ASSERT_TRUE(c && d);
  // d is the slice between the cuts: a face on either side, and its skin.
  for (auto* piece : {b.get(), d.get()}) {
    const clay::MeshData& m = piece->Data();
    ASSERT_EQ(m.uvs.size(), m.positions.size()) << "every vertex has coordinates";
    int faces = 0, skins = 0;
    for (size_t i = 0; i < m.positions.size(); ++i) {
      bool face = m.surface[i].y != 200;  // the cube's skin keeps its gloss; a cut face has its own
      if (face) {
        ++faces;
        EXPECT_EQ(m.colors[i], glm::u8vec4(255)) << "the picture alone colours the face";
        EXPECT_GE(m.uvs[i].x, .25f - 1e-5f);
        EXPECT_LE(m.uvs[i].x, .5f + 1e-5f);
        EXPECT_GE(m.uvs[i].y, .5f - 1e-5f);
        EXPECT_LE(m.uvs[i].y, 1.f + 1e-5f);
      } else {
        ++skins;
        EXPECT_EQ(m.colors[i], glm::u8vec4(240, 72, 62, 255)) << "the skin keeps its colour";
        EXPECT_LT(glm::length(m.uvs[i] - mapper.skinUv), 1e-5f) << "and samples the white spot";
      }
    }
    EXPECT_GT(faces, 0);
    EXPECT_GT(skins, 0);
  }
  // A face spans its picture: the slice's two faces reach both ends of the rectangle.
  glm::vec2 low(1e9f), high(-1e9f);
  const clay::MeshData& m = d->Data();
  for (size_t i = 0; i < m.positions.size(); ++i)
    if (m.surface[i].y != 200) low = glm::min(low, m.uvs[i]), high = glm::max(high, m.uvs[i]);
  EXPECT_NEAR(low.x, .25f, 1e-5);
  EXPECT_NEAR(high.x, .5f, 1e-5);
  EXPECT_NEAR(low.y, .5f, 1e-5);
  EXPECT_NEAR(high.y, 1.f, 1e-5);
}

// Slices of one food, cut from its whole, take their face's picture at one scale, centred on the food's
// core: a face's coordinate follows its point in the cut's plane alone, whatever the size of the slice's
// own outline, so a small end slice shows the middle of the picture and a half cut again shows half of
// it with the core on its straight edge. A stalk apart from the body neither stretches the picture nor
// moves it off the core, and its own crumb of face still takes a coordinate inside the food's picture.
TEST(FastHullSplit, SlicesOfOneFoodShowItsPictureAtOneScaleCentredOnItsCore) {
  const clay::MeshData whole = Ball(true);
  const glm::vec3 cut(-1, 0, 0);
  FastHull::FaceAxes axes(cut);
  auto section = FastHull::CrossSection(whole, cut);
  ASSERT_TRUE(section);
  glm::vec2 core = axes.InPlane({0, .5f, 0}), size = section->second - section->first;
  EXPECT_NEAR(size.x, 1, .02) << "the body's width, not the stalk's";
  EXPECT_NEAR(size.y, 1, .02) << "the body's height, not the stalk's";
  glm::vec2 middle = (section->first + section->second) / 2.f;
  EXPECT_NEAR(glm::length(middle - core), 0, .01) << "centred on the body's core";

  TargetUvMapper mapper;
  mapper.faceTexture = true;
  mapper.targetStart = {.25f, .5f};
  mapper.targetSize = {.25f, .5f};
  mapper.skinUv = {.3f, .6f};
  const glm::vec2 centreUv = mapper.targetStart + mapper.targetSize / 2.f;
  // The face's vertices on the plane x = `x`, with their coordinates.
  auto face = [&](const FastHull& piece, float x) {
    std::vector<std::pair<glm::vec3, glm::vec2>> points;
    const clay::MeshData& m = piece.Data();
    for (size_t i = 0; i < m.positions.size(); ++i)
      if (m.surface[i].y != 200 && std::abs(m.positions[i].x - x) < 1e-4f && std::abs(m.normals[i].x) > .99f)
        points.emplace_back(m.positions[i], m.uvs[i]);
    return points;
  };
  // Slices at x = .3 (a small outline, 0.8 of the body's width) and x = 0 (the widest), then a half (z > 0)
  // sliced at x = -.2, whose face's across axis is -z.
  FastHull ball(whole);
  std::shared_ptr<FastHull> rest, slice, rest2, slice2, back, front, rest3, slice3;
  ball.Split({.3f, 0, 0}, cut, true, &mapper, rest, slice, &whole);
  rest->Split({0, 0, 0}, cut, true, &mapper, rest2, slice2, &whole);
  rest2->Split({0, 0, 0}, {0, 0, 1}, true, &mapper, front, back, &whole);
  front->Split({-.2f, 0, 0}, cut, true, &mapper, rest3, slice3, &whole);
  ASSERT_TRUE(slice && slice2 && rest3 && slice3);
  struct Case {
    const char* what;
    const FastHull* piece;
    float x;
  };
  for (const Case& c :
       {Case{"the end slice", slice.get(), .3f}, Case{"the middle slice", slice2.get(), 0},
        Case{"the half's rest", rest3.get(), -.2f}, Case{"the half's slice", slice3.get(), -.2f}}) {
    auto points = face(*c.piece, c.x);
    ASSERT_FALSE(points.empty()) << c.what;
    glm::vec2 low(1e9f), high(-1e9f);
    for (auto [p, uv] : points) {
      glm::vec2 expected = centreUv + (axes.InPlane(p) - core) / size * mapper.targetSize;
      if (p.y > 1.01f) continue;  // the stalk's crumb, checked below
      EXPECT_NEAR(uv.x, expected.x, .01) << c.what << " at " << p.y << ", " << p.z;
      EXPECT_NEAR(uv.y, expected.y, .01) << c.what << " at " << p.y << ", " << p.z;
      low = glm::min(low, uv), high = glm::max(high, uv);
    }
    if (c.piece == slice.get()) {
      EXPECT_LT(high.y - low.y, .85f * mapper.targetSize.y) << "the end slice shows the picture's middle";
    }
  }
  // The half's face spans one side of the picture, from the core on its straight edge.
  auto half = face(*slice3, -.2f);
  float nearest = 1e9f, side = 0;
  for (auto [p, uv] : half) nearest = std::min(nearest, std::abs(uv.x - centreUv.x));
  for (auto [p, uv] : half) side += uv.x - centreUv.x;
  for (auto [p, uv] : half) EXPECT_GE((uv.x - centreUv.x) * side, -1e-4f) << "a half shows one side only";
  EXPECT_LT(nearest, .01f) << "its straight edge lies on the core";
  // Every face vertex, the stalk's too, samples inside the food's own picture.
  for (auto* piece : {slice.get(), slice2.get(), rest3.get(), slice3.get()})
    for (auto& uv : piece->Data().uvs) {
      EXPECT_GE(uv.x, mapper.targetStart.x - 1e-5f);
      EXPECT_LE(uv.x, mapper.targetStart.x + mapper.targetSize.x + 1e-5f);
      EXPECT_GE(uv.y, mapper.targetStart.y - 1e-5f);
      EXPECT_LE(uv.y, mapper.targetStart.y + mapper.targetSize.y + 1e-5f);
    }
}

class ShatterToolTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterGraphicsTypes();
    clay::RegisterPhysicsTypes();
    RegisterMeshSplitTypes(clay::TypeRegistry::Module("app-main"));
  }
};

TEST_F(ShatterToolTest, SplitMakesAStayingZeroPieceAndAPushedOnePieceAndDestroysTheWhole) {
  clay::Object* board = clay::Object::Create("Board");
  clay::Object* tomato = clay::Object::Create("Tomato", board);
  auto* renderer = tomato->AddComponent<clay::MeshRenderer>();
  renderer->SetMesh(nullptr, std::make_shared<clay::MeshData>(Cube()));
  tomato->AddComponent<clay::BoxCollider>();
  tomato->AddComponent<clay::Rigidbody>()->isKinematic = true;
  tomato->AddComponent<TargetUvMapper>();
  auto* tool = tomato->AddComponent<ShatterTool>();
  Frames(1);
  tomato->SendMessage(
      "Split", clay::ToBox(std::vector<glm::vec4>{ShatterTool::PlaneThrough({0.2f, 0, 0}, {-1, 0, 0})}));
  Frames(1);
  ASSERT_EQ(board->ChildCount(), 2u) << "the whole is gone, two pieces are there";
  clay::Object& rest = board->Child(0);
  clay::Object& slice = board->Child(1);
  EXPECT_EQ(rest.Name(), "0");
  EXPECT_EQ(slice.Name(), "1");
  EXPECT_TRUE(rest.GetComponent<clay::Rigidbody>()->isKinematic) << "the piece under the knife stays";
  EXPECT_FALSE(slice.GetComponent<clay::Rigidbody>()->isKinematic) << "the cut-off piece is let go";
  EXPECT_EQ(rest.GetComponent<ShatterTool>()->generation, 2);
  auto* box = slice.GetComponent<clay::BoxCollider>();
  EXPECT_NEAR(box->size.x, 0.3f, 1e-4) << "its collider fits the piece";

  // The slice cut again is numbered afresh: its rest "0" and its own slice "1" (a strawberry's right
  // half, itself a "1", is sliced so).
  slice.SendMessage(
      "Split", clay::ToBox(std::vector<glm::vec4>{ShatterTool::PlaneThrough({0.35f, 0, 0}, {-1, 0, 0})}));
  Frames(1);
  ASSERT_EQ(board->ChildCount(), 3u);
  EXPECT_EQ(board->Child(0).Name(), "0") << "the first piece is left alone";
  EXPECT_EQ(board->Child(1).Name(), "0");
  EXPECT_EQ(board->Child(2).Name(), "1");

  // Without a mapper nothing is cut, and nothing is lost.
  clay::Object* plain = clay::Object::Create("Plain", board);
  plain->AddComponent<clay::MeshRenderer>()->SetMesh(nullptr, std::make_shared<clay::MeshData>(Cube()));
  plain->AddComponent<ShatterTool>();
  Frames(1);
  plain->SendMessage("Split",
                     clay::ToBox(std::vector<glm::vec4>{ShatterTool::PlaneThrough({0, 0, 0}, {-1, 0, 0})}));
  Frames(1);
  EXPECT_EQ(board->ChildCount(), 4u);
  (void)tool;
}

// A flat piece of food (a leaf, a slice) has no volume to share out: its pieces get equal shares of its
// mass, never a mass from a division by nothing.
TEST_F(ShatterToolTest, AFlatPieceSharesItsMassEquallyBetweenItsPieces) {
  clay::MeshData flat;
  flat.name = "leaf";
  for (auto [x, z] : {std::pair{-.5f, -.5f}, {.5f, -.5f}, {.5f, .5f}, {-.5f, .5f}}) {
    flat.positions.push_back({x, 0, z});
    flat.normals.push_back({0, 1, 0});
  }
  flat.indices = {0, 2, 1, 0, 3, 2};
  flat.colors.assign(4, glm::u8vec4(120, 200, 80, 255));
  clay::Object* board = clay::Object::Create("Board");
  clay::Object* leaf = clay::Object::Create("Leaf", board);
  leaf->AddComponent<clay::MeshRenderer>()->SetMesh(nullptr, std::make_shared<clay::MeshData>(flat));
  leaf->AddComponent<clay::Rigidbody>()->mass = .4f;
  leaf->AddComponent<TargetUvMapper>();
  leaf->AddComponent<ShatterTool>();
  Frames(1);
  leaf->SendMessage("Split",
                    clay::ToBox(std::vector<glm::vec4>{ShatterTool::PlaneThrough({0.1f, 0, 0}, {-1, 0, 0})}));
  Frames(1);
  ASSERT_EQ(board->ChildCount(), 2u);
  for (size_t i = 0; i < 2; ++i)
    EXPECT_FLOAT_EQ(board->Child(i).GetComponent<clay::Rigidbody>()->mass, .2f) << "piece " << i;
}
