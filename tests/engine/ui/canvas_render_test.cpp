/*
 * Draws canvases through the real renderer into a small picture and checks single pixels of it. A
 * test builds quads in canvas units, then DrawScene() puts a world camera into a frame, lets the
 * canvas renderer add its own drawing behind it and renders the lot; At() turns a canvas point
 * back into the pixel to compare. Expected colours are mostly exact, so sample points are kept
 * well inside the areas they stand for. The same canvas renderer serves every draw of a test, and
 * its counts are read after the draw they describe.
 */
#include "engine/ui/canvas_renderer.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/input/screen.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_types.h"

namespace clay {
namespace {

class CanvasRenderTest : public render::testing::RenderTest {
 protected:
  // The order matters: the types are registered before any component is added, and the scene is
  // reset before the canvas is made, so the canvas belongs to the fresh scene.
  void SetUp() override {
    RenderTest::SetUp();
    RegisterBuiltinTypes();
    RegisterSceneTypes();
    RegisterUITypes();
    Engine::Reset();
    Faults::Reset();
    // 160 x 120 pixels: matched on height, the canvas is 1024 x 768 units, 6.4 units a pixel.
    Screen::SetSize(kWidth, kHeight);
    canvasObject = Object::Create("Canvas");
    canvasObject->AddComponent<Canvas>()->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  }
  void TearDown() override { Engine::Reset(); }

  // Without a sprite the image is a plain rectangle of its colour. The position is that of its
  // centre, measured from the parent's centre; no parent means the fixture's canvas.
  Image* Quad(const std::string& name, glm::vec2 size, glm::vec2 at, glm::vec4 color,
              Object* parent = nullptr) {
    auto* o = Object::Create(name, parent ? parent : canvasObject);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    auto* image = o->AddComponent<Image>();
    image->color = color;
    return image;
  }
  /// The pixel under a canvas point.
  glm::u8vec4 At(glm::vec2 canvasPoint) const {
    // Canvas points count from the centre with y up, pixels from the lower left corner. For
    // example {-350, 0} becomes {25.3, 60} and reads pixel 25, 60. Points must stay within 512 x
    // 384 of the centre to hit the picture.
    glm::vec2 p = canvasPoint / 6.4f + glm::vec2(kWidth, kHeight) * 0.5f;
    return Pixel(int(p.x), int(p.y));
  }
  // The world camera goes in first, so its background is laid down before the canvases are drawn
  // over it.
  render::FrameStats DrawScene(glm::vec4 background = {0, 0, 0, 1}) {
    render::Frame frame;
    render::Camera world = LookingAt({0, 0, -5});
    world.background = background;
    frame.cameras.push_back(world);
    ui.Collect(frame);
    return Draw(frame);
  }

