// Every way a table's round ends frees the table exactly once: served and then sent away for the next
// group, served late, walked out, walked out while another order cooks, served as the day's last group,
// and the kitchen fire's run. A one-star day seats two groups at once, and each case ends one of them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "driven_scene.h"
#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/finished_dish_base.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/food/food_item_method.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/customer/customer_animator.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/restaurant_tap_hint.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"
#include "host/runtime.h"

using nlohmann::json;
using Pantrovia::DeskIndex;
using Pantrovia::OrderCustomerInDesk;
using Pantrovia::OrderCustomerManager;
using Pantrovia::RestaurantManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

struct Ending {
  const char* name;
  /// Ends the round of the group at `a` (the other first-wave group sits at `b`).
  std::function<void(class RoundsPlay&, DeskIndex a, DeskIndex b)> act;
  /// The group whose table must be freed once (0 the first table, 1 the second, -1 whichever went
  /// first), and the round ends the flow must have heard (-1: one for each table freed).
  int ends;
  int roundEnds;
};

class RoundsPlay : public DrivenFixture<::testing::TestWithParam<Ending>> {
 public:
  /// Takes the order of the group at `index` by touches.
  void Order(DeskIndex index) { TakeOrder(flow, index); }
  /// The kitchen's hand-back of the group's dishes, each scored `score`.
  void Serve(DeskIndex index, float score, bool late) { HandBackDishes(day, flow, index, score, late); }
  /// Game time runs fast while patience runs out.
  void FastForward(std::function<bool()> done, int frames) {
    clay::Clock::SetTimeScale(60);
    StepUntil(std::move(done), frames);
    clay::Clock::SetTimeScale(1);
  }
  int Freed(DeskIndex index) const {
    auto& log = flow->FreedLog();
    return int(std::count(log.begin(), log.end(), index));
  }

  RestaurantManager* day = nullptr;
  OrderCustomerManager* flow = nullptr;

 protected:
  void SetUp() override {
    Start(kRestaurant, "restaurant-rounds");
    WaitForTitle();
    // A player past the tutorial at one star: two tables, both filled at once.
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
    Shot("seated");
  }
  void TearDown() override {
    clay::Clock::SetTimeScale(1);
    Stop();
  }
};

TEST_P(RoundsPlay, TheTableIsFreedExactlyOnce) {
  const Ending& e = GetParam();
  DeskIndex a = DeskIndex::第一桌, b = DeskIndex::第二桌;
  ASSERT_EQ(flow->FreedLog().size(), 0u);
  e.act(*this, a, b);
  ASSERT_FALSE(flow->FreedLog().empty()) << e.name << ": no table was freed";
  DeskIndex ended = e.ends < 0 ? flow->FreedLog().front() : e.ends == 1 ? b : a;
  EXPECT_EQ(Freed(ended), 1) << e.name << ": the ended group's table is freed once";
  EXPECT_EQ(flow->RoundEnds(), e.roundEnds < 0 ? int(flow->FreedLog().size()) : e.roundEnds) << e.name;
  Run("step 120");
  EXPECT_EQ(Freed(ended), 1) << e.name << ": and never again";
  EXPECT_EQ(Run("events")["faults"], 0) << e.name;
}

void WaitPaidAndGone(RoundsPlay& t, DeskIndex a) {
  t.StepUntil([&] { return t.Freed(a) > 0; }, 60 * 40);
}

const Ending kEndings[] = {
    {"served, then sent away for the next group",
     [](RoundsPlay& t, DeskIndex a, DeskIndex) {
       t.Order(a);
       t.Serve(a, 9, false);
       WaitPaidAndGone(t, a);
     },
     0, 1},
    {"served late",
     [](RoundsPlay& t, DeskIndex a, DeskIndex) {
       t.Order(a);
       t.Serve(a, 9, true);
       WaitPaidAndGone(t, a);
     },
     0, 1},
    {"walked out",
     [](RoundsPlay& t, DeskIndex, DeskIndex) {
       t.FastForward([&] { return !t.flow->FreedLog().empty(); }, 60 * 60);
     },
     -1, -1},
    {"walked out while another order cooks",
     [](RoundsPlay& t, DeskIndex a, DeskIndex b) {
       t.Order(a);
       t.FastForward([&] { return t.Freed(b) > 0; }, 60 * 60);
     },
     1, 0},
    {"served as the day's last group, the other table swept",
     [](RoundsPlay& t, DeskIndex a, DeskIndex b) {
       t.flow->DeskOf(b)->StopCoroutine("Patience");
       t.flow->MaxCustomerNum = 0;  // nobody else comes, and the waiting group is not counted
       t.flow->CurrentWaitToServeCount = int(t.flow->DeskOf(a)->CurrentCustomerLists.size());
       t.Order(a);
       t.Serve(a, 9, false);
       WaitPaidAndGone(t, a);
       t.Run("step 30");
       EXPECT_EQ(t.Freed(b), 1) << "the last group's exit sweeps the other table once";
       EXPECT_TRUE(t.StepUntil([&] { return t.day->Stage() == "送客"; }, 600)) << "and the day closes";
     },
     0, 1},
    {"ran from the kitchen fire",
     [](RoundsPlay& t, DeskIndex, DeskIndex) {
       int calls = 0;
       t.flow->SetAllCustomerRunAway([&calls] { ++calls; });
       t.Run("step 420");
       EXPECT_EQ(calls, 1) << "the run-away ends once";
       EXPECT_EQ(t.Freed(DeskIndex::第二桌), 1) << "every seated group ran";
     },
     0, 0},
};

