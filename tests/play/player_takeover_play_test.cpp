// The built-in player takes up a day wherever a child left it: a day paused from the corner button goes on
// by the pause panel's resume button, and the player then serves the waiting table; a menu under its open
// medal panel is planned once the panel's cross has closed it; a menu opened on the first star's decorate
// lesson is planned past it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "game/foundation/storage/player_storage_data.h"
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

// A monkey left the medal panel open over the day's menu (seed 6004): the player waited before it for
// good, as the cards and the confirmation under it took no touch.
TEST_F(TakeoverPlay, AMenuUnderItsOpenMedalPanelIsPlannedByThePlayer) {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  Start(kRestaurant, "takeover-medals");
  WaitForTitle();
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  auto record = PlayerStorageData::WesternRestaurantData();
  record->MedalCount = 1;  // the menu's medal button shows
  PlayerStorageData::SetWesternRestaurantData(record);
  LoadScene("西式餐厅内景");
  ASSERT_TRUE(StepToStage("开场", 240));
  TapWhenStill("Canvas/Skip");
  ASSERT_TRUE(StepToStage("菜单", 600));
  ASSERT_TRUE(TapWhenStill("Show/Medal"));
  ASSERT_TRUE(StepUntil([&] { return Target("Medals/Panel/Close").has_value(); }, 300))
      << "the medal panel is open";
  for (int i = 0; i < 60 * 60 * 2 / 600 && DayStage() == "菜单"; ++i) Run("play 600");
  EXPECT_FALSE(Target("Medals/Panel/Close").has_value()) << "the player closed the medal panel";
  EXPECT_NE(DayStage(), "菜单") << "and planned the menu";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// Seed 6102: a child left the day of the first star before its menu, after its medal was shown, and the
// menu opened next time straight on the star's decorate lesson. Its hole stood beside the decorate button
// (placed while the menu still sprang open) and the player, whose room already had the star's floor,
// looked only for cards the dimmed menu does not let through. The hole now stands over the button and the
// player touches it, leaves the editor and plans the menu.
TEST_F(TakeoverPlay, TheFirstStarsDecorateLessonIsFollowedByThePlayerWhoThenPlansTheMenu) {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  Start(kRestaurant, "takeover-decorate");
  WaitForTitle();
  PastTheTutorials(Pantrovia::RestaurantLevel::一星, [](auto& guide) { guide.IsGetDecorateGuide = false; });
  auto record = PlayerStorageData::WesternRestaurantData();
  record->MedalCount = 1;
  record->IsShowNewMedal = false;  // shown on the visit the child left
  record->DecorateData.Floor = Pantrovia::FloorType::地板2;
  PlayerStorageData::SetWesternRestaurantData(record);
  LoadScene("西式餐厅内景");
  ASSERT_TRUE(StepToStage("开场", 240));
  TapWhenStill("Canvas/Skip");
  ASSERT_TRUE(StepToStage("菜单", 600));
  Run("step 90");
  Shot("lesson");
  json targets = Run("targets")["targets"];
  ASSERT_EQ(targets.size(), 1u) << "the lesson lets one thing be touched: " << targets.dump();
  EXPECT_TRUE(targets[0]["path"].get<std::string>().ends_with("Show/Decorate")) << targets.dump();
  for (int i = 0; i < 60 * 60 * 2 / 600 && DayStage() == "菜单"; ++i) Run("play 600");
  EXPECT_TRUE(PlayerStorageData::RestaurantProgressGuidData()->IsGetDecorateGuide) << "the lesson is over";
  EXPECT_NE(DayStage(), "菜单") << "and the menu planned";
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
