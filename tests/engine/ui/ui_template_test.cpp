#include <gtest/gtest.h>

#include "engine/assets/template_io.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_fixture.h"

using namespace clay;

using UITemplateTest = UITest;

// A pause button as content describes it: a rectangle pinned to the upper right, a picture, a button.
constexpr const char* kPauseButton = R"({
  "name": "Pause",
  "components": [
    {"type": "Clay.UI.RectTransform", "fields": {"anchorMin": {"x": 1, "y": 1}, "anchorMax": {"x": 1, "y": 1},
      "pivot": {"x": 1, "y": 1}, "anchoredPosition": {"x": -20, "y": -20}, "sizeDelta": {"x": 110, "y": 110}}},
    {"type": "Clay.UI.Image", "fields": {"color": {"x": 0.29, "y": 0.61, "z": 0.91, "w": 1}, "type": "Sliced"}},
    {"type": "Clay.UI.Button", "fields": {"transition": "Scale", "pressedScale": 0.85}}
  ]
})";

TEST_F(UITemplateTest, ContentDescribedWidgetsLoadAndWork) {
  auto pause = ReadTemplate(kPauseButton, "ui/pause.tpl");
  Object* live = Object::Instantiate(*pause, canvasObject);
  auto* rect = RectOf(*live);
  ASSERT_NE(rect, nullptr);
  auto* image = live->GetComponent<Image>();
  auto* button = live->GetComponent<Button>();
  ASSERT_TRUE(image && button);
  EXPECT_EQ(image->type, ImageType::Sliced);
  EXPECT_EQ(button->transition, Transition::Scale);
  EXPECT_FLOAT_EQ(button->pressedScale, 0.85f);
  Canvas::ForceUpdateCanvases();
  // The canvas's upper right corner is (683, 384): the button hangs 20 units in from it.
  auto corners = rect->WorldCorners();
  EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(663, 364));
  EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(553, 254));
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  glm::vec2 at = ScreenOf({600, 300});
  Input::QueueTouch(0, TouchPhase::Began, at.x, at.y);
  Frames(1);
  Input::QueueTouch(0, TouchPhase::Ended, at.x, at.y);
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // Bad content names the file and the field.
  std::string bad = kPauseButton;
  bad.replace(bad.find("\"Scale\""), 7, "\"Wobble\"");
  try {
    ReadTemplate(bad, "ui/pause.tpl");
    ADD_FAILURE() << "an unknown transition was accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("ui/pause.tpl"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Wobble"), std::string::npos) << e.what();
  }
}

// A row of slots with a star for each, hidden as the content makes it: the star has never been laid
// out when it is put into its slot, and it must land there, by either kind of re-parent.
constexpr const char* kStarRow = R"({
  "name": "Row",
  "components": [{"type": "Clay.UI.RectTransform", "fields": {"sizeDelta": {"x": 300, "y": 100}}}],
  "children": [
    {"name": "Slot", "components": [{"type": "Clay.UI.RectTransform", "fields": {
      "anchoredPosition": {"x": -100, "y": 0}, "sizeDelta": {"x": 80, "y": 80}}}]},
    {"name": "Star", "active": false, "components": [{"type": "Clay.UI.RectTransform", "fields": {
      "anchoredPosition": {"x": -100, "y": 0}, "sizeDelta": {"x": 80, "y": 80}}}]},
    {"name": "Spare", "active": false, "components": [{"type": "Clay.UI.RectTransform", "fields": {
      "anchoredPosition": {"x": 100, "y": 20}, "sizeDelta": {"x": 80, "y": 80}}}]}
  ]
})";

TEST_F(UITemplateTest, AHiddenWidgetNeverLaidOutLandsWhereItIsPut) {
  auto row = ReadTemplate(kStarRow, "ui/row.tpl");
  Object* live = Object::Instantiate(*row, canvasObject);
  Canvas::ForceUpdateCanvases();
  Object* slot = live->FindChild("Slot");
  Object* star = live->FindChild("Star");
  Object* spare = live->FindChild("Spare");
  ASSERT_TRUE(slot && star && spare);
  slot->GetTransform().SetLocalScale(glm::vec3(1.5f));  // the slot grows as its star comes

  star->SetParent(slot, false);
  star->GetTransform().SetLocalPosition(glm::vec3(0));
  star->SetActive(true);
  Canvas::ForceUpdateCanvases();
  auto near = [](glm::vec2 a, glm::vec2 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec2(1e-3f)));
  };
  glm::vec2 at(star->GetTransform().Position());
  EXPECT_TRUE(near(at, {-100, 0})) << "in the slot's middle, not at " << at.x << ", " << at.y;

  // Kept where the content put it, whatever the new parent.
  spare->SetParent(slot, true);
  spare->SetActive(true);
  Canvas::ForceUpdateCanvases();
  at = glm::vec2(spare->GetTransform().Position());
  EXPECT_TRUE(near(at, {100, 20})) << "the world pose kept, not " << at.x << ", " << at.y;
}
