// The free-dish draw's rules: successive draws hand the catalogue's free dishes out in order and start
// again after five, each saved as taken; the lever pulls only on a release more than ten pixels below
// its press.
#include "game/foundation/oldmenu/food_menu_free_food.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/pointer_event_data.h"
#include "engine/scene/object.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/save_fixture.h"

namespace {

using namespace Pantrovia;
using Data::Restaurant::RestaurantData;
using Menu::FoodMenuFreeDragControl;
using Menu::FoodMenuFreeFoodManager;

FoodItem Dish(std::string name, FoodLevel level) {
  FoodItem f;
  f.ItemName = std::move(name);
  f.ItemLevel = level;
  return f;
}

class FreeDishDrawTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    record = std::make_shared<RestaurantData>(RestaurantType::西式, BuildingState::已解锁);
    RestaurantCommonData::SetRunningRestaurant({[this] { return record; }, [this](bool) { ++saves; }});
  }
  void TearDown() override {
    RestaurantCommonData::SetRunningRestaurant({});
    SaveFixture::TearDown();
  }
  std::shared_ptr<RestaurantData> record;
  int saves = 0;
};

TEST_F(FreeDishDrawTest, HandsTheFreeDishesOutInOrderAndStartsAgainAfterFive) {
  std::vector<FoodItem> catalogue{Dish("A", FoodLevel::FREE), Dish("沙拉", FoodLevel::C)};
  for (std::string name : {"B", "C", "D", "E"}) catalogue.push_back(Dish(name, FoodLevel::FREE));
  auto* draw = clay::Object::Create("Draw")->AddComponent<FoodMenuFreeFoodManager>();
  std::string won;
  for (int i = 0; i < 7; ++i) {
    draw->OnInitFreeFood(catalogue, {});
    ASSERT_TRUE(draw->OnGetCurrentFreeFood()) << "draw " << i;
    won += draw->OnGetCurrentFreeFood()->ItemName;
  }
  EXPECT_EQ(won, "ABCDEAB");
  EXPECT_EQ(record->FoodData.ChosedFreeFood.size(), 2u) << "the full cycle was emptied";
  EXPECT_GE(saves, 7) << "every draw saves its dish";
}

TEST_F(FreeDishDrawTest, TheLeverPullsOnAReleaseMoreThanTenPixelsBelowItsPress) {
  auto* lever = clay::Object::Create("Lever")->AddComponent<FoodMenuFreeDragControl>();
  int pulls = 0;
  lever->SetClickUpCallback([&] { ++pulls; });
  // Screen points count up from the bottom: a pull down lowers y.
  for (auto [down, pulled] : {std::pair{9.f, false}, {10.f, false}, {11.f, true}, {-40.f, false}}) {
    clay::PointerEventData press, release;
    press.position = {300, 400};
    release.position = {300, 400 - down};
    pulls = 0;
    lever->OnPointerDown(press);
    lever->OnPointerUp(release);
    EXPECT_EQ(pulls, pulled ? 1 : 0) << down << " pixels down";
  }
}

}  // namespace
