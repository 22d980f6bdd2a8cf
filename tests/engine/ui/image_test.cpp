#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/ui/ui_fixture.h"

using namespace clay;

namespace {

// A 60 x 60 pixel sprite with 20 pixel borders, drawn at two pixels a canvas unit, at the upper left of
// a 120 x 60 page.
std::shared_ptr<Sprite> FramedSprite() {
  auto s = std::make_shared<Sprite>();
  s->name = "frame";
  s->page = TexturePage::Placeholder({120, 60}, "page");
  s->rect = {0, 0, 60, 60};
  s->border = {20, 20, 20, 20};
  s->pixelsPerUnit = 2;
  return s;
}

std::set<float> Xs(const UIMesh& mesh) {
  std::set<float> xs;
  for (auto& v : mesh.vertices) xs.insert(v.position.x);
  return xs;
}

struct Bounds2 {
  glm::vec2 min{1e9f}, max{-1e9f};
};
Bounds2 BoundsOf(const UIMesh& mesh) {
  Bounds2 b;
  for (auto& v : mesh.vertices) {
    b.min = glm::min(b.min, glm::vec2(v.position));
    b.max = glm::max(b.max, glm::vec2(v.position));
  }
  return b;
}

}  // namespace

using ImageTest = UITest;

TEST_F(ImageTest, SlicedKeepsItsCornersAndStretchesTheMiddle) {
  auto* image = Picture("Panel", canvasObject, {100, 50});
  image->sprite = FramedSprite();
  image->type = ImageType::Sliced;
  UIMesh mesh;
  image->PopulateMesh(mesh);
  EXPECT_EQ(mesh.indices.size(), 9u * 6);
  EXPECT_EQ(Xs(mesh), (std::set<float>{-50, -40, 40, 50})) << "10 unit borders at 2 pixels a unit";
  EXPECT_NEAR(mesh.Area(), 100 * 50, 1e-2f);
  // The corner quad samples only the sprite's corner: u up to 20 of the page's 120 pixels.
  auto corner = std::find_if(mesh.vertices.begin(), mesh.vertices.end(),
                             [](const UIVertex& v) { return v.position.x == -40 && v.position.y == -15; });
  ASSERT_NE(corner, mesh.vertices.end());
  EXPECT_NEAR(corner->uv.x, 20.f / 120, 1e-5f);
  EXPECT_NEAR(corner->uv.y, 20.f / 60, 1e-5f) << "v counts from the page's bottom";

  image->fillCenter = false;
  mesh.Clear();
  image->PopulateMesh(mesh);
  EXPECT_EQ(mesh.indices.size(), 8u * 6);
  EXPECT_NEAR(mesh.Area(), 100 * 50 - 80 * 30, 1e-2f);

  // Smaller than its borders: the corners shrink to fit and nothing overlaps.
  image->GetRectTransform().SetSizeDelta({12, 30});
  mesh.Clear();
  image->PopulateMesh(mesh);
  EXPECT_EQ(Xs(mesh), (std::set<float>{-6, 0, 6}));
  EXPECT_NEAR(mesh.Area(), 12 * 30 - 0 * 10, 1e-2f);
}

TEST_F(ImageTest, BarsFillFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    glm::vec2 min, max;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, fill_origin::kLeft, 0.25f, {-50, -10}, {-25, 10}},
      {FillMethod::Horizontal, fill_origin::kRight, 0.25f, {25, -10}, {50, 10}},
      {FillMethod::Vertical, fill_origin::kBottom, 0.5f, {-50, -10}, {50, 0}},
      {FillMethod::Vertical, fill_origin::kTop, 0.75f, {-50, -5}, {50, 10}},
      {FillMethod::Horizontal, fill_origin::kLeft, 1.5f, {-50, -10}, {50, 10}},
  };
  auto* image = Picture("Bar", canvasObject, {100, 20});
  image->type = ImageType::Filled;
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    UIMesh mesh;
    image->PopulateMesh(mesh);
    Bounds2 b = BoundsOf(mesh);
    std::string what = "origin " + std::to_string(c.origin) + " amount " + std::to_string(c.amount);
    EXPECT_EQ(b.min, c.min) << what;
    EXPECT_EQ(b.max, c.max) << what;
    // Texture coordinates follow the cut, so the bar is revealed, not squashed.
    for (auto& v : mesh.vertices) EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-5f) << what;
  }
  image->fillAmount = 0;
  UIMesh empty;
  image->PopulateMesh(empty);
  EXPECT_TRUE(empty.Empty());
}

