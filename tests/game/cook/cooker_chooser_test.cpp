// The kitchen's cooker chooser, fire spread and challenge end: a picked step whose stations lack their
// cooker waits while the drawer is open and starts by itself once one is put, unless the player turned
// to another kind; a fire spreads only to an open neighbour, never to one just put out; a challenge
// that runs out of time counts every unfinished dish at zero.
#include <gtest/gtest.h>

#include "game/cook/orders/all_order_manager.h"
#include "kitchen_fixture.h"

namespace {
using namespace Pantrovia::Cook;

void Seconds(float s) {
  for (int i = 0; i < int(s * 60 + 0.5f); ++i) clay::Engine::Tick(1.0 / 60);
}

/// A drawer that works and, like the real one, closes through the kitchen when forced to.
class TestDrawer : public ICookerDrawer {
 public:
  explicit TestDrawer(CookManager* kitchen) : _kitchen(kitchen) {}
  bool IsWork() const override { return true; }
  void SetWorkable(bool) override {}
  void OpenButtonContainer(Pantrovia::CookerType kind, bool, bool, bool isOpen) override {
    if (isOpen) opened.push_back(kind);
  }
  void OpenCookerContainerInGuid(Pantrovia::CookerType kind) override { opened.push_back(kind); }
  void ShowContainerInGuid() override {}
  void ForceQuit() override {
    ++forced;
    _kitchen->OnCloseCookerChooser();
    _kitchen->EndChooseCooker();
  }
  void HideCooker() override {}
  void ShowCooker() override {}
  std::vector<Pantrovia::CookerType> opened;
  int forced = 0;

 private:
  CookManager* _kitchen;
};

class CookerChooserTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    clay::Object* step = clay::Object::Create("煮意面");
    step->AddComponent<TestStep>();
    Write("做菜/步骤/西式/煮意面.tpl", clay::WriteTemplate(*step));
    clay::Object::Destroy(step);
    // The pot station has lost its pot.
    clay::Object::Destroy(&Pot()->Cooker->GetObject());
    Pot()->Cooker = nullptr;
    Pot()->CurrentState = CookPlaceState::缺少厨具;
    cook->SetCookerDrawer(&drawer);
    Frames(1);

    auto dish = std::make_shared<DishData>();
    dish->DishName = "意面";
    slip = clay::Object::Create("Slip")->AddComponent<OrderItem>();
    slip->Init(dish);
    item = clay::Object::Create("Item")->AddComponent<CookStepItem>();
    item->Init();
    item->SetCookStep(Step("煮意面", "G01", CookType::煮, ProgressBarDirection::横));
    item->SetReadyToCook(false);
    cook->AddOrder({"意面"});
    cook->InitCookDishInfo(1, 30);
    area->Init();
    area->StartWork(true);
  }
  Place* Pot() { return stations[2]; }
  /// A pot dropped onto the pot station.
  void PutPot() {
    clay::Object* pot = clay::Object::Create("B级锅");
    pot->AddComponent<CookerBase>();
    Pot()->PutCooker("B级锅", pot);
  }
  TestDrawer drawer{nullptr};
  OrderItem* slip = nullptr;
  CookStepItem* item = nullptr;
};

TEST_F(CookerChooserTest, AStepThatWaitsForAPotStartsOnceOneIsPut) {
  drawer = TestDrawer(cook);
  cook->ChooseCookStep(slip, item);
  ASSERT_EQ(drawer.opened, std::vector{Pantrovia::CookerType::锅}) << "the drawer opens on the pots";
  EXPECT_TRUE(cook->IsChoosingCooker());
  EXPECT_TRUE(cook->IsWaitingForCooker());
  EXPECT_TRUE(cook->StepInfos().empty());

  PutPot();
  EXPECT_EQ(drawer.forced, 1) << "putting the pot closes the drawer by itself";
  EXPECT_FALSE(cook->IsChoosingCooker());
  Frames(30);
  ASSERT_EQ(cook->StepInfos().size(), 1u);
  EXPECT_EQ(cook->StepInfos().front()->CookPlace.Get(), Pot());
  EXPECT_EQ(Pot()->CurrentState, CookPlaceState::正在工作);
}

