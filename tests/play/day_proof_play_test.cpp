// The restaurant day's guarded corners, played through the driver: a skip tapped in the opening's last
// half second, a pay animation that ends after its table has gone, a late dish's price, the kitchen's
// skip of the waiter's talk, the developer's coin key, menu picks paid for by a player who then leaves,
// the second tutorial day that ends the tutorial only with a star, an order's report of running over its
// time, and whole days of a player who does nothing or cooks badly, to their settlement.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driven_scene.h"
#include "engine/audio/audio_events.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/finished_dish_base.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/order_item.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/food/food_item_method.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/progression/menu/new_food_menu_item.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "game/restaurant/customer/customer_animator.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/settlement/settlement_manager.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"

using nlohmann::json;
using Pantrovia::DeskIndex;
using Pantrovia::OrderCustomerInDesk;
using Pantrovia::OrderCustomerManager;
using Pantrovia::RestaurantManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class DayProof : public DrivenScene {
 public:
  /// Log lines holding `text` since the test began.
  int Logged(const std::string& text) const {
    return int(std::count_if(_lines.begin(), _lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  /// The restaurant's day opened by touches at `level`, with both first-wave groups seated and waiting.
  void OpenWithTwoTables() {
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    day = OpenTheDay();
    ASSERT_TRUE(day);
    flow = day->OrderCustomerManager.Get();
    ASSERT_TRUE(flow);
    ASSERT_TRUE(StepUntil(
        [&] {
          auto* a = flow->DeskOf(DeskIndex::第一桌);
          auto* b = flow->DeskOf(DeskIndex::第二桌);
          return a && b && a->Deskcontrol->IsColliderOpen() && b->Deskcontrol->IsColliderOpen();
        },
        1200))
        << "both first-wave groups sit down and wait";
  }
  /// Takes the order of the group at `index` by touches: a tap on its table, then on the screen.
  void Order(DeskIndex index) { TakeOrder(flow, index); }
  /// The kitchen's hand-back of the group's dishes, each scored `score`.
  void Serve(DeskIndex index, float score, bool late) { HandBackDishes(day, flow, index, score, late); }
  /// How often the table at `index` has been freed today.
  int Freed(DeskIndex index) const {
    auto& log = flow->FreedLog();
    return int(std::count(log.begin(), log.end(), index));
  }
  /// Whether the table's eating sound is looping.
  static bool EatingLoopPlays() {
    auto& loops = Pantrovia::AudioPlayManager::Instance()->Player().LoopEffectSound()->AudioDataList();
    return std::any_of(loops.begin(), loops.end(),
                       [](auto& a) { return a && a->Key() == Pantrovia::AudioKeys::Effect::CTXS13019; });
  }

  /// Loads the interior and steps until its day shows the menu; the day, or null.
  RestaurantManager* ToTheMenu() {
    clay::SceneManager::LoadScene("西式餐厅内景");
    if (!StepUntil([&] { return Run("step 0")["scene"] == "西式餐厅内景"; }, 240)) return nullptr;
    if (!StepToStage("开场", 240)) return nullptr;
    TapWhenStill("Canvas/Skip");
    if (!StepToStage("菜单", 600)) return nullptr;
    Run("step 60");
    return RestaurantManager::Instance();
  }
  Pantrovia::SettlementManager* Settlement() {
    return clay::Object::FindObjectOfType<Pantrovia::SettlementManager>();
  }
  /// Steps until the settlement has left the room, at most `seconds`; whether it did.
  bool SettleAndLeave(float seconds) {
    return StepUntil([&] { return Run("step 0")["scene"] != "西式餐厅内景"; }, int(seconds * 60));
  }

  /// From the see-off on: the cleaning chosen by a tap (`cleaner` calls the hired cleaner, else the
  /// player cleans alone and touches nothing more), the settlement, and the way out of the room. Gives
  /// the settlement's stages as they came.
  std::vector<std::string> CleanSettleAndLeave(bool cleaner) {
    std::vector<std::string> stages;
    EXPECT_TRUE(StepToStage("打扫", 60 * 60)) << "the see-off ends in the cleaning; stage " << day->Stage();
    EXPECT_TRUE(TapWhenStill(cleaner ? "Choose/Cleaner" : "Choose/Self", 600)) << "the cleaning's choice";
    clay::Clock::SetTimeScale(cleaner ? 1 : 30);  // alone and idle, the cleaning's clock runs out
    StepUntil(
        [&] {
          auto* settlement = Settlement();
          if (settlement && (stages.empty() || stages.back() != settlement->Stage()))
            stages.push_back(settlement->Stage());
          if (settlement) clay::Clock::SetTimeScale(1);
          if (settlement && stages.size() == 1 && settlement->Stage() == "展示")
            Shot(cleaner ? "settled_after_cleaner" : "settled_idle");
          return Run("step 0")["scene"] != "西式餐厅内景";
        },
        60 * 240);
    clay::Clock::SetTimeScale(1);
    return stages;
  }

  RestaurantManager* day = nullptr;
  OrderCustomerManager* flow = nullptr;

 protected:
  void SetUp() override {
    _sink = clay::AddLogSink([this](clay::LogLevel, std::string_view line) { _lines.emplace_back(line); });
    Start(kRestaurant, "day-proof");
    WaitForTitle();
  }
  void TearDown() override {
    clay::RemoveLogSink(_sink);
    clay::Clock::SetTimeScale(1);
    clay::Platform::SetDebugBuild(false);
    Stop();
  }

 private:
  int _sink = 0;
  std::vector<std::string> _lines;
};

// The skip button stays up for the half second between the end of the chef's opening line and the
// menu. A tap in that half second opens the menu, and the pending opening then does nothing more.
TEST_F(DayProof, ATapInTheLastHalfSecondOfTheOpeningOpensTheMenuOnce) {
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  clay::SceneManager::LoadScene("西式餐厅内景");
  ASSERT_TRUE(StepToStage("开场", 240));
  auto* today = RestaurantManager::Instance();
  ASSERT_TRUE(StepUntil([] { return Pantrovia::AudioPlayManager::IsPlayingHumanVoice(); }, 120))
      << "the chef speaks the opening line";
  for (int i = 0; i < 60 * 30 && Pantrovia::AudioPlayManager::IsPlayingHumanVoice(); ++i) Run("step 1");
  ASSERT_FALSE(Pantrovia::AudioPlayManager::IsPlayingHumanVoice()) << "the line ends";
  Run("step 6");
  ASSERT_EQ(today->Stage(), "开场") << "still in the half second before the menu";
  auto skip = Target("Canvas/Skip");
  ASSERT_TRUE(skip) << "the skip button is still up";
  Run(fmt::format("down 1 {} {}", skip->first, skip->second));
  Run("step 2");
  ASSERT_EQ(today->Stage(), "开场") << "the tap lands inside the half second";
  Run(fmt::format("up 1 {} {}", skip->first, skip->second));
  Run("step 90");
  EXPECT_EQ(today->Stage(), "菜单");
  EXPECT_EQ(Logged("餐厅一天: 菜单"), 1) << "the menu opens once";
  EXPECT_FALSE(Target("Canvas/Skip")) << "the skip button has gone";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A customer's pay animation that ends only after the group has begun to leave, or after its table has
// gone, sends nobody back to eating and starts no eating sound that nothing would ever stop.
TEST_F(DayProof, APayAnimationEndingAfterTheGroupHasLeftStartsNoMealAgain) {
  OpenWithTwoTables();
  OrderCustomerInDesk* waiting = flow->DeskOf(DeskIndex::第二桌);
  waiting->StopCoroutine("Patience");
  // The first table is the day's last: nobody else comes and the other group is swept at its exit.
  flow->MaxCustomerNum = 0;
  clay::Ref<OrderCustomerInDesk> group = flow->DeskOf(DeskIndex::第一桌);
  flow->CurrentWaitToServeCount = int(group->CurrentCustomerLists.size());
  std::vector<clay::Ref<Pantrovia::OrderCustomerControl>> guests(group->CurrentCustomerLists.begin(),
                                                                 group->CurrentCustomerLists.end());
  Order(DeskIndex::第一桌);
  Serve(DeskIndex::第一桌, 10, false);
  ASSERT_TRUE(StepUntil([&] { return Logged("最后一桌！") > 0; }, 60 * 40)) << "the table pays and leaves";
  const int hash = Pantrovia::CustomerAnimator::StateHash("开心付钱");
  auto lateEnd = [&] {
    for (auto& g : guests)
      if (g && g->CurrentAnimator) g->CurrentAnimator->OnStateExit(hash);
  };
  ASSERT_TRUE(group) << "the leaving table still stands for a moment";
  int eatOn = Logged("继续吃");
  lateEnd();
  Run("step 1");
  EXPECT_FALSE(EatingLoopPlays()) << "leaving, nobody eats on";
  EXPECT_EQ(Logged("继续吃"), eatOn);
  ASSERT_TRUE(StepUntil([&] { return !group; }, 120)) << "the table is freed";
  lateEnd();
  Run("step 30");
  EXPECT_FALSE(EatingLoopPlays()) << "gone, nobody eats on";
  EXPECT_EQ(Logged("继续吃"), eatOn);
  EXPECT_TRUE(StepToStage("送客", 600)) << "the day closes; stage " << day->Stage();
  EXPECT_FALSE(EatingLoopPlays());
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A late dish pays by its score as an on-time one does: only a dish scored 1 or less pays the over-time
// share. A late table's guests are flushed with anger when the dishes come and sulk a while before they
// eat, the waiter says sorry before he runs off, and the table leaves as soon as it has paid, its table
// freed once.
TEST_F(DayProof, ALateDishPaysByItsScoreAndOnlyTheWorstPaysTheOverTimeShare) {
  struct Case {
    DeskIndex desk;
    float score;
  };
  const Case cases[] = {{DeskIndex::第一桌, 10}, {DeskIndex::第二桌, 1}};
  OpenWithTwoTables();
  flow->DeskOf(DeskIndex::第二桌)->StopCoroutine("Patience");  // it waits its turn
  // When the dishes were set down and the eating sound began, and how often the waiter said sorry.
  float setDown = -1, eating = -1;
  int sorry = 0;
  auto heard = clay::AudioEvents::Played().Add([&](std::string_view clip) {
    if (clip.find("ctxs13018") != std::string_view::npos) setDown = clay::Clock::Time();
    if (clip.find("ctxs13019") != std::string_view::npos && eating < 0) eating = clay::Clock::Time();
    if (clip.find("v06006") != std::string_view::npos) ++sorry;
  });
  for (const Case& c : cases) {
    OrderCustomerInDesk* group = flow->DeskOf(c.desk);
    ASSERT_TRUE(group);
    int full = 0, expected = 0;
    for (auto& customer : group->CurrentCustomerLists) {
      int price = customer->CurrentFoodItem->ItemSailPrice;
      full += Pantrovia::FoodItemMethod::OnTakeEndSailPrice(false, c.score, price);
      expected += Pantrovia::FoodItemMethod::OnTakeEndSailPrice(c.score <= 1, c.score, price);
    }
    int before = PlayerStorageData::CoinCount();
    std::vector<clay::Ref<Pantrovia::OrderCustomerControl>> guests(group->CurrentCustomerLists.begin(),
                                                                   group->CurrentCustomerLists.end());
    Order(c.desk);
    setDown = eating = -1;
    const int sorryBefore = sorry;
    Serve(c.desk, c.score, true);
    ASSERT_TRUE(StepUntil([&] { return setDown >= 0; }, 60 * 20)) << "the dishes are set down";
    for (auto& g : guests) EXPECT_TRUE(g && g->IsHeadTinted()) << "a late table's guests are flushed";
    ASSERT_TRUE(StepUntil([&] { return eating >= 0; }, 60 * 20)) << "and then eat";
    // Half a second to the reactions, 3.9 s of sulking, the angry sitting's end and a fifth of a second.
    EXPECT_GE(eating - setDown, 0.5f + 3.9f + 0.2f) << "score " << c.score;
    ASSERT_TRUE(StepUntil([&] { return Freed(c.desk) > 0; }, 60 * 40)) << "score " << c.score;
    EXPECT_EQ(sorry - sorryBefore, 1) << "the waiter says sorry once";
    Run("step 120");
    EXPECT_EQ(PlayerStorageData::CoinCount(), before + expected) << "score " << c.score;
    if (c.score > 1) {
      EXPECT_EQ(expected, full) << "a good dish pays in full however late";
    }
    EXPECT_EQ(Freed(c.desk), 1) << "score " << c.score;
  }
  clay::AudioEvents::Played().Remove(heard);
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A slip tapped on the kitchen's board while the waiter still speaks the order cuts his talk short at the
// table being served, though another table that ordered earlier still lingers over its meal: that table
// lingers on and leaves in its time, and the served table's talk does not end again when its voice would
// have.
TEST_F(DayProof, ASlipTappedDuringTheWaitersTalkSkipsItAtTheTableBeingServed) {
  OpenWithTwoTables();
  flow->DeskOf(DeskIndex::第二桌)->StopCoroutine("Patience");  // it waits its turn
  flow->MaxCustomerNum = 0;  // nobody else comes, so no newcomer cuts the first table's linger short
  clay::Ref<OrderCustomerInDesk> first = flow->DeskOf(DeskIndex::第一桌);
  Order(DeskIndex::第一桌);
  Serve(DeskIndex::第一桌, 9, false);
  ASSERT_TRUE(StepUntil([&] { return flow->RoundEnds() > 0; }, 60 * 40)) << "the first table pays";
  ASSERT_TRUE(first && first->GetCurrentDeskState() && !first->IsFreed()) << "and lingers, its order taken";
  OrderCustomerInDesk* second = flow->DeskOf(DeskIndex::第二桌);
  ASSERT_TRUE(second);
  int talksEnded = Logged("点餐结束");
  Order(DeskIndex::第二桌);
  ASSERT_TRUE(StepUntil([&] { return day->CurrentServeDeskIndex == DeskIndex::第二桌; }, 120))
      << "behind the fade the second table's order goes to the kitchen";
  Pantrovia::Cook::OrderItem* slip = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* board = Pantrovia::Cook::AllOrderManager::Current();
        slip = board && !board->OrderItemList.empty() ? board->OrderItemList[0].Get() : nullptr;
        return slip && slip->ItemState == Pantrovia::Cook::OrderItemState::初次缩放显示 &&
               slip->IsClickable();
      },
      600))
      << "the order's slips show small while the waiter speaks";
  ASSERT_EQ(Logged("点餐结束"), talksEnded) << "the waiter is still speaking";
  auto at = Target("Items/" + slip->DishName());
  ASSERT_TRUE(at);
  Tap(*at, 2);
  EXPECT_EQ(Logged(fmt::format("跳过结束！！！！！等待服务人数减{}", second->CurrentCustomerLists.size())), 1)
      << "the served table's talk is skipped";
  Run("step 600");
  EXPECT_EQ(Logged("点餐结束"), talksEnded) << "and does not end again when its voice would have";
  EXPECT_FALSE(Pantrovia::AudioPlayManager::IsPlayingHumanVoice());
  ASSERT_TRUE(first) << "the first table still lingers";
  clay::Clock::SetTimeScale(60);
  EXPECT_TRUE(StepUntil([&] { return !first; }, 60 * 30)) << "and leaves when its linger ends";
  clay::Clock::SetTimeScale(1);
  EXPECT_EQ(Run("events")["faults"], 0);
}

// An order that runs over its time is reported once, as it runs over: under the restaurant and its
// stars, with the same dish label the slip's tap reported it by as cooked by hand.
TEST_F(DayProof, AnOrderRunningOverItsTimeIsReportedOnceAsItRunsOver) {
  std::vector<std::vector<std::string>> sent;
  Pantrovia::AnalyticsCalls calls = Pantrovia::AnalyticsCalls::Product();
  calls.onEvent4Vantis = [&, product = calls.onEvent4Vantis](const std::vector<std::string>& parts) {
    sent.push_back(parts);
    if (product) product(parts);
  };
  Pantrovia::CollectingManager::SetCalls(std::move(calls));
  auto sentOf = [&](const std::string& id) {
    std::vector<std::vector<std::string>> of;
    for (auto& parts : sent)
      if (parts.at(0) == id) of.push_back(parts);
    return of;
  };
  OpenWithTwoTables();
  flow->DeskOf(DeskIndex::第二桌)->StopCoroutine("Patience");  // it waits its turn
  Order(DeskIndex::第一桌);
  Pantrovia::Cook::OrderItem* slip = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* board = Pantrovia::Cook::AllOrderManager::Current();
        slip = board && !board->OrderItemList.empty() ? board->OrderItemList[0].Get() : nullptr;
        return slip && slip->IsClickable();
      },
      600))
      << "the order's slip waits on the kitchen's board";
  auto at = Target("Items/" + slip->DishName());
  ASSERT_TRUE(at);
  Tap(*at, 2);
  ASSERT_EQ(sentOf("QMRTVK037").size(), 1u) << "the tapped slip's dish is cooked by hand";
  // Nobody cooks: the slip's clock runs out, and runs on as long again.
  clay::Clock::SetTimeScale(20);
  bool early = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        early |= !slip->IsOverTime() && !sentOf("QMRTVK038").empty();
        return slip->IsOverTime();
      },
      60 * 10))
      << "the slip runs over its " << slip->TotalTime() << " s";
  Run(fmt::format("step {}", int(slip->TotalTime() * 60 / 20)));
  clay::Clock::SetTimeScale(1);
  Pantrovia::CollectingManager::SetCalls({});
  EXPECT_FALSE(early) << "nothing is reported before the time is up";
  auto over = sentOf("QMRTVK038");
  ASSERT_EQ(over.size(), 1u) << "reported once, not every frame after";
  ASSERT_EQ(over[0].size(), 3u);
  EXPECT_EQ(over[0][1], "Xstar1") << "the restaurant and its stars";
  EXPECT_EQ(over[0][2], sentOf("QMRTVK037")[0].at(2)) << "the dish, as its tap named it";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The developer's coin key adds a thousand coins to the bar and the save, in a debug build only: in a
