// The appliance drawer played through the driver in a restaurant day, from a prepared save: a player
// past the tutorial days with coins to spend. The day's first order opens the kitchen and its drawer;
// the drawer's cards buy a cooker by a tap, paid through the coin bar and never below zero.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "driven_scene.h"
#include "driver.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/appliance/cooker_manager.h"
#include "game/appliance/cooker_shop_item.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/order_item.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/guide_manager.h"

using nlohmann::json;
using Pantrovia::DeskIndex;
using Pantrovia::RestaurantManager;
using Pantrovia::Appliance::CookerManager;
using Pantrovia::Appliance::CookerShopItem;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class ShopPlay : public DrivenScene {
 protected:
  /// Waits for a target whose path holds `part` to show and come to rest, and taps it.
  bool Tap(const std::string& part, int waitFrames = 300) { return TapWhenStill(part, waitFrames); }
  std::optional<Point> Target(const std::string& part) { return TargetHolding(part); }

  /// A player past both tutorial days who never met the choose-a-cooker lesson and owns only the grade-A
  /// cookers, with `coins` coins, in the day's kitchen after taking the first order. `cookers` may change
  /// the saved cookers last, and `lessons` the tutorial record.
  void OpenKitchen(int coins, bool emptyPot = false,
                   std::function<void(Pantrovia::Data::Restaurant::RestaurantCookerData&)> cookers = {},
                   std::function<void(Pantrovia::Data::Guid::RestaurantProgressGuidData&)> lessons = {}) {
    Start(kRestaurant, "shop");
    if (HasFatalFailure()) return;
    WaitForTitle();
    auto guide = std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
        Pantrovia::Data::Guid::GuideEnded{});
    guide->IsGetCookerGuide = false;
    if (lessons) lessons(*guide);
    PlayerStorageData::SetRestaurantProgressGuidData(guide);
    PlayerStorageData::SetCoinCount(coins);
    // The starter grade-B cookers were worn out in the tutorial days.
    auto record = PlayerStorageData::WesternRestaurantData();
    record->CookerData.UnLockCookers.clear();
    if (emptyPot) record->CookerData.Guo = Pantrovia::GuoType::无;
    if (cookers) cookers(record->CookerData);
    PlayerStorageData::SetWesternRestaurantData(record);
    day = OpenTheDay(1);
    ASSERT_TRUE(day);
    auto* flow = day->OrderCustomerManager.Get();
    ASSERT_TRUE(flow);
    ASSERT_TRUE(StepUntil(
        [&] {
          auto* a = flow->DeskOf(DeskIndex::第一桌);
          return a && a->Deskcontrol->IsColliderOpen();
        },
        1200));
    auto* group = flow->DeskOf(DeskIndex::第一桌);
    ASSERT_TRUE(Tap(group->Deskcontrol->GetObject().Name()));
    ASSERT_TRUE(Tap("Canvas/Skip"));
    drawer = CookerManager::Current();
    ASSERT_TRUE(StepUntil([&] { return (drawer = CookerManager::Current()) && drawer->IsWork(); }, 900))
        << "the kitchen opens with its drawer";
    Run("step 30");
  }
  /// The pot station and where its cooker stands on the screen.
  Pantrovia::Cook::CookPlaceBase* PotStation() const {
    for (auto* place : clay::Object::FindObjectsOfType<Pantrovia::Cook::CookPlaceBase>())
      if (place->CookPlaceCookType == Pantrovia::CookType::煮) return place;
    return nullptr;
  }
  Point OnScreen(glm::vec3 world) const {
    clay::Camera* cam = Pantrovia::Cook::KitchenCamera::Main();
    glm::vec3 p = cam->WorldToScreenPoint(world);
    return {int(p.x), clay::Screen::Height() - int(p.y)};
  }
  /// Drags the card `part` by touches and lets go over the pot station.
  void DragToPot(const std::string& part) {
    auto from = Target(part);
    ASSERT_TRUE(from) << part;
    Run(fmt::format("down 1 {} {}", from->first, from->second));
    Run("step 2");
    for (int i = 1; i <= 4; ++i) {
      Run(fmt::format("move 1 {} {}", from->first, from->second - 12 * i));
      Run("step 2");
    }
    Run("step 20");  // the drawer slides away
    Point to = OnScreen(PotStation()->GetCookerPoint().Position());
    for (int i = 1; i <= 6; ++i) {
      Run(fmt::format("move 1 {} {}", from->first + (to.first - from->first) * i / 6,
                      from->second - 48 + (to.second - from->second + 48) * i / 6));
      Run("step 2");
    }
    Shot("drag");
    Run(fmt::format("up 1 {} {}", to.first, to.second));
    Run("step 30");
  }
  int Coins() const { return PlayerStorageData::CoinCount(); }
  /// The name of the cooker on the pot station, or "none".
  std::string PotCooker() const {
    auto* pot = PotStation();
    return pot && pot->Cooker ? pot->Cooker->GetObject().Name() : "none";
  }
  int SavedUses(const std::string& name) const {
    for (const auto& c : PlayerStorageData::WesternRestaurantData()->CookerData.UnLockCookers)
      if (c.name == name) return c.lifeTime;
    return -100;
  }
  int Entries(const std::string& name) const {
    int n = 0;
    for (const auto& c : PlayerStorageData::WesternRestaurantData()->CookerData.UnLockCookers)
      n += c.name == name;
    return n;
  }

  RestaurantManager* day = nullptr;
  CookerManager* drawer = nullptr;
};

