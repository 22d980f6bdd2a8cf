// A restaurant day played through the driver: a new save reaches the dining room, a group sits down,
// orders by a tap, the kitchen cooks, the dishes are served, the group pays and leaves; a player who does
// nothing sees the walk-outs and the day still ends.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "driven_scene.h"
#include "driver.h"
#include "engine/base/platform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/util/animation_helpers.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_step_control_base.h"
#include "game/cook/finished_dish_base.h"
#include "game/cook/orders/slip_row_clearance.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/camera/service_focus.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/coin_control.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/guide_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "game/restaurant/ui/restaurant_tap_hint.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"
#include "host/runtime.h"

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class RestaurantPlay : public DrivenScene {
 protected:
  void SetUp() override { Start(kRestaurant, "restaurant"); }
  // This play's targets match anywhere in the path, and its taps let two frames pass after the lift.
  std::optional<Point> Target(const std::string& part) { return TargetHolding(part); }
  void Tap(Point at) { DrivenGame::Tap(at, 2); }
  void EnterRestaurant() {
    WaitForTitle();
    clay::SceneManager::LoadScene("西式餐厅内景");
    for (int i = 0; i < 120 && Run("step 1")["scene"] != "西式餐厅内景";) ++i;
    ASSERT_EQ(Run("step 2")["scene"], "西式餐厅内景");
  }
  /// The first day's guided menu: the first dish, then the second, then confirm.
  void PickTheGuidedMenu() {
    for (const char* card : {"Cards/Dish1", "Cards/Dish2", "Show/Confirm"}) {
      auto at = Target(card);
      for (int i = 0; i < 60 && !at; ++i) {
        Run("step 10");
        at = Target(card);
      }
      Run("step 30");
      at = Target(card);  // where it has come to rest
      ASSERT_TRUE(at) << "no " << card << " among " << Run("targets")["targets"].dump();
      Tap(*at);
    }
  }
};

