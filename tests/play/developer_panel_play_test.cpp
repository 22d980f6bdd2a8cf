// The developers' level panel on the restaurant's pause panel, played by touches: a debug run opens it
// and raises the Western restaurant's stars, the materials and the game speed, each saved or kept at
// once; a player's run has no trace of it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "driven_scene.h"
#include "engine/base/clock.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/devtools/up_level_test.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/oldmenu/food_menu_manager.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "ui/logcat/log_cat.h"

using nlohmann::json;
using Pantrovia::RestaurantLevel;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class DeveloperPanelPlay : public DrivenFixture<::testing::TestWithParam<bool>> {
 protected:
  void SetUp() override {
    Start(kRestaurant, "developer-panel", [](Pantrovia::Host::Options& o) { o.debug = GetParam(); });
    WaitForTitle();
  }
  void TearDown() override {
    clay::Clock::SetTimeScale(1);
    Stop();
  }
  /// Opens the day to its service and pauses it by the corner button.
  Pantrovia::RestaurantPauseControl* Pause() {
    PastTheTutorials(RestaurantLevel::一星);
    if (!OpenTheDay()) return nullptr;
    EXPECT_TRUE(TapWhenStill("Pause/Corner"));
    Run("step 40");
    auto* pause = clay::Object::FindObjectOfType<Pantrovia::RestaurantPauseControl>();
    EXPECT_TRUE(pause && pause->IsPaused()) << "the pause panel opens";
    return pause;
  }
  /// Where an object of a canvas stands on the screen, in pixels from the top left.
  static std::optional<Point> ScreenPoint(clay::Object& o) {
    auto* canvas = clay::Canvas::Of(o);
    if (!canvas) return std::nullopt;
    glm::vec2 p = canvas->WorldToScreen(o.GetTransform().Position());
    return Point{int(p.x), clay::Screen::Height() - int(p.y)};
  }
  /// A finger's drag from one point to another in twelve steps, with a picture just before it lifts.
  void DragTo(Point from, Point to, const std::string& picture = {}) {
    Run(fmt::format("down 1 {} {}", from.first, from.second));
    Run("step 2");
    for (int k = 1; k <= 12; ++k) {
      Run(fmt::format("move 1 {} {}", from.first + (to.first - from.first) * k / 12,
                      from.second + (to.second - from.second) * k / 12));
      Run("step 1");
    }
    if (!picture.empty()) Shot(picture);
    Run(fmt::format("up 1 {} {}", to.first, to.second));
    Run("step 40");
  }
  bool AnyTargetHolds(const std::string& part) {
    for (auto& t : Run("targets")["targets"])
      if (t["path"].get<std::string>().find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_P(DeveloperPanelPlay, OpensOnlyInADebugRunAndChangesTheSavedProgress) {
  auto* pause = Pause();
  ASSERT_TRUE(pause);
  if (!GetParam()) {
    EXPECT_FALSE(AnyTargetHolds("Developer")) << "a player's pause panel offers the developers' panel";
    EXPECT_FALSE(clay::Object::FindObjectOfType<Pantrovia::UpLevelTest>());
    return;
  }
  auto* panel = clay::Object::FindObjectOfType<Pantrovia::UpLevelTest>();
  ASSERT_TRUE(panel);
  auto* trail = HelperSingleton<Tovaro::Orn::WindowDebug>::Instance();
  EXPECT_TRUE(trail->GivesWay()) << "the debug trail's lines lie over the board's and the panel's buttons";
  EXPECT_EQ(panel->ControlText->text, "关闭");
  EXPECT_FALSE(AnyTargetHolds("Board/WesButtonUp")) << "the panel starts closed";
  ASSERT_TRUE(TapWhenStill("Developer/Control"));
  ASSERT_TRUE(panel->isOpen);
  EXPECT_EQ(panel->ControlText->text, "打开");
  EXPECT_EQ(panel->WesText->text, "西式  一星");
  const int materials = PlayerStorageData::MaterialCount();

  // Two stars up: the second reaches three stars, and the save holds it at once.
  ASSERT_TRUE(TapWhenStill("Board/WesButtonUp"));
  ASSERT_TRUE(TapWhenStill("Board/WesButtonUp"));
  ASSERT_TRUE(TapWhenStill("Board/AddMat"));
  ASSERT_TRUE(TapWhenStill("Board/AddTimeScale"));
  Run("step 10");
  Shot("open");
  EXPECT_EQ(panel->WesText->text, "西式  三星");
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->RestaurantLevel, RestaurantLevel::三星);
  json save = Run("save")["save"];
  EXPECT_NE(save.dump().find("\\\"RestaurantLevel\\\":3"), std::string::npos)
      << "the stored Western record keeps three stars";
  EXPECT_EQ(PlayerStorageData::MaterialCount(), materials + Pantrovia::UpLevelTest::kMaterialStep);
  EXPECT_EQ(panel->MatCount->text, "材料：" + std::to_string(materials + 5));
  EXPECT_EQ(panel->TimeScale->text, "速度：2");
  EXPECT_TRUE(PlayerStorageData::RestaurantProgressGuidData()->GuidStep ==
              Pantrovia::RestaurantGuidStep::结束引导);

  // Closing it and resuming plays on at the chosen speed.
  ASSERT_TRUE(TapWhenStill("Developer/Control"));
  EXPECT_FALSE(panel->isOpen);
  ASSERT_TRUE(TapWhenStill("Board/Resume"));
  EXPECT_FALSE(pause->IsPaused());
  EXPECT_FALSE(trail->GivesWay()) << "the trail shows again over the day";
  EXPECT_EQ(clay::Clock::TimeScale(), 2);
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The mini-game test button leaves the paused restaurant for the chooser in test mode, which runs.
TEST_P(DeveloperPanelPlay, TheMiniGameTestLeavesThePauseForTheChooserInTestMode) {
  if (!GetParam()) GTEST_SKIP() << "the panel is a developer's";
  ASSERT_TRUE(Pause());
  ASSERT_TRUE(TapWhenStill("Developer/Control"));
  ASSERT_TRUE(TapWhenStill("Board/LittlegameTest"));
  EXPECT_TRUE(Pantrovia::RestaurantCommonData::IsLittlegameTest);
  ASSERT_TRUE(
      StepUntil([&] { return Run("step 1")["scene"] == Pantrovia::ProjectSceneNames::副本选择场景; }, 900))
      << "the chooser never opened";
  EXPECT_GT(clay::Clock::TimeScale(), 0) << "the chooser stands still";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The older menu opened from the panel, on a day whose two free dishes were both taken this cycle and
// whose last dish is still locked: the draw slides in and waits for the lever, the pull spins the reels,
// and the first free dish, taken again, is this draw's dish, whose picture the first reel ends on. Then a
// tap on the locked dish with too few coins leaves it locked, and a quick tap once the coins are there
// buys it however long ago the first press was, and with it the last locked dish the screen turns to its
// list of open dishes. A dish dragged sideways out of the list lands on an open slot, a second one there
// frees the first, a locked slot takes none, and the complete button closes the screen.
TEST_P(DeveloperPanelPlay, TheOlderMenuDrawsAFreeDishBuysADishAndTakesOneOnASlot) {
  if (!GetParam()) GTEST_SKIP() << "the older menu is a developer's screen";
  using Pantrovia::Menu::FoodMenuScrollItem;
  ASSERT_TRUE(Pause());
  auto* day = Pantrovia::RestaurantManager::Instance();
  auto& dishes = day->RestaurantData->FoodData;
  const std::string locked = "红酒炖牛肉";
  std::erase_if(dishes.UnlockFoodLists, [&](const Pantrovia::FoodItem& f) { return f.ItemName == locked; });
  Pantrovia::FoodItem burger, pizza;
  burger.ItemName = "汉堡薯条";
  pizza.ItemName = "披萨薯条";
  dishes.ChosedFreeFood = {burger, pizza};
  auto* bar = clay::Object::FindObjectOfType<Pantrovia::EconomyManager>();
  ASSERT_TRUE(bar);
  bar->SetReduceCoin(PlayerStorageData::CoinCount(), false);

  ASSERT_TRUE(TapWhenStill("Developer/Control"));
  ASSERT_TRUE(TapWhenStill("Board/OlderMenuButton"));
  auto* menu = Pantrovia::Menu::FoodMenuManager::Current();
  ASSERT_TRUE(menu) << "the older menu opens";
  EXPECT_TRUE(HelperSingleton<Tovaro::Orn::WindowDebug>::Instance()->GivesWay())
      << "the debug trail's lines lie over the menu's dishes and confirm";
  auto* draw = menu->FreeFoodManager.Get();
  ASSERT_TRUE(draw);
  ASSERT_TRUE(StepUntil([&] { return draw->IsCanClick(); }, 120)) << "the draw panel arrives";
  Run("step 20");
  Shot("draw");
  auto lever = Target("Panel/Pull");
  ASSERT_TRUE(lever);
  Run(fmt::format("down 1 {} {}", lever->first, lever->second - 60));
  Run("step 2");
  for (int k = 1; k <= 6; ++k) {
    Run(fmt::format("move 1 {} {}", lever->first, lever->second - 60 + 20 * k));
    Run("step 1");
  }
  Run(fmt::format("up 1 {} {}", lever->first, lever->second + 60));
  Run("step 30");
  EXPECT_FALSE(draw->IsCanClick()) << "the pull is taken";
  Shot("spinning");
  ASSERT_TRUE(StepUntil([&] { return draw->FreeFoodEffect->ActiveSelf(); }, 300)) << "the reels settle";
  Shot("won");
  ASSERT_TRUE(draw->OnGetCurrentFreeFood()) << "every free dish taken still draws one";
  EXPECT_EQ(draw->OnGetCurrentFreeFood()->ItemName, burger.ItemName);
  ASSERT_EQ(dishes.ChosedFreeFood.size(), 3u);
  EXPECT_EQ(dishes.ChosedFreeFood.back().ItemName, burger.ItemName);
  clay::Image* first = draw->FreeFoodCtrls.at(0)->FoodImage.Get();
  EXPECT_TRUE(first->sprite && first->Enabled()) << "the first reel ends on an empty picture";
  EXPECT_EQ(first->sprite, Pantrovia::ResourcesLoader::GeFoodSprite(burger.ItemName));
  ASSERT_TRUE(StepUntil([&] { return draw->IsDone(); }, 240)) << "the draw hands on to the list";
  Run("step 60");
  Shot("list");

  FoodMenuScrollItem* card = nullptr;
  for (auto* item : clay::Object::FindObjectsOfType<FoodMenuScrollItem>())
    if (item->CurrentFoodItem.ItemName == locked) card = item;
  ASSERT_TRUE(card && card->IsLock) << "the dish is listed locked";
  const std::string cardPath = card->GetObject().Path();
  const int price = card->CurrentFoodItem.ItemLockPrice;
  ASSERT_GT(price, 0);
  ASSERT_TRUE(TapWhenStill(cardPath));
  Run("step 20");
  EXPECT_TRUE(card->IsLock) << "too few coins buy nothing";
  Run("step 60");  // a second on: the first press is long over
  bar->SetAddCoin(price + 10);
  ASSERT_TRUE(TapWhenStill(cardPath));
  Run("step 20");
  EXPECT_FALSE(card->IsLock) << "a quick tap counted as too slow";
  EXPECT_EQ(PlayerStorageData::CoinCount(), 10);
  EXPECT_TRUE(std::any_of(dishes.UnlockFoodLists.begin(), dishes.UnlockFoodLists.end(),
                          [&](const Pantrovia::FoodItem& f) { return f.ItemName == locked; }));

  EXPECT_EQ(menu->ShownContainer(), 1) << "with its last dish bought the screen lists every dish open";
  EXPECT_TRUE(day->RestaurantData->FoodData.IsAllUnlck);

  // Sideways from the first dish to the first slot.
  auto from = Target("List1/View/Items/Item1");
  ASSERT_TRUE(from);
  auto* slot = menu->FoodChoiceMgr->controls.at(0).Get();
  auto to = ScreenPoint(slot->GetObject());
  DragTo(*from, *to, "dragging");
  ASSERT_EQ(menu->MenuDishes().size(), 1u) << "the dish lands on the slot";
  ASSERT_TRUE(slot->OnGetCurrentItem());
  EXPECT_EQ(slot->OnGetCurrentItem()->ItemName, menu->MenuDishes()[0].ItemName);
  Shot("placed");
  // A second dish on the same slot takes its place and frees the first dish's card.
  auto cards = menu->FoodMenuUI.at(1)->items;
  EXPECT_TRUE(cards.at(0)->IsUsed);
  DragTo(*Target("List1/View/Items/Item2"), *to);
  ASSERT_EQ(menu->MenuDishes().size(), 1u);
  EXPECT_EQ(menu->MenuDishes()[0].ItemName, cards.at(1)->CurrentFoodItem.ItemName);
  EXPECT_FALSE(cards.at(0)->IsUsed) << "the dish taken off the slot is offered again";
  EXPECT_TRUE(cards.at(1)->IsUsed);
  // One star opens three slots; a locked one refuses the dish.
  auto& slots = menu->FoodChoiceMgr->controls;
  EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](auto& c) { return !c->IsLock; }), 3);
  DragTo(*Target("List1/View/Items/Item3"), *ScreenPoint(slots.at(3)->GetObject()));
  EXPECT_EQ(menu->MenuDishes().size(), 1u) << "a locked slot took a dish";
  EXPECT_FALSE(cards.at(2)->IsUsed);
  ASSERT_TRUE(TapWhenStill("Centre/Complete"));
  Run("step 40");
  EXPECT_FALSE(Pantrovia::Menu::FoodMenuManager::Current()) << "the complete button closes the screen";
  EXPECT_EQ(Run("events")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, DeveloperPanelPlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Debug" : "Player"; });

}  // namespace
