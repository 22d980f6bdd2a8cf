// The daily menu: picks pay and refunds give back, the confirm button follows the picks, the guided menu
// moves on by card slot, a dish the saved list lacks is offered; the reward card's cool-down survives
// the clock set back, and its coins are credited exactly once however the show ends.
#include <gtest/gtest.h>

#include <memory>

#include "../../engine/scene/scene_fixture.h"
#include "engine/reflect/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "framework/core/time/date_time.h"
#include "game/foundation/data/foundation_data_types.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/save_fixture.h"
#include "game/foundation/ui/foundation_ui_types.h"
#include "game/foundation/util/utility.h"
#include "game/progression/menu/new_food_menu_coin_control.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "game/progression/progression_types.h"

namespace {

using namespace Pantrovia;
using namespace Pantrovia::Menu;
using Data::StorageData::PlayerStorageData;

FoodItem Dish(std::string name, int price, int hands = 1) {
  FoodItem f;
  f.ItemName = std::move(name);
  f.ItemOriPrice = price;
  f.ItemHnadNum = hands;
  return f;
}

class FoodMenuTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    clay::RegisterBuiltinTypes();
    clay::RegisterSceneTypes();
    clay::Engine::Reset();
    clay::Clock::Reset();
    auto& m = clay::TypeRegistry::Module("app-main");
    RegisterFoundationDataTypes(m);
    RegisterFoundationUITypes(m);
    RegisterProgressionTypes(m);
    PlayerStorageData::SetCoinCount(100);
  }
  void TearDown() override {
    clay::Engine::Reset();
    SaveFixture::TearDown();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) clay::Engine::Tick(1.0 / 60);
  }
  static void EndTutorial() {
    PlayerStorageData::SetRestaurantProgressGuidData(
        std::make_shared<Data::Guid::RestaurantProgressGuidData>(Data::Guid::GuideEnded{}));
  }

  /// A menu whose grid holds the gift card, the reward card and one food card per catalogue dish.
  NewFoodMenuManager& Build(std::vector<FoodItem> dishes) {
    auto* root = clay::Object::Create("菜单");
    auto* menu = root->AddComponent<NewFoodMenuManager>();
    auto catalogue = std::make_shared<FoodItemScriptsObject>();
    catalogue->Items = dishes;
    menu->SetCatalogue(catalogue);
    menu->OutPoint = &clay::Object::Create("Out", root)->GetTransform();
    auto* gridObj = clay::Object::Create("Grid", root);
    auto* grid = gridObj->AddComponent<NewFoodMenuItemContainer>();
    menu->ItemContainer = grid;
    auto card = [&](ItemType type, const std::string& name) {
      auto* o = clay::Object::Create(name, gridObj);
      auto* c = o->AddComponent<NewFoodMenuItem>();
      c->ItemType = type;
      c->ChooseStateGameobject = clay::Object::Create("Picked", o);
      c->FoodLevelHandGameobject = clay::Object::Create("Hand", clay::Object::Create("Hands", o));
      c->ActiveGameobject = clay::Object::Create("Ready", o);
      c->CDGameobject = clay::Object::Create("Cooling", o);
      grid->Items.emplace_back(c);
      return c;
    };
    card(ItemType::礼物, "Gift");
    card(ItemType::奖励, "Reward");
    for (auto& d : dishes) card(ItemType::食物, d.ItemName);
    auto* confirm = clay::Object::Create("Confirm", root);
    menu->ConfirmButton = confirm->AddComponent<CommonUIButtonBase>();
    Frames(1);
    return *menu;
  }
  static NewFoodMenuItem& Food(NewFoodMenuManager& menu, size_t i) {
    return *menu.ItemContainer->FoodCards().at(i);
  }
};

TEST_F(FoodMenuTest, PicksPayRefundsGiveBackAndTheConfirmFollowsThePicks) {
  EndTutorial();
  auto& menu = Build({Dish("汉堡薯条", 10, 3), Dish("可乐", 0), Dish("牛排", 500)});
  menu.InitFoodData();
  menu.InitFoodMenuData();
  EXPECT_FALSE(menu.ConfirmButton->interactable) << "nothing picked yet";
  EXPECT_EQ(Food(menu, 0).HandCount(), 3);

  Food(menu, 0).Click();
  Food(menu, 1).Click();
  EXPECT_EQ(menu.TotalCost(), 10);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 90);
  EXPECT_TRUE(menu.ConfirmButton->interactable);

  Food(menu, 2).Click();  // 500 coins: more than the balance
  EXPECT_FALSE(Food(menu, 2).IsChoose());
  EXPECT_EQ(menu.TotalCost(), 10);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 90);

  Food(menu, 0).Click();  // release the 10-coin dish
  EXPECT_EQ(PlayerStorageData::CoinCount(), 100);
  EXPECT_EQ(menu.TotalCost(), 0);
  EXPECT_TRUE(menu.ConfirmButton->interactable) << "the free dish is still picked";
  Food(menu, 1).Click();
  EXPECT_FALSE(menu.ConfirmButton->interactable);

  // Filled again after decorating, the hand markers are not made twice.
  menu.ShowFoodMenu();
  EXPECT_EQ(Food(menu, 0).HandCount(), 3);
  EXPECT_EQ(Food(menu, 0).FoodLevelHandGameobject->Parent()->ChildCount(), 3u);
}