TEST_F(RestaurantPlay, ANewSaveOpensTheDayAndServesTheFirstGroup) {
  EnterRestaurant();
  ASSERT_TRUE(StepToStage("开场", 120));
  Run("step 60");
  Shot("0_open");
  auto* day = Pantrovia::RestaurantManager::Instance();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->RestaurantData->DayCount, 1) << "a new save's first day is day 1";
  ASSERT_TRUE(StepToStage("菜单", 60 * 30)) << "the talk ends and the menu opens; stage " << day->Stage();
  Run("step 60");
  Shot("1_menu");

  // The guided menu: the first dish, then the second, then confirm; the first group sits at the open table.
  PickTheGuidedMenu();
  ASSERT_TRUE(StepToStage("营业", 240)) << "the confirmed menu opens the service";
  ASSERT_EQ(day->FoodItemList().size(), 2u);
  Run("step 240");
  Shot("2_seated");
  auto* flow = day->OrderCustomerManager.Get();
  ASSERT_TRUE(flow);
  auto* desk = flow->DeskOf(Pantrovia::DeskIndex::第一桌);
  ASSERT_TRUE(desk) << "the first wave sits at the first table";
  const auto& coinPoints = desk->Deskcontrol->CoinPoint;
  ASSERT_EQ(coinPoints.size(), desk->Deskcontrol->FoodPoint.size());
  for (size_t i = 0; i < coinPoints.size(); ++i)
    EXPECT_NEAR(coinPoints[i]->Position().y, desk->Deskcontrol->FoodPoint[i]->Position().y, 1e-3)
        << "a paid coin lies on the table top, where the dishes stand";
  for (int i = 0; i < 60 && !desk->Deskcontrol->IsColliderOpen(); ++i) Run("step 10");
  EXPECT_TRUE(desk->Deskcontrol->IsColliderOpen()) << "the group sat down and waits for a tap";
  EXPECT_FALSE(desk->IsPatienceRunning()) << "on the first tutorial day the first table waits without limit";
  Run("step 120");
  Shot("3_waiting");
  {
    // The first day's one table draws the service view nearer, on the table, the door and the counter,
    // all of them on the screen below the interface's top bar.
    auto* rig = Pantrovia::RestaurantCameraControl::Instance();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->CurrentPose(), "点菜相机");
    EXPECT_GT(rig->ServiceDolly(), 1.f) << "the view of one table is drawn nearer than the whole room's";
    for (glm::vec3 p : Pantrovia::ServiceFocusPoints(*flow)) {
      glm::vec3 at = clay::Camera::Main()->WorldToScreenPoint(p);
      EXPECT_TRUE(at.x >= 0 && at.x <= 1280 && at.y >= 0 && at.y <= 720 * .9f)
          << "a point of the room the service needs is off the screen: " << p.x << "," << p.y << "," << p.z
          << " at " << at.x << "," << at.y;
    }
  }
  // The waiting table's face bubble draws pictures only: no blank picture shows as a white square.
  ASSERT_TRUE(day->RestaurantUIManager && day->RestaurantUIManager->ThinkObj);
  int drawn = 0;
  for (auto* image : day->RestaurantUIManager->ThinkObj->GetComponentsInChildren<clay::Image>()) {
    if (!image->IsActiveAndEnabled()) continue;
    ++drawn;
    EXPECT_TRUE(image->sprite) << image->GetObject().Path() << " draws a blank white square";
  }
  EXPECT_GE(drawn, 2) << "the bubble and its face";
  // Untouched for a moment, a hand taps on the waiting table, its fingertip on the table's top.
  auto* hint = clay::Object::FindObjectOfType<Pantrovia::RestaurantTapHint>();
  ASSERT_TRUE(hint && hint->Hand);
  EXPECT_EQ(hint->Pointed(), desk->Deskcontrol.Get()) << "nothing points at the first seated table";
  ASSERT_TRUE(hint->Hand->GetObject().ActiveInHierarchy());
  glm::vec3 top = clay::Camera::Main()->WorldToScreenPoint(desk->Deskcontrol->GetTransform().Position() +
                                                           hint->Hand->offset);
  auto* handRect = dynamic_cast<clay::RectTransform*>(&hint->Hand->GetTransform());
  ASSERT_TRUE(handRect);
  glm::vec2 handAt = clay::Canvas::Of(hint->Hand->GetObject())->WorldToScreen(handRect->Position());
  EXPECT_LT(glm::distance(handAt, glm::vec2(top)), 4.f) << "the hand taps on the table";

  // A tap on the table sends the waiter; a tap on the screen takes the order at once.
  auto table = Target("桌椅1");
  ASSERT_TRUE(table) << Run("targets")["targets"].dump();
  Tap(*table);
  EXPECT_TRUE(desk->IsStartOrder());
  EXPECT_FALSE(hint->Hand->GetObject().ActiveInHierarchy()) << "the tapped table needs no hand";
  Run("step 60");
  Shot("4_ordering");
  auto skip = Target("Canvas/Skip");
  ASSERT_TRUE(skip) << "the skip button is up while the waiter writes";
  Tap(*skip);
  Run("step 60");
  EXPECT_TRUE(desk->GetCurrentDeskState()) << "the order is taken";
  EXPECT_EQ(day->CurrentServeDeskIndex, Pantrovia::DeskIndex::第一桌);
  EXPECT_EQ(flow->CurrentWaitToServeCount, flow->MaxCustomerNum) << "the first group's order counts as taken";
  Shot("5_order_taken");
  Run("step 300");

  // The kitchen hands back the finished dish (its order board is not in this scene yet): the pass bell
  // rings, the waiter carries it to the table and the customer eats and reacts.
  const std::string ordered = desk->CurrentCustomerLists[0]->CurrentFoodItem->ItemName;
  EXPECT_EQ(ordered, "汉堡薯条")
      << "on the first tutorial day the first customer orders the menu's first dish";
  clay::Object* plate = clay::Object::Create(ordered);
  plate->AddComponent<clay::MeshRenderer>()->mesh = "food/burger";
  auto* dish = plate->AddComponent<Pantrovia::Cook::FinishedDishBase>();
  dish->DishName = ordered;
  dish->Score = 9;
  day->SetStartServeFood(false, {dish});
  Run("step 30");
  Shot("6_bell");
  for (int i = 0; i < 120 && desk->Deskcontrol->State != Pantrovia::DeskState::就餐; ++i) Run("step 10");
  EXPECT_EQ(desk->Deskcontrol->State, Pantrovia::DeskState::就餐) << "served";
  for (int i = 0; i < 200 && desk->CurrentCustomerLists[0]->CurrentFinishDish.Get() != dish; ++i)
    Run("step 10");
  EXPECT_EQ(desk->CurrentCustomerLists[0]->CurrentFinishDish.Get(), dish)
      << "the dish is in front of its customer";
  Run("step 90");
  Shot("7_eating");
  for (int i = 0; i < 120 && !desk->HasReacted(); ++i) Run("step 10");
  EXPECT_TRUE(desk->HasReacted()) << "the customer ate it up and reacted";
  EXPECT_EQ(desk->CustomerReaction, Pantrovia::CustomerReaction::满意) << "a dish of 9 pleases the table";
  Shot("8_reacted");

  // The coins fly to the bar; the group lingers while the second group walks in from the door.
  int coins = Pantrovia::Data::StorageData::PlayerStorageData::CoinCount();
  bool coinsShot = false;
  for (int i = 0; i < 300 && Pantrovia::Data::StorageData::PlayerStorageData::CoinCount() == coins; ++i) {
    Run("step 10");
    if (!coinsShot && clay::Object::FindObjectOfType<Pantrovia::CoinControl>()) {
      Shot("8b_coins");  // the paid heap on the table, before it flies
      coinsShot = true;
    }
  }
  EXPECT_GT(Pantrovia::Data::StorageData::PlayerStorageData::CoinCount(), coins) << "the group paid";
  Shot("9_paid");
  // The coin bar shown for the payment stands whole over the board: the string the waiting slip hangs on
  // has stepped down below it, and goes back up when the bar leaves.
  {
    auto* row = clay::Object::FindObjectOfType<Pantrovia::Cook::SlipRowClearance>();
    auto* economy = Pantrovia::EconomyManager::Instance();
    ASSERT_TRUE(row && row->String && economy && economy->CoinRect && economy->CoinControl);
    ASSERT_TRUE(economy->CoinControl->IsShown()) << "the bar shows the coins counted";
    auto edge = [](const clay::RectTransform& rect, int corner) {
      return clay::Canvas::Of(rect.GetObject())->WorldToScreen(rect.WorldCorners()[size_t(corner)]).y;
    };
    Run("step 30");
    EXPECT_GT(row->Drop(), 0) << "the row stepped down";
    EXPECT_LT(edge(*row->String, 1), edge(*economy->CoinRect, 0)) << "the string's top is below the bar";
    for (int i = 0; i < 60 && economy->CoinControl->IsShown(); ++i) Run("step 10");
    EXPECT_FALSE(economy->CoinControl->IsShown()) << "the bar leaves the board again";
    Run("step 60");
    EXPECT_EQ(row->Drop(), 0) << "and the row is back in its place";
  }

  // The quota of a day without a star is two: the second customer walks in through the door, and the
  // first, who lingered over the dish, gives up the table to him.
  Pantrovia::OrderCustomerInDesk* second = nullptr;
  auto* dressing = clay::Object::FindObjectOfType<Pantrovia::DecorateSceneManager>();
  bool sawDoorOpen = false;
  for (int i = 0; i < 300 && !second; ++i) {
    Run("step 10");
    sawDoorOpen = sawDoorOpen || (dressing && dressing->IsDoorOpen());
    auto* d = flow->DeskOf(Pantrovia::DeskIndex::第一桌);
    if (d && d != desk) second = d;
  }
  ASSERT_TRUE(second) << "the next group is seated at the freed table";
  for (int i = 0; i < 60 && !sawDoorOpen; ++i) {
    Run("step 10");
    sawDoorOpen = dressing && dressing->IsDoorOpen();
  }
  EXPECT_TRUE(sawDoorOpen) << "the door opens for the customer walking in";
  Run("step 20");
  Shot("9b_walk_in");
  clay::Ref<Pantrovia::DecorateDeskControl> table1 = second->Deskcontrol;
  EXPECT_EQ(flow->MaxCustomerNum, 0) << "the day's two customers have come";
  for (int i = 0; i < 200 && !second->Deskcontrol->IsColliderOpen(); ++i) Run("step 10");
  Shot("10_second_seated");
  ASSERT_TRUE(second->Deskcontrol->IsColliderOpen()) << "the second group walked to its seat and waits";
  Tap(*Target("桌椅1"));
  Run("step 60");
  Tap(*Target("Canvas/Skip"));
  Run("step 300");
  ASSERT_TRUE(second->GetCurrentDeskState());
  EXPECT_EQ(flow->CurrentWaitToServeCount, 0) << "nobody is left to take an order from";
  const std::string second_order = second->CurrentCustomerLists[0]->CurrentFoodItem->ItemName;
  clay::Object* plate2 = clay::Object::Create(second_order);
  plate2->AddComponent<clay::MeshRenderer>()->mesh = "food/burger";
  auto* dish2 = plate2->AddComponent<Pantrovia::Cook::FinishedDishBase>();
  dish2->DishName = second_order;
  dish2->Score = 4;
  day->SetStartServeFood(false, {dish2});

  // The last group pays and walks out while the day closes: the see-off, then the cleaning. The screen
  // goes black on the way, and nothing of the screen, the pause button neither, stays drawn over it.
  auto* shell = clay::Object::FindObjectOfType<Pantrovia::RestaurantUIManager>();
  auto* pause = clay::Object::FindObjectOfType<Pantrovia::RestaurantPauseControl>();
  ASSERT_TRUE(shell && shell->MaskImage && pause && pause->BackButton);
  int blackFrames = 0;
  for (int i = 0; i < 60 * 60 && day->Stage() != "送客"; ++i) {
    Run("step 1");
    clay::Image* mask = shell->MaskImage.Get();
    if (!mask->GetObject().ActiveInHierarchy() || mask->color.w < .99f) continue;
    ++blackFrames;
    if (!pause->BackButton->GetObject().ActiveInHierarchy()) continue;
    auto order = clay::Canvas::Sorted();
    auto at = [&](clay::Canvas* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
    ASSERT_GT(at(clay::Canvas::Of(mask->GetObject())), at(clay::Canvas::Of(pause->BackButton->GetObject())))
        << "the pause button is drawn over the black screen";
  }
  EXPECT_GT(blackFrames, 0) << "the day's close fades through black";
  ASSERT_EQ(day->Stage(), "送客") << "the last group's payment closes the day; stage " << day->Stage();
  EXPECT_EQ(table1->State, Pantrovia::DeskState::空闲) << "the last table is free again";
  Run("step 30");
  Shot("11_see_off");
  // Once the guests are seen off the camera turns and narrows, and the chef turns to the player for the
  // last line of the day, instead of showing his back.
  auto* rig = Pantrovia::RestaurantCameraControl::Instance();
  ASSERT_TRUE(rig && rig->MainCamera && day->CharacterControl);
  for (int i = 0; i < 240 && std::abs(rig->MainCamera->fieldOfView - 20.7f) > .01f; ++i) Run("step 5");
  Run("step 20");
  ASSERT_EQ(day->Stage(), "送客") << "the chef still speaks";
  glm::vec3 toCamera =
      rig->MainCamera->GetTransform().Position() - day->CharacterControl->GetTransform().Position();
  toCamera.y = 0;
  EXPECT_GT(glm::dot(glm::normalize(toCamera), day->CharacterControl->GetTransform().Forward()), .9f)
      << "the chef faces the camera";
  ASSERT_TRUE(StepToStage("打扫", 60 * 30)) << "the chef's see-off ends in the cleaning";
  Run("step 60");
  Shot("12_cleaning");
  EXPECT_EQ(day->RestaurantData->TempCustomerCount, 2) << "both customers counted as served";
  // The back room is seen looking the other way from the dining room: the sun turns so that it still
  // shines from behind the camera, and not from behind the back room's wall, whose shadow covered the floor.
  auto* sun = clay::Object::FindObjectOfType<clay::Light>();
  ASSERT_TRUE(sun);
  auto fromBehindCamera = [&] {
    return glm::dot(-sun->GetTransform().Forward(), -rig->MainCamera->GetTransform().Forward());
  };
  EXPECT_GT(fromBehindCamera(), .2f) << "the sun lights the back room from its open side";

  // The cleaning's five tasks (played by hand in its own test) report done one after the other; the
  // day's settlement follows and counts the cleaned day.
  auto* clean = clay::Object::FindObjectOfType<Pantrovia::Clean::CleanManager>();
  ASSERT_TRUE(clean) << "the cleaning runs";
  for (auto type : {Pantrovia::CleanType::擦盘子, Pantrovia::CleanType::擦水渍, Pantrovia::CleanType::擦油渍,
                    Pantrovia::CleanType::扫地, Pantrovia::CleanType::擦窗户}) {
    if (auto* c = clay::Object::FindObjectOfType<Pantrovia::Clean::CleanManager>()) c->OnCleanStepDone(type);
    if (type != Pantrovia::CleanType::擦窗户) Run("step 240");
  }
  for (int i = 0; i < 60 * 60 && day->Stage() != "结算"; ++i) Run("step 1");
  ASSERT_EQ(day->Stage(), "结算") << "the cleaning hands over to the settlement";
  // The back room stays before the camera until the fade has made the screen black, instead of leaving
  // the camera's bare background on the screen through the fade.
  bool black = false;
  for (int i = 0; i < 120 && !black; ++i) {
    black = shell->MaskImage->GetObject().ActiveInHierarchy() && shell->MaskImage->color.w >= .99f;
    if (!black) {
      ASSERT_TRUE(clay::Object::FindObjectOfType<Pantrovia::Clean::CleanManager>())
          << "the back room went before the screen was black, frame " << i << ", the black's share "
          << shell->MaskImage->color.w;
    }
    Run("step 1");
  }
  EXPECT_TRUE(black) << "the cleaning hands over through black";
  Run("step 240");
  Shot("13_settlement");
  EXPECT_EQ(day->FinishCleanCount, 5);
  EXPECT_GT(fromBehindCamera(), .2f) << "back in the dining room, the sun is the dining room's again";
  EXPECT_NEAR(sun->GetTransform().EulerAngles().x, 54.7f, .1f);
  Run("step 600");
  Shot("14_settlement_end");
}

}  // namespace

