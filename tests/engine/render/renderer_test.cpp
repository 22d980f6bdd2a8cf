#include "engine/render/renderer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"

namespace clay::render::testing {
namespace {

constexpr glm::vec4 kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// A card facing a camera that looks along +z: the plane's z becomes world y.
MeshData CardData(glm::vec2 size, const Paint& paint = Paint{}, float step = 0.25f) {
  MeshData card;
  card.name = "card";
  Append(
      card, Plane(size, step, paint),
      glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, -1, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 0, 1)));
  return card;
}

glm::mat4 At(glm::vec3 p, glm::vec3 scale = glm::vec3(1)) {
  glm::mat4 m(1);
  m[0][0] = scale.x;
  m[1][1] = scale.y;
  m[2][2] = scale.z;
  m[3] = glm::vec4(p, 1);
  return m;
}

bool NearWithin(glm::u8vec4 pixel, glm::vec4 color, int tolerance) {
  glm::ivec3 want = glm::ivec3(glm::round(glm::vec3(color) * 255.f));
  return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(pixel) - want), glm::ivec3(tolerance)));
}

bool Near(glm::u8vec4 pixel, glm::vec4 color) { return NearWithin(pixel, color, 3); }

std::string Show(glm::u8vec4 p) { return fmt::format("({}, {}, {})", int(p.x), int(p.y), int(p.z)); }

class Drawing : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    _card = Mesh::Upload(CardData({1, 1}));
    _camera = LookingAt({0, 0, -5});
  }
  DrawItem Item(const Material& material, glm::mat4 world = glm::mat4(1), const Mesh* mesh = nullptr) {
    DrawItem item;
    item.mesh = mesh ? mesh : _card.get();
    item.material = &material;
    item.world = world;
    return item;
  }
  glm::u8vec4 PixelAt(glm::vec3 world) const {
    glm::vec3 s = WorldToScreen(_camera, {kWidth, kHeight}, world);
    return Pixel(int(s.x), int(s.y));
  }
  /// The shadow tests' stage: a 4 m white floor that takes shadows and casts none (`items[0]`), seen
  /// from above and in front under a light from (1, 1, 0); `_box`, a white half-metre box, stands ready
  /// as a caster.
  Frame ShadowStage() {
    _floor = Mesh::Upload(Plane({4, 4}, 0.1f, PaintOf("FFFFFF")));
    _box = Mesh::Upload(RoundedBox({0.5f, 0.5f, 0.5f}, 0.05f, PaintOf("FFFFFF")));
    _camera = LookingAt({0, 5, -5});
    Frame frame;
    frame.cameras = {_camera};
    frame.light.direction = glm::normalize(glm::vec3(1, 1, 0));
    DrawItem ground = Item(_clay, glm::mat4(1), _floor.get());
    ground.castShadows = false;
    frame.items = {ground};
    return frame;
  }
  /// A wall's straight shadow edge across a floor, seen close under a map of large texels (about 5 cm,
  /// eight pixels).
  Frame ShadowEdgeStage() {
    _floor = Mesh::Upload(Plane({8, 8}, 0.5f, PaintOf("D8D8D8")));
    _box = Mesh::Upload(RoundedBox({4.f, 1.f, 4.f}, 0.01f, PaintOf("FFFFFF")));
    _camera = LookingAt({1.f, 4.f, -1.2f}, {1.f, 0, 0});
    _camera.fieldOfView = 10;
    Frame frame;
    frame.cameras = {_camera};
    frame.light.direction = glm::normalize(glm::vec3(-1, 1, 0.2f));
    frame.light.shadowRadius = 25;
    DrawItem ground = Item(_clay, glm::mat4(1), _floor.get());
    ground.castShadows = false;
    frame.items = {ground, Item(_clay, At({-2.f, 0.5f, 0}), _box.get())};
    return frame;
  }
  std::shared_ptr<Mesh> _card, _floor, _box;
  Material _clay{shader::kClayLit};
  Camera _camera;
};

TEST_F(Drawing, CamerasClearAndDrawInDepthOrderWithinTheirViewports) {
  auto green = Flat(kGreen);
  Frame frame;
  Camera overlay = _camera;  // draws last over the top-right quarter without clearing
  overlay.depth = 2;
  overlay.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  overlay.clear = ClearMode::None;
  Camera corner = _camera;
  corner.depth = 1;
  corner.viewport = {0, 0, 0.5f, 0.5f};
  corner.background = kRed;
  corner.layerMask = 0;
  Camera base = _camera;
  base.background = kBlue;
  base.layerMask = 0;
  frame.cameras = {overlay, corner, base};
  frame.items.push_back(Item(*green, At({0, 0, 0}, glm::vec3(20))));
  Draw(frame);
  EXPECT_PRED2(Near, Pixel(10, 10), kRed) << Show(Pixel(10, 10));
  EXPECT_PRED2(Near, Pixel(150, 10), kBlue);
  EXPECT_PRED2(Near, Pixel(10, 110), kBlue);
  EXPECT_PRED2(Near, Pixel(150, 110), kGreen);
  // Read-back lists the top row first: the picture's first pixel is the top-left one.
  EXPECT_PRED2(Near, (glm::u8vec4(_pixels[0], _pixels[1], _pixels[2], 255)), kBlue);
}

