// Skinning, blend shapes and the food shaders: what moves or changes colour per vertex, in the vertex
// shader or deformed on the CPU before it.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>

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

// Deformed on the CPU (the software device's way) or in the vertex shader, a lit, shadowed scene of posed,
// morphing bodies gives the same picture: two bodies share one mesh in two poses, nine shapes are at a
// weight (the ninth beyond what a draw takes), and a morphing mesh at rest is drawn beside the same mesh
// deformed, so vertices must neither mix between items nor leak into an undeformed draw.
TEST_F(Deforming, OnTheCpuGivesTheVertexShadersPicture) {
  MeshData body = Ellipsoid({0.35f, 0.6f, 0.35f}, 20, PaintOf("E0A070"));
  body.name = "body";
  body.boneNames = {"hips", "chest"};
  body.inverseBindPoses = {glm::mat4(1), glm::mat4(1)};
  for (const auto& p : body.positions) {
    float up = glm::clamp(p.y / 0.6f * 0.5f + 0.5f, 0.f, 1.f);
    body.boneIndices.push_back({0, 1, 0, 0});
    body.boneWeights.push_back({1 - up, up, 0, 0});
  }
  for (int s = 0; s < 9; ++s) {
    BlendShape shape{fmt::format("shape{}", s), {}, {}};
    for (const auto& p : body.positions) {
      // Each shape moves a band of the body outwards and tilts its normals; the last moves everything.
      bool moved = s == 8 || std::abs(p.y - (-0.5f + 0.12f * float(s))) < 0.1f;
      shape.positionDeltas.push_back(moved ? glm::vec3(p.x, 0, p.z) * (s == 8 ? 2.f : 0.4f) : glm::vec3(0));
      shape.normalDeltas.push_back(moved ? glm::vec3(0, 0.3f, 0) : glm::vec3(0));
    }
    body.blendShapes.push_back(shape);
  }
  auto bodyMesh = Mesh::Upload(body);
  ASSERT_NE(bodyMesh->GetDeformation(), nullptr);
  MeshData puff = Ellipsoid({0.3f, 0.3f, 0.3f}, 16, PaintOf("70A0E0"));
  puff.blendShapes.push_back(
      {"swell", std::vector<glm::vec3>(puff.positions.size(), glm::vec3(0, 0.3f, 0)), {}});
  for (size_t v = 0; v < puff.positions.size(); v += 2) puff.blendShapes[0].positionDeltas[v] = glm::vec3(0);
  auto puffMesh = Mesh::Upload(puff);
  auto floor = Mesh::Upload(Plane({6, 6}, 0.5f, PaintOf("FFFFFF")));
  Material clay(shader::kClayLit);

  Camera camera = LookingAt({0.5f, 2.5f, -4.5f}, {0, 0.3f, 0});
  Frame frame;
  frame.cameras = {camera};
  frame.light.direction = glm::normalize(glm::vec3(0.6f, 1, -0.2f));
  DrawItem ground = Item(*floor, clay);
  ground.world = glm::translate(glm::mat4(1), glm::vec3(0, -0.7f, 0));
  std::vector<glm::mat4> bent = {glm::mat4(1),
                                 glm::rotate(glm::mat4(1), glm::radians(35.f), glm::vec3(0, 0, 1))};
  std::vector<glm::mat4> turned = {glm::translate(glm::mat4(1), glm::vec3(0, 0.1f, 0)),
                                   glm::rotate(glm::mat4(1), glm::radians(-50.f), glm::vec3(1, 0, 0.4f))};
  std::vector<float> weights = {100, 20, 60, 30, 80, 50, 100, 40, 25};
  std::vector<float> otherWeights = {0, 100, 0, 0, 70, 0, 0, 0, 0};
  std::vector<float> swell = {100}, rest = {0};
  DrawItem first = Item(*bodyMesh, clay), second = Item(*bodyMesh, clay);
  first.world = glm::translate(glm::mat4(1), glm::vec3(-0.8f, 0, 0));
  first.bones = bent;
  first.blendWeights = weights;
  second.world = glm::translate(glm::mat4(1), glm::vec3(0.8f, 0, 0.3f));
  second.bones = turned;
  second.blendWeights = otherWeights;
  DrawItem swollen = Item(*puffMesh, clay), still = Item(*puffMesh, clay);
  swollen.world = glm::translate(glm::mat4(1), glm::vec3(0, -0.3f, -1.2f));
  swollen.blendWeights = swell;
  still.world = glm::translate(glm::mat4(1), glm::vec3(0.7f, -0.3f, -1.2f));
  still.blendWeights = rest;
  for (DrawItem* item : {&first, &second, &swollen})
    item->bounds = Bounds{{-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}};
  frame.items = {ground, first, swollen, second, still};

  std::vector<uint8_t> pictures[2];
  FrameStats stats[2];
  for (int onCpu = 0; onCpu < 2; ++onCpu) {
    Quality q = GetDevice().GetQuality();
    q.deformOnCpu = onCpu == 1;
    GetDevice().SetQuality(q);
    stats[onCpu] = Draw(frame);
    pictures[onCpu] = _pixels;
  }
  EXPECT_EQ(stats[1].drawCalls, stats[0].drawCalls);
  EXPECT_EQ(stats[1].itemsRejected, 0);
  int apart = 0, worst = 0;
  for (size_t i = 0; i < pictures[0].size(); ++i) {
    int d = std::abs(int(pictures[0][i]) - int(pictures[1][i]));
    worst = std::max(worst, d);
    if (d > 2) ++apart;
  }
  EXPECT_LE(apart, 8) << "channels more than 2 apart, the worst by " << worst;
  // The poses and shapes show: at rest the picture is another.
  frame.items = {ground, Item(*bodyMesh, clay), swollen, Item(*bodyMesh, clay), still};
  std::vector<glm::mat4> unposed = {glm::mat4(1), glm::mat4(1)};
  frame.items[1].world = first.world;
  frame.items[3].world = second.world;
  for (int k : {1, 3}) frame.items[k].bones = unposed;
  Draw(frame);
  int changed = 0;
  for (size_t i = 0; i < _pixels.size(); i += 4)
    if (std::memcmp(&_pixels[i], &pictures[1][i], 3) != 0) ++changed;
  EXPECT_GT(changed, 500);
}

}  // namespace
}  // namespace clay::render::testing
