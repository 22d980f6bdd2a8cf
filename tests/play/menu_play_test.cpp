// The daily menu played through the driver by touches: a new player's guided menu leads to the first
// two dishes and the confirm button; a later menu takes picks that pay, a release that refunds, and the
// reward card's 50 coins.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/menu/medal_panal_control.h"
#include "game/progression/menu/new_food_menu_item.h"
#include "game/progression/menu/new_food_menu_manager.h"

using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::Menu::NewFoodMenuManager;

namespace {

class MenuPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("menu/menu.scene", "menu"); }

  using DrivenScene::Tap;
  void Tap(const std::string& suffix) {
    auto at = Target(suffix);
    ASSERT_TRUE(at) << "no touch target " << suffix << " among " << Run("targets")["targets"].dump();
    Tap(*at);
  }
  /// The card of the first open dish on the menu that costs `price` coins to put on it, found by its
  /// price rather than its place, so a dish added to the catalogue does not move what the play picks.
  std::string CardCosting(int price) {
    int first = 0;
    for (auto* card : clay::Object::FindObjectsOfType<Pantrovia::Menu::NewFoodMenuItem>()) {
      const std::string& name = card->GetObject().Name();
      bool locked = card->LockGameobject && card->LockGameobject->ActiveSelf();
      if (!name.starts_with("Dish") || locked || card->CurrentFoodItem.ItemOriPrice != price) continue;
      int n = std::stoi(name.substr(4));
      if (!first || n < first) first = n;
    }
    EXPECT_NE(first, 0) << "no open dish costs " << price;
    return fmt::format("Cards/Dish{}", first);
  }
  /// Drags the card grid, as a player does, until the card `suffix` can be touched: up (`way` -1, the
  /// finger's way on the screen) for a card below those on show, down (+1) for one above.
  void ScrollTo(const std::string& suffix, int way = -1) {
    for (int i = 0; i < 4 && !Target(suffix); ++i) {
      auto view = Target("Show/Grid/View");
      ASSERT_TRUE(view) << "no card grid to drag";
      int x = view->first, y = view->second - way * 120;
      Run(fmt::format("down 1 {} {}", x, y));
      Run("step 2");
      for (int k = 1; k <= 12; ++k) {
        Run(fmt::format("move 1 {} {}", x, y + way * 20 * k));
        Run("step 1");
      }
      Run(fmt::format("up 1 {} {}", x, y + way * 240));
      Run("step 60");
    }
  }
  NewFoodMenuManager& Enter() {
    LoadScene("Menu");
    Run("step 60");
    auto* menu = clay::Object::FindObjectOfType<NewFoodMenuManager>();
    EXPECT_TRUE(menu);
    return *menu;
  }
};