TEST_F(Drawing, InstancedItemsLandWhereTheCameraMathSays) {
  auto red = Flat(kRed);
  Frame frame;
  frame.cameras = {_camera};
  std::vector<glm::vec3> spots;
  for (int x = -2; x <= 2; ++x)
    for (int y = -1; y <= 1; ++y) spots.emplace_back(float(x) * 0.6f, float(y) * 0.55f, 0);
  for (auto p : spots) frame.items.push_back(Item(*red, At(p, glm::vec3(0.3f))));
  FrameStats stats = Draw(frame);
  EXPECT_EQ(stats.drawCalls, 1) << "equal items share one instanced draw";
  EXPECT_EQ(stats.itemsDrawn, int(spots.size()));
  for (auto p : spots) {
    EXPECT_PRED2(Near, PixelAt(p), kRed) << p.x << "," << p.y;
    EXPECT_PRED2(Near, PixelAt(p + glm::vec3(0.3f, 0, 0)), glm::vec4(0, 0, 0, 1)) << "gap right of " << p.x;
  }
  // Another layer, or behind the camera, draws nothing.
  for (auto& item : frame.items) item.layer = 3;
  frame.cameras[0].layerMask = ~(1u << 3);
  EXPECT_EQ(Draw(frame).itemsDrawn, 0);
  EXPECT_PRED2(Near, PixelAt(spots[0]), glm::vec4(0, 0, 0, 1));
  frame.cameras[0].layerMask = ~0u;
  for (auto& item : frame.items) item.world[3].z = -8;
  EXPECT_EQ(Draw(frame).itemsCulled, int(spots.size()));
}

// A canvas camera: orthographic, half the target's height as its size, so a world unit is a pixel.
TEST_F(Drawing, OrthographicCamerasMapAWorldUnitToAPixel) {
  auto red = Flat(kRed);
  Camera canvas;
  canvas.orthographic = true;
  canvas.orthographicSize = kHeight / 2.f;
  canvas.cameraToWorld[3] = glm::vec4(0, 0, -100, 1);
  canvas.nearClip = 1;
  canvas.farClip = 200;
  canvas.background = {0, 0, 0, 1};
  Frame frame;
  frame.cameras = {canvas};
  frame.items = {Item(*red, At({30, -20, 0}, glm::vec3(20)))};  // 20 units wide, centred right of middle
  Draw(frame);
  int inside = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) inside += Pixel(x, y).x > 128 ? 1 : 0;
  EXPECT_EQ(inside, 400);
  EXPECT_PRED2(Near, Pixel(kWidth / 2 + 30, kHeight / 2 - 20), kRed);
  EXPECT_PRED2(Near, Pixel(kWidth / 2 + 41, kHeight / 2 - 20), glm::vec4(0, 0, 0, 1));
}

TEST_F(Drawing, MirroredItemsKeepTheirFrontFaces) {
  auto red = Flat(kRed);
  Frame frame;
  frame.cameras = {_camera};
  frame.items = {Item(*red, At({-0.6f, 0, 0}, {-0.5f, 0.5f, 0.5f})),
                 Item(*red, At({0.6f, 0, 0}, {0.5f, -0.5f, 0.5f}))};
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({-0.6f, 0, 0}), kRed);
  EXPECT_PRED2(Near, PixelAt({0.6f, 0, 0}), kRed);
  // The plain card seen from behind is culled.
  frame.items = {Item(*red, At({0, 0, 0}) * glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0),
                                                      glm::vec4(0, 0, -1, 0), glm::vec4(0, 0, 0, 1)))};
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({0, 0, 0}), glm::vec4(0, 0, 0, 1));
}

TEST_F(Drawing, ClayShowsEmissionAsPaintedAndLightsWhatFacesTheLight) {
  Material clay(shader::kClayLit);
  Paint glow = PaintOf("C87840");
  glow.emission = 1;
  auto glowing = Mesh::Upload(CardData({1, 1}, glow));
  auto ball = Mesh::Upload(Ellipsoid({0.8f, 0.8f, 0.8f}, 32, PaintOf("C0C0C0")));
  Frame frame;
  frame.cameras = {_camera};
  frame.light.direction = {1, 0, -0.3f};
  frame.items = {Item(clay, At({-1.2f, 0, 0}, glm::vec3(0.8f)), glowing.get()),
                 Item(clay, At({0.6f, 0, 0}), ball.get())};
  Draw(frame);
  EXPECT_PRED3(NearWithin, PixelAt({-1.2f, 0, 0}), glm::vec4(0xC8, 0x78, 0x40, 255) / 255.f, 2)
      << Show(PixelAt({-1.2f, 0, 0}));
  glm::u8vec4 lit = PixelAt({0.6f + 0.55f, 0, -0.3f}), dark = PixelAt({0.6f - 0.55f, 0, -0.3f});
  EXPECT_GT(lit.x, dark.x + 30) << Show(lit) << " vs " << Show(dark);
  // Ambient keeps the far side warm and readable, never black.
  EXPECT_GT(dark.x, 60) << Show(dark);
  EXPECT_GE(dark.x, dark.z) << "occluded and shaded sides stay warm: " << Show(dark);
}

TEST_F(Drawing, ShadowsFallOnReceiversOnly) {
  Frame frame = ShadowStage();
  frame.items.push_back(Item(_clay, At({0, 0.75f, 0}), _box.get()));
  auto contrast = [&] {
    Draw(frame);
    glm::u8vec4 shade = PixelAt({-0.75f, 0, 0}), open = PixelAt({-0.75f, 0, 1.3f});
    return float(open.x) - float(shade.x);
  };
  EXPECT_GT(contrast(), 20) << "the box shades the floor";
  frame.items[0].receiveShadows = false;
  EXPECT_LT(std::abs(contrast()), 8);
  frame.items[0].receiveShadows = true;
  frame.light.shadows = false;
  EXPECT_LT(std::abs(contrast()), 8);
}

