#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

using namespace clay;

namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

using RectTransformTest = UITest;

// A 400 x 300 parent centred on the canvas; each case places a child and checks where its corners land.
TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangle) {
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 worldMin, worldMax;
  };
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
      {"pinned upper right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {90, 80}, {190, 130}},
      {"pivot lower left at centre", {.5f, .5f}, {.5f, .5f}, {0, 0}, {5, 5}, {10, 10}, {5, 5}, {15, 15}},
      {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-190, -130}, {190, 130}},
      {"stretched across the bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 30}, {-200, -140}, {200, -110}},
      {"stretched with an off-centre pivot",
       {0, 0},
       {1, 1},
       {1, 0},
       {-10, 10},
       {-20, -20},
       {-190, -140},
       {190, 140}},
  };
  auto* parent = Box("Parent", canvasObject, {400, 300});
  for (const Case& c : cases) {
    auto* rt = Box(c.name, &parent->GetObject(), {0, 0});
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.position);
    rt->SetSizeDelta(c.size);
    auto corners = rt->WorldCorners();
    ExpectNear(glm::vec2(corners[0]), c.worldMin, c.name);
    ExpectNear(glm::vec2(corners[2]), c.worldMax, c.name);
    ExpectNear(glm::vec2(rt->GetTransform().Position()), glm::mix(c.worldMin, c.worldMax, c.pivot), c.name);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
  auto* parent = Box("Parent", canvasObject, {400, 300});
  auto* corner = Box("Corner", &parent->GetObject(), {20, 20});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({-10, -10});
  auto* fill = Box("Fill", &parent->GetObject(), {0, 0});
  fill->SetAnchors({0, 0}, {1, 1});
  auto* inner = Box("Inner", &fill->GetObject(), {10, 10});
  inner->SetAnchors({0, 0}, {0, 0});

  parent->SetSizeDelta({600, 100});
  ExpectNear(glm::vec2(corner->Position()), {290, 40}, "pinned corner");
  ExpectNear(fill->Size(), {600, 100}, "stretched child");
  ExpectNear(glm::vec2(inner->Position()), {-300, -50}, "grandchild of a stretched child");

  parent->SetPivot({0, 0});  // the rectangle now grows up and right from the parent's origin
  ExpectNear(glm::vec2(corner->Position()), {590, 90}, "after the parent's pivot moved");
  ExpectNear(corner->AnchoredPosition(), {-10, -10}, "anchored position is kept");
}

TEST_F(RectTransformTest, OffsetsAndMovesFromOutsideReadBack) {
  auto* parent = Box("Parent", canvasObject, {400, 300});
  auto* rt = Box("Child", &parent->GetObject(), {0, 0});
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  ExpectNear(glm::vec2(rt->WorldCorners()[0]), {-190, -130}, "lower left inset");
  ExpectNear(glm::vec2(rt->WorldCorners()[2]), {170, 110}, "upper right inset");
  ExpectNear(rt->OffsetMin(), {10, 20}, "offset min reads back");
  ExpectNear(rt->OffsetMax(), {-30, -40}, "offset max reads back");

  // A plain transform move (a tween, a re-parent keeping the world pose) becomes the anchored position.
  auto* pinned = Box("Pinned", &parent->GetObject(), {10, 10});
  pinned->SetAnchors({1, 1}, {1, 1});
  pinned->SetLocalPosition({150, 100, 0});
  ExpectNear(pinned->AnchoredPosition(), {-50, -50}, "after SetLocalPosition");
  auto* other = Box("Other", canvasObject, {100, 100}, {300, 0});
  pinned->GetObject().SetParent(&other->GetObject(), true);
  ExpectNear(glm::vec2(pinned->Position()), {150, 100}, "world pose kept");
  ExpectNear(pinned->AnchoredPosition(), {150 - 300 - 50, 100 - 50}, "anchored position in the new parent");
  other->SetSizeDelta({200, 200});
  ExpectNear(glm::vec2(pinned->Position()), {150 + 50, 100 + 50}, "follows the new parent's corner");
}

// A tween moves a picture through its transform while the screen changes shape: the move is kept within
// the parent as it stands now, not counted again against the parent's new size.
TEST_F(RectTransformTest, AMoveFromOutsideSurvivesTheParentsResize) {
  auto* parent = Box("Parent", canvasObject, {400, 300});
  auto* dot = Box("Dot", &parent->GetObject(), {20, 20});
  dot->SetAnchors({.5f, 0}, {.5f, 0});
  dot->SetAnchoredPosition({0, 20});
  ExpectNear(glm::vec2(dot->Position()), {0, -130}, "twenty above the foot");
  // A hop moves the dot up by ten, and before anything reads it back the parent grows taller.
  dot->SetLocalPosition(dot->GetTransform().LocalPosition() + glm::vec3(0, 10, 0));
  parent->SetSizeDelta({400, 500});
  ExpectNear(dot->AnchoredPosition(), {0, 30}, "the hop is the only change");
  ExpectNear(glm::vec2(dot->Position()), {0, -220}, "thirty above the foot of the parent as it is now");
}

TEST_F(RectTransformTest, CanvasExpandsToHoldItsReferenceWithItsOriginAtTheCentre) {
  struct Case {
    ScreenMatchMode mode;
    int width, height;
    glm::vec2 canvasSize;
    float scale;
  };
  const auto expand = ScreenMatchMode::Expand, height = ScreenMatchMode::MatchWidthOrHeight;
  const Case cases[] = {{expand, 1366, 768, {1366, 768}, 1},
                        {expand, 1280, 720, {1365.333f, 768}, 0.9375f},
                        // Narrower than the reference: the full width, taller.
                        {expand, 1024, 768, {1366, 1024.5f}, 1024.f / 1366},
                        {expand, 2560, 1080, {1820.444f, 768}, 1.40625f},
                        // Matched on height, a 4:3 screen cuts the reference's sides.
                        {height, 1024, 768, {1024, 768}, 1},
                        {height, 2560, 1080, {1820.444f, 768}, 1.40625f}};
  for (const Case& c : cases) {
    canvas->screenMatchMode = c.mode;
    Screen::SetSize(c.width, c.height);
    Canvas::ForceUpdateCanvases();
    std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << what;
    ExpectNear(canvas->Root().Size(), c.canvasSize, what);
    ExpectNear(glm::vec2(canvas->Root().Position()), {0, 0}, what);
    // The screen's centre is the canvas origin, and a canvas unit is `scale` pixels.
    ExpectNear(canvas->WorldToScreen({100, -50, 0}),
               glm::vec2(c.width, c.height) * 0.5f + glm::vec2(100, -50) * c.scale, what);
  }
}
