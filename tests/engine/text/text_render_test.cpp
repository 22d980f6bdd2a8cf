// Text drawn on a canvas through the text shader, read back from a surfaceless context; the panel is
// written out as a picture to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/base/fault.h"
#include "engine/input/screen.h"
#include "engine/render/png.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/text/font_text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "text_fixture.h"

namespace clay {
namespace {

constexpr int kShotWidth = 1024, kShotHeight = 576;  // the canvas is 1365 x 768 units, 4/3 a pixel
const glm::vec4 kInk = render::ColorFromHex("3a2226"), kCream = render::ColorFromHex("fff0d2"),
                kWhite = render::ColorFromHex("fffaf2"), kRed = render::ColorFromHex("f0483e"),
                kBlue = render::ColorFromHex("4a9be8");

class TextRenderTest : public render::testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    RegisterBuiltinTypes();
    RegisterSceneTypes();
    RegisterUITypes();
    Engine::Reset();
    Faults::Reset();
    GetDevice().ResizeHeadless(kShotWidth, kShotHeight);
    Screen::SetSize(kShotWidth, kShotHeight);
    SetTextLayout(std::make_shared<FontTextLayout>(
        std::shared_ptr<FontLibrary>(&testing::GameFontLibrary(), [](FontLibrary*) {})));
    canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override {
    Engine::Reset();
    SetTextLayout(nullptr);
  }