// Two boxes side by side in one mesh whose far level holds only the left one (and its casters' level, once
// given, only the right one): what each camera draws and what shades the floor tell which level went where.
TEST_F(Drawing, AFarLevelIsDrawnWhereTheMeshIsSmallAndTheLighterLevelsIntoTheShadowMap) {
  MeshData pair;
  pair.name = "pair";
  MeshData box = RoundedBox({0.5f, 0.5f, 0.5f}, 0.05f, PaintOf("FFFFFF"));
  Append(pair, box, At({-0.75f, 0, 0}));
  uint32_t left = uint32_t(pair.indices.size());
  Append(pair, box, At({0.75f, 0, 0}));
  uint32_t both = uint32_t(pair.indices.size());
  pair.indices.insert(pair.indices.end(), pair.indices.begin(), pair.indices.begin() + left);
  pair.subMeshes = {{0, both, ""}};
  pair.farSubMeshes = {{both, left, ""}};
  auto mesh = Mesh::Upload(pair);
  ASSERT_TRUE(mesh->HasFarLevel());

  // Seen from 5 m the pair is about a third of the screen tall: under a height of 80 pixels it is far.
  Material clay(shader::kClayLit);
  Frame frame;
  frame.cameras = {_camera};
  frame.items = {Item(clay, glm::mat4(1), mesh.get())};
  pair.farBelow = 0.8f * kHeight;
  mesh->Update(pair);
  EXPECT_EQ(Draw(frame).triangles, left / 3) << "small on the screen: the far level";
  EXPECT_PRED2(Near, PixelAt({0.75f, 0, -0.25f}), glm::vec4(0, 0, 0, 1)) << "the right box is not in it";
  pair.farBelow = 0.1f * kHeight;
  mesh->Update(pair);
  EXPECT_EQ(Draw(frame).triangles, both / 3) << "large on the screen: every triangle";
  EXPECT_FALSE(Near(PixelAt({0.75f, 0, -0.25f}), glm::vec4(0, 0, 0, 1)));

  // Drawn whole by the camera, the pair still casts only its far level's shadow.
  auto floor = Mesh::Upload(Plane({5, 5}, 0.1f, PaintOf("FFFFFF")));
  _camera = LookingAt({0, 5, -5});
  frame.cameras = {_camera};
  frame.light.direction = glm::normalize(glm::vec3(0, 1, 0.3f));
  DrawItem ground = Item(clay, glm::mat4(1), floor.get());
  ground.castShadows = false;
  frame.items = {ground, Item(clay, At({0, 0.75f, 0}), mesh.get())};
  EXPECT_EQ(Draw(frame).triangles, int64_t(floor->IndexCount() / 3 + both / 3));
  glm::u8vec4 underLeft = PixelAt({-0.75f, 0, -0.45f}), underRight = PixelAt({0.75f, 0, -0.45f});
  EXPECT_GT(float(underRight.x) - float(underLeft.x), 20)
      << "left " << Show(underLeft) << ", right " << Show(underRight);

  // A casters' level, where the mesh has one, is what shades the floor: here the right box alone.
  pair.indices.insert(pair.indices.end(), pair.indices.begin() + left, pair.indices.begin() + both);
  pair.casterSubMeshes = {{both + left, both - left, ""}};
  mesh->Update(pair);
  EXPECT_EQ(Draw(frame).triangles, int64_t(floor->IndexCount() / 3 + both / 3)) << "the camera's levels";
  underLeft = PixelAt({-0.75f, 0, -0.45f});
  underRight = PixelAt({0.75f, 0, -0.45f});
  EXPECT_GT(float(underLeft.x) - float(underRight.x), 20)
      << "left " << Show(underLeft) << ", right " << Show(underRight);
}

// A large floor comes in parts (Mesh::Parts): a camera close over one spot of it draws the parts it sees
// and no others, and leaves none it sees out, alone or where two instances of the floor meet in one draw.
TEST_F(Drawing, ACameraDrawsOnlyThePartsOfALargeMeshItSees) {
  auto floor = Mesh::Upload(Plane({8, 8}, 0.1f, PaintOf("FFFFFF")));
  const int64_t whole = floor->IndexCount() / 3;
  ASSERT_FALSE(floor->Parts(floor->SubMesh(0)).empty());
  auto blackPixels = [&] {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (Pixel(x, y) == glm::u8vec4(0, 0, 0, 255)) ++n;
    return n;
  };
  struct Case {
    const char* what;
    glm::vec3 eye, target;
    std::vector<glm::vec3> floors;
  };
  const Case cases[] = {
      {"one spot of one floor", {1.5f, 1.2f, 1}, {1.5f, 0, 1.6f}, {{0, 0, 0}}},
      {"where two floors meet", {4, 1.2f, 0}, {4, 0, .6f}, {{0, 0, 0}, {8, 0, 0}}},
  };
  for (const Case& c : cases) {
    _camera = LookingAt(c.eye, c.target);
    Frame frame;
    frame.cameras = {_camera};
    for (glm::vec3 at : c.floors) frame.items.push_back(Item(_clay, At(at), floor.get()));
    FrameStats drawn = Draw(frame);
    EXPECT_GT(drawn.triangles, 0) << c.what;
    EXPECT_LT(drawn.triangles, whole / 4) << c.what;
    EXPECT_EQ(blackPixels(), 0) << c.what << ": every pixel is floor";
  }
}

