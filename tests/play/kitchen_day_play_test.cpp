// The kitchen inside a restaurant day, cooked by the driver's hands: past the tutorial days, the first
// table's order opens the kitchen, its slip is cooked step by step by touches, and opening the appliance
// drawer in the middle suspends the step at work, which goes on where it stood once the drawer shuts.
// The guests eat the finished dishes.
#include <gtest/gtest.h>

#include <algorithm>

#include "driven_scene.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fingertip_check.h"
#include "game/appliance/cooker_manager.h"
#include "game/cook/bars/cook_progress_bar_base.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/finished_dish_base.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/menu/new_food_menu_item.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "hands/hands.h"

namespace {

using Pantrovia::Cook::CookStepControlBase;
using Pantrovia::Data::StorageData::PlayerStorageData;

class KitchenDay : public DrivenScene {
 protected:
  /// The fixture's driver as a pair of hands.
  struct FixtureHands : Pantrovia::Drive::Hands {
    KitchenDay* play = nullptr;
    json Run(const std::string& line) override { return play->Run(line); }
    void Complain(const std::string& what) override { ADD_FAILURE() << what; }
  };

  void SetUp() override {
    hands.play = this;
    Start("restaurant/西式餐厅内景.scene", "kitchen_day");
  }
  bool StepUntil(const std::function<bool()>& done, int frames) { return hands.StepUntil(done, frames); }
  /// Taps the first touch target whose path holds `part` once it is there and has come to rest.
  bool TapWhenThere(const std::string& part) {
    if (!StepUntil([&] { return bool(hands.TargetWith(part)); }, 600)) return false;
    Run("step 30");
    auto at = hands.TargetWith(part);
    if (at) hands.Tap(*at);
    return bool(at);
  }

  /// A player past both tutorial days, in the day's kitchen with the first table's order on the board.
  /// With `noCookers`, every station's cooker has been used up.
  /// With `dish`, that dish is the one put on the day's menu.
  void OpenKitchen(bool noCookers = false, const std::string& dish = "") {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    PlayerStorageData::SetRestaurantProgressGuidData(
        std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
            Pantrovia::Data::Guid::GuideEnded{}));
    PlayerStorageData::SetCoinCount(100);
    if (noCookers) {
      auto record = PlayerStorageData::WesternRestaurantData();
      auto& cookers = record->CookerData;
      cookers.UnLockCookers.clear();
      cookers.Guo = Pantrovia::GuoType::无;
      cookers.TieBanGuo = Pantrovia::TieBanGuoType::无;
      cookers.YouZhaShaLo = Pantrovia::YouZhaShaLouType::无;
      cookers.KaoXiang = Pantrovia::KaoXiangType::无;
      PlayerStorageData::SetWesternRestaurantData(record);
    }
    clay::SceneManager::LoadScene("西式餐厅内景");
    ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == "西式餐厅内景"; }, 240));
    ASSERT_TRUE(StepUntil(
        [&] { return (day = Pantrovia::RestaurantManager::Instance()) && day->Stage() == "开场"; }, 120));
    TapWhenThere("Canvas/Skip");  // the opening talk
    ASSERT_TRUE(StepUntil([&] { return day->Stage() == "菜单"; }, 600));
    std::string card = "Cards/Dish1";
    if (!dish.empty())
      for (auto* item : clay::Object::FindObjectsOfType<Pantrovia::Menu::NewFoodMenuItem>())
        if (item->CurrentFoodItem.ItemName == dish) card = "Cards/" + item->GetObject().Name();
    ASSERT_TRUE(TapWhenThere(card)) << card;
    Run("step 20");
    ASSERT_TRUE(TapWhenThere("Show/Confirm"));
    ASSERT_TRUE(StepUntil([&] { return day->Stage() == "营业"; }, 300)) << "stage " << day->Stage();
    auto* flow = day->OrderCustomerManager.Get();
    ASSERT_TRUE(flow);
    ASSERT_TRUE(StepUntil(
        [&] {
          desk = flow->DeskOf(Pantrovia::DeskIndex::第一桌);
          return desk && desk->Deskcontrol->IsColliderOpen();
        },
        1200))
        << "the first guests sit down";
    ASSERT_TRUE(TapWhenThere(desk->Deskcontrol->GetObject().Name()))
        << "a tap on their table takes the order";
    TapWhenThere("Canvas/Skip");
    ASSERT_TRUE(StepUntil(
        [&] {
          auto* board = Pantrovia::Cook::AllOrderManager::Current();
          return board && !board->OrderItemList.empty() &&
                 Target("Items/" + board->OrderItemList[0]->DishName());
        },
        900))
        << "the order's slips are on the kitchen's board";
    Run("step 60");
  }

  FixtureHands hands;
  Pantrovia::RestaurantManager* day = nullptr;
  Pantrovia::OrderCustomerInDesk* desk = nullptr;
};

