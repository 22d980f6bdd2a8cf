/*
 * Runs orders through the cook manager: counting time against the budget, starting a picked step
 * at a station and handing finished dishes back. An order is added, given its budget and started,
 * and time counts once the player has left the slips for the stations. Steps and hand-over need
 * frames to pass, so results are read after ticking the engine.
 */
#include <gtest/gtest.h>

#include "kitchen_fixture.h"

using namespace Pantrovia::Cook;

namespace {
// Ticks in fixed steps of 1/60 s. Adding one half rounds to the nearest whole tick, so 60.5 s
// becomes 3630 ticks in spite of float error.
void Seconds(float s) {
  for (int i = 0; i < int(s * 60 + 0.5f); ++i) clay::Engine::Tick(1.0 / 60);
}
}  // namespace

TEST_F(KitchenTest, TheWaiterRemindsAtTheBudgetAndEveryTwentyCountedSecondsAfter) {
  cook->AddOrder({"汉堡薯条"});
  cook->InitCookDishInfo(1, 90);
  cook->StartCook();
  cook->StartCookFromOrder();  // the player looks at the stations
  // The extra half second keeps each later reading in the middle of a counted second, away from
  // the moment the counter changes.
  Seconds(60.5f);
  EXPECT_EQ(cook->CookTime, 60);
  // Two thirds of 90 is 60, and exactly 60 is not urgent yet; the next counted second is.
  EXPECT_FALSE(cook->IsUrgent());
  Seconds(1);
  EXPECT_TRUE(cook->IsUrgent()) << "urgent past two thirds of the budget";
  // Brings the total to 89.5 s, the last stop before the budget is used up.
  Seconds(28);
  EXPECT_EQ(cook->RemindersShown(), 0);
  Seconds(1);
  EXPECT_EQ(cook->CookTime, 90);
  EXPECT_EQ(cook->RemindersShown(), 1);
  EXPECT_TRUE(cook->IsTimeOut());
  Seconds(20);
  EXPECT_EQ(cook->RemindersShown(), 2) << "again at 110";
  Seconds(20);
  EXPECT_EQ(cook->RemindersShown(), 3) << "and at 130";
}

TEST_F(KitchenTest, SecondsInTheSlipViewAndTheFirstDayTutorialAreNotCounted) {
  cook->AddOrder({"汉堡薯条"});  // the slips are in front until a step line opens
  cook->InitCookDishInfo(1, 90);
  cook->StartCook();
  Seconds(5.5f);
  EXPECT_EQ(cook->CookTime, 0);
  cook->StartCookFromOrder();
  Seconds(3);
  EXPECT_EQ(cook->CookTime, 3);

  cook->StopCook(false);
  // Set before the order is added. The first order had reached 3 counted seconds, so the 0
  // expected below also shows that a new order does not carry them over.
  cook->SetNeedGuide(true);
  cook->AddOrder({"汉堡薯条"});
  cook->StartCook();
  cook->StartCookFromOrder();
  Seconds(5);
  EXPECT_EQ(cook->CookTime, 0) << "the tutorial's order never counts time";
}

TEST_F(KitchenTest, APickedStepStartsAtTheBoardAndATapOnItAgainOnlyMovesTheCamera) {
  auto dish = std::make_shared<DishData>();
  dish->DishName = "番茄";
  CookStep tomato;
  tomato.StepName = "切番茄";
  tomato.ID = "C01";
  tomato.BarDirection = ProgressBarDirection::竖;
  // The list takes a copy of the step, so its fields have to be filled in before this line.
  dish->StepList = {tomato};
  clay::Object* slipObject = clay::Object::Create("Slip");
  auto* slip = slipObject->AddComponent<OrderItem>();
  slip->Init(dish);
  clay::Object* itemObject = clay::Object::Create("Item");
  auto* item = itemObject->AddComponent<CookStepItem>();
  item->Init();
  item->SetCookStep(std::make_shared<const CookStep>(tomato));
  item->SetReadyToCook(false);

  cook->AddOrder({"番茄"});
  cook->InitCookDishInfo(1, 30);
  area->Init();
  area->StartWork(true);
  cook->ChooseCookStep(slip, item);
  Frames(30);
  // Stops the test here if no step was started, since the next line reads the first entry.
  ASSERT_EQ(cook->StepInfos().size(), 1u);
  // Refers to the manager's own entry, so the checks at the end see what the manager wrote to it
  // when the step finished.
  auto& info = *cook->StepInfos().front();
  EXPECT_EQ(info.CookPlace.Get(), stations[1]);
  ASSERT_TRUE(info.CookStepControl);
  EXPECT_TRUE(info.CookStepControl->IsInited()) << "set up once the camera arrived";
  EXPECT_EQ(item->ItemState, CookStepItemState::制作中);
  EXPECT_EQ(stations[1]->CurrentState, CookPlaceState::正在工作);

  // The same slip and item as before. The manager has to recognise the running step, or a second
  // entry would appear.
  cook->ChooseCookStep(slip, item);
  Frames(30);
  EXPECT_EQ(cook->StepInfos().size(), 1u) << "nothing new starts";

  // The board is done: the step ends, the station is free again and the score is the step's.
  info.CookStepControl->SetDone(5);
  // The result is read a frame after SetDone, which gives the manager time to close the step and
  // free the station.
  Frames(1);
  EXPECT_TRUE(info.IsStepDone);
  EXPECT_EQ(info.result->Score, 5);
  EXPECT_EQ(stations[1]->CurrentState, CookPlaceState::可用);
}

TEST_F(KitchenTest, TheLastDishGoesToThePassAndTheOrderIsHandedBackWithItsOverTimeFlag) {
  auto dish = std::make_shared<DishData>();
  dish->DishName = "番茄";
  clay::Object* slipObject = clay::Object::Create("Slip");
  auto* slip = slipObject->AddComponent<OrderItem>();
  slip->Init(dish);
  slip->FinalScore = 2.5f;
  // Both flags start at the opposite of what is expected, so the checks cannot pass unless the
  // callback ran.
  bool handed = false, overTime = true;
  std::vector<FinishedDishBase*> served;
  cook->SetServeFoodCallback({cook, [&](bool late, std::vector<FinishedDishBase*> dishes) {
                                handed = true;
                                overTime = late;
                                served = std::move(dishes);
                              }});
  cook->AddOrder({"番茄"});
  cook->InitCookDishInfo(1, 30);
  cook->StartCook();
  cook->DoneDish(slip, false);
  // Enough time for the dish to reach the pass and the order to be handed back, yet far below the
  // budget of 30, so the order is not late.
  Seconds(3);
  EXPECT_TRUE(handed);
  EXPECT_FALSE(overTime) << "the dish came in the budget";
  ASSERT_EQ(served.size(), 1u);
  EXPECT_EQ(served[0]->DishName, "番茄");
  EXPECT_EQ(served[0]->Score, 2.5f);
  EXPECT_EQ(slip->ItemState, OrderItemState::制作完成);
}