// A player who never taps a table: every group grows angry and walks out, new ones walk in, and when the
// day's last customer has gone the day closes by itself.
TEST_F(RoundsPlay, ADayNobodyServesStillEndsWithTheWalkOuts) {
  int quota = flow->CurrentWaitToServeCount;
  auto* hint = clay::Object::FindObjectOfType<Pantrovia::RestaurantTapHint>();
  ASSERT_TRUE(hint);
  bool hinted = false;
  FastForward(
      [&] {
        hinted = hinted || hint->Pointed() != nullptr;
        return !flow->FreedLog().empty();
      },
      60 * 100);
  EXPECT_FALSE(hinted) << "past the tutorial days no hand taps on a waiting table";
  Run("step 30");
  if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
    Run(fmt::format("shot {}/rounds_walk_out.png", shots));
  FastForward([&] { return day->Stage() == "送客"; }, 60 * 400);
  EXPECT_EQ(day->Stage(), "送客") << "the day closes after the last walk-out";
  EXPECT_EQ(flow->CurrentWaitToServeCount, 0);
  EXPECT_EQ(flow->MaxCustomerNum, 0) << "every customer of the day came";
  EXPECT_TRUE(flow->IsOverTimeOut);
  EXPECT_GE(int(flow->FreedLog().size()), 2) << "each group walked out and freed its table; quota " << quota;
  EXPECT_EQ(day->RestaurantData->TempCustomerCount, 0) << "nobody was served";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// The last waiting group walks out while the screen fades for the end of a served round: with nobody
// left to serve the day closes behind the black instead of waiting for a round end that never comes.
TEST_F(RoundsPlay, AWalkOutWhileAServedRoundFadesStillClosesTheDay) {
  DeskIndex a = DeskIndex::第一桌, b = DeskIndex::第二桌;
  OrderCustomerInDesk* waiting = flow->DeskOf(b);
  ASSERT_TRUE(waiting);
  waiting->StopCoroutine("Patience");  // it waits until the test sends it away
  flow->MaxCustomerNum = 0;            // nobody else comes today
  flow->CurrentWaitToServeCount =
      int(flow->DeskOf(a)->CurrentCustomerLists.size() + waiting->CurrentCustomerLists.size());
  Order(a);
  Serve(a, 9, false);
  ASSERT_TRUE(StepUntil([&] { return flow->RoundEnds() > 0; }, 60 * 40)) << "the served group pays";
  ASSERT_TRUE(flow->IsCooking) << "the round's fade has begun and not yet reached the black";
  waiting->WalkOut();
  EXPECT_EQ(flow->CurrentWaitToServeCount, 0);
  EXPECT_TRUE(StepUntil([&] { return day->Stage() == "送客"; }, 600)) << "stage " << day->Stage();
  EXPECT_EQ(Freed(b), 1);
  EXPECT_EQ(Run("events")["faults"], 0);
}

// Seated customers look up and turn their heads part of the way to the dining room's camera, whichever
// side of the table they sit on, so their faces show.
TEST_F(RoundsPlay, SeatedCustomersTurnTheirHeadsTowardTheCamera) {
  Run("step 60");
  clay::Camera* camera = clay::Camera::Main();
  ASSERT_TRUE(camera);
  int customers = 0;
  for (DeskIndex d : {DeskIndex::第一桌, DeskIndex::第二桌})
    for (auto& c : flow->DeskOf(d)->CurrentCustomerLists) {
      clay::Object* head = c->GetObject().FindChild("Model/root/body/head");
      ASSERT_TRUE(head);
      glm::vec3 toCamera =
          glm::normalize(camera->GetTransform().Position() - head->GetTransform().Position());
      glm::vec3 body = c->GetTransform().Forward(), face = head->GetTransform().Forward();
      toCamera.y = body.y = face.y = 0;
      EXPECT_GT(std::abs(c->HeadTurn()), 5) << c->GetObject().Name();
      EXPECT_LE(std::abs(c->HeadTurn()), 50) << c->GetObject().Name();
      EXPECT_GT(glm::dot(glm::normalize(face), glm::normalize(toCamera)),
                glm::dot(glm::normalize(body), glm::normalize(toCamera)) + .05f)
          << c->GetObject().Name() << " looks more towards the camera than its body faces";
      ++customers;
    }
  EXPECT_GE(customers, 2);
}

// A badly cooked dish is eaten with a frown and paid for with little; a perfect one pleases the table and
// pays a tenth of its price for each point of its score. Both tables pay through the coin bar, leave, and
// free their table once.
TEST_F(RoundsPlay, EachTablePaysAndReactsByTheScoreOfItsDishes) {
  struct Case {
    DeskIndex desk;
    float score;
    Pantrovia::CustomerReaction verdict;
  };
  const Case cases[] = {{DeskIndex::第一桌, 1.5f, Pantrovia::CustomerReaction::不满意},
                        {DeskIndex::第二桌, 10, Pantrovia::CustomerReaction::满意}};
  flow->DeskOf(DeskIndex::第二桌)->StopCoroutine("Patience");  // it waits its turn
  for (const Case& c : cases) {
    OrderCustomerInDesk* group = flow->DeskOf(c.desk);
    ASSERT_TRUE(group);
    int expected = 0;
    for (auto& customer : group->CurrentCustomerLists)
      expected += Pantrovia::FoodItemMethod::OnTakeEndSailPrice(false, c.score,
                                                                customer->CurrentFoodItem->ItemSailPrice);
    int before = PlayerStorageData::CoinCount();
    Order(c.desk);
    Serve(c.desk, c.score, false);
    ASSERT_TRUE(StepUntil([&] { return group->HasReacted(); }, 60 * 30)) << "score " << c.score;
    EXPECT_EQ(group->CustomerReaction, c.verdict) << "score " << c.score;
    ASSERT_TRUE(StepUntil([&] { return PlayerStorageData::CoinCount() >= before + expected; }, 60 * 20))
        << "score " << c.score << " pays " << expected << ", paid "
        << PlayerStorageData::CoinCount() - before;
    Run("step 120");
    EXPECT_EQ(PlayerStorageData::CoinCount(), before + expected) << "score " << c.score << " pays once";
    FastForward([&] { return Freed(c.desk) > 0; }, 60 * 90);
    EXPECT_EQ(Freed(c.desk), 1) << "score " << c.score;
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(RoundsPlay, AGuestWhoseMealNeverPlaysOutStillPaysAndTheTableIsFreed) {
  flow->DeskOf(DeskIndex::第二桌)->StopCoroutine("Patience");  // it waits its turn
  OrderCustomerInDesk* group = flow->DeskOf(DeskIndex::第一桌);
  ASSERT_TRUE(group);
  Order(DeskIndex::第一桌);
  Serve(DeskIndex::第一桌, 10, false);
  // Once the guests have begun to eat, one guest's meal loses its end: its last bite never comes.
  auto* stuck = group->CurrentCustomerLists.front().Get();
  ASSERT_TRUE(StepUntil([&] { return stuck->CurrentFinishDish.Get() != nullptr; }, 60 * 20));
  Run("step 45");
  ASSERT_TRUE(stuck->CurrentAnimator);
  ASSERT_FALSE(group->HasReacted()) << "the guests are still eating";
  stuck->CurrentAnimator->OnRemoveEatEndCallback();
  int before = PlayerStorageData::CoinCount();
  ASSERT_TRUE(StepUntil([&] { return PlayerStorageData::CoinCount() > before; }, 60 * 30))
      << "the table pays";
  FastForward([&] { return Freed(DeskIndex::第一桌) > 0; }, 60 * 90);
  EXPECT_EQ(Freed(DeskIndex::第一桌), 1) << "the table is freed for the next group";
  EXPECT_FALSE(day->RestaurantUIManager->IsUnclickPanelShown()) << "the room takes touches again";
  json events = Run("events");
  EXPECT_EQ(events["faults"], 0);
  int said = 0;
  for (auto& e : events["events"])
    said += e["kind"] == "log" && e["level"] == "error" &&
            e["text"].get<std::string>().find("never played out to its last bite") != std::string::npos;
  EXPECT_EQ(said, 1) << "the meal cut short is said, once";
}

INSTANTIATE_TEST_SUITE_P(Endings, RoundsPlay, ::testing::ValuesIn(kEndings), [](const auto& info) {
  std::string n;
  for (const char* c = info.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n;
});

}  // namespace