TEST_F(KitchenDay, TheOrderIsCookedByTouchesAndTheDrawerSuspendsTheStepAtWork) {
  namespace Hand = Pantrovia::Drive;
  OpenKitchen();
  if (HasFatalFailure()) return;
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  std::vector<std::string> dishes;
  for (auto& slip : board->OrderItemList) dishes.push_back(slip->DishName());
  ASSERT_FALSE(dishes.empty());

  // The first dish: its first step is started, then the drawer opened and shut over it.
  ASSERT_TRUE(Hand::TakeSlip(hands, dishes[0]));
  auto* line = board->CurentOrder->Order.Get();
  ASSERT_TRUE(line && !line->GetCookableSteps().empty());
  clay::Ref<CookStepControlBase> step(
      Hand::StartStep(hands, line->GetCookableSteps().front()->Step()->StepName));
  ASSERT_TRUE(step);
  Run("step 60");
  auto* drawer = Pantrovia::Appliance::CookerManager::Current();
  ASSERT_TRUE(drawer && drawer->IsWork()) << "past the tutorials the drawer works";
  EXPECT_FALSE(step->IsSuspend);
  ASSERT_TRUE(TapWhenThere("Cooker/Bar/Drawer/Open"));
  Run("step 30");
  ASSERT_TRUE(drawer->IsOpening());
  EXPECT_TRUE(step->IsSuspend) << "the open drawer suspends the step at work";
  auto place = [&] { return step->Bar() ? step->Bar()->RegularPoinoter->GetPointerPlace() : 0.f; };
  float held = place();
  Run("step 60");
  EXPECT_EQ(place(), held) << "its bar stands still";
  Shot("drawer_open");
  ASSERT_TRUE(TapWhenThere("Cooker/Bar/Drawer/Open"));
  Run("step 30");
  EXPECT_FALSE(drawer->IsOpening());
  EXPECT_FALSE(step->IsSuspend) << "the shut drawer lets it go on";
  ASSERT_TRUE(Hand::WorkStep(hands, *step));
  ASSERT_TRUE(Hand::PressDone(hands, *step));
  std::vector<float> scores;
  auto shown = [&](Pantrovia::Cook::FinishedDishBase& dish) { scores.push_back(dish.Score); };
  ASSERT_TRUE(Hand::CookOpenSlip(hands, shown)) << "the rest of " << dishes[0];
  // The order's other dishes follow from the row.
  for (size_t i = 1; i < dishes.size(); ++i) {
    ASSERT_TRUE(Hand::TakeSlip(hands, dishes[i]));
    ASSERT_TRUE(Hand::CookOpenSlip(hands, shown)) << dishes[i];
  }
  EXPECT_EQ(scores, std::vector<float>(dishes.size(), 10.f)) << "every dish presented at a score of 10";
  EXPECT_TRUE(StepUntil([&] { return desk->HasReacted(); }, 60 * 60))
      << "the guests ate the dishes and liked them";
  Shot("served");
  EXPECT_EQ(Run("events")["faults"], 0);
}

