/*
 * Paints on the shared PaintManager's mask with a headless device and judges the result by reading
 * the pixels back. Painter sets the manager up again with a black mask and a white brush; the
 * tests then stamp at a texture coordinate, or cast from a screen point onto a mesh, and White
 * counts the bright pixels and their box. The last test checks the black and white shares reported
 * on read back. The manager outlives a single test, so the fixture destroys it each time.
 */
#include <gtest/gtest.h>

#include "../../engine/scene/scene_fixture.h"
#include "engine/assets/mesh_data.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/device.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/paint/paint_manager.h"

using namespace Pantrovia;

namespace {

class PaintTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    try {
      _device = clay::render::Device::CreateHeadless(64, 64);
    } catch (const std::exception& e) {
      // The skip keeps the test body from running, but TearDown still runs, so it has to manage
      // without a device.
      GTEST_SKIP() << "no headless drawing here: " << e.what();
    }
    clay::Graphics::Attach(*_device);
    clay::RegisterGraphicsTypes();
    clay::RegisterPhysicsTypes();
    clay::Physics::Install();
    clay::Screen::SetSize(400, 400);
  }
  void TearDown() override {
    // The order matters: the painter's mask belongs to the device, so the painter goes first, then
    // the scene, and the device is freed last, after Graphics has let go of it.
    PaintManager::Instance().Destroy();
    SceneTest::TearDown();
    clay::Graphics::Detach();
    _device.reset();
  }
  /// The painter on a 512 mask with a 64-pixel solid white brush at scale 1, on black.
  PaintManager& Painter(clay::Camera* camera = nullptr) {
    auto& p = PaintManager::Instance();
    p.Init("Plate", PaintBase::GetMiniTexture({1, 1, 1, 1}, 64), {0, 0, 0, 1}, 512, camera);
    p.SetBrushColor({1, 1, 1, 1});
    return p;
  }
  /// Mask pixels brighter than half, and their box (in texture coordinates' pixel rows: v up).
  struct Count {
    int white = 0;
    // The limits start inverted, so the first white pixel sets both; with no white pixel they stay
    // at 100000 and -1.
    glm::ivec2 min{100000}, max{-1};
  };
  static Count White(const clay::render::RenderTexture& rt) {
    auto px = rt.ReadPixels();
    Count c;
    for (int row = 0; row < rt.Height(); ++row)
      for (int x = 0; x < rt.Width(); ++x) {
        // Four bytes per pixel, of which only the first channel is read; that is enough for a
        // white brush on black.
        if (px[(size_t(row) * rt.Width() + x) * 4] < 128) continue;
        int y = rt.Height() - 1 - row;  // read back top row first
        ++c.white;
        c.min = glm::min(c.min, glm::ivec2(x, y));
        c.max = glm::max(c.max, glm::ivec2(x, y));
      }
    return c;
  }
  std::unique_ptr<clay::render::Device> _device;
};

}  // namespace

TEST_F(PaintTest, AStampCoversTheBrushWidthCentredOnItsTextureCoordinate) {
  struct Case {
    glm::vec2 uv;
    int pixels;
    glm::ivec2 min, max;
    const char* what;
  };
  // The brush is 64 of 512 pixels, so it reaches 32 to each side of uv x 512. The middle, 256,
  // gives 224 to 287. The corner gives -32 to 31, of which 0 to 31 lies on the mask. For 0.25 and
  // 0.75 the centres are 128 and 384, giving 96 to 159 and 352 to 415.
  const Case cases[] = {
      {{0.5f, 0.5f}, 64 * 64, {224, 224}, {287, 287}, "64 by 64 pixels in the middle"},
      {{0, 0}, 32 * 32, {0, 0}, {31, 31}, "at the corner only the quarter inside changes"},
      {{0.25f, 0.75f}, 64 * 64, {96, 352}, {159, 415}, "v counts up from the bottom"},
  };
  for (const Case& c : cases) {
    // Set up again for each case, so that earlier stamps do not add to the count.
    auto& p = Painter();
    EXPECT_FLOAT_EQ(p.StampHalfSize(), 0.0625f);
    p.OnDrawEachCoord(c.uv.x, c.uv.y);
    Count n = White(*p.GetRenderTexture());
    // Two percent of the pixels, and below 1.5 pixels at the box corners, leave room for how the
    // brush's edge is drawn.
    EXPECT_NEAR(n.white, c.pixels, c.pixels / 50) << c.what;
    EXPECT_LE(glm::length(glm::vec2(n.min - c.min)), 1.5f) << c.what;
    EXPECT_LE(glm::length(glm::vec2(n.max - c.max)), 1.5f) << c.what;
  }
}