// A thing shrunk to nothing (hidden, or waiting to pop in) costs no draw in the shadow map or the camera;
// one flattened along a single axis still shows.
TEST_F(Drawing, AThingShrunkToNothingIsDrawnInNoPass) {
  Frame frame = ShadowStage();
  const int64_t floorOnly = _floor->IndexCount() / 3;
  frame.items.push_back(Item(_clay, At({0, 0.25f, 0}, glm::vec3(0)), _box.get()));
  FrameStats drawn = Draw(frame);
  EXPECT_EQ(drawn.triangles, floorOnly);
  EXPECT_EQ(drawn.shadowDrawCalls, 0);
  frame.items.back().world = At({0, 0.25f, 0}, {1, 0, 1});
  drawn = Draw(frame);
  EXPECT_EQ(drawn.triangles, floorOnly + _box->IndexCount() / 3);
  EXPECT_EQ(drawn.shadowDrawCalls, 1);
}

// A moving caster out of the camera's sight is drawn into the shadow map only where its shadow can fall
// within sight: a low box off to the side casts nowhere the camera looks, a high one casts onto the floor
// in view and still darkens it.
TEST_F(Drawing, CastersWhoseShadowsFallOutOfSightAreLeftOutOfTheMap) {
  _floor = Mesh::Upload(Plane({24, 24}, 0.5f, PaintOf("FFFFFF")));
  _box = Mesh::Upload(RoundedBox({0.5f, 0.5f, 0.5f}, 0.05f, PaintOf("FFFFFF")));
  _camera = LookingAt({0, 3, -3});
  Frame frame;
  frame.cameras = {_camera};
  frame.light.direction = glm::normalize(glm::vec3(1, 1, 0));
  frame.light.shadowRadius = 12;
  DrawItem ground = Item(_clay, glm::mat4(1), _floor.get());
  ground.castShadows = false;
  glm::u8vec4 lit = (frame.items = {ground}, Draw(frame), PixelAt({0.4f, 0, 0}));
  struct Case {
    const char* what;
    glm::vec3 at;
    int drawn;
    bool shades;
  };
  const Case cases[] = {
      {"low, off to the side", {7, 0.25f, 0}, 0, false},
      {"high, off to the side", {3, 2.7f, 0}, 1, true},
  };
  for (const Case& c : cases) {
    frame.items = {ground, Item(_clay, At(c.at), _box.get())};
    FrameStats drawn = Draw(frame);
    EXPECT_EQ(drawn.shadowDrawCalls, c.drawn) << c.what;
    EXPECT_EQ(drawn.itemsCulled, 1) << c.what << ": the box itself is out of sight";
    glm::u8vec4 there = PixelAt({0.4f, 0, 0});
    EXPECT_EQ(there.x + 20 < lit.x, c.shades) << c.what << ": " << Show(there) << " against " << Show(lit);
  }
}

TEST_F(Drawing, CachedStaticShadowsFollowTheirCasters) {
  Frame frame = ShadowStage();
  frame.light.shadowRadius = 3;
  DrawItem still = Item(_clay, At({0, 0.75f, 0}), _box.get());
  still.staticShadow = true;
  DrawItem moving = Item(_clay, At({0, 0.75f, 1.2f}), _box.get());
  frame.items.insert(frame.items.end(), {still, moving});
  auto shaded = [&](glm::vec3 floorPoint) {
    return float(PixelAt(floorPoint + glm::vec3(0, 0, 0.6f)).x) - float(PixelAt(floorPoint).x) > 20;
  };
  Draw(frame);
  EXPECT_TRUE(shaded({-0.75f, 0, 0}));
  EXPECT_TRUE(shaded({-0.75f, 0, 1.2f}));
  // Only the moving caster is redrawn next frame; the cached one still shows.
  FrameStats again = Draw(frame);
  EXPECT_EQ(again.shadowDrawCalls, 1);
  EXPECT_TRUE(shaded({-0.75f, 0, 0}));
  // A static caster that moves after all takes its shadow along.
  frame.items[1].world = At({0, 0.75f, -1.2f});
  Draw(frame);
  EXPECT_FALSE(shaded({-0.75f, 0, 0}));
  EXPECT_TRUE(shaded({-0.75f, 0, -1.2f}));
}

TEST_F(Drawing, AFittedMapKeepsItsStaticCastersCachedWhileWhatMovesStaysWithinIt) {
  // The map is fitted to what the camera sees, the moving caster included, as in a room full of guests.
  Frame frame = ShadowStage();
  DrawItem still = Item(_clay, At({0, 0.75f, 0}), _box.get());
  still.staticShadow = true;
  DrawItem moving = Item(_clay, At({0.5f, 0.75f, 1.2f}), _box.get());
  frame.items.insert(frame.items.end(), {still, moving});
  auto shaded = [&](glm::vec3 floorPoint) {
    return float(PixelAt(floorPoint + glm::vec3(0, 0, 0.6f)).x) - float(PixelAt(floorPoint).x) > 20;
  };
  Draw(frame);
  // A caster that moves a little each frame (a guest breathing, stepping about) neither moves the map nor
  // has the cached casters drawn again: only the moving caster is drawn.
  for (int step = 1; step <= 5; ++step) {
    frame.items.back().world = At({0.5f + 0.03f * float(step), 0.75f + 0.01f * float(step), 1.2f});
    EXPECT_EQ(Draw(frame).shadowDrawCalls, 1) << "step " << step;
    EXPECT_TRUE(shaded({-0.75f, 0, 0})) << "step " << step;
  }
  // One that goes well beyond the map's box gets a new fit, the cached casters drawn again into it.
  frame.items.back().world = At({2.5f, 0.75f, 1.2f});
  EXPECT_EQ(Draw(frame).shadowDrawCalls, 2);
  EXPECT_TRUE(shaded({-0.75f, 0, 0}));
  EXPECT_TRUE(shaded({1.75f, 0, 1.2f}));
  EXPECT_EQ(Draw(frame).shadowDrawCalls, 1);
}