  Object* canvasObject = nullptr;
  CanvasRenderer ui;
};

TEST_F(CanvasRenderTest, OverlayDrawsInSiblingOrderOverTheWorld) {
  Quad("Red", {400, 400}, {-200, 0}, {1, 0, 0, 1});
  Quad("Blue", {200, 200}, {-100, 0}, {0, 0, 1, 1});  // over the red one's right half
  Quad("HalfGreen", {200, 200}, {300, 0}, {0, 1, 0, 0.5f});
  auto stats = DrawScene({1, 1, 1, 1});
  EXPECT_EQ(ui.RunCount(), 1) << "three untextured quads are one draw";
  EXPECT_EQ(ui.GraphicCount(), 3);
  EXPECT_EQ(stats.itemsRejected, 0);
  EXPECT_EQ(At({-350, 0}), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(At({-100, 0}), glm::u8vec4(0, 0, 255, 255)) << "the later sibling is on top";
  glm::u8vec4 blend = At({300, 0});
  // Half of the white's red remains, 0.5 * 255 = 127.5, while green is full in both colours and
  // stays at 255.
  EXPECT_NEAR(blend.x, 128, 2) << "half green over the white background";
  EXPECT_NEAR(blend.y, 255, 1);
  EXPECT_EQ(At({0, 300}), glm::u8vec4(255, 255, 255, 255)) << "the world camera's clear shows around";
}

TEST_F(CanvasRenderTest, AScreenOfUIAloneIsClearedFirst) {
  Quad("Dot", {100, 100}, {0, 0}, {1, 0, 0, 1});
  DrawScene({1, 1, 1, 1});  // leaves white on the screen
  render::Frame menu;       // a menu scene: no 3D camera at all
  // This frame has no camera until Collect adds the one for the canvases, so that one has to do
  // the clearing.
  ui.Collect(menu);
  Draw(menu);
  EXPECT_EQ(At({0, 0}), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(At({300, 200}), glm::u8vec4(0, 0, 0, 255)) << "not the last frame's white";
}

TEST_F(CanvasRenderTest, SortOrderAndMasksDecideWhatShows) {
  auto* back = Object::Create("Back");
  back->AddComponent<Canvas>()->sortingOrder = -1;
  // The same match mode as the fixture's canvas, so that a point given to At() means the same
  // place on both.
  back->GetComponent<Canvas>()->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Quad("Under", {1000, 700}, {0, 0}, {1, 1, 0, 1}, back);  // drawn first although created later
  auto* viewport = Quad("Viewport", {200, 200}, {0, 0}, {0, 0, 1, 1});
  viewport->GetObject().AddComponent<Mask>()->showMaskGraphic = false;
  // The bar reaches 400 to each side but is cut at the viewport's 100, and is only 50 high above
  // the centre. So {-300, 0} tests the cut, and {0, 80} lies in the viewport but above the bar.
  Quad("Wide", {800, 100}, {0, 0}, {1, 0, 0, 1}, &viewport->GetObject());
  DrawScene();
  EXPECT_EQ(At({0, 0}), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(At({-300, 0}), glm::u8vec4(255, 255, 0, 255)) << "the mask cut the wide bar";
  EXPECT_EQ(At({0, 80}), glm::u8vec4(255, 255, 0, 255)) << "the hidden mask graphic is not drawn";
}

TEST_F(CanvasRenderTest, NestedCanvasesThatOverrideDrawInTheirOwnOrder) {
  auto* panel = Quad("Panel", {600, 400}, {0, 100}, {0, 0, 1, 1});
  // The position is relative to the panel, whose centre is at {0, 100}, so the hand's centre is at
  // {-150, 100} on the canvas.
  auto* hand = Quad("Hand", {100, 100}, {-150, 0}, {1, 0, 0, 1}, &panel->GetObject());
  auto* nested = hand->GetObject().AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 3;
  auto* coverObject = Object::Create("Cover Canvas");
  coverObject->AddComponent<Canvas>()->sortingOrder = 1;
  coverObject->GetComponent<Canvas>()->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // Covers y 0 to 200 while the panel reaches up to 300, so the panel still shows at {150, 250}.
  // The drawing order is panel 0, cover 1, hand 3.
  Quad("Cover", {900, 200}, {0, 100}, {0, 1, 0, 1}, coverObject);
  DrawScene();
  EXPECT_EQ(At({-150, 100}), glm::u8vec4(255, 0, 0, 255)) << "the nested canvas over the later cover";
  EXPECT_EQ(At({150, 100}), glm::u8vec4(0, 255, 0, 255)) << "its outer canvas under the cover";
  EXPECT_EQ(At({150, 250}), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(CanvasRenderTest, RawImagesShowTexturesAndRenderTexturesUpright) {
  // A 2 x 2 picture, top row red and green, bottom row blue and white.
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  // Nearest filtering keeps each quarter of the enlarged picture one flat colour, so the samples
  // can be compared exactly.
  auto texture = render::Texture::FromPixels(pixels, 2, 2, render::TextureFilter::Nearest);
  auto* o = Object::Create("Picture", canvasObject);
  o->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
  auto* raw = o->AddComponent<RawImage>();
  raw->texture = texture;
  DrawScene();
  EXPECT_EQ(At({-100, 100}), glm::u8vec4(255, 0, 0, 255)) << "upper left";
  EXPECT_EQ(At({100, 100}), glm::u8vec4(0, 255, 0, 255)) << "upper right";
  EXPECT_EQ(At({-100, -100}), glm::u8vec4(0, 0, 255, 255)) << "lower left";

  // A camera draws the same picture into a render texture; shown raw, it must stand the same way up.
  auto target = render::RenderTexture::Create(kWidth, kHeight);
  render::Frame offscreen;
  render::Camera camera = LookingAt({0, 0, -5});
  camera.target = target;
  offscreen.cameras.push_back(camera);
  // Collect puts its overlay camera behind the one already in the list, which is why back() finds
  // it on the next line.
  ui.Collect(offscreen);
  offscreen.cameras.back().target = target;  // the overlay camera draws into the texture too
  GetRenderer().Render(offscreen);
  // Swapped only once the offscreen frame is rendered; earlier, the picture would have sampled the
  // very texture it was being drawn into.
  raw->texture = target;
  // Half of 160 x 120 pixels is 80 x 60, or 512 x 384 canvas units, around a picture of 400 x 400.
  // A sample 100 units off centre therefore reads about 128 units across and 96 up, still in the
  // same quarter.
  raw->uvRect = {0.25f, 0.25f, 0.5f, 0.5f};  // the middle half, where the picture was
  o->GetComponent<RectTransform>()->SetSizeDelta({400, 400});
  DrawScene();
  EXPECT_EQ(At({-100, 100}), glm::u8vec4(255, 0, 0, 255)) << "upper left through a render texture";
  EXPECT_EQ(At({100, -100}), glm::u8vec4(255, 255, 255, 255)) << "lower right through a render texture";
}

TEST_F(CanvasRenderTest, DebugLabelsDrawOverEverythingForOneFrame) {
  Quad("Cover", {1024, 768}, {0, 0}, {0, 0, 1, 1});
  DebugGui::Reset();
  DebugGui::Label({4, 60, 150, 40}, "I", {1, 1, 0, 1}, 32);  // a bar 4 pixels wide from x 8
  // EndFrame makes the labels asked for so far the ones shown, so it has to come before the
  // drawing.
  DebugGui::EndFrame();
  DrawScene();
  EXPECT_EQ(Pixel(14, 80), glm::u8vec4(255, 255, 0, 255)) << "the label's stroke";
  // Inside the label's rectangle but beside the letter: the cover's full blue of 255 must be
  // darkened here.
  glm::u8vec4 backing = Pixel(26, 80);
  EXPECT_LT(backing.z, 200) << "a dark backing behind the text";
  DebugGui::EndFrame();  // a frame that asked for no label shows none
  DrawScene();
  EXPECT_EQ(Pixel(14, 80), glm::u8vec4(0, 0, 255, 255));
}

}  // namespace
}  // namespace clay
