// Every guest reaches its chair and every meal plays out to its last bite. A guest whose chair the floor
// does not reach would walk on the spot beside it, and its walk would take its eating over: the table
// would never pay, and the room's touch guard would stay up.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "driven_scene.h"
#include "engine/graphics/renderers.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cook/finished_dish_base.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"

using nlohmann::json;
using Pantrovia::DeskIndex;
using Pantrovia::OrderCustomerInDesk;
using Pantrovia::OrderCustomerManager;
using Pantrovia::RestaurantManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

// As near as a walk must end to a chair for the guest to sit on it without being seen to slide.
constexpr float kSeatReach = .25f;

// Distance over the floor with height left out: (0, 0, 0) and (3, 5, 4) are 5 apart. A chair point
// set above the floor so does not count as out of reach.
float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

class SeatPlay : public DrivenFixture<::testing::Test> {
 protected:
  // Opens a plain day. The tests that set the first wave or move chairs go through the same steps
  // themselves, because they hand OpenTheDay a step of their own.
  void Open(Pantrovia::RestaurantLevel level) {
    Start(kRestaurant, "seats");
    WaitForTitle();
    PastTheTutorials(level);
    day = OpenTheDay();
    ASSERT_TRUE(day);
    flow = day->OrderCustomerManager.Get();
    ASSERT_TRUE(flow);
  }
  void TearDown() override { Stop(); }

  /// How many log lines so far hold `text`.
  int LogLines(const std::string& text) {
    // Counts add up per text from call to call, so each `events` answer must hold only what came
    // since the one before; a line answered twice would count twice. A text never met gives 0.
    json events = Run("events")["events"];
    for (auto& e : events)
      if (e["kind"] == "log" && e["text"].get<std::string>().find(text) != std::string::npos) ++_lines[text];
    return _lines[text];
  }

  // Both are borrowed from the running game, so they hold only until TearDown stops it.
  RestaurantManager* day = nullptr;
  OrderCustomerManager* flow = nullptr;

 private:
  std::map<std::string, int> _lines;
};

TEST_F(SeatPlay, EveryChairOfAFiveStarRoomCanBeWalkedToFromTheDoor) {
  Open(Pantrovia::RestaurantLevel::五星);
  ASSERT_TRUE(flow->CustomerBornPoint);
  Shot("room");
  glm::vec3 door = flow->CustomerBornPoint->Position();
  struct Walker {
    std::string seat;
    glm::vec3 chair;
    clay::NavMeshAgent* agent;
  };
  std::vector<Walker> walkers;
  for (auto& desk : flow->Desks()) {
    ASSERT_TRUE(desk);
    ASSERT_EQ(desk->CustomerPoint.size(), 4u) << desk->GetObject().Path();
    for (size_t i = 0; i < desk->CustomerPoint.size(); ++i) {
      glm::vec3 chair = desk->CustomerPoint[i]->Position();
      // A walker of a guest's size, hurried, from the street door to the chair.
      clay::Object* o = clay::Object::Create(fmt::format("Walker{}_{}", int(desk->Index), i));
      // The walker stands at the door before it gets its agent, so its path starts there.
      o->GetTransform().SetPosition(door);
      auto* agent = o->AddComponent<clay::NavMeshAgent>();
      agent->radius = .2f;
      agent->speed = 8;
      agent->acceleration = 60;
      agent->SetDestination(chair);
      // Indexes count from 0 and the label from 1: index 0 with i 0 reads "table 1 chair 1".
      walkers.push_back({fmt::format("table {} chair {}", int(desk->Index) + 1, i + 1), chair, agent});
    }
  }
  ASSERT_EQ(walkers.size(), 24u) << "five stars lay out six tables";
  ASSERT_TRUE(StepUntil(
      [&] {
        // Both questions are needed: while a path is still being worked out there may be none yet,
        // and HasPath alone could take a walk not begun for one that ended.
        for (auto& w : walkers)
          if (w.agent->PathPending() || w.agent->HasPath()) return false;
        return true;
      },
      60 * 20))
      << "every walk ends";
  // An ended walk may have stopped anywhere, so the place is measured too. EXPECT lets one run
  // name each chair that fails.
  for (auto& w : walkers)
    EXPECT_LT(Flat(w.agent->GetTransform().Position(), w.chair), kSeatReach)
        << w.seat << ": the walk from the door ends short of it";
}

