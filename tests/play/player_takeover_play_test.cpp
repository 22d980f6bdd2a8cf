// The built-in player takes up a day wherever a child left it: a day paused from the corner button goes on
// by the pause panel's resume button, and the player then serves the waiting table.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"

using nlohmann::json;

namespace {

class TakeoverPlay : public DrivenFixture<::testing::Test> {
 protected:
  void TearDown() override { Stop(); }
};

TEST_F(TakeoverPlay, APausedDayIsResumedByThePlayerWhoThenTakesTheOrder) {
  Start(kRestaurant, "takeover");
  WaitForTitle();
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  auto* day = OpenTheDay();
  ASSERT_TRUE(day);
  auto* pause = clay::Object::FindObjectOfType<Pantrovia::RestaurantPauseControl>();
  ASSERT_TRUE(pause && pause->PanelObj);
  ASSERT_TRUE(TapWhenStill("Pause/Corner"));
  ASSERT_TRUE(StepUntil([&] { return pause->PanelObj->ActiveInHierarchy(); }, 120)) << "the day is paused";
  Run("step 120");
  ASSERT_TRUE(pause->PanelObj->ActiveInHierarchy()) << "and stays paused untouched";
  Run("play 600");
  EXPECT_FALSE(pause->PanelObj->ActiveInHierarchy()) << "the player resumed the day";
  auto* flow = day->OrderCustomerManager.Get();
  bool ordered = false;
  for (int i = 0; i < 60 * 90 / 300 && !ordered; ++i) {
    Run("play 300");
    for (auto index : flow->CurrentInDeskLists)
      if (auto* group = flow->DeskOf(index); group && group->GetCurrentDeskState()) ordered = true;
  }
  EXPECT_TRUE(ordered) << "the player takes an order; stage " << day->Stage();
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
