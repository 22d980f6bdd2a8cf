#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <map>

#include "ui/closed_mesh_check.h"
#include "ui/meshsplit/legacy_hull.h"
#include "ui/meshsplit/uv_mapper.h"

namespace {

using MeshCheck::OpenSides;
using MeshCheck::Volume;

void Finish(clay::MeshData& m) {
  m.colors.assign(m.positions.size(), glm::u8vec4(214, 150, 70, 255));
  m.surface.assign(m.positions.size(), glm::u8vec4(255, 90, 0, 0));
  m.ComputeBounds();
}

/// A slab 1.6 x 0.3 x 0.9 with hard edges: every face is a grid of its own vertices, so the corners and
/// the edges between faces are each several vertices at one position.
clay::MeshData Slab() {
  clay::MeshData m;
  const glm::vec3 half(.8f, .15f, .45f);
  constexpr int kCells = 5;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.f, 1.f}) {
      glm::vec3 n(0);
      n[axis] = sign;
      glm::vec3 u(0), v(0);
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      if (sign < 0) std::swap(u, v);
      uint32_t base = uint32_t(m.positions.size());
      for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j) {
          glm::vec3 p = n + u * (2.f * float(i) / kCells - 1) + v * (2.f * float(j) / kCells - 1);
          m.positions.push_back(p * half);
          m.normals.push_back(n);
        }
      for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
          uint32_t a = base + uint32_t(i * (kCells + 1) + j), b = a + kCells + 1;
          m.indices.insert(m.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
  Finish(m);
  return m;
}

/// A rounded cutlet: an ellipsoid 1.6 long with a seam of doubled vertices where its rings close, and a
/// single vertex at each end.
clay::MeshData Rounded() {
  clay::MeshData m;
  constexpr int kRings = 12, kAround = 20;
  const glm::vec3 radius(.8f, .14f, .42f);
  m.positions.push_back({-radius.x, 0, 0});
  m.normals.push_back({-1, 0, 0});
  for (int r = 1; r < kRings; ++r)
    for (int a = 0; a <= kAround; ++a) {  // the last column repeats the first
      float polar = glm::pi<float>() * float(r) / kRings,
            around = glm::two_pi<float>() * float(a % kAround) / kAround;
      glm::vec3 d(-std::cos(polar), std::sin(polar) * std::cos(around), std::sin(polar) * std::sin(around));
      m.positions.push_back(d * radius);
      m.normals.push_back(glm::normalize(d / radius));
    }
  m.positions.push_back({radius.x, 0, 0});
  m.normals.push_back({1, 0, 0});
  auto at = [](int r, int a) { return uint32_t(1 + (r - 1) * (kAround + 1) + a); };
  uint32_t last = uint32_t(m.positions.size() - 1);
  for (int a = 0; a < kAround; ++a) {
    m.indices.insert(m.indices.end(), {0, at(1, a + 1), at(1, a)});
    m.indices.insert(m.indices.end(), {last, at(kRings - 1, a), at(kRings - 1, a + 1)});
    for (int r = 1; r + 1 < kRings; ++r)
      m.indices.insert(m.indices.end(),
                       {at(r, a), at(r, a + 1), at(r + 1, a + 1), at(r, a), at(r + 1, a + 1), at(r + 1, a)});
  }
  Finish(m);
  return m;
}

/// Each of the hull's own edges is a side of exactly two of its triangles.
int UnsharedEdges(const LegacyHull& hull) {
  std::map<const LegacyHull::Edge*, int> uses;
  for (auto& t : hull.Triangles())
    for (auto* e : {t->edge0, t->edge1, t->edge2}) ++uses[e];
  int unshared = 0;
  for (auto& [e, n] : uses) unshared += n != 2;
  return unshared;
}

}  // namespace

