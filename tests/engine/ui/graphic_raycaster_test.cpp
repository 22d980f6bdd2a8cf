/*
 * Checks which graphic, or which object of the world behind, receives a touch at a given point.
 * The tests lay out overlapping pictures in canvas units, update the canvases and ask the event
 * system, which merges the hits of the canvases and of other raycasters into one order. Sorting
 * order between canvases, sibling and parent order within one, masks, groups and inactive objects
 * are all made to matter. One test goes on to send real touches through the input queue and counts
 * the clicks that arrive.
 */
#include "engine/ui/graphic_raycaster.h"

#include <gtest/gtest.h>

#include "engine/input/input_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_fixture.h"

using namespace clay;

using GraphicRaycasterTest = UITest;

// One scene, many touches: each case names the canvas point and what must be on top there.
TEST_F(GraphicRaycasterTest, TopmostGraphicTakesTheTouch) {
  Picture("Back", canvasObject, {600, 400});
  auto* panel = Picture("Panel", canvasObject, {300, 200});
  Picture("Badge", &panel->GetObject(), {40, 40}, {150, 100});  // a child over its parent's corner
  Picture("Label", &panel->GetObject(), {100, 40}, {-80, 0})->raycastTarget = false;
  auto* group = Picture("Faded", canvasObject, {100, 100}, {250, 0});
  group->GetObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Picture("Hidden", canvasObject, {100, 100}, {-250, 0})->GetObject().SetActive(false);
  auto* viewport = Picture("Viewport", canvasObject, {100, 100}, {0, -250});
  // Hiding the mask's graphic does not stop it from taking touches: at {-45, -290}, below the
  // item, the viewport is still on top.
  viewport->GetObject().AddComponent<Mask>()->showMaskGraphic = false;
  Picture("Item", &viewport->GetObject(), {300, 60});  // sticks out of the mask on both sides

  auto* popupObject = Object::Create("Popup");
  auto* popup = popupObject->AddComponent<Canvas>();
  popup->sortingOrder = 5;
  Picture("Dialog", popupObject, {120, 120}, {-200, 100});
  Canvas::ForceUpdateCanvases();

  struct Case {
    glm::vec2 at;
    const char* top;
  };
  // {165, 115} is outside the panel but on its badge, so a child takes touches beyond its parent's
  // rectangle. {120, -250} is on the item but outside the mask's 50 units, and the back ends at y
  // -200, so nothing is hit.
  const Case cases[] = {
      {{0, 0}, "Panel"},         {{148, 98}, "Badge"},    {{165, 115}, "Badge"}, {{-80, 0}, "Panel"},
      {{250, 0}, "Back"},        {{-250, 0}, "Back"},     {{0, -250}, "Item"},   {{120, -250}, ""},
      {{-45, -290}, "Viewport"}, {{-200, 100}, "Dialog"}, {{-290, 190}, "Back"}, {{400, 300}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TopAt(c.at), c.top) << "at " << c.at.x << ", " << c.at.y;

  // Everything under the point, topmost first, through the event system's ordering.
  auto hits = EventSystem::RaycastAll(ScreenOf({150, 100}));
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.object->Name());
  // The point is exactly the panel's upper right corner, and the panel is expected in the list: a
  // rectangle's edge counts as inside.
  EXPECT_EQ(names, (std::vector<std::string>{"Badge", "Panel", "Back"}));
}

TEST_F(GraphicRaycasterTest, UIBlocksTheWorldAndClicksReachHandlers) {
  auto* button = Picture("Button", canvasObject, {110, 110});
  auto* world = Object::Create("Tomato");
  FakeRaycaster physics;
  physics.areas.push_back({Ref<Object>(world), {0, 0}, {2000, 2000}, 1.f, 0, 0});
  // Registered by address, so the local raycaster has to be removed again before the test returns.
  EventSystem::AddRaycaster(&physics);
  int buttonClicks = 0, tomatoClicks = 0;
  button->GetObject().AddComponent<PointerListener>()->onClick.Add(
      [&](PointerEventData&) { ++buttonClicks; });
  world->AddComponent<PointerListener>()->onClick.Add([&](PointerEventData&) { ++tomatoClicks; });
  Frames(1);
  // The first touch is on the button, which reaches 55 units from the centre, the second beside
  // it. The fake area lies under both, so a tomato count of 2 would mean the button let its touch
  // through.
  for (glm::vec2 at : {glm::vec2(0, 0), glm::vec2(300, 0)}) {
    glm::vec2 s = ScreenOf(at);
    Input::QueueTouch(0, TouchPhase::Began, s.x, s.y);
    Frames(1);
    Input::QueueTouch(0, TouchPhase::Ended, s.x, s.y);
    Frames(1);
  }
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(tomatoClicks, 1) << "the world still takes touches beside the UI";
  // The checks above are EXPECTs, which carry on after a failure; an ASSERT there could return
  // early and skip this removal.
  EventSystem::RemoveRaycaster(&physics);
}

TEST_F(GraphicRaycasterTest, NestedCanvasesOverrideTheSortingOnlyWhenAsked) {
  auto* panel = Picture("Panel", canvasObject, {600, 400});
  auto* hand = Picture("Hand", &panel->GetObject(), {80, 80}, {-100, 0});
  auto* handCanvas = hand->GetObject().AddComponent<Canvas>();
  handCanvas->overrideSorting = true;
  handCanvas->sortingOrder = 10;
  auto* badge = Picture("Badge", &panel->GetObject(), {80, 80}, {100, 0});
  badge->GetObject().AddComponent<Canvas>()->sortingOrder = 10;  // no override: part of the panel's canvas
  auto* coverObject = Object::Create("Cover Canvas");
  coverObject->AddComponent<Canvas>()->sortingOrder = 5;
  Picture("Cover", coverObject, {600, 100});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Canvas::Of(hand->GetObject()), handCanvas);
  // Without the override the badge's own Canvas component is passed over, and the search goes on
  // to the outer one.
  EXPECT_EQ(Canvas::Of(badge->GetObject()), canvas);
  EXPECT_EQ(handCanvas->Mode(), RenderMode::ScreenSpaceOverlay);
  EXPECT_TRUE(handCanvas->IsNested());
  EXPECT_EQ(TopAt({-100, 0}), "Hand") << "over the cover canvas, by its own order";
  EXPECT_EQ(TopAt({100, 0}), "Cover") << "drawn with its outer canvas, under the cover";
  // Above the cover, which ends at y 50, and above the hand, which ends at 40. Once the panel has
  // moved up by 150 the hand is centred on this same point.
  EXPECT_EQ(TopAt({-100, 150}), "Panel");
  // The nested canvas is an ordinary rectangle of its outer one: it moves with it.
  panel->GetRectTransform().SetAnchoredPosition({0, 150});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(TopAt({-100, 150}), "Hand");
}