TEST_F(SeatPlay, AGuestWhoseChairTheFloorDoesNotReachStillSitsEatsToTheLastBiteAndPays) {
  Start(kRestaurant, "seats");
  WaitForTitle();
  PastTheTutorials(Pantrovia::RestaurantLevel::一星);
  // Every table's first chair is pushed into the table itself, where no walk can end.
  day = OpenTheDay(1, [&] {
    // The manager is asked for directly because `day` is assigned only when OpenTheDay returns,
    // after this step has run.
    auto* d = RestaurantManager::Instance();
    ASSERT_TRUE(d && d->OrderCustomerManager);
    for (auto& desk : d->OrderCustomerManager->Desks())
      desk->CustomerPoint[0]->SetPosition(desk->GetTransform().Position());
  });
  ASSERT_TRUE(day);
  flow = day->OrderCustomerManager.Get();
  OrderCustomerInDesk* group = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The emptiness check comes first and guards the [0]. The assignment doubles as the
        // condition, so the wait goes on while the table has no group.
        return !flow->CurrentInDeskLists.empty() && (group = flow->DeskOf(flow->CurrentInDeskLists[0]));
      },
      600));
  for (DeskIndex other : flow->CurrentInDeskLists)
    if (other != group->Deskcontrol->Index) flow->DeskOf(other)->StopCoroutine("Patience");  // they wait
  // Counts the guests still on their way; empty places are skipped.
  auto walking = [&] {
    int n = 0;
    for (auto& c : group->CurrentCustomerLists) n += c && c->IsWalking();
    return n;
  };
  ASSERT_TRUE(StepUntil([&] { return group->Deskcontrol->IsColliderOpen(); }, 60 * 20)) << "the group waits";
  // Stopping is not arriving: the guest whose chair lies inside the table must stop walking as
  // well, and the log line checked next tells that it ended short.
  ASSERT_TRUE(StepUntil([&] { return walking() == 0; }, 60 * 5)) << "a guest still walks beside its table";
  EXPECT_GE(LogLines("short of its chair"), 1) << "the chair out of reach is said";

  ASSERT_TRUE(TapWhenStill(group->Deskcontrol->GetObject().Path()));
  ASSERT_TRUE(TapWhenStill("Canvas/Skip"));
  ASSERT_TRUE(StepUntil([&] { return group->GetCurrentDeskState(); }, 120)) << "the order is taken";
  // Finished plates are built by hand in place of cooking, one for each guest and named after the
  // food that guest ordered. Three guests would give three plates, each with score 9.
  std::vector<Pantrovia::Cook::FinishedDishBase*> dishes;
  for (auto& c : group->CurrentCustomerLists) {
    clay::Object* plate = clay::Object::Create(c->CurrentFoodItem->ItemName);
    plate->AddComponent<clay::MeshRenderer>()->mesh = "food/burger";
    auto* dish = plate->AddComponent<Pantrovia::Cook::FinishedDishBase>();
    dish->DishName = c->CurrentFoodItem->ItemName;
    dish->Score = 9;
    dishes.push_back(dish);
  }
  // Read before the serving: payment shows as a rise over `coins`, and the index is copied so that
  // the wait for the freed table needs nothing from `group`.
  int coins = PlayerStorageData::CoinCount();
  DeskIndex at = group->Deskcontrol->Index;
  day->SetStartServeFood(false, dishes);
  ASSERT_TRUE(StepUntil([&] { return PlayerStorageData::CoinCount() > coins; }, 60 * 30)) << "the table pays";
  ASSERT_TRUE(StepUntil(
      [&] {
        // The log is searched as a whole, since other tables may be in it too.
        auto& log = flow->FreedLog();
        return std::find(log.begin(), log.end(), at) != log.end();
      },
      60 * 90))
      << "the table is freed for the next group";
  // Asked only after the table is freed, when its meals are over; earlier, a zero would prove
  // nothing.
  EXPECT_EQ(LogLines("never played out"), 0) << "every meal ends on its last bite";
  EXPECT_FALSE(day->RestaurantUIManager->IsUnclickPanelShown()) << "the room takes touches again";
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(SeatPlay, AFiveStarDayOpensWithEveryChairTakenAndEveryGuestSitsOnItsOwn) {
  Start(kRestaurant, "seats");
  WaitForTitle();
  PastTheTutorials(Pantrovia::RestaurantLevel::五星);
  // The first wave appears beside its chairs: four to every table.
  day = OpenTheDay(1, GuestsAtEveryTable(4));
  ASSERT_TRUE(day);
  flow = day->OrderCustomerManager.Get();
  // Gathers the guests afresh on each call, so no pointer is kept while the game steps on. Tables
  // without a group and empty places add nothing.
  auto guests = [&] {
    std::vector<Pantrovia::OrderCustomerControl*> all;
    for (auto& desk : flow->Desks())
      if (auto* group = flow->DeskOf(desk->Index))
        for (auto& c : group->CurrentCustomerLists)
          if (c) all.push_back(c.Get());
    return all;
  };
  // The full count, 6 tables times 4, has to come before the walking check: with no guests yet,
  // "nobody walks" would hold at once.
  ASSERT_TRUE(StepUntil([&] { return guests().size() == 24u; }, 600)) << "four guests at each of six tables";
  ASSERT_TRUE(StepUntil(
      [&] {
        for (auto* c : guests())
          if (c->IsWalking()) return false;
        return true;
      },
      60 * 5))
      << "a guest still walks beside its table";
  Shot("first-wave");
  // Standing still is not enough, as a guest stopped short of its chair no longer walks either;
  // the absence of the log line settles it.
  EXPECT_EQ(LogLines("short of its chair"), 0) << "every guest reached its own chair";
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
