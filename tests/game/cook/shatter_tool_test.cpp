#include <gtest/gtest.h>

#include "../../engine/scene/scene_fixture.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/registry.h"
#include "engine/scene/object.h"
#include "ui/meshsplit/shatter_tool.h"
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

/// Signed volume by the divergence theorem: right only for a closed, outward-wound mesh.
float Volume(const clay::MeshData& m) {
  float v = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
    v += glm::dot(m.positions[m.indices[i]],
                  glm::cross(m.positions[m.indices[i + 1]], m.positions[m.indices[i + 2]]));
  return v / 6;
}

}  // namespace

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

  // Without a mapper nothing is cut, and nothing is lost.
  clay::Object* plain = clay::Object::Create("Plain", board);
  plain->AddComponent<clay::MeshRenderer>()->SetMesh(nullptr, std::make_shared<clay::MeshData>(Cube()));
  plain->AddComponent<ShatterTool>();
  Frames(1);
  plain->SendMessage("Split",
                     clay::ToBox(std::vector<glm::vec4>{ShatterTool::PlaneThrough({0, 0, 0}, {-1, 0, 0})}));
  Frames(1);
  EXPECT_EQ(board->ChildCount(), 3u);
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