TEST_F(Drawing, GrowingClayCastsOnlyWhatHasGrown) {
  Material grow(shader::kClayGrow);
  Frame frame = ShadowStage();
  frame.light.shadowRadius = 3;
  // Marked still, as a building's pieces are: the shadow must follow the growth all the same.
  DrawItem growing = Item(grow, At({0, 0.75f, 0}), _box.get());
  growing.staticShadow = true;
  frame.items.push_back(growing);
  auto shaded = [&] {
    Draw(frame);
    return float(PixelAt({-0.75f, 0, 0.6f}).x) - float(PixelAt({-0.75f, 0, 0}).x) > 20;
  };
  for (auto [degree, casts] : {std::pair{-1.f, false}, {1.f, true}, {-1.f, false}}) {
    grow.SetFloat("_Degree", degree);
    EXPECT_EQ(shaded(), casts) << "degree " << degree;
  }
}

TEST_F(Drawing, FittedShadowMapCoversWhatTheCamerasSee) {
  // A thin post's shadow needs a map fitted to the room in sight, not stretched to a receiver far away
  // that no camera looks at (as another room of the same scene is).
  auto post = Mesh::Upload(RoundedBox({0.2f, 1.f, 0.2f}, 0.02f, PaintOf("FFFFFF")));
  Frame frame = ShadowStage();
  frame.items[0].staticShadow = true;
  DrawItem farAway = frame.items[0];
  farAway.world = At({-300, 0, 40});
  frame.items.insert(frame.items.end(), {farAway, Item(_clay, At({0, 0.5f, 0}), post.get())});
  // The post's shadow runs from its foot away from the light.
  auto contrast = [&] { return float(PixelAt({-0.5f, 0, 0.4f}).x) - float(PixelAt({-0.5f, 0, 0}).x); };
  Draw(frame);
  EXPECT_GT(contrast(), 20) << "the post shades the floor";
  // Only what moves is in sight: the fit follows it.
  frame.items[0].staticShadow = false;
  Draw(frame);
  EXPECT_GT(contrast(), 20);
  // A great still caster far down the view, as a street's last houses, leaves the near shadows their texels.
  auto hill = Mesh::Upload(RoundedBox({40.f, 20.f, 40.f}, 0.5f, PaintOf("FFFFFF")));
  frame.items[0].staticShadow = true;
  DrawItem far = Item(_clay, At({0, 10, 150}), hill.get());
  far.staticShadow = true;
  frame.items.push_back(far);
  _camera = LookingAt({0, 1.5f, -3}, {0, 1.f, 0});
  _camera.farClip = 300;
  frame.cameras = {_camera};
  auto pin = Mesh::Upload(RoundedBox({0.06f, 1.f, 0.06f}, 0.01f, PaintOf("FFFFFF")));
  frame.items[2].mesh = pin.get();
  frame.items[2].world = At({0, 0.5f, 0});
  auto postContrast = [&] { return float(PixelAt({-0.5f, 0, 0.25f}).x) - float(PixelAt({-0.5f, 0, 0}).x); };
  Draw(frame);
  EXPECT_GT(postContrast(), 20) << "the post's shadow beside a far caster in sight";
}