TEST_F(CookerChooserTest, TurningToAnotherKindForgetsTheWaitingStep) {
  drawer = TestDrawer(cook);
  cook->ChooseCookStep(slip, item);
  cook->OnChooseCookerType(Pantrovia::CookerType::烤箱);
  EXPECT_FALSE(cook->IsWaitingForCooker());
  PutPot();
  EXPECT_EQ(drawer.forced, 0) << "nothing waits, so the drawer stays open";
  cook->OnCloseCookerChooser();
  cook->EndChooseCooker();
  Frames(30);
  EXPECT_TRUE(cook->StepInfos().empty()) << "closing the drawer starts nothing";
  EXPECT_EQ(Pot()->CurrentState, CookPlaceState::可用);
}

TEST_F(KitchenTest, AFireSpreadsOnlyToAnOpenNeighbour) {
  struct Case {
    int burning;
    std::vector<int> alsoBurning, fireFree;
    std::vector<int> canCatch;  // empty: none
  };
  const Case cases[] = {
      {0, {}, {}, {1}},     // the first station has one neighbour
      {5, {}, {4}, {}},     // the last one's only neighbour was just put out
      {2, {}, {1}, {3}},    // round a neighbour that was just put out
      {2, {3}, {}, {1}},    // away from a neighbour that burns already
      {2, {}, {}, {1, 3}},  // either open neighbour
  };
  for (const Case& c : cases) {
    for (auto* s : stations) {
      s->PutOutFire(false);
      s->IsFireFree = false;
    }
    for (int i : c.alsoBurning) stations[size_t(i)]->IsOnFire = true;
    for (int i : c.fireFree) stations[size_t(i)]->IsFireFree = true;
    stations[size_t(c.burning)]->IsOnFire = true;
    cook->CookPlaceStartToInfect(stations[size_t(c.burning)]);
    Seconds(stations[0]->_overTime + 0.05f);
    std::vector<int> caught;
    for (int i = 0; i < 6; ++i)
      if (stations[size_t(i)]->IsOnFire && i != c.burning &&
          std::find(c.alsoBurning.begin(), c.alsoBurning.end(), i) == c.alsoBurning.end())
        caught.push_back(i);
    if (c.canCatch.empty()) {
      EXPECT_TRUE(caught.empty()) << "from station " << c.burning;
    } else {
      ASSERT_EQ(caught.size(), 1u) << "from station " << c.burning;
      EXPECT_NE(std::find(c.canCatch.begin(), c.canCatch.end(), caught[0]), c.canCatch.end())
          << "from station " << c.burning << " to " << caught[0];
    }
  }
}

}  // namespace

namespace {
using namespace Pantrovia::Cook;

TEST_F(KitchenTest, AChallengeTimeOutCountsEveryUnfinishedDishAtZeroAndEndsTheRunningSteps) {
  auto* board = clay::Object::Create("Board")->AddComponent<AllOrderManager>();
  std::vector<OrderItem*> slips;
  for (const char* name : {"番茄", "汉堡"}) {
    auto dish = std::make_shared<DishData>();
    dish->DishName = name;
    auto* slip = clay::Object::Create(name)->AddComponent<OrderItem>();
    slip->Init(dish);
    board->OrderItemList.emplace_back(slip);
    slips.push_back(slip);
  }
  cook->SetCookChallengeMode();
  cook->InitCookDishInfo(2, 60);
  area->Init();
  area->StartWork(true);
  auto* item = clay::Object::Create("Item")->AddComponent<CookStepItem>();
  item->Init();
  item->SetCookStep(Step("切番茄", "C01", CookType::切));
  item->SetReadyToCook(false);
  cook->ChooseCookStep(slips[0], item);
  Frames(30);
  ASSERT_EQ(cook->StepInfos().size(), 1u);
  auto* step = static_cast<TestStep*>(cook->StepInfos().front()->CookStepControl.Get());
  ASSERT_TRUE(step);

  cook->StopCook(true);
  Frames(2);
  ASSERT_EQ(cook->GetDishResult().size(), 2u);
  for (auto& r : cook->GetDishResult()) EXPECT_EQ(r.Score, 0) << r.DishName;
  EXPECT_TRUE(cook->StepInfos().empty()) << "the running step is ended";
}

}  // namespace