namespace {

// The day after a star rise opens with the star-up show: the new table appears from under its sheet, the
// waiter changes into the new level's clothes and speaks, and then the ordinary opening follows.
TEST_F(RestaurantPlay, ThePausePanelCoversEveryLayerOfTheRoomAndOnlyItsButtonsTakeTouches) {
  EnterRestaurant();
  ASSERT_TRUE(StepToStage("菜单", 60 * 40));
  Run("step 60");
  PickTheGuidedMenu();
  ASSERT_TRUE(StepToStage("营业", 240));
  Run("step 240");
  auto* day = Pantrovia::RestaurantManager::Instance();
  auto* desk = day->OrderCustomerManager->DeskOf(Pantrovia::DeskIndex::第一桌);
  ASSERT_TRUE(desk);
  for (int i = 0; i < 60 && !desk->Deskcontrol->IsColliderOpen(); ++i) Run("step 10");
  auto corner = Target("Pause/Corner");
  ASSERT_TRUE(corner);
  Tap(*corner);
  Run("step 120");  // the panel's buttons pop in after a second
  Shot("pause");
  // The guests' bubbles, the coin bar and the waiting table lie under the panel: only its two buttons
  // can be touched, so a child cannot shop or serve while the game stands still.
  std::vector<std::string> touchable;
  json targets = Run("targets")["targets"];
  for (auto& t : targets) touchable.push_back(t["path"]);
  ASSERT_EQ(touchable.size(), 2u) << json(touchable).dump();
  for (const auto& path : touchable) EXPECT_NE(path.find("Pause/Panel/Board/"), std::string::npos) << path;
  auto resume = Target("Board/Resume");
  ASSERT_TRUE(resume);
  Tap(*resume);
  Run("step 30");
  EXPECT_TRUE(Target("桌椅1")) << "resumed, the waiting table takes a tap again";
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(RestaurantPlay, TheDayAfterAStarRiseShowsTheNewTableAndThenOpens) {
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  Pantrovia::Data::StorageData::PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  auto record = Pantrovia::Data::StorageData::PlayerStorageData::WesternRestaurantData();
  record->RestaurantLevel = Pantrovia::RestaurantLevel::一星;
  record->isAscendStar = true;
  Pantrovia::Data::StorageData::PlayerStorageData::SetWesternRestaurantData(record);
  clay::SceneManager::LoadScene("西式餐厅内景");
  for (int i = 0; i < 120 && Run("step 1")["scene"] != "西式餐厅内景";) ++i;
  ASSERT_TRUE(StepToStage("升星", 120)) << "a star gained yesterday opens with the show";
  auto* day = Pantrovia::RestaurantManager::Instance();
  EXPECT_FALSE(day->RestaurantData->isAscendStar) << "the show plays once";
  Run("step 240");
  Shot("20_star_up");
  auto& row = day->RestaurantUIManager->StarProgressObj;
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->ActiveSelf()) << "the star row lights the new star";
  ASSERT_TRUE(StepToStage("开场", 60 * 40))
      << "the show ends in the ordinary opening; stage " << day->Stage();
  EXPECT_FALSE(row->ActiveSelf()) << "the star row goes with the show";
  ASSERT_TRUE(StepToStage("菜单", 60 * 30));
}

}  // namespace