TEST_F(MenuPlay, ANewPlayerIsGuidedToTheFirstTwoDishesAndConfirms) {
  NewFoodMenuManager& menu = Enter();
  ASSERT_TRUE(menu.IsInGuid());
  Shot("0_guided");
  // The lesson's mask covers the board but for its hole over the first card.
  EXPECT_FALSE(Target("Cards/Dish2")) << "the second dish waits for the first";
  EXPECT_FALSE(Target("Show/Confirm"));
  Tap("Cards/Dish1");
  Run("step 40");
  Tap("Cards/Dish2");
  ASSERT_EQ(menu.ChosenFoods().size(), 2u);
  EXPECT_EQ(menu.ChosenFoods()[0].ItemName, "汉堡薯条");
  EXPECT_EQ(menu.ChosenFoods()[1].ItemName, "披萨薯条");
  Shot("1_guided_picked");
  Tap("Show/Confirm");
  Run("step 60");
  EXPECT_EQ(menu.HandedOver().size(), 2u) << "the guided menu is handed to the day";
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(MenuPlay, PicksPayReleasesRefundAndTheRewardCardGivesFiftyCoins) {
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  PlayerStorageData::SetCoinCount(40);
  NewFoodMenuManager& menu = Enter();
  ASSERT_FALSE(menu.IsInGuid());
  Shot("2_menu");
  const std::string five = CardCosting(5), ten = CardCosting(10);
  Tap(five);
  ScrollTo(ten);
  Tap(ten);
  EXPECT_EQ(menu.TotalCost(), 15);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 25);
  Tap(ten);
  EXPECT_EQ(menu.TotalCost(), 5);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 35) << "a release gives the coins back";
  Shot("3_picked");

  ScrollTo("Cards/Reward", +1);
  Tap("Cards/Reward");
  Run("step 30");
  Shot("4_reward");
  Run("step 240");
  EXPECT_EQ(PlayerStorageData::CoinCount(), 85) << "the reward pays 50 coins once";
  Tap("Cards/Reward");
  Run("step 240");
  EXPECT_EQ(PlayerStorageData::CoinCount(), 85) << "a card cooling down gives nothing";
  Shot("5_cooling");

  Tap("Show/Confirm");
  Run("step 60");
  ASSERT_EQ(menu.HandedOver().size(), 1u);
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(MenuPlay, AChildWhoWaitsSeesTheFirstCardWiggleAndOnceADishIsPickedTheConfirmButtonBreathes) {
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  PlayerStorageData::SetCoinCount(40);
  NewFoodMenuManager& menu = Enter();
  ASSERT_FALSE(menu.IsInGuid());
  ASSERT_TRUE(menu.ItemContainer && menu.ConfirmButton);
  auto& card = menu.ItemContainer->FoodCards().at(0)->GetTransform();
  auto& confirm = menu.ConfirmButton->GetTransform();
  auto swingNow = [&] {
    float z = card.LocalEulerAngles().z;
    return std::abs(z > 180 ? z - 360 : z);
  };
  // The largest swing of the card and the largest scale of the button over `frames` frames.
  auto watch = [&](int frames) {
    float swing = 0, scale = 0;
    for (int i = 0; i < frames; ++i) {
      Run("step 1");
      swing = std::max(swing, swingNow());
      scale = std::max(scale, confirm.LocalScale().x);
    }
    return std::pair{swing, scale};
  };
  EXPECT_LT(watch(150).first, .5f) << "no hint while the child is still looking";
  auto [swing, scale] = watch(180);
  EXPECT_GT(swing, 5) << "the first card wiggles";
  EXPECT_LT(scale, 1.01f) << "nothing picked: the confirm button waits";
  Tap("Cards/Dish1");
  Run("step 30");
  EXPECT_LT(swingNow(), .5f) << "the picked card is back at rest";
  std::tie(swing, scale) = watch(330);
  EXPECT_GT(scale, 1.05f) << "a dish is picked: the confirm button breathes";
  EXPECT_LT(swing, .5f) << "a picked card no longer wiggles";
  Tap("Show/Confirm");
  Run("step 60");
  EXPECT_EQ(menu.HandedOver().size(), 1u);
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(MenuPlay, ANewMedalIsPresentedByItselfAndOnlyThenTheDecorateButtonWorks) {
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  auto record = PlayerStorageData::WesternRestaurantData();
  record->RestaurantLevel = Pantrovia::RestaurantLevel::二星;
  record->MedalCount = 2;
  record->IsShowNewMedal = true;
  PlayerStorageData::SetWesternRestaurantData(record);
  NewFoodMenuManager& menu = Enter();
  auto* medals = clay::Object::FindObjectOfType<Pantrovia::Menu::MedalPanalControl>();
  ASSERT_TRUE(medals);
  EXPECT_TRUE(medals->IsOpen()) << "the new medal's panel opens by itself";
  EXPECT_EQ(medals->NewIndex(), 1) << "the second medal is the new one";
  Shot("6_medal");
  EXPECT_FALSE(PlayerStorageData::WesternRestaurantData()->IsShowNewMedal) << "presented once";
  auto* decorate =
      clay::Object::Find("Menu/Canvas/FoodMenu/Show/Decorate")->GetComponent<Pantrovia::CommonUIButtonBase>();
  ASSERT_TRUE(decorate);
  EXPECT_EQ(decorate->onClick.Count(), 0u) << "the decorate button waits for the medal panel";
  Run("step 150");
  EXPECT_FALSE(medals->IsOpen()) << "it closes after 2.2 s";
  EXPECT_EQ(decorate->onClick.Count(), 1u) << "and then the decorate button works";
  Shot("7_after_medal");
  EXPECT_EQ(menu.ChosenFoods().size(), 0u);
}

}  // namespace