TEST_F(Drawing, ShadowEdgesBlendAcrossTexelsInsteadOfSteps) {
  // Across a straight shadow edge the floor must ramp evenly, where one comparison a tap holds flat steps
  // as wide as a texel.
  Draw(ShadowEdgeStage());
  std::vector<int> row;
  for (int i = 0; i <= 60; ++i) row.push_back(PixelAt({0.75f + 0.3f * float(i) / 60.f, 0, 0}).x);
  int darkest = *std::min_element(row.begin(), row.end()),
      lightest = *std::max_element(row.begin(), row.end());
  ASSERT_GT(lightest - darkest, 20) << "the edge is in sight";
  // Inside the ramp no shade holds for more than a few samples.
  int run = 0, longest = 0;
  for (size_t i = 1; i < row.size(); ++i) {
    bool inside = row[i] > darkest + 3 && row[i] < lightest - 3;
    run = inside && row[i] == row[i - 1] ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_LE(longest, 3) << fmt::format("{}", fmt::join(row, " "));
}

// The software rasteriser's two filtered lookups, half a texel either way along the map's diagonal, fade a
// straight shadow edge over about two texels, where one lookup's ramp is a single texel wide and shows the
// map's stair along every edge that runs slantwise to its texels.
TEST_F(Drawing, TwoFilteredShadowLookupsFadeAnEdgeOverTwoTexels) {
  const Frame frame = ShadowEdgeStage();
  // How far along the floor the edge takes to go from shaded to lit, in samples 2.5 mm apart.
  auto ramp = [&](int taps) {
    Quality q = GetDevice().GetQuality();
    q.shadowTaps = taps;
    q.filteredShadowTaps = true;
    GetDevice().SetQuality(q);
    Draw(frame);
    std::vector<int> row;
    for (int i = 0; i <= 160; ++i) row.push_back(PixelAt({0.6f + 0.4f * float(i) / 160.f, 0, 0}).x);
    int darkest = *std::min_element(row.begin(), row.end()),
        lightest = *std::max_element(row.begin(), row.end());
    EXPECT_GT(lightest - darkest, 20) << "the edge is in sight";
    return std::count_if(row.begin(), row.end(), [&](int v) { return v > darkest + 4 && v < lightest - 4; });
  };
  const auto one = ramp(1), two = ramp(2);
  EXPECT_GT(one, 4) << "one lookup blends across a texel";
  EXPECT_GE(two, one * 3 / 2) << "two lookups spread it wider: " << one << " and " << two << " samples";
}

TEST_F(Drawing, TexturesMultiplyInAndKeepTheirTopUp) {
  const uint8_t pixels[] = {255, 0,   0, 255, 255, 0,   0, 255,
                            0,   255, 0, 255, 0,   255, 0, 255};  // red row over green
  auto texture = Texture::FromPixels(pixels, 2, 2, TextureFilter::Nearest, TextureWrap::Clamp);
  auto unlit = Flat(glm::vec4(1));
  unlit->SetTexture("_MainTex", texture);
  Frame frame;
  frame.cameras = {_camera};
  frame.items = {Item(*unlit, At({0, 0, 0}, glm::vec3(2)))};
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({0, 0.5f, 0}), kRed);
  EXPECT_PRED2(Near, PixelAt({0, -0.5f, 0}), kGreen);
  unlit->SetColor("_Color", {0.5f, 1, 1, 1});
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({0, 0.5f, 0}), glm::vec4(0.5f, 0, 0, 1));
  EXPECT_THROW(Texture::FromPixels(pixels, 3, 2), std::invalid_argument);
}

// Food chars towards its burn colour as `_A` falls, and deeper still where its cooked colouring's picture is
// see-through: unburnt food shows no trace of the patches, burnt food shows them black.
TEST_F(Drawing, FoodCharsInPatchesWhereItsSecondPictureIsSeeThrough) {
  const uint8_t pixels[] = {255, 255, 255, 255, 255, 255, 255, 255,
                            255, 255, 255, 64,  255, 255, 255, 64};  // opaque row over a see-through one
  auto patches = Texture::FromPixels(pixels, 2, 2, TextureFilter::Nearest, TextureWrap::Clamp);
  Paint paint = PaintOf("C0C0C0");
  paint.emission = 1;  // drawn as painted, so only the burn changes it
  auto card = Mesh::Upload(CardData({1, 1}, paint));
  Material food(shader::kFoodBlend);
  food.SetTexture("_SecondTex", patches);
  food.SetColor("_BurnColor", {.5f, .5f, .5f, 1});
  Frame frame;
  frame.cameras = {_camera};
  frame.items = {Item(food, At({0, 0, 0}, glm::vec3(2)), card.get())};
  Draw(frame);
  glm::u8vec4 whole = PixelAt({0, .5f, 0}), patch = PixelAt({0, -.5f, 0});
  EXPECT_PRED3(NearWithin, patch, glm::vec4(glm::vec3(whole) / 255.f, 1), 2)
      << "unburnt: " << Show(whole) << " vs " << Show(patch);
  food.SetFloat("_A", 0);
  Draw(frame);
  glm::u8vec4 charred = PixelAt({0, .5f, 0}), black = PixelAt({0, -.5f, 0});
  EXPECT_LT(charred.x, whole.x - 30) << "the whole food chars: " << Show(whole) << " to " << Show(charred);
  EXPECT_LT(black.x, charred.x - 30) << "the patch chars deeper: " << Show(charred) << " vs " << Show(black);
}

// Burning food first darkens, then blackens in blotches that start where it is exposed (thin or sharp: the
// bake's exposure in `surface.w`) and spread by a noise over the mesh's own space. Half burnt, the exposed
// half of a card is blacker than the rest; wholly burnt, the blotches leave it uneven rather than one flat
// brown; unburnt, it shows no trace of either.
TEST_F(Drawing, BurningFoodBlackensInBlotchesFromItsExposedParts) {
  Paint paint = PaintOf("C0C0C0");
  paint.emission = 1;  // drawn as painted, so only the burn changes it
  // A card 10 cm across, as food is modelled in metres, drawn 2 m across; its left half exposed.
  MeshData data = CardData({0.1f, 0.1f}, paint, 0.005f);
  for (size_t i = 0; i < data.positions.size(); ++i) data.surface[i].w = data.positions[i].x < 0 ? 255 : 0;
  auto card = Mesh::Upload(data);
  Material food(shader::kFoodBlend);
  Frame frame;
  frame.cameras = {_camera};
  frame.items = {Item(food, At({0, 0, 0}, glm::vec3(20)), card.get())};
  // The red of a grid of points over one half (-1 the exposed left, +1 the right).
  auto half = [&](float side) {
    std::vector<int> reds;
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j)
        reds.push_back(PixelAt({side * (0.1f + 0.11f * float(i)), -0.85f + 0.24f * float(j), 0}).x);
    return reds;
  };
  auto mean = [](const std::vector<int>& v) {
    float sum = 0;
    for (int r : v) sum += float(r);
    return sum / float(v.size());
  };
  Draw(frame);
  std::vector<int> fresh = half(-1), other = half(1);
  fresh.insert(fresh.end(), other.begin(), other.end());
  auto [freshLow, freshHigh] = std::minmax_element(fresh.begin(), fresh.end());
  EXPECT_LE(*freshHigh - *freshLow, 2) << "unburnt food is one colour";
  food.SetFloat("_A", 0.4f);
  Draw(frame);
  float exposed = mean(half(-1)), sheltered = mean(half(1));
  EXPECT_LT(exposed, sheltered - 10) << "half burnt, the exposed half is blacker";
  food.SetFloat("_A", 0);
  Draw(frame);
  std::vector<int> burnt = half(-1), rest = half(1);
  burnt.insert(burnt.end(), rest.begin(), rest.end());
  auto [low, high] = std::minmax_element(burnt.begin(), burnt.end());
  EXPECT_LT(mean(burnt), float(*freshLow) - 60) << "burnt food is dark";
  EXPECT_GT(*high - *low, 20) << "and blotched, not one flat colour";
}

