// The list's controllers: who holds control, the flick's strength and length, the pull back, the page
// size, and a real drag, flick and tap by touches.
#include "ui/scroll/scroll_panel_controllers.h"

#include <gtest/gtest.h>

#include "scroll_fixture.h"
#include "ui/scroll/scroll_panel_selectors.h"

namespace {

using namespace Tovaro::Orn::Lib;

struct FakeController : IScrollController {
  explicit FakeController(int priority) : priority(priority) {}
  int Priority() const override { return priority; }
  void SetScroll(ScrollPanel*) override {}
  int priority;
};

// Control passes from glide (100) to drag (0), is refused to back (1000), and goes to otherDrag
// because an equal 0 is enough. The count stays 1 since a newcomer replaces the holder; once the
// holder ends its control, even 1000 gets in.
TEST(ScrollArbiter, LowerNumbersTakeControlAndEqualOnesTakeOver) {
  ScrollContrllerManager arbiter;
  FakeController drag(0), glide(100), back(1000), otherDrag(0);
  EXPECT_TRUE(arbiter.TryTakeControll(&glide));
  EXPECT_TRUE(arbiter.TryTakeControll(&drag));
  EXPECT_FALSE(arbiter.IsInCharge(&glide)) << "the glide is dropped without being told";
  EXPECT_FALSE(arbiter.TryTakeControll(&back));
  EXPECT_TRUE(arbiter.TryTakeControll(&otherDrag));
  EXPECT_EQ(arbiter.CurrentControllerCount(), 1);
  EXPECT_TRUE(arbiter.IsInCharge(&otherDrag));
  arbiter.EndControll(&otherDrag);
  EXPECT_TRUE(arbiter.TryTakeControll(&back));
}

// With room for three values the 1 falls out and (2 + 3 + 4) / 3 = 3, where a mean of all four
// would be 2.5. An emptied buffer gives 0.
TEST(ScrollValBufferTest, KeepsTheMeanOfTheLastValues) {
  ScrollValBuffer buffer(3);
  for (float v : {1.f, 2.f, 3.f, 4.f}) buffer.SetVal(v);
  EXPECT_EQ(buffer.GetVal(), 3);
  buffer.Clear();
  EXPECT_EQ(buffer.GetVal(), 0);
}

using ScrollControllersTest = ScrollTest;

TEST_F(ScrollControllersTest, AFlickGlidesFurtherAndLongerTheStrongerItIs) {
  // Ten cards of 100 in a viewport of 800 would leave just 200 to scroll if the list were not
  // endless, less than either glide covers.
  ScrollPanel* panel = MakePanel<ScrollPanelGlideController>({.viewport = 800, .endless = true});
  auto* glide = panel->GetObject().GetComponent<ScrollPanelGlideController>();
  struct Case {
    float intensity, distance, time;
  };
  // No frame runs between the two flicks, so both start from the same position and the stronger
  // replaces the weaker. A quarter of the strength still gives about 0.44 of the distance and 0.58
  // of the time.
  for (auto c : {Case{0.25f, 464.3f, 1.753f}, Case{1, 1066.7f, 3}}) {
    glide->Glide(c.intensity, 1);
    EXPECT_NEAR(glide->EndValue() - panel->CurrentScrollVal(), c.distance, 0.1) << c.intensity;
    EXPECT_NEAR(glide->Duration(), c.time, 0.001) << c.intensity;
  }
  // It eases out and lands exactly on its end.
  float end = glide->EndValue();
  Frames(20);
  EXPECT_GT(panel->CurrentScrollVal(), end / 3);
  Frames(200);
  EXPECT_EQ(panel->CurrentScrollVal(), end);
  EXPECT_EQ(panel->ScrollManager().CurrentControllerCount(), 0);
}

TEST_F(ScrollControllersTest, ThePullBackLeavesFourFifthsOfTheOvershoot) {
  ScrollPanel* panel =
      MakePanel<ScrollPanelElasticBackController>({.mode = ScrollPanel::ScrollMode::Vertical});
  auto* back = panel->GetObject().GetComponent<ScrollPanelElasticBackController>();
  panel->GetObject().SetActive(false);  // holds the list still while each value is read
  // The range is 0 to 10 * 100 - 350 = 650. Both -50 and 700 lie 50 outside and get a fifth of
  // that, 10, towards it; -0.005 is close enough to count as inside.
  for (auto [value, delta] : {std::pair{-50.f, 10.f}, {-0.005f, 0.f}, {700.f, -10.f}, {300.f, 0.f}}) {
    panel->Container()->SetAnchoredPosition({0, value});
    EXPECT_NEAR(back->GetBackDelta(), delta, 1e-4) << value;
  }
  panel->Container()->SetAnchoredPosition({0, 700});
  panel->GetObject().SetActive(true);
  // Keeping four fifths at a time, an overshoot of 50 falls below 0.02 after 36 steps.
  Frames(120);
  EXPECT_NEAR(panel->CurrentScrollVal(), 650, 0.02);
  EXPECT_EQ(panel->ScrollManager().CurrentControllerCount(), 0) << "control ends once back in range";
}

TEST_F(ScrollControllersTest, APageIsAViewportOfWholeItemsUnlessSet) {
  ScrollPanel* panel = MakePanel<ScrollPanelGlideController, ScrollPanelPageFlipController>(
      {.viewport = 750, .length = 30, .endless = true});
  auto* flip = panel->GetObject().GetComponent<ScrollPanelPageFlipController>();
  auto* glide = panel->GetObject().GetComponent<ScrollPanelGlideController>();
  // A viewport of 750 holds seven whole cards of 100, so a page is 700. The flip moves the list
  // through the glide, so the end is read there.
  flip->Move(1);
  EXPECT_EQ(glide->EndValue(), 700);
  EXPECT_EQ(glide->Duration(), 1);
  flip->customPageSize = 2;
  flip->turnDuration = 0.2f;
  // No frame has run since the first flip, so the list still stands at 0 and two cards back is
  // -200, not 700 - 200.
  flip->Move(-1);
  EXPECT_EQ(glide->EndValue(), -200);
}

TEST_F(ScrollControllersTest, ADragFollowsTheFingerAFlickGlidesOnAndATapSelects) {
  ScrollPanel* panel =
      MakePanel<ScrollPanelMouseController, ScrollPanelGlideController, ScrollPanelElasticBackController>(
          {.viewport = 600, .length = 20});
  panel->doSnapPosition = true;
  std::vector<int> selected;
  panel->OnItemSelect.Add([&](ScrollPanelItem* item) { selected.push_back(item->DataIndex()); });
  // Touches in screen pixels from the bottom left; the list lies across the middle.
  glm::vec2 at = ScreenOf({0, 0});
  clay::Input::QueueTouch(1, clay::TouchPhase::Began, at.x, at.y);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    clay::Input::QueueTouch(1, clay::TouchPhase::Moved, at.x - 20 * i, at.y);
    Frames(1);
  }
  float dragged = panel->CurrentScrollVal();
  EXPECT_LT(dragged, -150) << "the list follows the finger to the left";
  clay::Input::QueueTouch(1, clay::TouchPhase::Ended, at.x - 200, at.y);
  Frames(240);
  float rest = panel->CurrentScrollVal();
  EXPECT_LT(rest, dragged) << "the flick glides on";
  // A rest at -300 passes, but -299.99 would leave a remainder of -99.99: the list has to land on
  // the item, not near it.
  EXPECT_FLOAT_EQ(std::fmod(rest, 100.f), 0) << "and rests on an item";
  EXPECT_TRUE(selected.empty()) << "a drag selects nothing";

  // A tap on the card at canvas x 50 + 100k selects the entry shown there.
  int first = int(-rest / 100);
  // The list, 600 wide, starts at canvas x -300, so 150 further in is the middle of the second
  // card in view. At a rest of -500, first is 5 and entry 6 is selected.
  glm::vec2 card = ScreenOf({-300 + 150, 0});
  clay::Input::QueueTouch(2, clay::TouchPhase::Began, card.x, card.y);
  Frames(1);
  // Lifting three pixels from where the finger went down still counts as a tap.
  clay::Input::QueueTouch(2, clay::TouchPhase::Ended, card.x + 3, card.y);
  Frames(1);
  EXPECT_EQ(selected, (std::vector<int>{first + 1}));
  EXPECT_EQ(clay::Faults::Count(), 0);
}

}  // namespace
