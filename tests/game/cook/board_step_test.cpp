/*
 * Covers the chopping-board steps from three sides: how an action count becomes block weights, how
 * the tutorial treats the pointer and the Done button, and which counts are refused on a template.
 * The kitchen tests start a step on a station, fetch its bar after a frame, move or run the
 * pointer, and read the score that the done callback delivers. The other two need no kitchen.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "game/cook/steps/board_step_control.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/steps_types.h"
#include "game/cook/steps/swipe_controls.h"
#include "kitchen_fixture.h"

using namespace Pantrovia::Cook;

TEST(BoardStepWeights, FormsAAndBSizeTheLastBlockAsOneAction) {
  struct Case {
    int n;
    glm::vec4 a, b;
  };
  // The last block is one action, 1/n. For 7 the other six split evenly into 3/7 and 3/7. For 4
  // the other three cannot: form A gives 2/4 and 1/4, which still adds up to 1, while form B gives
  // 0.75 + 0.5 + 0.25 = 1.5. That is why even counts matter for form B.
  for (const Case& c :
       {Case{4, {0, .5f, .25f, .25f}, {0, .75f, .5f, .25f}}, Case{5, {0, .4f, .4f, .2f}, {0, .4f, .4f, .2f}},
        Case{3, {0, 1 / 3.f, 1 / 3.f, 1 / 3.f}, {0, 1 / 3.f, 1 / 3.f, 1 / 3.f}},
        Case{7, {0, 3 / 7.f, 3 / 7.f, 1 / 7.f}, {0, 3 / 7.f, 3 / 7.f, 1 / 7.f}}}) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(BoardStepControl::WeightsFormA(c.n)[k], c.a[k]) << "A n=" << c.n << " block " << k;
      EXPECT_FLOAT_EQ(BoardStepControl::WeightsFormB(c.n)[k], c.b[k]) << "B n=" << c.n << " block " << k;
    }
  }
}

TEST_F(KitchenTest, TheFirstDishWaitsForGreenBeforeItTakesDone) {
  cook->SetNeedGuide(true);
  TestStep* step = MakeStep(stations[1]);
  // Stays at -1 until the done callback runs; real scores start at 0, so a score of red could not
  // be mistaken for no score.
  float score = -1;
  step->SetDoneCallback({step, [&](CookStepControlBase* s) { score = s->StepScore; }});
  step->weights = BoardStepControl::WeightsFormA(5);
  step->Init(Step("切番茄", "C01", CookType::切), stations[1], nullptr);
  Frames(1);
  CookProgressBarBase* bar = step->Bar();
  // Form A for 5 puts the third block between 0.4 and 0.8, so 0.6 lies in its middle. The ten
  // frames outlast the 0.05 second move.
  bar->MoveToPercent(0.6f, 0.05f, true);
  Frames(10);
  ASSERT_EQ(bar->RegularPoinoter->PointColor(), BarBlockColor::黄);
  bar->DoneButton->Press();
  Frames(1);
  EXPECT_EQ(score, -1) << "refused in yellow: the chef asks to wait for green";
  // A refused press must leave the button usable, or the second press in green could not finish
  // the step.
  EXPECT_TRUE(bar->DoneButton->IsInteractable());
  bar->MoveToPercent(1, 0.05f, true);
  Frames(10);
  bar->DoneButton->Press();
  Frames(1);
  EXPECT_EQ(score, 10);
}

TEST_F(KitchenTest, APointerTheTutorialHoldsAtHalfGreenIsNeverRestartedIntoRed) {
  cook->SetNeedGuide(true);
  TestStep* step = MakeStep(stations[2]);  // a pot step: its pointer runs by time
  step->Init(Step("煮", "GZ-", CookType::煮, ProgressBarDirection::横), stations[2], nullptr);
  Frames(1);
  CookProgressBarBase* bar = step->Bar();
  bar->StartProgerss();
  // 720 frames are twelve seconds, longer than the whole bar, so a pointer that was not held would
  // have reached the end.
  Frames(60 * 12);  // a plain ten-second bar: far past its half-green point
  EXPECT_TRUE(bar->IsHeldAtHalfGreen());
  EXPECT_EQ(bar->RegularPoinoter->PointColor(), BarBlockColor::绿) << "held in green";
  step->Suspend();
  step->GoOn();  // resuming a heat step restarts its pointer, but not this one
  Frames(60 * 12);
  EXPECT_EQ(bar->RegularPoinoter->PointColor(), BarBlockColor::绿) << "it would otherwise have run into red";
  float score = -1;
  step->SetDoneCallback({step, [&](CookStepControlBase* s) { score = s->StepScore; }});
  bar->DoneButton->Press();
  Frames(1);
  EXPECT_EQ(score, 10) << "and Done is taken";
}

TEST(BoardStepCounts, TheBakeRefusesAnEvenCountForTheStepsSizedByFormB) {
  struct Case {
    int cutPoints, shredCount, dragCount;
    bool refused;
  };
  // The first row is odd throughout and accepted; each of the next three makes one count even, so
  // each count is shown to be checked by itself. Zero cut points count as even and are refused
  // too. The last row shows that the counts need not agree.
  for (const Case& c : {Case{5, 5, 5, false}, Case{4, 5, 5, true}, Case{5, 6, 5, true}, Case{5, 5, 4, true},
                        Case{0, 5, 5, true}, Case{3, 7, 3, false}}) {
    auto root = clay::Object::CreateTemplate("步骤");
    auto* onion = root->AddComponent<ChopOnionControl>();
    clay::Object* points = clay::Object::Create("CutPoints", root.get());
    // The onion step carries no number of its own: its count is the number of children under the
    // cut-points object.
    for (int i = 0; i < c.cutPoints; ++i) clay::Object::Create("Cut", points);
    onion->CutPointsParet = &points->GetTransform();
    root->AddComponent<ShredControl>()->ShredCount = c.shredCount;
    root->AddComponent<StuffChickenControl>()->DragCount = c.dragCount;
    auto fault = CheckBoardCounts(*root);
    EXPECT_EQ(fault.has_value(), c.refused)
        << c.cutPoints << " " << c.shredCount << " " << c.dragCount << ": " << fault.value_or("accepted");
  }
}
