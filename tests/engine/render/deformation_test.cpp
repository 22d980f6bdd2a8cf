// Skinning, blend shapes and the food shaders: what moves or changes colour per vertex on the GPU.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/render_fixture.h"

namespace clay::render::testing {
namespace {

int MaxDifference(glm::ivec3 a, glm::ivec3 b) {
  glm::ivec3 d = glm::abs(a - b);
  return std::max({d.x, d.y, d.z});
}

class Deforming : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    _camera = LookingAt({0, 0, -5});
    _frame.cameras = {_camera};
  }
  // A unit card facing the camera (its plane's z becomes world y), split so vertices sit on both halves.
  static MeshData Card(const Paint& paint = Paint{}) {
    MeshData card;
    card.name = "card";
    Append(card, Plane({1, 1}, 0.5f, paint),
           glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, -1, 0), glm::vec4(0, 1, 0, 0),
                     glm::vec4(0, 0, 0, 1)));
    return card;
  }
  bool Covered(glm::vec3 world) const {
    glm::vec3 s = WorldToScreen(_camera, {kWidth, kHeight}, world);
    glm::u8vec4 p = Pixel(int(s.x), int(s.y));
    return p.x + p.y + p.z > 150;
  }
  DrawItem Item(const Mesh& mesh, const Material& material) {
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    return item;
  }
  Camera _camera;
  Frame _frame;
};

TEST_F(Deforming, SkinnedVerticesFollowTheirBones) {
  MeshData data = Card();
  data.boneNames = {"hips", "hand"};
  data.inverseBindPoses = {glm::mat4(1), glm::mat4(1)};
  for (const auto& p : data.positions) {
    data.boneIndices.push_back({p.y > 0 ? 1 : 0, 0, 0, 0});
    data.boneWeights.push_back({1, 0, 0, 0});
  }
  auto mesh = Mesh::Upload(data);
  ASSERT_TRUE(mesh->Skinned());
  auto white = Flat(glm::vec4(1));
  std::vector<glm::mat4> bones = {glm::mat4(1), glm::mat4(1)};
  DrawItem item = Item(*mesh, *white);
  item.bones = bones;
  item.bounds = Bounds{{-2, -2, -1}, {2, 2, 1}};
  _frame.items = {item};
  Draw(_frame);
  EXPECT_TRUE(Covered({0, 0.4f, 0}));
  EXPECT_FALSE(Covered({0, 0.9f, 0}));
  // The hand bone lifts the top edge; the hips keep the bottom in place.
  bones[1][3] = glm::vec4(0, 0.5f, 0, 1);
  Draw(_frame);
  EXPECT_TRUE(Covered({0, 0.9f, 0}));
  EXPECT_FALSE(Covered({0, -0.7f, 0}));
  EXPECT_TRUE(Covered({0, -0.4f, 0}));
  // Too few bones for the mesh is refused, not read past the end.
  std::vector<glm::mat4> one = {glm::mat4(1)};
  _frame.items[0].bones = one;
  EXPECT_EQ(Draw(_frame).itemsRejected, 1);
}

TEST_F(Deforming, BlendShapesMoveByTheirWeight) {
  MeshData data = Card();
  BlendShape slide{"slide", std::vector<glm::vec3>(data.positions.size(), glm::vec3(1, 0, 0)), {}};
  BlendShape lift{"lift", std::vector<glm::vec3>(data.positions.size(), glm::vec3(0, 1, 0)), {}};
  data.blendShapes = {slide, lift};
  auto mesh = Mesh::Upload(data);
  auto white = Flat(glm::vec4(1));
  struct Case {
    float slide, lift;
    glm::vec3 center;
  };
  for (auto c : {Case{0, 0, {0, 0, 0}}, Case{100, 0, {1, 0, 0}}, Case{50, 0, {0.5f, 0, 0}},
                 Case{100, 100, {1, 1, 0}}}) {
    std::vector<float> weights = {c.slide, c.lift};
    DrawItem item = Item(*mesh, *white);
    item.blendWeights = weights;
    item.bounds = Bounds{{-2, -2, -1}, {2, 2, 1}};
    _frame.items = {item};
    Draw(_frame);
    EXPECT_TRUE(Covered(c.center + glm::vec3(0.4f, 0.4f, 0))) << c.slide << "/" << c.lift;
    EXPECT_TRUE(Covered(c.center - glm::vec3(0.4f, 0.4f, 0))) << c.slide << "/" << c.lift;
    EXPECT_FALSE(Covered(c.center + glm::vec3(0.6f, 0, 0))) << c.slide << "/" << c.lift;
  }
}

TEST_F(Deforming, FoodAndWearShadersBlendOrRevealTheSecondColouring) {
  Paint raw = PaintOf("C83232");
  raw.emission = 1;  // glowing shows each colouring exactly as painted
  MeshData data = Card(raw);
  data.colors2.assign(data.positions.size(), glm::u8vec4(40, 60, 200, 255));
  auto mesh = Mesh::Upload(data);
  Material blend(shader::kFoodBlend, "patty");
  Material reveal(shader::kFoodReveal, "pancake");
  // A worn appliance rusts by its own key; the food's key leaves it as it was.
  Material wear(shader::kClayWear, "pot");
  wear.SetFloat("_Transition", 1);
  DrawItem item = Item(*mesh, blend);
  item.world =
      glm::mat4(glm::vec4(2, 0, 0, 0), glm::vec4(0, 2, 0, 0), glm::vec4(0, 0, 2, 0), glm::vec4(0, 0, 0, 1));
  auto at = [&](float y) {
    glm::vec3 s = WorldToScreen(_camera, {kWidth, kHeight}, {0, y, 0});
    return Pixel(int(s.x), int(s.y));
  };
  struct Case {
    Material* material;
    float transition;
    glm::u8vec4 top, bottom;
    const char* key = "_Transition";
  };
  const glm::u8vec4 kRaw(200, 50, 50, 255), kCooked(40, 60, 200, 255), kHalf(144, 55, 146, 255);
  const Case cases[] = {
      {&blend, 0, kRaw, kRaw},
      {&blend, 1, kCooked, kCooked},
      {&blend, 0.5f, kHalf, kHalf},  // halfway in linear light, not in sRGB
      {&reveal, 0, kRaw, kRaw},
      {&reveal, 0.5f, kRaw, kCooked},  // cooked from the bottom up
      {&reveal, 1, kCooked, kCooked},
      {&wear, 0, kRaw, kRaw, "_Transitions"},
      {&wear, 0.5f, kHalf, kHalf, "_Transitions"},
      {&wear, 1, kCooked, kCooked, "_Transitions"},
  };
  for (const auto& c : cases) {
    c.material->SetFloat(c.key, c.transition);
    item.material = c.material;
    _frame.items = {item};
    Draw(_frame);
    for (auto [y, want] : {std::pair{0.8f, c.top}, std::pair{-0.8f, c.bottom}}) {
      glm::ivec3 got(at(y));
      EXPECT_LE(MaxDifference(got, glm::ivec3(want)), 3)
          << c.material->Name() << " at " << c.transition << ", y " << y << ": " << got.x << "," << got.y
          << "," << got.z;
    }
  }
}

}  // namespace
}  // namespace clay::render::testing