// Seed 8201: a child tapped the tomato's card and went away; the step stood open at its board, whose camera
// hides the cards, and the built-in player, looking only for cards, waited for good. It now works a step
// left under way where it stands and then cooks the rest of the dish.
TEST_F(KitchenDay, AStepAChildLeftOpenIsFinishedByThePlayerWhoThenCooksTheDish) {
  namespace Hand = Pantrovia::Drive;
  OpenKitchen();
  if (HasFatalFailure()) return;
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  std::string dish = board->OrderItemList[0]->DishName();
  ASSERT_TRUE(Hand::TakeSlip(hands, dish));
  clay::Ref<Pantrovia::Cook::OrderItem> slip(board->CurentOrder.Get());
  auto* line = board->CurentOrder->Order.Get();
  ASSERT_TRUE(line && !line->GetCookableSteps().empty());
  std::string first = line->GetCookableSteps().front()->Step()->StepName;
  ASSERT_TRUE(Hand::StartStep(hands, first));
  Run("step 60");
  ASSERT_FALSE(Target("Steps/" + first)) << "the open station hides the cards";
  Run("events");  // what the child did is behind us
  for (int i = 0;
       i < 60 * 60 * 3 / 600 && slip && slip->ItemState != Pantrovia::Cook::OrderItemState::制作完成; ++i)
    Run("play 600");
  EXPECT_TRUE(slip && slip->ItemState == Pantrovia::Cook::OrderItemState::制作完成)
      << "the player finished " << first << " and cooked " << dish;
  json heard = Run("events");
  for (auto& e : heard["events"])
    if (e["kind"] == "log" && e["text"].get<std::string>().starts_with("player:")) ADD_FAILURE() << e["text"];
  EXPECT_EQ(heard["faults"], 0);
}