TEST_F(PaintTest, ATouchPaintsWhereItHitsTheModelsMeshAndNowhereElse) {
  // A 2 x 2 panel facing the camera, its texture coordinates across it.
  auto mesh = std::make_shared<clay::MeshData>();
  for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
    mesh->positions.push_back({c.x, c.y, 0});
    mesh->normals.push_back({0, 0, -1});
    // Moves the corners from -1..1 to 0..1, so the texture coordinate grows with x and y across
    // the panel.
    mesh->uvs.push_back((c + 1.f) * 0.5f);
  }
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->subMeshes.push_back({0, 6, ""});
  mesh->ComputeBounds();
  // The painter is set up with the name "Plate", so this also shows that the model's name need not
  // be equal to it.
  auto* panel = clay::Object::Create("Plate01");
  panel->AddComponent<clay::MeshCollider>()->sharedMesh = mesh;
  auto* other = clay::Object::Create("Box");
  other->GetTransform().SetPosition({0, 0, -1});
  other->AddComponent<clay::BoxCollider>();
  auto* cam = clay::Object::Create("Cam")->AddComponent<clay::Camera>();
  cam->GetTransform().SetPosition({0, 0, -4});
  cam->fieldOfView = 40;
  Frames(1);

  auto& p = Painter(cam);
  int hits = 0;
  p.SetPaintSuccessAction([&](PaintBase&) { ++hits; });
  // A box named otherwise stands in front: the cast looks past it for the model.
  p.Painting({300, 200});
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(p.GetHitTargetTransform(), &panel->GetTransform());
  // With a 40 degree view from 4 away, half the screen spans 4 x tan 20, about 1.46. Pixel 300 of
  // 400 is halfway out from the centre, at x = 0.73, which is about 0.86 in texture coordinates.
  // The stamp therefore lies wholly in the right half of the mask.
  EXPECT_GT(p.TextureCoord().x, 0.55f) << "right of centre on screen";
  EXPECT_NEAR(p.TextureCoord().y, 0.5f, 1e-3);
  Count n = White(*p.GetRenderTexture());
  EXPECT_NEAR(n.white, 64 * 64, 100);
  EXPECT_GT(n.min.x, 256);

  p.Painting({2, 2});  // the corner of the screen misses the panel
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(p.GetHitTargetTransform(), nullptr);
  EXPECT_EQ(White(*p.GetRenderTexture()).white, n.white) << "a miss paints nothing";
}

TEST_F(PaintTest, ReadBackCountsWhiteAndBlackShares) {
  struct Case {
    glm::vec4 clear;
    bool hsv;
    float black, white;
  };
  // Middle grey belongs to neither share, so the two need not add up to 1.
  const Case cases[] = {
      {{0, 0, 0, 1}, true, 1, 0},
      {{0.5f, 0.5f, 0.5f, 1}, true, 0, 0},
      {{1, 1, 1, 1}, false, 0, 1},
  };
  for (const Case& c : cases) {
    auto& p = Painter();
    p.InitRenderTexture(c.clear);
    p.UseSHV(c.hsv, 0.95f);
    // Minus one cannot be a share, so a callback that never runs fails the check.
    float black = -1, white = -1;
    p.SetBlackProgressAction([&](float f) { black = f; });
    p.SetWhiteProgressAction([&](float f) { white = f; });
    p.SaveTexture(*p.GetRenderTexture(), nullptr, true, false, "");
    EXPECT_FLOAT_EQ(black, c.black) << c.clear.x;
    EXPECT_FLOAT_EQ(white, c.white) << c.clear.x;
  }
  auto* first = &PaintManager::Instance();
  // The next Instance call gives a painter without a mask until Init runs; TearDown then destroys
  // that one.
  first->Destroy();
  EXPECT_EQ(PaintManager::Instance().GetRenderTexture(), nullptr) << "a new shared painter";
}