// Vertices at one position share a point and triangles that meet share their edge: the slab's grid faces
// of 36 vertices each come down to the points of one closed surface, with every edge met twice.
TEST(LegacyHull, VerticesAtOnePositionShareAPointAndNeighboursShareTheirEdge) {
  clay::MeshData slab = Slab();
  LegacyHull hull(slab);
  EXPECT_EQ(slab.positions.size(), 216u);
  EXPECT_EQ(hull.PointCount(), 152u) << "6 x 36 vertices, the 12 edges' and 8 corners' shared";
  EXPECT_EQ(hull.EdgeCount(), hull.Triangles().size() * 3 / 2) << "a closed surface: each edge two sides";
  EXPECT_EQ(UnsharedEdges(hull), 0);
  EXPECT_EQ(OpenSides(*hull.GetMesh()), 0);
}

// The cutlet is cut as at the highest rank, seven times from its right end leftwards, each cut taking
// the rest of the last: every one of the eight pieces is closed (no holes along the cut or the skin) and
// wound outwards, and the pieces fill the whole.
TEST(LegacyHull, ACutletCutSevenTimesComesApartIntoEightClosedPieces) {
  struct Case {
    const char* what;
    clay::MeshData mesh;
  };
  UvMapper mapper;
  for (const Case& c :
       {Case{"a slab with hard edges", Slab()}, Case{"a rounded cutlet with a seam", Rounded()}}) {
    const float whole = Volume(c.mesh);
    auto rest = std::make_shared<LegacyHull>(c.mesh);
    std::vector<std::shared_ptr<LegacyHull>> pieces;
    constexpr int kSlices = 8;
    for (int k = kSlices - 1; k >= 1; --k) {
      // Off the grid's lines a little, as a real chop point is.
      glm::vec3 at(-.8f + 1.6f * float(k) / kSlices + .013f, 0, 0);
      std::shared_ptr<LegacyHull> left, slice;
      rest->Split(at, {-1, 0, 0}, true, &mapper, left, slice);
      ASSERT_TRUE(left && slice) << c.what;
      EXPECT_TRUE(rest->IsEmpty()) << c.what << ": the split hull is spent";
      ASSERT_FALSE(left->IsEmpty()) << c.what;
      ASSERT_FALSE(slice->IsEmpty()) << c.what << ": cut " << kSlices - k;
      pieces.push_back(slice);
      rest = left;
    }
    pieces.push_back(rest);
    ASSERT_EQ(pieces.size(), size_t(kSlices));
    float sum = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      auto mesh = pieces[i]->GetMesh();
      ASSERT_TRUE(mesh);
      EXPECT_EQ(OpenSides(*mesh), 0) << c.what << ", piece " << i << ": a hole";
      EXPECT_EQ(UnsharedEdges(*pieces[i]), 0) << c.what << ", piece " << i;
      float v = Volume(*mesh);
      EXPECT_GT(v, 0) << c.what << ", piece " << i << ": wound inwards";
      sum += v;
    }
    EXPECT_NEAR(sum, whole, 1e-3f * whole) << c.what;
  }
}

// A cut whose one side is under 5 % of the two extents drops that side; two pieces shorter than 0.01
// together are no cut at all.
TEST(LegacyHull, SliversAreDropped) {
  struct Case {
    const char* what;
    float x;
    glm::vec3 scale;
    bool keepsLeft, keepsRight;
  };
  const Case cases[] = {{"a middle cut", 0, glm::vec3(1), true, true},
                        {"a shaving off the right end", .77f, glm::vec3(1), true, false},
                        {"a shaving off the left end", -.77f, glm::vec3(1), false, true},
                        {"a crumb cut in two", 0, glm::vec3(.005f), false, false}};
  for (const Case& c : cases) {
    clay::MeshData slab = Slab();
    for (auto& p : slab.positions) p *= c.scale;
    LegacyHull hull(slab);
    std::shared_ptr<LegacyHull> left, right;
    hull.Split({c.x * c.scale.x, 0, 0}, {-1, 0, 0}, true, nullptr, left, right);
    EXPECT_EQ(!left->IsEmpty(), c.keepsLeft) << c.what;
    EXPECT_EQ(!right->IsEmpty(), c.keepsRight) << c.what;
  }
}