TEST_F(FoodMenuTest, APaidMenuIsHandedOverAfterTheCoinEffectAndAFreeOneAtOnce) {
  EndTutorial();
  for (int paid = 0; paid < 2; ++paid) {
    auto& menu = Build({Dish("汉堡薯条", 10), Dish("可乐", 0)});
    menu.InitFoodData();
    menu.InitFoodMenuData();
    Food(menu, paid ? 0 : 1).Click();
    menu.OnClickConfirmButtonCallback();
    EXPECT_EQ(menu.HandedOver().size(), paid ? 0u : 1u) << "paid " << paid;
    Frames(60);
    ASSERT_EQ(menu.HandedOver().size(), 1u) << "paid " << paid;
    menu.OnClickConfirmButtonCallback();
    Food(menu, paid ? 1 : 0).Click();
    EXPECT_EQ(menu.ChosenFoods().size(), 1u) << "after confirming nothing changes";
    clay::Object::Destroy(&menu.GetObject());
    Frames(1);
  }
}

TEST_F(FoodMenuTest, TheGuidedMenuMovesOnByCardSlotWhateverTheDishesAreCalled) {
  // The other restaurant's first two dishes: the guide must not wait for Western names.
  auto& menu = Build({Dish("寿司", 5), Dish("拉面", 5), Dish("天妇罗", 5)});
  menu.InitFoodData();
  menu.InitFoodMenuData();
  ASSERT_TRUE(menu.IsInGuid());
  Frames(2);
  Food(menu, 1).Click();
  EXPECT_FALSE(Food(menu, 1).IsChoose()) << "the second dish waits for the first";
  Food(menu, 0).Click();
  Frames(40);
  EXPECT_TRUE(Food(menu, 0).IsChoose());
  EXPECT_FALSE(Food(menu, 1).IsLock()) << "the second slot opens after the first pick";
  Food(menu, 1).Click();
  EXPECT_TRUE(Food(menu, 1).IsChoose());
  Food(menu, 0).Click();
  EXPECT_TRUE(Food(menu, 0).IsChoose()) << "a guided pick cannot be released";
  EXPECT_EQ(menu.TotalCost(), 10);
}

TEST_F(FoodMenuTest, ADishTheSavedListLacksIsOfferedAndAddedToTheRecord) {
  EndTutorial();
  auto record = PlayerStorageData::WesternRestaurantData();
  record->FoodData.isFirstInit = false;
  record->FoodData.UnlockFoodLists = {Dish("汉堡薯条", 10)};
  PlayerStorageData::SetWesternRestaurantData(record);
  auto& menu = Build({Dish("汉堡薯条", 10), Dish("新菜", 20)});
  menu.InitFoodData();
  menu.InitFoodMenuData();
  Food(menu, 1).Click();
  EXPECT_TRUE(Food(menu, 1).IsChoose());
  Restart();
  auto saved = PlayerStorageData::WesternRestaurantData()->FoodData.UnlockFoodLists;
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1].ItemName, "新菜");
}

TEST_F(FoodMenuTest, TheRewardCoolDownReadsTheSavedStartAndNeverExceeds600Seconds) {
  EndTutorial();
  int now = Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now());
  struct Case {
    int startOffset;  // seconds before now the cool-down began (negative: a clock set back)
    bool cooling;
    float left;
  };
  EXPECT_EQ(NewFoodMenuItem::FormatLeft(500), "08:20");
  for (const Case& c : {Case{100, true, 500}, Case{600, false, 0}, Case{-3600, true, 600}}) {
    auto record = PlayerStorageData::WesternRestaurantData();
    record->FoodMenuTimeADCount = now - c.startOffset;
    record->LastTargetCDTime = 600;
    PlayerStorageData::SetWesternRestaurantData(record);
    auto& menu = Build({Dish("汉堡薯条", 10)});
    auto& reward = *menu.ItemContainer->Items[1];
    EXPECT_EQ(reward.GetIsInCdState(), c.cooling) << c.startOffset;
    if (c.cooling) {
      // One frame of the countdown has run since the card opened; the saved start is whole seconds of the
      // wall clock, which may tick on between reading it here and the card reading it.
      EXPECT_NEAR(reward.DeltaTime(), c.left, 1.05f) << c.startOffset;
      EXPECT_LE(reward.DeltaTime(), c.left + 0.05f) << c.startOffset;
    } else {
      EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->FoodMenuTimeADCount, 0) << "cleared";
    }
    clay::Object::Destroy(&menu.GetObject());
    Frames(1);
  }
}

TEST_F(FoodMenuTest, TheRewardCoinsAreCreditedOnceHoweverTheShowEnds) {
  EndTutorial();
  auto* o = clay::Object::Create("Coins");
  auto* coin = clay::Object::Create("Coin", o);
  coin->GetTransform().SetLocalPosition({1, 2, 0});
  auto* show = o->AddComponent<NewFoodMenuCoinControl>();
  show->CoinGameobject = coin;
  show->CoinEndPoint = &clay::Object::Create("End")->GetTransform();
  show->Awake();
  int ends = 0;

  // Played out in full.
  show->ShowCoinPanel([&] { ++ends; });
  Frames(60 * 4);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 150);
  EXPECT_EQ(ends, 1);

  // A second show starts with the coin back in place, and is cut short while presenting.
  show->ShowCoinPanel([&] { ++ends; });
  Frames(1);
  EXPECT_EQ(coin->GetTransform().LocalScale(), glm::vec3(1));
  EXPECT_EQ(coin->GetTransform().LocalPosition(), glm::vec3(1, 2, 0));
  o->SetActive(false);
  Frames(60 * 4);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 200) << "a show cut short still pays";
  o->SetActive(true);
  Frames(60 * 4);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 200) << "and pays only once";
}

}  // namespace