TEST_F(ImageTest, RingsSweepTheirShareFromTheOrigin) {
  auto* image = Picture("Ring", canvasObject, {80, 40});
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial360;
  // The sweep is an angle in the picture's own square: each eighth is a triangle of an eighth of the area.
  for (int eighths = 1; eighths <= 8; ++eighths) {
    image->fillAmount = eighths / 8.f;
    UIMesh mesh;
    image->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 80 * 40 * eighths / 8.f, 0.5f) << eighths << " eighths";
  }
  // A tenth from the bottom, clockwise, ends 36 degrees round: on the bottom edge at x = -tan(36) of the
  // half-width.
  image->fillAmount = 0.1f;
  UIMesh tenth;
  image->PopulateMesh(tenth);
  float cutX = -std::tan(glm::radians(36.f)) * 40;
  EXPECT_TRUE(std::any_of(tenth.vertices.begin(), tenth.vertices.end(),
                          [&](const UIVertex& v) {
                            return std::abs(v.position.x - cutX) < 1e-3f &&
                                   std::abs(v.position.y + 20) < 1e-3f;
                          }))
      << "no vertex at the cut (" << cutX << ", -20)";
  struct Case {
    int origin;
    bool clockwise;
    glm::vec2 min, max;  // the quarter a quarter fill covers
  };
  const Case cases[] = {{fill_origin::kRadialTop, true, {0, 0}, {40, 20}},
                        {fill_origin::kRadialTop, false, {-40, 0}, {0, 20}},
                        {fill_origin::kRadialBottom, true, {-40, -20}, {0, 0}},
                        {fill_origin::kRadialRight, true, {0, -20}, {40, 0}},
                        {fill_origin::kRadialLeft, false, {-40, -20}, {0, 0}}};
  image->fillAmount = 0.25f;
  for (const Case& c : cases) {
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    UIMesh mesh;
    image->PopulateMesh(mesh);
    Bounds2 b = BoundsOf(mesh);
    std::string what = "origin " + std::to_string(c.origin) + (c.clockwise ? " clockwise" : " anticlockwise");
    EXPECT_NEAR(b.min.x, c.min.x, 1e-3f) << what;
    EXPECT_NEAR(b.min.y, c.min.y, 1e-3f) << what;
    EXPECT_NEAR(b.max.x, c.max.x, 1e-3f) << what;
    EXPECT_NEAR(b.max.y, c.max.y, 1e-3f) << what;
  }
}

TEST_F(ImageTest, NativeSizeAndPreservedAspect) {
  auto sprite = FramedSprite();
  sprite->rect = {0, 0, 120, 60};  // 60 x 30 canvas units
  auto* image = Picture("Icon", canvasObject, {100, 100});
  image->sprite = sprite;
  image->preserveAspect = true;
  UIMesh mesh;
  image->PopulateMesh(mesh);
  Bounds2 b = BoundsOf(mesh);
  EXPECT_EQ(b.min, glm::vec2(-50, -25));
  EXPECT_EQ(b.max, glm::vec2(50, 25));

  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform().Size(), glm::vec2(60, 30));
  // Under stretched anchors the native size still comes out, through sizeDelta.
  auto& rt = image->GetRectTransform();
  rt.SetAnchors({0, 0}, {0.5f, 0.5f});
  image->SetNativeSize();
  EXPECT_EQ(rt.Size(), glm::vec2(60, 30));
}