// release a child's keyboard changes nothing.
TEST_F(DayProof, TheCoinKeyAddsAThousandCoinsInADebugBuildOnly) {
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  clay::SceneManager::LoadScene("西式餐厅内景");
  ASSERT_TRUE(StepToStage("开场", 240));
  int before = PlayerStorageData::CoinCount();
  for (bool debug : {false, true}) {
    clay::Platform::SetDebugBuild(debug);
    Run("key O");
    Run("step 90");
    clay::Platform::SetDebugBuild(false);
    EXPECT_EQ(PlayerStorageData::CoinCount(), before + (debug ? 1000 : 0)) << (debug ? "debug" : "release");
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

// Coins paid for the menu's picks stay spent when the player leaves the restaurant before confirming:
// neither the way out nor the next visit gives them back, and the next visit's menu starts unpicked.
TEST_F(DayProof, PicksPaidBeforeLeavingTheRestaurantAreNotRefunded) {
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  PlayerStorageData::SetCoinCount(200);
  ASSERT_TRUE(ToTheMenu());
  Pantrovia::Menu::NewFoodMenuItem* paid = nullptr;
  for (auto* card : clay::Object::FindObjectsOfType<Pantrovia::Menu::NewFoodMenuItem>()) {
    bool locked = card->LockGameobject && card->LockGameobject->ActiveSelf();
    if (card->GetObject().Name().starts_with("Dish") && !locked && card->CurrentFoodItem.ItemOriPrice > 0 &&
        Target("Cards/" + card->GetObject().Name())) {
      paid = card;
      break;
    }
  }
  ASSERT_TRUE(paid) << "a dish with a price shows on the menu";
  int price = paid->CurrentFoodItem.ItemOriPrice;
  ASSERT_TRUE(TapWhenStill("Cards/" + paid->GetObject().Name()));
  Run("step 60");
  ASSERT_EQ(PlayerStorageData::CoinCount(), 200 - price) << "the pick is paid at once";
  Shot("menu_way_out");
  ASSERT_TRUE(TapWhenStill("Pause/Corner")) << "the corner button leads out of the restaurant";
  ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] != "西式餐厅内景"; }, 600))
      << "the player leaves";
  Run("step 60");
  EXPECT_EQ(PlayerStorageData::CoinCount(), 200 - price) << "leaving gives nothing back";
  auto* again = ToTheMenu();
  ASSERT_TRUE(again) << "the restaurant opens again";
  auto* menu = clay::Object::FindObjectOfType<Pantrovia::Menu::NewFoodMenuManager>();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->TotalCost(), 0) << "the new visit's menu starts unpicked";
  EXPECT_EQ(PlayerStorageData::CoinCount(), 200 - price) << "and the next visit gives nothing back either";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// From the decoration editor opened on the menu, the corner button leads back to the menu with its picks.
