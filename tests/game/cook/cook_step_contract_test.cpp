/*
 * Checks what a cooking step owes its station and its caller from Init to its end. Init chooses
 * the bar's id and makes the bar; Suspend and GoOn hide and show it; and a step ends by being done
 * or by being destroyed. Either end also stops the delayed calls the step had started.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "kitchen_fixture.h"

using namespace Pantrovia::Cook;
using D = ProgressBarDirection;

TEST_F(KitchenTest, InitDerivesTheBarIdFromTheStepsKindAndTheCookersGrade) {
  // A fixed seed makes the drawn ids repeat from run to run. The table still lists each id a kind
  // may give, so the checks do not depend on which one is drawn.
  clay::Random::Seed(7);
  struct Case {
    CookType type;
    std::string id;
    int station;
    std::vector<std::string> allowed;
  };
  for (const Case& c :
       {Case{CookType::切, "C01", 1, {"C01"}}, Case{CookType::切, "C13", 1, {"C131", "C132", "C133"}},
        Case{CookType::煮, "GZ-", 2, {"GZB1", "GZB2"}}, Case{CookType::油炸, "YZ", 4, {"YZBS", "YZBF"}},
        Case{CookType::饮料机, "YL", 0, {"YL1", "YL2", "YL3", "YL4"}}}) {
    TestStep* step = MakeStep(stations[size_t(c.station)]);
    step->Init(Step("s", c.id, c.type), stations[size_t(c.station)], nullptr);
    EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), step->BarId()), c.allowed.end())
        << c.id << " gave " << step->BarId();
    // The first two cases share station 1, so each step is removed before the next one is set up.
    step->DestroyStep();
  }
}

TEST_F(KitchenTest, ACutStepsBarStandsAtTheStationAndDoneEndsTheStepOnce) {
  Place* board = stations[1];
  TestStep* step = MakeStep(board);
  int done = 0;
  step->SetDoneCallback({step, [&](CookStepControlBase*) { ++done; }});
  // Set before Init, which builds the bar from them. The first three add up to 0.8, which is where
  // the green block starts.
  step->weights = {0, 0.4f, 0.4f, 0.2f};
  step->Init(Step("切番茄", "C01", CookType::切), board, nullptr);
  ASSERT_TRUE(step->Bar());
  EXPECT_EQ(step->Bar()->GetObject().Parent(), &board->VProgressBarPoint->GetObject());
  EXPECT_NEAR(step->Bar()->GetColorStartPercent(BarBlockColor::绿), 0.8f, 1e-6) << "the step's own weights";
  Frames(1);
  EXPECT_TRUE(step->Bar()->IsShow) << "shown when it starts";
  // These references turn empty when their objects are destroyed, so they can be tested after the
  // step has gone, unlike the plain pointer.
  clay::Ref<CookProgressBarBase> bar(step->Bar());
  clay::Ref<TestStep> self(step);

  step->Bar()->MoveToPercent(1, 0.05f, true);
  Frames(10);
  // Both presses come before the next frame, while the bar still exists, and must count as one
  // done.
  step->Bar()->DoneButton->Press();
  step->Bar()->DoneButton->Press();
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(bar) << "the bar goes with the step";
  EXPECT_FALSE(self);
}

TEST_F(KitchenTest, ASuspendedCutStepHidesItsBarWithoutStoppingItsPointer) {
  TestStep* step = MakeStep(stations[1]);
  step->Init(Step("切番茄", "C01", CookType::切), stations[1], nullptr);
  Frames(1);
  // The move is started before Suspend, so most of it runs while the bar is hidden.
  step->Bar()->MoveToPercent(0.5f, 0.3f, true);
  step->Suspend();
  EXPECT_FALSE(step->Bar()->IsShow);
  EXPECT_TRUE(step->IsSuspend);
  Frames(30);
  EXPECT_NEAR(step->Bar()->RegularPoinoter->CurrentPercent, 0.5f, 1e-5)
      << "the cut's move arrives while hidden";
  step->GoOn();
  EXPECT_TRUE(step->Bar()->IsShow);
  EXPECT_FALSE(step->IsSuspend);
  step->GoOn();  // a second GoOn without Suspend only clears the flag
  EXPECT_TRUE(step->Bar()->IsShow);
}

TEST_F(KitchenTest, AStepDestroyedBeforeItsSetUpEndsCleanlyAndIsNeverSetUp) {
  TestStep* step = MakeStep(stations[1]);
  int fired = 0;
  // Queued before any set-up, so there is already something for DestroyStep to cancel.
  step->StartLater(0.1f, [&] { ++fired; });
  step->DestroyStep();
  EXPECT_EQ(step->ended, 1);
  // No frame has run since DestroyStep, so this is a set-up call that comes late within the same
  // frame. It has to leave the step without a bar.
  step->Init(Step("切番茄", "C01", CookType::切), stations[1], nullptr);
  EXPECT_FALSE(step->Bar()) << "no bar is made for a destroyed step";
  EXPECT_FALSE(step->IsInited());
  Frames(20);
  EXPECT_EQ(fired, 0) << "its delayed calls end with it";
  EXPECT_EQ(clay::Faults::Count(), 0);
}

TEST_F(KitchenTest, DelayedCallsOfAStepDoNotOutliveItsDone) {
  TestStep* step = MakeStep(stations[1]);
  step->Init(Step("切番茄", "C01", CookType::切), stations[1], nullptr);
  int fired = 0;
  step->StartLater(0.1f, [&] { ++fired; });
  step->SetDone(10);
  // Read before any frame runs, because a finished step is removed soon after.
  EXPECT_EQ(step->StepScore, 10);
  // 20 frames run well past the 0.1 s delay, so the call would have fired if it had outlived the
  // step.
  Frames(20);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(clay::Faults::Count(), 0);
}