  Text* Label(const std::string& content, glm::vec2 at, glm::vec2 size, float fontSize, glm::vec4 color) {
    auto* o = Object::Create("Label", canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    auto* text = o->AddComponent<Text>();
    text->text = content;
    text->fontSize = fontSize;
    text->color = color;
    return text;
  }
  void Panel(glm::vec2 size, glm::vec4 color) {
    auto* o = Object::Create("Panel", canvas);
    o->AddComponent<RectTransform>()->SetSizeDelta(size);
    o->AddComponent<Image>()->color = color;
  }
  void DrawCanvas() {
    render::Frame frame;
    render::Camera world = LookingAt({0, 0, -5});
    world.background = {0.56f, 0.87f, 0.82f, 1};
    frame.cameras.push_back(world);
    ui.Collect(frame);
    Draw(frame);
  }
  /// Pixels within a canvas rectangle (centre and size in canvas units) close to a colour.
  int Count(glm::vec2 centre, glm::vec2 size, glm::vec4 srgb, int tolerance = 24) const {
    glm::vec2 lo = (centre - size * 0.5f) * 0.75f + glm::vec2(kShotWidth, kShotHeight) * 0.5f;
    glm::vec2 hi = (centre + size * 0.5f) * 0.75f + glm::vec2(kShotWidth, kShotHeight) * 0.5f;
    glm::ivec3 want(glm::round(glm::vec3(srgb) * 255.f));
    int n = 0;
    for (int y = std::max(0, int(lo.y)); y < std::min(kShotHeight, int(hi.y)); ++y)
      for (int x = std::max(0, int(lo.x)); x < std::min(kShotWidth, int(hi.x)); ++x) {
        glm::ivec3 got(glm::ivec4(Pixel(x, y)));
        n += glm::all(glm::lessThanEqual(glm::abs(got - want), glm::ivec3(tolerance)));
      }
    return n;
  }

  Object* canvas = nullptr;
  CanvasRenderer ui;
};

TEST_F(TextRenderTest, APanelOfLatinChineseArabicAndOutlinedText) {
  Panel({1200, 680}, kCream);
  Label("Hello, little chef!", {0, 250}, {1100, 100}, 72, kInk);
  Label("汉堡薯条", {-300, 110}, {500, 120}, 96, kRed)->font = "wqy-microhei";
  Label("مرحبا Pantrovia", {250, 110}, {600, 120}, 64, kBlue);
  Text* outlined = Label("12:30", {-300, -60}, {500, 160}, 128, kWhite);
  outlined->outlineWidth = 8;
  outlined->outlineColor = kInk;
  Label("12:30", {300, -60}, {500, 160}, 128, kWhite);
  Text* story = Label("The bear orders 汉堡 and fries, then waits by the window, humming.", {0, -240},
                      {1000, 150}, 40, kInk);
  story->bestFit = true;
  story->bestFitMinSize = 20;
  story->bestFitMaxSize = 80;
  DrawCanvas();

  std::filesystem::path folder =
      std::filesystem::path(std::getenv("PANTROVIA_BUILD")
                                ? std::getenv("PANTROVIA_BUILD")
                                : std::filesystem::temp_directory_path().string()) /
      "render";
  std::filesystem::create_directories(folder);
  render::WritePng((folder / "text_panel.png").string(), _pixels, kShotWidth, kShotHeight);
  std::cout << "text panel written to " << (folder / "text_panel.png") << "\n";

  EXPECT_EQ(ui.RunCount(), 4) << "panel; the plain texts on one page; the outlined one; the plain again";
  EXPECT_EQ(Faults::Count(), 0);
  // Each script drew ink of its colour in its own rectangle.
  EXPECT_GT(Count({0, 250}, {1100, 100}, kInk), 2000) << "Latin";
  EXPECT_GT(Count({-300, 110}, {500, 120}, kRed), 4000) << "Chinese";
  EXPECT_GT(Count({250, 110}, {600, 120}, kBlue), 2000) << "Arabic";
  // The outline is ink around the white figures; the same figures without one show none.
  int rim = Count({-300, -60}, {500, 160}, kInk), none = Count({300, -60}, {500, 160}, kInk);
  EXPECT_GT(rim, 3000);
  EXPECT_LT(none, 20);
  EXPECT_NEAR(Count({-300, -60}, {500, 160}, kWhite, 8), Count({300, -60}, {500, 160}, kWhite, 8), 800)
      << "the outline lies outside the face and leaves it whole";
  // Best fit filled the story's box: larger than asked, and still inside.
  EXPECT_GT(story->DrawnFontSize(), 40);
  EXPECT_LE(story->Measure().y, 150);
  EXPECT_EQ(Count({0, -240}, {1200, 40}, kInk) + Count({0, -340}, {1200, 20}, kInk),
            Count({0, -240}, {1200, 40}, kInk))
      << "nothing spills below the box";
}

// A debug label of the game's Chinese log lines is laid out by the game's fonts, not as the pixel font's
// question marks; an ASCII one keeps the pixel font, its backing and glyphs one run.
TEST_F(TextRenderTest, DebugLabelsDrawChineseInTheGamesFonts) {
  DebugGui::Reset();
  DebugGui::Label({100, 300, 400, 60}, "请设置target", kRed, 40);
  DebugGui::EndFrame();
  const auto& runs = DebugGui::ShownRuns();
  ASSERT_EQ(runs.size(), 2u) << "the backing, then the glyphs";
  EXPECT_EQ(runs[0].page, DebugGui::Page());
  EXPECT_NE(runs[1].page, DebugGui::Page());
  EXPECT_TRUE(runs[1].material) << "drawn with the fonts' text material";
  EXPECT_EQ(runs[1].mesh.vertices.size(), 9u * 4) << "a quad for each of its nine characters";
  DrawCanvas();
  EXPECT_GT(Count({0, 0}, {1365, 768}, kRed), 400) << "its strokes are drawn";
  EXPECT_EQ(Faults::Count(), 0);

  DebugGui::Label({100, 300, 400, 60}, "target", kRed, 40);
  DebugGui::EndFrame();
  ASSERT_EQ(DebugGui::ShownRuns().size(), 1u);
  EXPECT_EQ(DebugGui::ShownRuns()[0].page, DebugGui::Page());
  DebugGui::Reset();
}

TEST_F(TextRenderTest, DistanceFieldsScaleCrisply) {
  Panel({1300, 700}, kCream);
  Label("Ooo", {-350, 0}, {500, 300}, 40, kInk);
  Label("Ooo", {250, 0}, {700, 500}, 160, kInk);
  DrawCanvas();
  // Four times the size covers sixteen times the ink, and edges stay sharp: few pixels are neither
  // ink nor cream, about as many per unit of outline length as at the small size.
  float small = float(Count({-350, 0}, {500, 300}, kInk, 40)),
        large = float(Count({250, 0}, {700, 500}, kInk, 40));
  EXPECT_GT(large / small, 12);
  EXPECT_LT(large / small, 20);
  auto blur = [&](glm::vec2 c, glm::vec2 s) {
    return float(Count(c, s, glm::vec4(0.5f), 255) - Count(c, s, kInk, 40) - Count(c, s, kCream, 40));
  };
  float edgeSmall = blur({-350, 0}, {500, 300}), edgeLarge = blur({250, 0}, {700, 500});
  EXPECT_LT(edgeLarge / edgeSmall, 4 * 1.6f) << "edge pixels grow with the outline's length, not its area";
}

TEST_F(TextRenderTest, SoftnessBlursTheEdgeForAShadow) {
  Panel({1300, 700}, kCream);
  Label("Ooo", {-300, 0}, {600, 400}, 120, kInk);
  Text* soft = Label("Ooo", {300, 0}, {600, 400}, 120, kInk);
  auto* layout = dynamic_cast<FontTextLayout*>(&CurrentTextLayout());
  ASSERT_NE(layout, nullptr);
  soft->material = layout->Material(glm::vec4(0), 0, 1);
  DrawCanvas();
  auto between = [&](glm::vec2 c) {
    glm::vec2 s(600, 400);
    return Count(c, s, glm::vec4(0.5f), 255) - Count(c, s, kInk, 40) - Count(c, s, kCream, 40);
  };
  EXPECT_GT(between({300, 0}), 4 * between({-300, 0})) << "the soft copy fades over many pixels";
  EXPECT_GT(Count({300, 0}, {600, 400}, kInk, 60), 0) << "and keeps its dark core";
}

}  // namespace
}  // namespace clay