TEST_F(DayProof, TheCornerButtonLeadsFromTheEditorBackToTheMenu) {
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  PlayerStorageData::SetCoinCount(200);
  ASSERT_TRUE(ToTheMenu());
  auto* menu = clay::Object::FindObjectOfType<Pantrovia::Menu::NewFoodMenuManager>();
  ASSERT_TRUE(TapWhenStill("Cards/Dish1"));
  Run("step 30");
  int picked = menu->TotalCost();
  ASSERT_TRUE(TapWhenStill("Show/Decorate"));
  Run("step 120");
  Shot("editor_way_back");
  ASSERT_TRUE(TapWhenStill("Pause/Corner")) << Run("targets")["targets"].dump();
  Run("step 120");
  EXPECT_TRUE(Target("Show/Confirm")) << "the menu is back";
  EXPECT_EQ(menu->TotalCost(), picked) << "with its picks";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The second tutorial day ends the tutorial only when its settlement raises the star: a day that falls
// short keeps the tutorial, and the next day is the second tutorial day again; the day that wins the star
// ends it.
TEST_F(DayProof, TheTutorialEndsOnlyWithAStar) {
  struct Day {
    int served;
    bool cleaned;
    bool star;
  };
  const Day days[] = {{1, false, false}, {3, true, true}};
  auto guide = std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>();
  guide->GuidStep = Pantrovia::RestaurantGuidStep::第二天引导;
  PlayerStorageData::SetRestaurantProgressGuidData(guide);
  for (const Day& d : days) {
    RestaurantManager* today = ToTheMenu();
    ASSERT_TRUE(today) << "the restaurant opens";
    EXPECT_EQ(today->RestaurantData->DayCount, 2) << "the second tutorial day";
    if (today->RestaurantUIManager && today->RestaurantUIManager->FoodMenuObj)
      today->RestaurantUIManager->FoodMenuObj->SetActive(false);
    today->RestaurantData->TempCustomerCount = d.served;
    today->StartSettlement(d.cleaned, false);
    ASSERT_TRUE(StepUntil([&] { return Settlement() && Settlement()->Stage() == (d.star ? "升星" : "歇业"); },
                          60 * 60))
        << (d.star ? "a star" : "no star");
    ASSERT_TRUE(SettleAndLeave(60)) << "the settlement leaves the room";
    auto now = PlayerStorageData::RestaurantProgressGuidData();
    EXPECT_EQ(now->IsInProgressGuid, !d.star) << (d.star ? "a star" : "no star");
    EXPECT_EQ(now->GuidStep,
              d.star ? Pantrovia::RestaurantGuidStep::结束引导 : Pantrovia::RestaurantGuidStep::第二天引导);
    EXPECT_EQ(int(PlayerStorageData::WesternRestaurantData()->RestaurantLevel), d.star ? 1 : 0);
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A player who touches nothing in the service: every group waits through its three faces, grows angry
// (each guest's head flushes, each cries out once) and walks out when the last face has run its time,
// the day's first walk-out is reported once, nobody pays, and the day still closes, is cleaned (alone,
// until the cleaning's clock runs out) and settled without a star, and the room is left for the street.
TEST_F(DayProof, ADayOfAPlayerWhoDoesNothingStillEndsInTheSettlement) {
  OpenWithTwoTables();
  const int coins = PlayerStorageData::CoinCount();
  const int quota = flow->CurrentWaitToServeCount;
  int cries = 0;
  auto heard = clay::AudioEvents::Played().Add([&](std::string_view clip) {
    if (clip.find("ctxs13042") != std::string_view::npos) ++cries;
  });
  // Each group from the moment its table takes taps (two seconds after its last guest sat down) to its
  // walk-out, and whether every guest of it was flushed with anger by then.
  struct Wait {
    clay::Ref<OrderCustomerInDesk> group;
    float opened = 0;
    int guests = 0;
    bool allFlushed = false;
    float waited = -1;
  };
  std::vector<Wait> waits;
  clay::Clock::SetTimeScale(30);
  StepUntil(
      [&] {
        for (auto& [index, group] : flow->CustomerControlsDic)
          if (group && group->Deskcontrol->IsColliderOpen() &&
              std::none_of(waits.begin(), waits.end(), [&](const Wait& w) { return w.group == group; }))
            waits.push_back({group, clay::Clock::Time(), int(group->CurrentCustomerLists.size())});
        for (Wait& w : waits) {
          if (w.waited >= 0) continue;
          if (w.group && !w.group->IsFreed()) {
            w.allFlushed =
                std::all_of(w.group->CurrentCustomerLists.begin(), w.group->CurrentCustomerLists.end(),
                            [](auto& c) { return c && c->IsHeadTinted(); });
            continue;
          }
          w.waited = clay::Clock::Time() - w.opened;
        }
        return day->Stage() != "营业";
      },
      60 * 600);
  clay::Clock::SetTimeScale(1);
  clay::AudioEvents::Played().Remove(heard);
  Shot("nothing_see_off");
  ASSERT_EQ(day->Stage(), "送客") << "the day closes after the last walk-out";
  int guests = 0;
  for (const Wait& w : waits) {
    guests += w.guests;
    EXPECT_TRUE(w.allFlushed) << "every guest of a group grows angry before it walks out";
    // At one star: 240, 180 and 180 seconds, each and a random 0 to 9 more; a check every 5 s.
    EXPECT_GE(w.waited, 600 - 6) << "a group waits through its three faces";
    EXPECT_LE(w.waited, 627 + 6) << "and walks out when the last has run its time";
  }
  EXPECT_EQ(guests, quota) << "the day's every guest came, waited and walked out";
  EXPECT_GE(cries, guests) << "each angry guest cries out";
  EXPECT_TRUE(flow->IsOverTimeOut) << "they walked out";
  EXPECT_EQ(int(flow->FreedLog().size()), int(waits.size())) << "each group freed its table once";
  int reported = 0;
  json events = Run("events")["events"];
  const std::string walkOut =
      Pantrovia::Utility::GetEnumDescription(Pantrovia::EventCollectType::未点单客人走掉);
  for (auto& e : events)
    if (e["kind"] == "native" && e["method"].get<std::string>().find("recordEvent") != std::string::npos &&
        !e["args"].empty() && e["args"][0] == walkOut)
      ++reported;
  EXPECT_EQ(reported, 1) << "the day's first walk-out is reported, and only that one";
  EXPECT_EQ(day->RestaurantData->TempCustomerCount, 0) << "nobody was served";
  EXPECT_EQ(PlayerStorageData::CoinCount(), coins) << "nobody paid";
  auto stages = CleanSettleAndLeave(false);
  EXPECT_NE(std::find(stages.begin(), stages.end(), "歇业"), stages.end())
      << "the settlement closes for the night: " << fmt::format("{}", fmt::join(stages, ", "));
  EXPECT_EQ(int(PlayerStorageData::WesternRestaurantData()->RestaurantLevel), 1) << "no star is won";
  EXPECT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == "西式餐厅外景白天"; }, 900))
      << "the room is left for the street";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A player who cooks badly, each table's dishes scored 1 or 2 in turn: every guest frowns and pays; a dish
// of 1 pays the over-time share and its guest eats no more, a dish of 2 pays its price and is eaten on.
// Every table is unsatisfied, the chef says so once a table, and the day closes, is cleaned by the hired
// cleaner, settled and left.
TEST_F(DayProof, ADayOfBadDishesIsPaidForWithFrownsAndEndsInTheSettlement) {
  OpenWithTwoTables();
  int coins = PlayerStorageData::CoinCount(), expected = 0, served = 0, customers = 0;
  int worst = 0, poor = 0;  // guests served a dish of 1, of 2
  std::vector<Pantrovia::CustomerReaction> verdicts;
  int unsatisfiedLines = 0;  // the chef's line over an unsatisfied table (male, female)
  auto heard = clay::AudioEvents::Played().Add([&](std::string_view clip) {
    if (clip.find("v03062") != std::string_view::npos || clip.find("v03074") != std::string_view::npos)
      ++unsatisfiedLines;
  });
  const int eatOn = Logged("继续吃");
  for (int guard = 0; guard < 12 && day->Stage() == "营业"; ++guard) {
    OrderCustomerInDesk* next = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
          for (auto& [index, group] : flow->CustomerControlsDic)
            if (group && !group->IsStartOrder() && group->Deskcontrol->IsColliderOpen()) next = group.Get();
          return next || day->Stage() != "营业";
        },
        60 * 90))
        << "a group waits to be served";
    if (!next) break;
    clay::Ref<OrderCustomerInDesk> group = next;
    DeskIndex desk = next->Deskcontrol->Index;
    const float score = served % 2 == 0 ? 1 : 2;
    for (auto& c : next->CurrentCustomerLists)
      expected +=
          Pantrovia::FoodItemMethod::OnTakeEndSailPrice(score <= 1, score, c->CurrentFoodItem->ItemSailPrice);
    customers += int(next->CurrentCustomerLists.size());
    (score <= 1 ? worst : poor) += int(next->CurrentCustomerLists.size());
    Order(desk);
    Serve(desk, score, false);
    ASSERT_TRUE(StepUntil([&] { return !group || group->HasReacted(); }, 60 * 30)) << "the table eats";
    ASSERT_TRUE(group);
    verdicts.push_back(group->CustomerReaction);  // counted as soon as the reactions begin
    // Each guest's reaction bubble, the dish and an angry face, shows above the table while it pays.
    for (auto& c : group->CurrentCustomerLists) {
      auto* bubble = c->FaceThinkControl.Get();
      ASSERT_TRUE(bubble && bubble->GetObject().ActiveInHierarchy()) << "a reaction bubble shows";
      EXPECT_GT(bubble->GetTransform().LossyScale().y, 0.1f)
          << "and is not shrunk away with the order bubbles";
    }
    if (served == 0) {
      Run("step 30");
      Shot("bad_dish_reaction");
    }
    ++served;
    ASSERT_TRUE(StepUntil([&] { return !group || group->IsFreed() || day->Stage() != "营业"; }, 60 * 90))
        << "the table pays and leaves";
  }
  ASSERT_TRUE(StepToStage("送客", 60 * 60)) << "the day closes; stage " << day->Stage();
  clay::AudioEvents::Played().Remove(heard);
  EXPECT_GE(served, 2);
  for (auto v : verdicts) EXPECT_EQ(v, Pantrovia::CustomerReaction::不满意);
  EXPECT_EQ(unsatisfiedLines, served) << "the chef comments once a table";
  EXPECT_EQ(Logged("吃完付钱"), worst) << "each guest of a dish of 1 pays angrily";
  EXPECT_EQ(Logged("吃完难吃付钱"), poor) << "each guest of a dish of 2 pays with a frown";
  EXPECT_EQ(Logged("开心继续吃") + Logged("普通继续吃"), 0);
  EXPECT_LE(Logged("继续吃") - eatOn, poor) << "only a dish of 2 is eaten on after paying";
  EXPECT_EQ(PlayerStorageData::CoinCount(), coins + expected) << "each guest paid by the dish's score";
  EXPECT_EQ(day->RestaurantData->TempCustomerCount, customers);
  auto stages = CleanSettleAndLeave(true);
  EXPECT_FALSE(stages.empty()) << "the settlement runs";
  EXPECT_NE(Run("step 0")["scene"], "西式餐厅内景") << "the room is left";
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