TEST_F(ShopPlay, ATapOnAPriceBuysTheCookerOnceAndNeverBelowZero) {
  OpenKitchen(60);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(PlayerStorageData::RestaurantProgressGuidData()->IsGetCookerGuide)
      << "past the tutorial days the lesson is over";
  EXPECT_TRUE(drawer->ButtonManager->GetObject().ActiveSelf()) << "and the tabs are there";
  CookerShopItem* pot = drawer->Card("B级锅");
  CookerShopItem* potC = drawer->Card("C级锅");
  ASSERT_TRUE(pot && potC);
  EXPECT_EQ(pot->CurrentCookerItem.ItemPrice, 40);
  EXPECT_FALSE(pot->IsBought);
  EXPECT_TRUE(pot->Image_Coin->ActiveSelf()) << "an unbought card shows its price";
  ASSERT_TRUE(Tap("Cooker/Bar/Drawer/Open"));
  Run("step 30");
  EXPECT_TRUE(drawer->IsOpening());
  Shot("open");
  // The order board slid away with the drawer's opening: no slip shows at the screen's top edge.
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board && board->OrderItemParent);
  clay::Object* items = &board->OrderItemParent->GetObject();
  ASSERT_FALSE(items->GetComponentsInChildren<clay::Image>().empty()) << "the day has slips";
  for (clay::Image* image : items->GetComponentsInChildren<clay::Image>()) {
    auto* r = dynamic_cast<clay::RectTransform*>(&image->GetObject().GetTransform());
    auto* canvas = clay::Canvas::Of(image->GetObject());
    ASSERT_TRUE(r && canvas);
    for (glm::vec3 corner : r->WorldCorners())
      EXPECT_GE(canvas->WorldToScreen(corner).y, clay::Screen::Height())
          << image->GetObject().Name() << " shows below the screen's top";
  }
  Run("events");
  ASSERT_TRUE(Tap("pot/Card2"));
  // The coins spent burst up out of the card, as coin pictures that fly and fall, with glints.
  clay::Object* spent = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (size_t i = 0; i < pot->GetObject().ChildCount() && !spent; ++i)
          if (pot->GetObject().Child(i).Name().starts_with("金币消耗")) spent = &pot->GetObject().Child(i);
        return spent != nullptr;
      },
      60))
      << "the purchase shows its coin effect on the card";
  clay::Ref<clay::Object> effect(spent);
  Run("step 12");
  int flying = 0;
  for (auto* coins : spent->GetComponentsInChildren<clay::ParticleSystem>())
    if (coins->material == "通用特效/coin") flying += coins->ParticleCount();
  EXPECT_GE(flying, 5) << "coins fly out of the card";
  Shot("coins");
  json events = Run("events");  // kept: a range over a temporary's member would dangle
  for (auto& e : events["events"])
    EXPECT_NE(e["kind"], "missing") << "the coin effect and its sound are there: " << e.dump();
  Run("step 48");
  EXPECT_TRUE(pot->IsBought) << "the tap bought the grade-B pot";
  EXPECT_EQ(Coins(), 20) << "for its price";
  EXPECT_EQ(SavedUses("B级锅"), 4) << "with all its uses, saved";
  EXPECT_TRUE(pot->ProgressControl->GetObject().ActiveSelf()) << "the card shows its uses";
  EXPECT_EQ(pot->ProgressControl->ShownCount(), "4") << "and their number";
  EXPECT_FALSE(pot->Image_Coin->ActiveSelf()) << "and no price";
  // Only the grade-A card wears the badge of a cooker that never catches fire.
  CookerShopItem* potA = drawer->Card("A级锅");
  ASSERT_TRUE(potA && potA->Image_NoFire && pot->Image_NoFire);
  EXPECT_TRUE(potA->Image_NoFire->ActiveInHierarchy());
  EXPECT_FALSE(pot->Image_NoFire->ActiveSelf());
  Shot("bought");
  Run("step 90");
  EXPECT_FALSE(effect) << "the coin effect goes after two seconds";
  ASSERT_TRUE(Tap("pot/Card2"));
  Run("step 30");
  EXPECT_EQ(Coins(), 20) << "a bought card is not sold twice";
  EXPECT_EQ(Entries("B级锅"), 1);
  ASSERT_TRUE(Tap("pot/Card3"));
  Run("step 30");
  EXPECT_FALSE(potC->IsBought) << "20 coins do not pay 25";
  EXPECT_EQ(Coins(), 20) << "and the balance never goes below zero";
  EXPECT_EQ(Entries("C级锅"), 0);
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(ShopPlay, ADraggedCardBuysItsPotOnceOnTheStationAndItWearsOutThere) {
  OpenKitchen(100);
  if (HasFatalFailure()) return;
  auto* pot = PotStation();
  ASSERT_TRUE(pot && pot->Cooker);
  EXPECT_TRUE(pot->Cooker->GetObject().Name().starts_with("A级锅"));
  CookerShopItem* card = drawer->Card("B级锅");
  CookerShopItem* gradeA = drawer->Card("A级锅");
  ASSERT_TRUE(card && gradeA);
  EXPECT_TRUE(gradeA->IsUsed) << "the grade-A pot stands on its station";
  ASSERT_TRUE(Tap("Cooker/Bar/Drawer/Open"));
  Run("step 30");
  DragToPot("pot/Card2");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(pot->Cooker) << "the station holds a cooker";
  EXPECT_TRUE(pot->Cooker->GetObject().Name().starts_with("B级锅")) << pot->Cooker->GetObject().Name();
  EXPECT_EQ(pot->CurrentCard(), card);
  EXPECT_TRUE(card->IsBought && card->IsUsed) << "bought in the moment the station took it";
  EXPECT_FALSE(gradeA->IsUsed) << "the grade-A card is free again";
  EXPECT_EQ(Coins(), 60) << "paid once";
  EXPECT_EQ(Entries("B级锅"), 1);
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->CookerData.Guo, Pantrovia::GuoType::B级锅) << "saved";
  Shot("placed");

  // Every step finished on the station spends a use, down to the last one.
  for (int left = 3; left >= 0; --left) {
    // Before the last use the tabs are put away, as the drawer does while its lesson waits.
    if (left == 0) drawer->ButtonManager->GetObject().SetActive(false);
    pot->SetUsing();
    pot->SetDone();
    Run("step 120");
    EXPECT_EQ(SavedUses("B级锅"), left == 0 ? -100 : left) << "uses left " << left;
    if (left > 0) {
      EXPECT_EQ(pot->Cooker->LifeTime, left);
      EXPECT_EQ(card->ProgressControl->ShownCount(), std::to_string(left)) << "the card counts the uses left";
    }
  }
  ASSERT_TRUE(StepUntil([&] { return !pot->Cooker; }, 300)) << "the used-out pot vanishes";
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->CookerData.Guo, Pantrovia::GuoType::无)
      << "the station waits for a cooker";
  EXPECT_FALSE(card->IsBought) << "the card is for sale again";
  EXPECT_TRUE(StepUntil([&] { return drawer->ButtonManager->GetObject().ActiveSelf(); }, 120))
      << "the drawer's tabs come up for the empty station";
  EXPECT_FALSE(card->IsCdEnd()) << "after its cooldown";
  EXPECT_TRUE(card->CdGameobject->ActiveSelf());
  EXPECT_LT(card->IconTransform->GetObject().SiblingIndex(), card->CdGameobject->SiblingIndex())
      << "the icon came back under the cooldown";
  EXPECT_GT(card->CdLeft(), 15);
  EXPECT_LE(card->CdLeft(), 20);
  Shot("cooldown");
  EXPECT_TRUE(drawer->IsOpening()) << "the drawer came back after the drag";
  ASSERT_TRUE(Tap("pot/Card2"));
  Run("step 30");
  EXPECT_EQ(Coins(), 60) << "a cooling card does not sell";
  ASSERT_TRUE(StepUntil([&] { return card->IsCdEnd(); }, 60 * 22)) << "the cooldown ends";
  EXPECT_FALSE(card->CdGameobject->ActiveSelf());
  ASSERT_TRUE(Tap("pot/Card2"));
  Run("step 30");
  EXPECT_TRUE(card->IsBought) << "and it can be bought again";
  EXPECT_EQ(Coins(), 20);
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The choose-a-cooker lesson, met while a station stands empty: the drawer opens on the pots with the
// lesson's hole over the grade-D pot, whose card alone takes a touch; a press takes the hole away, and
// once that pot stands on the station the hole goes and the lesson is over.
TEST_F(ShopPlay, TheCookerLessonPointsAtTheGradeDPotUntilItStandsOnTheStation) {
  OpenKitchen(100, true);
  if (HasFatalFailure()) return;
  auto* pot = PotStation();
  ASSERT_TRUE(pot && !pot->Cooker) << "the pot station waits for a cooker";
  // The lesson has not been met yet.
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  guide->IsGetCookerGuide = false;
  PlayerStorageData::SetRestaurantProgressGuidData(guide);
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  kitchen->ArrangeLessons().IsNeedChooseCookerGuide = true;
  ASSERT_TRUE(kitchen->TryOpenCookerChooser(Pantrovia::CookType::煮, false));
  CookerShopItem* gradeD = drawer->Card("D级锅");
  CookerShopItem* gradeB = drawer->Card("B级锅");
  ASSERT_TRUE(gradeD && gradeB);
  ASSERT_TRUE(StepUntil([&] { return gradeD->IsInGuid(); }, 120)) << "the lesson points at the grade-D pot";
  EXPECT_FALSE(gradeD->IsInGuidToLockItemCanClick);
  EXPECT_TRUE(gradeB->IsInGuidToLockItemCanClick) << "the other cards wait";
  auto* mask = Pantrovia::GuideManager::Current();
  ASSERT_TRUE(StepUntil(
      [&] { return (mask = Pantrovia::GuideManager::Current()) && mask->MaskObj->ActiveSelf(); }, 120));
  Run("step 30");
  // The hole stands over the card.
  auto centre = [](clay::RectTransform& r) {
    auto corners = r.WorldCorners();
    glm::vec3 mid = (corners[0] + corners[2]) / 2.f;
    auto* canvas = clay::Canvas::Of(r.GetObject());
    return canvas ? canvas->WorldToScreen(mid) : glm::vec2(mid);
  };
  auto* cardRect = dynamic_cast<clay::RectTransform*>(&gradeD->GetTransform());
  ASSERT_TRUE(cardRect && mask->MaskImgRect);
  glm::vec2 hole = centre(*mask->MaskImgRect), card = centre(*cardRect);
  EXPECT_LT(glm::distance(hole, card), 40.f)
      << "hole at " << hole.x << "," << hole.y << ", card at " << card.x << "," << card.y;
  EXPECT_EQ(mask->MaskImgRect->SizeDelta(), CookerShopItem::kGuideHoleSize);
  // With the sound off too, a hand over the card swipes towards the pot's station: the card is dragged.
  auto* hints = Pantrovia::Cook::GestureHintControl::Current();
  ASSERT_TRUE(hints && hints->DirectionGesture);
  EXPECT_EQ(hints->CurrentHint(), &hints->DirectionGesture->GetObject()) << "the lesson shows the drag";
  auto station = gradeD->LessonStationPoint();
  ASSERT_TRUE(station) << "the pot's station stands in the kitchen";
  auto* arrow = dynamic_cast<clay::RectTransform*>(hints->DirectionGesture.Get());
  ASSERT_TRUE(arrow);
  glm::vec2 at = centre(*arrow);
  EXPECT_LT(glm::distance(at, card), 40.f) << "the hand starts on the card";
  glm::vec3 up = hints->DirectionGesture->Up();
  EXPECT_GT(glm::dot(glm::normalize(glm::vec2(up)), glm::normalize(*station - card)), .9f)
      << "and swipes towards the station";
  Shot("lesson");
  DragToPot("pot/Card4");
  if (HasFatalFailure()) return;
  EXPECT_FALSE(hints->IsShowingHint()) << "the hand goes with the lesson";
  ASSERT_TRUE(pot->Cooker) << "the grade-D pot stands on the station";
  EXPECT_TRUE(pot->Cooker->GetObject().Name().starts_with("D级锅")) << pot->Cooker->GetObject().Name();
  EXPECT_FALSE(gradeD->IsInGuid());
  EXPECT_FALSE(mask->MaskObj->ActiveSelf()) << "the hole has gone";
  EXPECT_FALSE(gradeB->IsInGuidToLockItemCanClick) << "every card takes touches again";
  EXPECT_TRUE(PlayerStorageData::RestaurantProgressGuidData()->IsGetCookerGuide) << "the lesson is over";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The kitchen's own key M, in every build: the drawer's tabs come up and the choose-a-cooker lesson ends.
TEST_F(ShopPlay, TheKeyMShowsTheDrawersTabsAndEndsTheCookerLesson) {
  OpenKitchen(100);
  if (HasFatalFailure()) return;
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  drawer->ButtonManager->GetObject().SetActive(false);
  kitchen->ArrangeLessons().IsNeedChooseCookerGuide = true;
  Run("step 5");
  EXPECT_FALSE(drawer->ButtonManager->GetObject().ActiveSelf()) << "nothing but the key brings the tabs";
  Run("key m");
  Run("step 2");
  EXPECT_TRUE(drawer->ButtonManager->GetObject().ActiveSelf()) << "the tabs are back";
  EXPECT_FALSE(kitchen->Lessons().IsNeedChooseCookerGuide) << "and the lesson is over";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A card dragged onto its station is paid as the station takes it, so its price is kept aside when the
// drag begins: a drag the balance cannot cover is refused, also while the coin bar still counts down
// from the price of a card just bought and shows more than there is.
TEST_F(ShopPlay, ADragPurchaseTheBalanceCannotCoverIsRefusedAndTheBalanceNeverGoesBelowZero) {
  OpenKitchen(60);
  if (HasFatalFailure()) return;
  CookerShopItem* potB = drawer->Card("B级锅");
  CookerShopItem* potC = drawer->Card("C级锅");
  CookerShopItem* potD = drawer->Card("D级锅");
  ASSERT_TRUE(potB && potC && potD);
  ASSERT_TRUE(Tap("Cooker/Bar/Drawer/Open"));
  Run("step 30");
  ASSERT_TRUE(Tap("pot/Card2"));
  ASSERT_TRUE(potB->IsBought);
  ASSERT_EQ(Coins(), 20) << "the grade-B pot is paid at once";
  // At once the grade-C pot (25) is dragged onto the station, while the bar still shows more than 25.
  DragToPot("pot/Card3");
  if (HasFatalFailure()) return;
  EXPECT_FALSE(potC->IsBought) << "20 coins do not pay 25, whatever the bar shows";
  EXPECT_EQ(Coins(), 20);
  EXPECT_EQ(Entries("C级锅"), 0);
  EXPECT_TRUE(PotCooker().starts_with("A级锅")) << "the station keeps its pot: " << PotCooker();
  Run("step 90");  // the bar has counted down to 20
  if (!drawer->IsOpening()) {
    ASSERT_TRUE(Tap("Cooker/Bar/Drawer/Open"));
  }
  Run("step 30");
  DragToPot("pot/Card3");
  if (HasFatalFailure()) return;
  EXPECT_FALSE(potC->IsBought) << "nor once it shows 20";
  EXPECT_EQ(Coins(), 20);
  EXPECT_TRUE(PotCooker().starts_with("A级锅")) << PotCooker();
  // The grade-D pot (15) is within the balance: the drag buys it.
  Run("step 30");
  if (!drawer->IsOpening()) {
    ASSERT_TRUE(Tap("Cooker/Bar/Drawer/Open"));
  }
  Run("step 30");
  DragToPot("pot/Card4");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(potD->IsBought);
  EXPECT_TRUE(PotCooker().starts_with("D级锅")) << PotCooker();
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The kitchen chooses the drawer's tab by code, as its lesson does, also the tab that is open already;
// the player's next tap on another tab then opens that tab, not the one the kitchen chose.
TEST_F(ShopPlay, ATabChosenByTheKitchenLeavesNoMarkSoTheNextTapOpensItsOwnTab) {
  OpenKitchen(100);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Tap("Cooker/Bar/Drawer/Open"));
  Run("step 30");
  auto open = [&] { return drawer->CurrentOpenCookerType; };
  auto listShown = [&](const std::string& tab) { return bool(Target("Drawer/Lists/" + tab + "/Card")); };
  using Pantrovia::CookerType;
  const std::tuple<CookerType, const char*, CookerType> rows[] = {
      {CookerType::锅, "oven", CookerType::烤箱},
      {CookerType::锅, "pan", CookerType::铁板锅},
      {CookerType::铁板锅, "fryer", CookerType::油炸沙漏},
  };
  for (auto [chosen, tab, kind] : rows) {
    SCOPED_TRACE(tab);
    // The kitchen asks for the tab twice, the second time while it is open.
    for (int i = 0; i < 2; ++i) {
      drawer->ButtonManager->OnOpenButton(chosen, false);
      Run("step 40");
      ASSERT_EQ(open(), chosen) << "the kitchen's choice opens its tab";
    }
    ASSERT_TRUE(Tap(std::string("Drawer/Tabs/") + tab));
    Run("step 40");
    EXPECT_EQ(open(), kind) << "the tap opens its own tab";
    EXPECT_TRUE(listShown(tab)) << "and its cards";
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A bought pot whose last use was spent just before the game was closed is used out when the next
// service begins: the station stands empty, the save forgets the pot and its card is for sale again.
TEST_F(ShopPlay, APotSavedWithNoUsesLeftIsUsedOutWhenTheServiceBegins) {
  OpenKitchen(100, false, [](auto& cookers) {
    cookers.Guo = Pantrovia::GuoType::B级锅;
    cookers.UnLockCookers = {{"B级锅", 0}};
  });
  if (HasFatalFailure()) return;
  EXPECT_EQ(PotCooker(), "none") << "no spent pot stands on the station";
  auto record = PlayerStorageData::WesternRestaurantData();
  EXPECT_EQ(record->CookerData.Guo, Pantrovia::GuoType::无) << "the save's pot station is empty";
  EXPECT_EQ(Entries("B级锅"), 0) << "and the pot is no longer owned";
  CookerShopItem* card = drawer->Card("B级锅");
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->IsBought) << "its card is for sale";
  EXPECT_FALSE(card->IsUsed);
  EXPECT_EQ(Run("events")["faults"], 0);
}

// From a save whose bought grade-B cookers each have one use left: the first table's dish is cooked by
// touches, and every cooker a step of it used spends its last use there and wears out: it leaves its
// station, the save forgets it and its card cools down. A cooker the dish did not use keeps its use.
TEST_F(ShopPlay, BoughtCookersOnTheirLastUseWearOutUnderADishCookedByTouches) {
  using Pantrovia::CookType;
  OpenKitchen(100, false, [](auto& cookers) {
    cookers.Guo = Pantrovia::GuoType::B级锅;
    cookers.TieBanGuo = Pantrovia::TieBanGuoType::B级铁板锅;
    cookers.YouZhaShaLo = Pantrovia::YouZhaShaLouType::B级油炸沙漏;
    cookers.KaoXiang = Pantrovia::KaoXiangType::B级烤箱;
    cookers.UnLockCookers = {{"B级锅", 1}, {"B级铁板锅", 1}, {"B级油炸沙漏", 1}, {"B级烤箱", 1}};
  });
  if (HasFatalFailure()) return;
  const std::pair<CookType, const char*> kinds[] = {{CookType::煮, "B级锅"},
                                                    {CookType::铁板, "B级铁板锅"},
                                                    {CookType::油炸, "B级油炸沙漏"},
                                                    {CookType::烤箱, "B级烤箱"}};
  for (auto [kind, name] : kinds) {
    bool stands = false;
    for (auto* place : clay::Object::FindObjectsOfType<Pantrovia::Cook::CookPlaceBase>())
      stands |= place->CookPlaceCookType == kind && place->Cooker &&
                place->Cooker->GetObject().Name().starts_with(name) && place->Cooker->LifeTime == 1;
    ASSERT_TRUE(stands) << name << " stands on its station with its one use";
  }
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board && !board->OrderItemList.empty());
  const std::string dish = board->OrderItemList[0]->DishName();
  std::set<CookType> used;
  std::function<void(const std::vector<Pantrovia::Cook::CookStep>&)> walk = [&](const auto& steps) {
    for (auto& step : steps) {
      used.insert(step.StepCookType);
      walk(step.StepList);
    }
  };
  walk(board->OrderItemList[0]->Dish()->StepList);
  GameHands hands(*this);
  ASSERT_TRUE(Pantrovia::Drive::CookDish(hands, dish)) << dish;
  EXPECT_TRUE(hands.Complaints.empty()) << hands.Complaints.front();
  Run("step 120");
  int wornOut = 0;
  for (auto [kind, name] : kinds) {
    SCOPED_TRACE(name);
    CookerShopItem* card = drawer->Card(name);
    ASSERT_TRUE(card);
    if (used.count(kind)) {
      ++wornOut;
      EXPECT_EQ(Entries(name), 0) << "the save forgets the worn-out cooker";
      EXPECT_FALSE(card->IsBought) << "its card is for sale again";
      EXPECT_FALSE(card->IsCdEnd()) << "after its cooldown";
    } else {
      EXPECT_EQ(SavedUses(name), 1) << "a cooker the dish did not use keeps its use";
      EXPECT_TRUE(card->IsBought);
    }
  }
  EXPECT_GT(wornOut, 0) << dish << " used none of the four";
  auto cookers = PlayerStorageData::WesternRestaurantData()->CookerData;
  if (used.count(CookType::煮)) {
    EXPECT_EQ(cookers.Guo, Pantrovia::GuoType::无);
  }
  if (used.count(CookType::铁板)) {
    EXPECT_EQ(cookers.TieBanGuo, Pantrovia::TieBanGuoType::无);
  }
  if (used.count(CookType::油炸)) {
    EXPECT_EQ(cookers.YouZhaShaLo, Pantrovia::YouZhaShaLouType::无);
  }
  if (used.count(CookType::烤箱)) {
    EXPECT_EQ(cookers.KaoXiang, Pantrovia::KaoXiangType::无);
  }
  Shot("worn_out");
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The day's kitchen keeps the fire lesson for a player whose save never met a fire, and only for them.
TEST_F(ShopPlay, TheDaysKitchenHoldsTheFireLessonForASaveThatNeverMetAFire) {
  for (bool met : {false, true}) {
    SCOPED_TRACE(met ? "met" : "never met");
    if (met) Stop();
    OpenKitchen(100, false, {}, [met](auto& lessons) { lessons.IsGetFireGuided = met; });
    if (HasFatalFailure()) return;
    auto* kitchen = Pantrovia::Cook::CookManager::Current();
    ASSERT_TRUE(kitchen);
    EXPECT_EQ(kitchen->Lessons().IsNeedGuideFire, !met);
  }
}

}  // namespace