// The day's first dish is the save's guided dish, whose board slides out while a step works. A child who
// swipes away from that step has the board back with its cards; it cooks another card's step, and the
// first step's card, still under way, takes the camera back to its station.
TEST_F(KitchenDay, ASwipeAwayFromAStepAtWorkBringsTheBoardBackWithCardsThatTakeTaps) {
  namespace Hand = Pantrovia::Drive;
  OpenKitchen();
  if (HasFatalFailure()) return;
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(Hand::TakeSlip(hands, board->OrderItemList[0]->DishName()));
  clay::Ref<Pantrovia::Cook::OrderManager> line(board->CurentOrder->Order.Get());
  ASSERT_TRUE(line && line->GetCookableSteps().size() >= 2);
  auto cookable = line->GetCookableSteps();
  std::string first = cookable[0]->Step()->StepName, other;
  for (auto* card : cookable)
    if (card->Step()->StepCookType != cookable[0]->Step()->StepCookType) other = card->Step()->StepName;
  ASSERT_FALSE(other.empty()) << "no two steps at different stations";
  clay::Ref<CookStepControlBase> left(Hand::StartStep(hands, first));
  ASSERT_TRUE(left);
  Run("step 30");
  ASSERT_FALSE(board->IsShown()) << "the guided dish takes the board away while the step works";
  hands.Swipe({1100, 450}, -700, 0);
  Run("step 30");
  EXPECT_TRUE(board->IsShown()) << "the board stays away after the swipe";
  auto* step = Hand::StartStep(hands, other);
  ASSERT_TRUE(step) << other << " does not start from its card";
  ASSERT_TRUE(Hand::FinishStep(hands, *step));
  ASSERT_TRUE(left && !left->IsDone());
  ASSERT_TRUE(Hand::StartStep(hands, first));
  EXPECT_TRUE(left->IsFocused()) << "the card of the step under way takes no tap";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The slips hang where the coin bar stands: the bar slides away while the board is up and comes back in
// the drawer, which takes the board away in turn; nothing at the top overlaps at 4:3, 16:9 and 21:9.
TEST_F(KitchenDay, TheSlipsAndTheCoinBarTakeTurnsAtTheTopOfTheScreen) {
  namespace Hand = Pantrovia::Drive;
  OpenKitchen();
  if (HasFatalFailure()) return;
  struct Box {
    glm::vec2 lo, hi;
    bool Meets(const Box& o) const {
      return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
    bool OnScreen() const {
      return Meets({{0, 0}, {float(clay::Screen::Width()), float(clay::Screen::Height())}});
    }
  };
  auto box = [](clay::Transform* t) {
    auto* r = dynamic_cast<clay::RectTransform*>(t);
    auto* canvas = r ? clay::Canvas::Of(r->GetObject()) : nullptr;
    Box b{glm::vec2(1e9f), glm::vec2(-1e9f)};
    if (!canvas) return b;
    for (glm::vec3 c : r->WorldCorners()) {
      glm::vec2 s = canvas->WorldToScreen(c);
      b.lo = glm::min(b.lo, s);
      b.hi = glm::max(b.hi, s);
    }
    return b;
  };
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  auto* bar = clay::Object::FindObjectOfType<Pantrovia::EconomyManager>();
  ASSERT_TRUE(board && bar && bar->CoinRect);
  auto* pause = clay::Object::FindObjectOfType<Pantrovia::RestaurantPauseControl>();
  ASSERT_TRUE(pause && pause->BackButton) << "the pause button";
  auto* drawer = clay::Object::FindObjectOfType<Pantrovia::Appliance::CookerManager>();
  clay::Object* handle =
      drawer && drawer->MoveTrans ? drawer->MoveTrans->GetObject().FindChild("Handle") : nullptr;
  ASSERT_TRUE(handle) << "the drawer's pull tab";
  clay::Transform* drawerTab = &handle->GetTransform();

  std::vector<std::string> dishes;
  for (auto& slip : board->OrderItemList) dishes.push_back(slip->DishName());
  ASSERT_FALSE(dishes.empty());
  const std::pair<int, int> sizes[] = {{960, 720}, {1280, 720}, {1680, 720}};
  auto atEachSize = [&](const std::string& when, const std::function<void()>& check) {
    for (auto [w, h] : sizes) {
      Run(fmt::format("size {} {}", w, h));
      Run("step 30");
      SCOPED_TRACE(fmt::format("{} at {}x{}", when, w, h));
      check();
    }
    Run("size 1280 720");
    Run("step 30");
  };
  auto counterClear = [&] {
    Box guests = box(board->PeopleCountMark.Get());
    if (guests.OnScreen()) {
      EXPECT_FALSE(guests.Meets(box(&pause->BackButton->GetTransform()))) << "the guests' mark";
    }
  };

  // A slip hangs clear of the screen's top edge, its pin and paper whole.
  auto clearOfTop = [&](clay::Transform* slip) {
    float gap = float(clay::Screen::Height()) - box(slip).hi.y;
    EXPECT_GE(gap, 12) << "the slip's top stands " << gap << " px below the screen's top";
  };
  atEachSize("the row", [&] {
    EXPECT_FALSE(box(bar->CoinRect.Get()).OnScreen()) << "the coin bar is away while the slips hang";
    for (auto& slip : board->OrderItemList) {
      EXPECT_TRUE(box(slip->PanelTransform.Get()).OnScreen());
      clearOfTop(slip->PanelTransform.Get());
    }
    EXPECT_TRUE(board->SlipString && board->SlipString->ActiveInHierarchy())
        << "the slips hang on their string";
    counterClear();
  });
  ASSERT_TRUE(Hand::TakeSlip(hands, dishes[0]));
  Run("step 60");
  auto* line = board->CurentOrder->Order.Get();
  ASSERT_TRUE(line && line->LastStepItem());
  atEachSize("the step line", [&] {
    EXPECT_FALSE(box(bar->CoinRect.Get()).OnScreen());
    Box slip = box(board->CurentOrder->PanelTransform.Get()), last = box(line->LastStepItem());
    EXPECT_TRUE(slip.OnScreen() && last.OnScreen());
    clearOfTop(board->CurentOrder->PanelTransform.Get());
    EXPECT_FALSE(slip.Meets(last)) << "the slip at the line's end is clear of its last card";
    EXPECT_FALSE(board->SlipString->ActiveInHierarchy()) << "no empty string runs behind the cards";
    counterClear();
    // The shut drawer is a whole tab with its button, as is all else to touch.
    FingertipCheck::Expect(Run("targets")["targets"], clay::Screen::Width(), clay::Screen::Height(),
                           {"Cooker/Bar/Drawer/Open"});
    Box tab = box(drawerTab);
    float unit = clay::Canvas::Of(drawerTab->GetObject())->ScaleFactor();
    glm::vec2 shown = glm::min(tab.hi, glm::vec2(clay::Screen::Width(), clay::Screen::Height())) -
                      glm::max(tab.lo, glm::vec2(0));
    EXPECT_GE(tab.lo.x, 0) << "the drawer's tab is cut by the screen's edge";
    EXPECT_GE(std::min(shown.x, shown.y) / unit, FingertipCheck::kFingertip)
        << "the drawer shows as a sliver";
  });
  Shot("line");
  ASSERT_TRUE(TapWhenThere("Cooker/Bar/Drawer/Open"));
  Run("step 30");
  atEachSize("the drawer", [&] {
    Box coins = box(bar->CoinRect.Get());
    EXPECT_TRUE(coins.OnScreen()) << "the drawer's prices are paid from the coin bar";
    EXPECT_FALSE(box(line->LastStepItem()).OnScreen()) << "the step line is away";
    EXPECT_FALSE(box(board->CurentOrder->PanelTransform.Get()).OnScreen()) << "and its slip with it";
    EXPECT_FALSE(box(board->PeopleCountMark.Get()).OnScreen());
    FingertipCheck::Expect(Run("targets")["targets"], clay::Screen::Width(), clay::Screen::Height(),
                           {"Cooker/Bar/Drawer/Open", "Lists/pot/Card1"});
  });
  Shot("drawer");
  ASSERT_TRUE(TapWhenThere("Cooker/Bar/Drawer/Open"));
  Run("step 30");
  EXPECT_FALSE(box(bar->CoinRect.Get()).OnScreen()) << "the shut drawer takes the coin bar with it";
  EXPECT_TRUE(box(line->LastStepItem()).OnScreen()) << "and brings the step line back";
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace

namespace {

// Every cooker used up: each heat step's card opens the drawer on its kind, the hands drag the grade-A
// cooker onto the empty station, the step starts there and the dish is cooked to a score of 10.
TEST_F(KitchenDay, AStationWithoutACookerGetsOneFromTheDrawerAndTheDishIsCooked) {
  namespace Hand = Pantrovia::Drive;
  OpenKitchen(true);
  if (HasFatalFailure()) return;
  auto* area = Pantrovia::Cook::CookAreaController::Instance();
  ASSERT_TRUE(area);
  int emptyAtStart = 0;
  for (auto& place : area->CookPlaceList) emptyAtStart += place && !place->Cooker;
  ASSERT_GE(emptyAtStart, 4) << "the four cooker stations stand empty";
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  std::vector<std::string> dishes;
  for (auto& slip : board->OrderItemList) dishes.push_back(slip->DishName());
  std::vector<float> scores;
  for (auto& d : dishes) {
    ASSERT_TRUE(Hand::TakeSlip(hands, d));
    ASSERT_TRUE(Hand::CookOpenSlip(hands, [&](auto& dish) { scores.push_back(dish.Score); })) << d;
  }
  EXPECT_EQ(scores, std::vector<float>(dishes.size(), 10.f));
  int filled = 0;
  for (auto& place : area->CookPlaceList)
    if (place && place->Cooker && place->CookPlaceCookType != Pantrovia::CookType::饮料机) {
      ++filled;
      EXPECT_EQ(place->Cooker->CookerLevel, Pantrovia::CookerLevel::A)
          << "the grade-A cooker from the drawer";
    }
  EXPECT_GT(filled, 0) << "the dish's heat steps got their cookers";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// On a 4:3 screen the appliance drawer stands at the right edge past the lesson days: every station's
// Done is still touched, not the drawer over it (the chocolate's, the oven's, the pot's and the fryer's
// once lay under it, and the day could not be finished).
class KitchenDayNarrow : public KitchenDay, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    hands.play = this;
    Start("restaurant/西式餐厅内景.scene", "kitchen_day_narrow", [](Pantrovia::Host::Options& o) {
      o.width = 1024;
      o.height = 768;
    });
  }
};

TEST_P(KitchenDayNarrow, EveryDoneIsTouchedPastTheDrawer) {
  OpenKitchen(false, GetParam());
  if (HasFatalFailure()) return;
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  auto* drawer = Pantrovia::Appliance::CookerManager::Current();
  ASSERT_TRUE(drawer && drawer->IsWork()) << "past the tutorials the drawer is shown";
  std::vector<std::string> dishes;
  for (auto& slip : board->OrderItemList) dishes.push_back(slip->DishName());
  ASSERT_NE(std::find(dishes.begin(), dishes.end(), GetParam()), dishes.end())
      << "the guests order the day's dish";
  std::vector<float> scores;
  auto shown = [&](Pantrovia::Cook::FinishedDishBase& dish) { scores.push_back(dish.Score); };
  for (const auto& dish : dishes) {
    ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, dish));
    ASSERT_TRUE(Pantrovia::Drive::CookOpenSlip(hands, shown)) << dish;
  }
  EXPECT_EQ(scores, std::vector<float>(dishes.size(), 10.f)) << "every dish presented at a score of 10";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// Doughnuts melt chocolate on the board and fry; the meat roll bakes, the prawn pasta boils, the bananas fry.
INSTANTIATE_TEST_SUITE_P(Stations, KitchenDayNarrow,
                         ::testing::Values("甜甜圈", "千层肉卷", "虾仁意面", "炸香蕉配土豆泥"));

}  // namespace