// The draining bar: full a little past 1, empty a little below 0, filled from one end at a level between;
// its front ripples on as time passes while it has a speed, and holds still at speed 0.
TEST_F(Drawing, AWaveBarFillsToItsLevelAndItsFrontRunsOnlyAtSpeed) {
  Material wave(shader::kUIWave);
  wave.SetFloat("_Aspect", 4);
  Frame frame;
  frame.cameras = {_camera};
  frame.items = {Item(wave, At({0, 0, 0}, {3, .75f, 1}))};
  auto lit = [&](float x, float y = 0) { return PixelAt({x, y, 0}).x > 100; };
  for (auto [level, full] : {std::pair{1.05f, true}, {-.1f, false}}) {
    wave.SetFloat("_FillAmount", level);
    Draw(frame);
    for (float x : {-1.2f, -.6f, 0.f, .6f, 1.2f}) EXPECT_EQ(lit(x), full) << "level " << level << " at " << x;
  }
  wave.SetFloat("_FillAmount", .5f);
  Draw(frame);
  EXPECT_NE(lit(-1.1f), lit(1.1f)) << "half full: one end liquid, the other empty";
  auto front = [&](float time) {
    frame.time = time;
    Draw(frame);
    std::vector<bool> seen;
    for (float y = -.3f; y <= .3f; y += .05f)
      for (float x = -.3f; x <= .3f; x += .025f) seen.push_back(lit(x, y));
    return seen;
  };
  wave.SetFloat("_WaveSpeed", 0);
  EXPECT_EQ(front(0), front(.3f)) << "still at speed 0";
  wave.SetFloat("_WaveSpeed", 80);
  EXPECT_NE(front(0), front(.3f)) << "the front runs";
}

TEST_F(Drawing, TransparentItemsBlendInSortOrder) {
  auto blue = Flat(kBlue);
  auto red = std::make_shared<Material>(shader::kUnlit);
  red->SetColor("_Color", {1, 0, 0, 0.5f});
  auto green = std::make_shared<Material>(shader::kUnlit);
  green->SetColor("_Color", {0, 1, 0, 0.5f});
  Frame frame;
  frame.cameras = {_camera};
  DrawItem back = Item(*blue, At({0, 0, 1}, glm::vec3(3)));
  DrawItem r = Item(*red, At({0, 0, 0}));
  DrawItem g = Item(*green, At({0, 0, -0.5f}));
  for (auto [redOrder, greenOrder] : {std::pair{1, 0}, std::pair{0, 1}}) {
    r.sortOrder = redOrder;
    g.sortOrder = greenOrder;
    frame.items = {r, back, g};
    Draw(frame);
    glm::u8vec4 p = PixelAt({0, 0, 0});
    bool redOnTop = redOrder > greenOrder;
    EXPECT_EQ(p.x > p.y, redOnTop) << Show(p);
    EXPECT_NEAR(p.z, 64, 3) << "both layers blend over the blue: " << Show(p);
  }
}

TEST_F(Drawing, BlendedClayLetsWhatIsBehindShowThrough) {
  auto blue = Flat(kBlue);
  Paint white = PaintOf("C8C8C8");
  white.emission = 1;
  auto pane = Mesh::Upload(CardData({1, 1}, white));
  Material glass(shader::kClayLit, "glass");
  glass.SetColor("_Color", {1, 1, 1, 0.5f});
  Frame frame;
  frame.cameras = {_camera};
  frame.items = {Item(*blue, At({0, 0, 1}, glm::vec3(3))), Item(glass, glm::mat4(1), pane.get())};
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({0, 0, 0}), (glm::vec4(200, 200, 200, 255) / 255.f)) << "opaque ignores alpha";
  glass.SetBlend(BlendMode::Alpha);
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({0, 0, 0}), (glm::vec4(100, 100, 228, 255) / 255.f)) << Show(PixelAt({0, 0, 0}));
}

