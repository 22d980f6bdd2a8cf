// UI art: vector drawings baked to an atlas page and read back by the engine's sprite atlas.
#include "ui/ui_job.h"
#include "ui/atlas_pack.h"

#include <gtest/gtest.h>

#include "../content_fixture.h"
#include "commands.h"
#include "engine/ui/sprite.h"
#include "lua/lua_read.h"
#include "ui/svg_raster.h"

namespace bake {
namespace {

using testing::ContentTest;

// A square of one colour filling a sprite of w x h units.
std::string Square(const char* colour, int w, int h) {
  return "{\"name\": \"" + std::string(colour) + "\", \"size\": [" + std::to_string(w) + ", " +
         std::to_string(h) + "], \"svg\": \"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " +
         std::to_string(w) + " " + std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" +
         std::to_string(h) + "' fill='" + colour + "'/></svg>\"";
}

std::vector<uint8_t> PixelAt(const clay::render::Image& image, int x, int y) {
  const uint8_t* p = &image.rgba[(size_t(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(UiAtlas, DrawsPacksAndReadsBack) {
  std::string description = "{\"density\": 2, \"sprites\": [" + Square("red", 40, 20) +
                            ", \"border\": [5, 0, 5, 0]}, " + Square("blue", 10, 30) + "}]}";
  BakedAtlas baked = BakeAtlas(description, "test.png", "test.ui.lua");
  auto png = EncodePng(baked.page);
  auto atlas = clay::SpriteAtlas::Parse(std::vector<uint8_t>(baked.json.begin(), baked.json.end()), "ui/test",
                                        [&](const std::string& name) {
                                          EXPECT_EQ(name, "test.png");
                                          return png;
                                        });
  auto red = atlas->Find("red");
  auto blue = atlas->Find("blue");
  ASSERT_TRUE(red && blue);
  EXPECT_EQ(red->rect.Size(), glm::vec2(80, 40)) << "drawn at two pixels a unit";
  EXPECT_EQ(red->NativeSize(), glm::vec2(40, 20));
  EXPECT_EQ(red->border, glm::vec4(10, 0, 10, 0)) << "borders in pixels";
  EXPECT_EQ(red->path, "ui/test/red");
  EXPECT_EQ(blue->rect.Size(), glm::vec2(20, 60));
  // Each sprite's pixels are where its rectangle says, with clear padding between.
  auto at = [&](const clay::Sprite& s, float fx, float fy) {
    return PixelAt(baked.page, int(s.rect.x + fx * s.rect.width), int(s.rect.y + fy * s.rect.height));
  };
  EXPECT_EQ(at(*red, 0.5f, 0.5f), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(at(*blue, 0.1f, 0.9f), (std::vector<uint8_t>{0, 0, 255, 255}));
  EXPECT_FALSE(
      red->rect.x < blue->rect.x + blue->rect.width && blue->rect.x < red->rect.x + red->rect.width &&
      red->rect.y < blue->rect.y + blue->rect.height && blue->rect.y < red->rect.y + red->rect.height)
      << "sprites do not overlap";
  // A sprite stretched over a whole screen keeps its edges solid: the ring of pixels round each sprite
  // repeats its edge, alpha too, so filtering there neither darkens nor fades it; past the ring the page
  // is clear.
  for (auto [x, y] : {std::pair{-1, 4}, {int(red->rect.width), 4}, {4, -1}, {-1, -1}})
    EXPECT_EQ(PixelAt(baked.page, int(red->rect.x) + x, int(red->rect.y) + y),
              (std::vector<uint8_t>{255, 0, 0, 255}))
        << "beside the red sprite at " << x << ", " << y;
  EXPECT_EQ(PixelAt(baked.page, 0, 0).at(3), 0);
  EXPECT_EQ(PixelAt(baked.page, baked.page.width - 1, baked.page.height - 1).at(3), 0);
}

// A page's mix of one tall picture, middling buttons and many short pills: every rectangle lies on the
// page with clear pixels on all sides, none overlaps another, and the short ones fill the room beside the
// tall one, so the page is little more than their area (packed in rows by their tallest, this mix took a
// page of 1.8 times its area).
TEST(UiAtlas, PacksEveryRectangleApartIntoLittleMoreThanTheirArea) {
  std::vector<glm::ivec2> sizes{{300, 600}};
  for (int i = 0; i < 6; ++i) sizes.push_back({150 + i * 7, 150 + i * 9});
  for (int i = 0; i < 40; ++i) sizes.push_back({60 + (i * 37) % 140, 24 + (i * 13) % 40});
  const int padding = 2;
  AtlasLayout layout = PackAtlas(sizes, padding);
  ASSERT_EQ(layout.positions.size(), sizes.size());
  long long area = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    glm::ivec2 a = layout.positions[i], sa = sizes[i];
    area += (long long)sa.x * sa.y;
    EXPECT_TRUE(a.x >= padding && a.y >= padding && a.x + sa.x + padding <= layout.pageSize.x &&
                a.y + sa.y + padding <= layout.pageSize.y)
        << "rectangle " << i << " leaves the page";
    for (size_t j = 0; j < i; ++j) {
      glm::ivec2 b = layout.positions[j], sb = sizes[j];
      EXPECT_FALSE(a.x < b.x + sb.x + padding && b.x < a.x + sa.x + padding && a.y < b.y + sb.y + padding &&
                   b.y < a.y + sa.y + padding)
          << "rectangles " << j << " and " << i << " are closer than the padding";
    }
  }
  EXPECT_EQ(layout.pageSize.y % 4, 0);
  EXPECT_LT(double(layout.pageSize.x) * layout.pageSize.y, 1.35 * double(area))
      << layout.pageSize.x << " x " << layout.pageSize.y << " for " << area << " pixels of sprites";
  EXPECT_EQ(PackAtlas(sizes, padding).positions, layout.positions) << "same sizes, same places";
  EXPECT_THROW(PackAtlas({{5000, 10}}, padding), ContentError);
}

TEST(UiAtlas, BadDescriptionsNameTheSpriteAndTheFault) {
  struct Case {
    std::string description;
    const char* message;
  };
  const Case cases[] = {
      {"{\"sprites\": [" + Square("red", 4, 4) + ", \"colour\": 1}]}",
       "sprite 'red': unknown field 'colour'"},
      {"{\"sprites\": [" + Square("red", 4, 4) + "}, " + Square("red", 4, 4) + "}]}",
       "sprite 'red' is named twice"},
      {"{\"sprites\": [{\"name\": \"bad\", \"size\": [4, 4], \"svg\": \"<svg><rect\"}]}",
       "sprite 'bad': the drawing"},
      {"{\"sprites\": [" + Square("red", 4, 4) + ", \"border\": [3, 0, 3, 0]}]}",
       "borders are wider than the sprite"},
      {"{\"sprites\": []}", "needs a list of sprites"},
  };
  for (const Case& c : cases) {
    try {
      BakeAtlas(c.description, "x.png", "ui/x.ui.lua");
      ADD_FAILURE() << "accepted: " << c.description;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("ui/x.ui.lua"), std::string::npos) << e.what();
    }
  }
}

class UiBake : public ContentTest {};

// The theme in the kit bakes, and its buttons keep the look's sizes.
TEST_F(UiBake, TheThemeBakesIntoOneAtlas) {
  std::filesystem::create_directories(Content() / "ui");
  std::filesystem::copy(testing::SourceRoot() / "content" / "ui" / "theme.ui.lua",
                        Content() / "ui" / "theme.ui.lua");
  BakeOptions o{.content = Content(), .out = Out(), .threads = 2, .only = "ui"};
  BakeReport report = MakeBaker().Run(o);
  for (auto& j : report.jobs) EXPECT_FALSE(j.failed) << j.error;
  auto json = Read(Out() / "ui" / "theme.atlas");
  auto png = Read(Out() / "ui" / "theme.png");
  auto atlas = clay::SpriteAtlas::Parse(
      std::vector<uint8_t>(json.begin(), json.end()), "ui/theme",
      [&](const std::string&) { return std::vector<uint8_t>(png.begin(), png.end()); });
  for (const char* name : {"button_play", "button_pause", "button_close", "button_home", "panel", "bar_track",
                           "bar_fill", "coin", "star", "star_empty", "ring", "digit_7"})
    EXPECT_TRUE(atlas->Find(name)) << name;
  // Buttons: the face is 110 (or 88) across, plus the shadow's margin on each side.
  EXPECT_EQ(atlas->Find("button_play")->NativeSize(), glm::vec2(134, 134));
  EXPECT_GT(atlas->Find("panel")->border.x, 0) << "panels are 9-sliced";
  // A second bake finds everything up to date.
  BakeReport again = MakeBaker().Run(o);
  for (auto& j : again.jobs) EXPECT_FALSE(j.ran && j.kind == "ui") << j.source;
}

TEST_F(UiBake, AScriptThatBreaksTheThemeRulesFailsWithItsLine) {
  Write("ui/tiny.ui.lua",
        "local ui = require 'kit.ui'\nreturn ui.atlas { ui.round_button { name = 'x', color = 'red', size = "
        "40 } }\n");
  BakeOptions o{.content = Content(), .out = Out(), .threads = 1, .only = "ui"};
  BakeReport report = MakeBaker().Run(o);
  ASSERT_EQ(report.Failed(), 1);
  for (auto& j : report.jobs)
    if (j.failed) {
      EXPECT_NE(j.error.find("at least 72"), std::string::npos) << j.error;
      EXPECT_NE(j.error.find("tiny.ui.lua:2"), std::string::npos) << j.error;
    }
}

}  // namespace
}  // namespace bake
