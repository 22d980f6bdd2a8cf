// The daily menu played through the driver by touches: a new player's guided menu leads to the first
// two dishes and the confirm button, a tapping hand in the lesson's hole from the first moment; a later menu
// takes picks that pay, a release that refunds, and the reward card's 50 coins.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

#include "driven_scene.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/menu/medal_panal_control.h"
#include "game/progression/menu/new_food_menu_item.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "game/restaurant/ui/guide_manager.h"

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
  /// A widget's screen box, in pixels from the top left as the driver's targets give them.
  struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Holds(glm::vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    bool Holds(const Box& b) const { return b.x0 >= x0 && b.x1 <= x1 && b.y0 >= y0 && b.y1 <= y1; }
  };
  static Box BoxOf(clay::RectTransform& rect) {
    Box b;
    auto* canvas = clay::Canvas::Of(rect.GetObject());
    for (const glm::vec3& c : rect.WorldCorners()) {
      glm::vec2 s = canvas->WorldToScreen(c);
      s.y = float(clay::Screen::Height()) - s.y;
      b = {std::min(b.x0, s.x), std::min(b.y0, s.y), std::max(b.x1, s.x), std::max(b.y1, s.y)};
    }
    return b;
  }
  Box TargetBox(const std::string& suffix) {
    json all = Run("targets")["targets"];
    for (auto& t : all)
      if (t["path"].get<std::string>().ends_with(suffix))
        return {t["x"], t["y"], float(t["x"]) + float(t["w"]), float(t["y"]) + float(t["h"])};
    ADD_FAILURE() << "no touch target " << suffix;
    return {};
  }
  /// Where the lesson's hand points now, or nothing when it is away; in pixels from the top left.
  static std::optional<glm::vec2> Fingertip() {
    auto* mask = Pantrovia::GuideManager::Current();
    if (!mask || !mask->Hand || !mask->Hand->GetObject().ActiveInHierarchy()) return std::nullopt;
    Box b = BoxOf(*mask->Hand);
    return glm::vec2(b.x0, b.y0);
  }
  /// The lesson's hand stands in the target `suffix` and moves as it taps.
  void ExpectHandTapping(const std::string& suffix) {
    SCOPED_TRACE(suffix);
    auto tip = Fingertip();
    ASSERT_TRUE(tip) << "no hand shows what to touch";
    EXPECT_TRUE(TargetBox(suffix).Holds(*tip)) << "the hand points beside it, at " << tip->x << "," << tip->y;
    clay::Object& hand = Pantrovia::GuideManager::Current()->Hand->GetObject();
    ASSERT_GT(hand.ChildCount(), 0u);
    clay::Transform& picture = hand.Child(0).GetTransform();
    glm::vec3 before = picture.Position();
    Run("step 12");
    EXPECT_NE(before, picture.Position()) << "the hand stands still";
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
  // The hand taps on the first card as soon as the hole is round it, and moves on to each next thing.
  ExpectHandTapping("Cards/Dish1");
  Tap("Cards/Dish1");
  Run("step 40");
  ExpectHandTapping("Cards/Dish2");
  Tap("Cards/Dish2");
  ASSERT_EQ(menu.ChosenFoods().size(), 2u);
  EXPECT_EQ(menu.ChosenFoods()[0].ItemName, "汉堡薯条");
  EXPECT_EQ(menu.ChosenFoods()[1].ItemName, "披萨薯条");
  Run("step 30");
  Shot("1_guided_picked");
  ExpectHandTapping("Show/Confirm");
  // The rest of the screen stays dark and shut: only the two picked cards and the confirm button show.
  json open = Run("targets")["targets"];
  EXPECT_EQ(open.size(), 3u) << open.dump();
  // The frame goes round the picked cards with their ticks, cutting into neither.
  auto* mask = Pantrovia::GuideManager::Current();
  ASSERT_TRUE(mask && mask->MaskImgRect);
  Box hole = BoxOf(*mask->MaskImgRect);
  for (auto* item : clay::Object::FindObjectsOfType<Pantrovia::Menu::NewFoodMenuItem>()) {
    const std::string& card = item->GetObject().Name();
    if (card != "Dish1" && card != "Dish2") continue;
    ASSERT_TRUE(item->ChooseStateGameobject && item->ChooseStateGameobject->ActiveSelf()) << card;
    auto* tick = dynamic_cast<clay::RectTransform*>(&item->ChooseStateGameobject->GetTransform());
    EXPECT_TRUE(hole.Holds(BoxOf(*tick))) << card << "'s tick is cut by the frame";
    EXPECT_TRUE(hole.Holds(BoxOf(dynamic_cast<clay::RectTransform&>(item->GetObject().GetTransform()))))
        << card << " is cut by the frame";
  }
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
  // The cooling card's ring rounds its coin inside the card's face (its picture keeps 12 units round
  // it for the shadow), not out over the card's sides.
  for (auto* item : clay::Object::FindObjectsOfType<Pantrovia::Menu::NewFoodMenuItem>()) {
    if (item->ItemType != Pantrovia::Menu::ItemType::奖励) continue;
    auto* card = dynamic_cast<clay::RectTransform*>(&item->GetTransform());
    clay::Object* ring = item->GetObject().FindChild("Glow");
    ASSERT_TRUE(card && ring);
    auto* rect = dynamic_cast<clay::RectTransform*>(&ring->GetTransform());
    ASSERT_TRUE(rect);
    clay::Rect face = card->GetRect();
    for (glm::vec3 corner : rect->WorldCorners()) {
      glm::vec3 at = card->InverseTransformPoint(corner);
      EXPECT_TRUE(at.x >= face.x + 12 - .5f && at.x <= face.x + face.width - 12 + .5f &&
                  at.y >= face.y + 12 - .5f && at.y <= face.y + face.height - 12 + .5f)
          << "the reward's ring reaches past its card, to " << at.x << ", " << at.y;
    }
  }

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