TEST_F(Drawing, RenderTexturesAreDrawnIntoReadBackAndShown) {
  auto target = RenderTexture::Create(64, 32);
  auto red = Flat(kRed);
  Camera offscreen = _camera;
  offscreen.target = target;
  offscreen.background = kBlue;
  Frame frame;
  frame.cameras = {offscreen};
  frame.items = {Item(*red, At({0, 1.5f, 0}, {8, 2, 1}))};  // fills the upper part of its view
  Draw(frame);
  std::vector<uint8_t> rgba = target->ReadPixels();
  ASSERT_EQ(rgba.size(), 64u * 32 * 4);
  EXPECT_PRED2(Near, (glm::u8vec4(rgba[0], rgba[1], rgba[2], 255)), kRed) << "top row first";
  size_t last = rgba.size() - 4;
  EXPECT_PRED2(Near, (glm::u8vec4(rgba[last], rgba[last + 1], rgba[last + 2], 255)), kBlue);
  // Shown on a card on the screen, in a later frame.
  auto shown = Flat(glm::vec4(1));
  shown->SetTexture("_MainTex", target);
  frame.cameras = {_camera};
  frame.items = {Item(*shown, At({0, 0, 0}, glm::vec3(2)))};
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({0, 0.9f, 0}), kRed);
  EXPECT_PRED2(Near, PixelAt({0, -0.9f, 0}), kBlue);
  EXPECT_THROW(RenderTexture::Create(0, 5), std::invalid_argument);
}

TEST_F(Drawing, MeshesRebuiltAtRunTimeDrawTheirNewShape) {
  auto red = Flat(kRed);
  auto mesh = Mesh::Upload(CardData({1, 1}));
  Frame frame;
  frame.cameras = {_camera};
  frame.items = {Item(*red, glm::mat4(1), mesh.get())};
  Draw(frame);
  ASSERT_PRED2(Near, PixelAt({0, 0, 0}), kRed);
  // Same attributes: the buffers are refilled in place.
  MeshData moved = CardData({0.5f, 0.5f});
  for (auto& p : moved.positions) p.x += 1;
  mesh->Update(moved);
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({0, 0, 0}), glm::vec4(0, 0, 0, 1));
  EXPECT_PRED2(Near, PixelAt({1, 0, 0}), kRed);
  // Different attributes (no colours, no uvs, more vertices) set the layout up again.
  MeshData plain = Ellipsoid({0.4f, 0.4f, 0.4f}, 40, Paint{});
  plain.colors.clear();
  plain.surface.clear();
  for (auto& p : plain.positions) p.x -= 1;
  mesh->Update(plain);
  Draw(frame);
  EXPECT_PRED2(Near, PixelAt({-1, 0, 0}), kRed);
  EXPECT_PRED2(Near, PixelAt({1, 0, 0}), glm::vec4(0, 0, 0, 1));
}

// Icons: a model drawn into an anti-aliased texture over a clear background stays cut out.
TEST_F(Drawing, AntiAliasedRenderTexturesKeepAClearBackground) {
  Quality q = GetDevice().GetQuality();
  Material clay(shader::kClayLit);
  auto ball = Mesh::Upload(Ellipsoid({1, 1, 1}, 24, PaintOf("F0483E")));
  struct Way {
    const char* name;
    bool fxaa, inMemory;
  };
  for (Way way : {Way{"FXAA", true, false}, Way{"FXAA in memory", true, true}, Way{"MSAA", false, false}}) {
    bool fxaa = way.fxaa;
    q.fxaa = fxaa;
    q.msaaSamples = fxaa ? 0 : 4;
    q.imageEffectsInMemory = way.inMemory;
    GetDevice().SetQuality(q);
    auto icon = RenderTexture::Create(48, 48, true);
    Camera camera = _camera;
    camera.target = icon;
    camera.background = {0, 0, 0, 0};
    Frame frame;
    frame.cameras = {camera};
    frame.items = {Item(clay, glm::mat4(1), ball.get())};
    Draw(frame);
    std::vector<uint8_t> rgba = icon->ReadPixels();
    size_t middle = (24 * 48 + 24) * 4;
    EXPECT_EQ(rgba[3], 0) << way.name << ": corner stays clear";
    EXPECT_EQ(rgba[middle + 3], 255) << way.name;
    EXPECT_GT(rgba[middle], 150) << way.name;
  }
}

TEST_F(Drawing, TexturesResampleToAnySizeKeepingTheirLayout) {
  // Red on the left, blue on the right; the top row is brighter than the bottom one.
  std::vector<uint8_t> rgba = {250, 0, 0, 255, 0, 0, 250, 255, 120, 0, 0, 255, 0, 0, 120, 255};
  auto source = Texture::FromPixels(rgba, 2, 2, TextureFilter::Nearest);
  std::vector<uint8_t> big = Texture::ResampledPixels(*source, 64, 48);
  ASSERT_EQ(big.size(), 64u * 48 * 4);
  auto at = [&](int x, int y) {  // top row first
    size_t i = (size_t(y) * 64 + size_t(x)) * 4;
    return glm::u8vec4(big[i], big[i + 1], big[i + 2], big[i + 3]);
  };
  EXPECT_PRED2(Near, at(0, 0), glm::vec4(250 / 255.f, 0, 0, 1)) << "top left stays red and bright";
  EXPECT_PRED2(Near, at(63, 47), glm::vec4(0, 0, 120 / 255.f, 1)) << "bottom right stays blue and dark";
  EXPECT_GT(at(31, 0).x, 60) << "the middle blends the two columns";
  EXPECT_GT(at(31, 0).z, 60);
  auto texture = Texture::Resampled(*source, 64, 48);
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_EQ(texture->Height(), 48);
  EXPECT_EQ(Texture::ResampledPixels(*source, 1, 1).size(), 4u);
  EXPECT_THROW(Texture::Resampled(*source, 0, 4), std::invalid_argument);
}

}  // namespace
}  // namespace clay::render::testing