namespace {

// The built-in player plays a new save's first day by touches alone as far as the kitchen: the talk, the
// guided menu, the waiting table and its order.
TEST_F(RestaurantPlay, TheBuiltInPlayerTakesTheFirstOrder) {
  EnterRestaurant();
  auto* day = Pantrovia::RestaurantManager::Instance();
  ASSERT_TRUE(day);
  for (int i = 0; i < 60 * 90 / 300; ++i) {
    Run("play 300");
    auto* flow = day->OrderCustomerManager.Get();
    auto* desk = flow ? flow->DeskOf(Pantrovia::DeskIndex::第一桌) : nullptr;
    if (desk && desk->GetCurrentDeskState()) break;
  }
  auto* desk = day->OrderCustomerManager->DeskOf(Pantrovia::DeskIndex::第一桌);
  ASSERT_TRUE(desk) << "stage " << day->Stage();
  EXPECT_TRUE(desk->GetCurrentDeskState()) << "the first order is taken; stage " << day->Stage();
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The first day's funnel, as the built-in player cooks both guests' dishes: each guest's table, dish tap
// and finished dish under its own event (the second guest's are not the first's again), and each dish
// reported as cooked by hand, with its time left and its face.
TEST_F(RestaurantPlay, TheFirstDayReportsEachGuestsDishOnItsOwn) {
  std::vector<std::vector<std::string>> sent;
  Pantrovia::AnalyticsCalls calls = Pantrovia::AnalyticsCalls::Product();
  calls.onEvent4Vantis = [&, product = calls.onEvent4Vantis](const std::vector<std::string>& parts) {
    sent.push_back(parts);
    if (product) product(parts);
  };
  Pantrovia::CollectingManager::SetCalls(std::move(calls));
  EnterRestaurant();
  auto* day = Pantrovia::RestaurantManager::Instance();
  ASSERT_TRUE(day);
  auto firstOf = [&](const std::string& id) {
    for (size_t i = 0; i < sent.size(); ++i)
      if (sent[i].at(0) == id) return int(i);
    return -1;
  };
  // The six funnel steps of the first two guests: table, dish tap, dish done.
  const std::vector<std::string> funnel = {"QMRTVK006", "QMRTVK007", "QMRTVK008",
                                           "QMRTVK009", "QMRTVK010", "QMRTVK011"};
  for (int i = 0; i < 60 * 400 / 300 && firstOf(funnel.back()) < 0 && day->Stage() != "打扫"; ++i)
    Run("play 300");
  Pantrovia::CollectingManager::SetCalls({});
  int last = -1;
  for (auto& id : funnel) {
    int at = firstOf(id);
    EXPECT_GT(at, last) << id << " is missing or out of order; stage " << day->Stage();
    last = std::max(last, at);
  }
  int selfCooked = 0, timed = 0, faces = 0;
  for (auto& parts : sent) {
    if (parts.at(0) == "QMRTVK037") {
      ++selfCooked;
      EXPECT_EQ(parts.size(), 3u);
      EXPECT_EQ(parts.at(1), "Xstar0") << "the restaurant and its stars";
    }
    if (parts.at(0) == "QMRTVK039") {
      ++timed;
      ASSERT_EQ(parts.size(), 3u);
      EXPECT_TRUE(parts.at(2).starts_with("P") || parts.at(2).starts_with("GH")) << parts.at(2);
    }
    if (parts.at(0) == "QMRTVK051" && parts.size() == 2 && parts.at(1) != "unfinished") {
      ++faces;
      EXPECT_TRUE(parts.at(1) == "red" || parts.at(1) == "green" || parts.at(1) == "smile") << parts.at(1);
    }
  }
  EXPECT_GE(selfCooked, 2) << "each guest's dish is cooked by hand";
  EXPECT_GE(timed, 2) << "each finished dish reports its time left";
  EXPECT_GE(faces, 2) << "each finished dish reports its face";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The developer's star key raises the restaurant by a star and saves it, in a debug build only: in a
// release a child's keyboard changes nothing.
TEST_F(RestaurantPlay, TheStarKeyRaisesTheRestaurantInADebugBuildOnly) {
  EnterRestaurant();
  ASSERT_TRUE(StepToStage("开场", 120));
  auto* day = Pantrovia::RestaurantManager::Instance();
  ASSERT_TRUE(day && day->RestaurantData);
  auto saved = [] { return int(PlayerStorageData::WesternRestaurantData()->RestaurantLevel); };
  int before = saved();
  auto press = [&](bool debug) {
    clay::Platform::SetDebugBuild(debug);
    Run("key U");
    Run("step 3");
    clay::Platform::SetDebugBuild(false);
  };
  press(false);
  EXPECT_EQ(int(day->RestaurantData->RestaurantLevel), before) << "no star key in a release";
  EXPECT_EQ(saved(), before);
  press(true);
  EXPECT_EQ(int(day->RestaurantData->RestaurantLevel), before + 1) << "a debug build takes the key";
  EXPECT_EQ(saved(), before + 1) << "and saves the star";
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
