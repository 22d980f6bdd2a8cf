/*
 * Drives the cooking progress bar through a fixture: a lone pointer, the vertical and horizontal
 * bars, and the colour strip that records what a pointer has reached. Time passes only through
 * Frames, at 60 frames a second, so a tween's length in seconds sets how many frames a test must
 * run before it reads the result. Callbacks write into local counters, which show both that an
 * event came and that it did not repeat. A pointer or bar is made, given its data and run for a
 * frame before its place, colour or speed is read, because Start sets the starting place.
 */
#include <gtest/gtest.h>

#include "bar_fixture.h"
#include "engine/base/clock.h"
#include "engine/input/pointer_event_data.h"

using namespace Pantrovia::Cook;
using D = ProgressBarDirection;
using T = CookProgressBarColorType;

TEST_F(BarTest, APointerRunsItsRangeInItsTimeAndSpeedsUpAndEasesBack) {
  Pointer* p = MakePointer(nullptr, "Needle", D::横);
  p->SetMoveDuration(20);
  Frames(1);  // Start puts it at its start place
  // The place counts down as the pointer advances: a second at 1.013 degrees takes it from 10.48
  // to about 9.467, which is 1.013 / 20.26 = 0.05 of the range.
  EXPECT_FLOAT_EQ(p->GetPointerPlace(), 10.48f);
  EXPECT_NEAR(p->NormalSpeed(), 1.013f, 1e-4) << "20.26 degrees in 20 s";
  p->StartMove();
  Frames(60);
  EXPECT_NEAR(p->GetPointerPlace(), 10.48f - 1.013f, 0.03f);
  EXPECT_GT(p->CurrentPercent, 0.04f);

  p->MoveFaster(false, 0);
  EXPECT_NEAR(p->Speed(), 4.052f, 1e-3) << "four times as fast at once";
  p->MoveNormal(1.5f);
  Frames(45);
  EXPECT_GT(p->Speed(), p->NormalSpeed()) << "still slowing after 0.75 s";
  // 45 + 50 = 95 frames are about 1.58 s, just past the 1.5 s easing, so the speed must have
  // landed on the normal value and not merely near it.
  Frames(50);
  EXPECT_FLOAT_EQ(p->Speed(), p->NormalSpeed()) << "back to normal after 1.5 s";
}

TEST_F(BarTest, AnAlarmInRedIsClearedWhenThePointerStops) {
  Pointer* p = MakePointer(nullptr, "Needle", D::横);
  p->SetMoveDuration(100);  // the time rule alone would wait 95 s
  int alarms = 0, clears = 0;
  p->SetMoveToEndCallback(
      nullptr, [&](Pointer*) { ++alarms; }, [&](Pointer*) { ++clears; });
  Frames(1);
  p->SetPointColor(BarBlockColor::黄);
  // A tween of zero length places the pointer at 99 % straight away. The last 1 % of a 100 s run
  // takes about 60 frames, so the few frames below cannot carry it to the end, and colour alone
  // decides the alarm.
  p->MoveToPercent(0.99f, 0);
  Frames(2);
  p->StartMove();
  Frames(2);
  EXPECT_EQ(alarms, 0) << "yellow at 99 % raises no alarm";
  p->SetPointColor(BarBlockColor::红);
  Frames(2);
  EXPECT_EQ(alarms, 1) << "red past 75 % of the travel";
  p->StopMove();
  EXPECT_EQ(clears, 1) << "stopping tells the all-clear at once";
}

TEST_F(BarTest, ACountedMoveReportsHalfGreenOnceWhenItArrives) {
  Pointer* p = MakePointer(nullptr, "Marker", D::竖);
  p->SetMoveDuration(10);
  int halfGreen = 0;
  std::vector<float> reports;
  p->SetMovingCallback([&](Pointer*, float percent) { reports.push_back(percent); });
  p->SetMoveToHalfGreenCallback(0.45f, [&](Pointer*) { ++halfGreen; });
  Frames(1);
  p->MoveToPercent(0.5f, 0.2f);
  // The tween lasts 0.2 s, or 12 frames: 6 frames stop it midway, and the 10 after them carry it
  // past its end.
  Frames(6);
  EXPECT_EQ(halfGreen, 0) << "not while on its way";
  Frames(10);
  EXPECT_EQ(halfGreen, 1);
  EXPECT_NEAR(p->CurrentPercent, 0.5f, 1e-5);
  EXPECT_GT(reports.size(), 5u) << "every step of the tween is reported";
  // This move ends above the 0.45 threshold as well, so a callback that was not spent by its first
  // call would count a second time here.
  p->MoveToPercent(0.8f, 0.1f);
  Frames(10);
  EXPECT_EQ(halfGreen, 1) << "told once";
  p->JustMoveToPercent(0.1f, 0.1f);
  Frames(10);
  EXPECT_NEAR(p->CurrentPercent, 0.8f, 1e-5) << "a shown-only move changes nothing the bar reads";
}

TEST_F(BarTest, AVerticalBarScoresTheBlockUnderItsMarkerAndPulsesDoneOnGreen) {
  auto* bar = MakeBar<VerticalProgressBar>("竖bar", D::竖);
  auto* strip = MakeStrip();
  float score = -1;
  int greens = 0;
  bar->SetDoneCallback([&](float s) { score = s; });
  bar->Init(Row(T::红黄绿, 10), strip, nullptr, {0, 0.4f, 0.4f, 0.2f});  // form A of five cuts
  bar->SetPointGreenCallback([&] { ++greens; });
  Frames(1);
  EXPECT_EQ(bar->CurrentColor(), BarBlockColor::红) << "block 0's colour until the first report";
  // A block's height is its share of the bar's 21.19 units: 0.4 gives 8.476.
  EXPECT_EQ(bar->_colorBlockControl->Blocks()[1]->GetRectTransform().SizeDelta().y, 0.4f * 21.19f);
  // The marker travels inside the bar's range, so each cut lands a little past the same fraction of the
  // blocks: green is reached at the fourth cut.
  const BarBlockColor expected[] = {BarBlockColor::红, BarBlockColor::黄, BarBlockColor::黄,
                                    BarBlockColor::绿, BarBlockColor::绿};
  // The shares 0.4, 0.4 and 0.2 put the colour borders at 0.4 and 0.8, exactly where the second
  // and fourth cuts end. Both borders count for the later colour, giving yellow at 0.4 and green
  // at 0.8.
  for (int cut = 1; cut <= 5; ++cut) {
    bar->MoveToPercent(cut / 5.f, 0.1f, true);
    Frames(10);
    EXPECT_EQ(bar->RegularPoinoter->PointColor(), expected[cut - 1]) << "after cut " << cut;
  }
  EXPECT_EQ(bar->RegularPoinoter->Grade, 3);
  // Cuts four and five both end in green, yet the callback comes once, on entering the colour.
  EXPECT_EQ(greens, 1);
  EXPECT_TRUE(bar->IsButtonPulsing());
  EXPECT_EQ(strip->SegmentCount(), 3u) << "red, yellow, green";

  // A release 44 px from the press finishes; the button is dead afterwards.
  clay::PointerEventData e;
  e.position = {100, 100};
  bar->DoneButton->OnPointerDown(e);
  e.position = {144, 100};
  bar->DoneButton->OnPointerUp(e);
  EXPECT_EQ(score, 10);
  // No score is negative, so -1 marks that the callback has not run; setting it again lets a
  // second call show.
  score = -1;
  bar->DoneButton->Press();
  EXPECT_EQ(score, -1) << "Done is taken once";
}

TEST_F(BarTest, AReleaseFarFromThePressIsNoDone) {
  auto* bar = MakeBar<VerticalProgressBar>("竖bar", D::竖);
  float score = -1;
  bar->SetDoneCallback([&](float s) { score = s; });
  bar->Init(Row(T::红黄绿, 10), MakeStrip(), nullptr, {0, 0.4f, 0.4f, 0.2f});
  Frames(1);
  clay::PointerEventData e;
  e.position = {100, 100};
  bar->DoneButton->OnPointerDown(e);
  e.position = {145, 100};
  bar->DoneButton->OnPointerUp(e);
  EXPECT_EQ(score, -1) << "45 px away is a drag, not a press";
  // The rejected drag did not use Done up, so a later click can still report a score.
  bar->DoneButton->Press();
  EXPECT_EQ(score, 0) << "a click still counts: nothing reached yet scores block 0's red";
}

TEST_F(BarTest, ATwoPointerDialAveragesItsNeedlesAndTheStripFollowsTheCurrentOne) {
  auto* bar = MakeBar<HorizontalProgressBar>("横dial", D::横, true);
  auto* strip = MakeStrip();
  bar->Init(Row(T::黄绿红, 8, ProgressBarType::上下游标), strip, nullptr, {});
  Frames(1);
  EXPECT_FLOAT_EQ(bar->TotalTime, 8 + ProgressBarDataItem::Fallback("").Time) << "the up needle's row adds";
  bar->RegularPoinoter->SetPointColor(BarBlockColor::绿);
  bar->UpPointer->SetPointColor(BarBlockColor::红);
  // The score is the mean of both needles: green 10 and red 0 give 5. With yellow, worth 5, in
  // place of red it becomes (10 + 5) / 2 = 7.5.
  EXPECT_EQ(bar->GetScore(), 5);
  EXPECT_EQ(BarColorForScore(bar->GetScore()), BarBlockColor::黄);
  bar->UpPointer->SetPointColor(BarBlockColor::黄);
  EXPECT_EQ(bar->GetScore(), 7.5f);
  EXPECT_FALSE(bar->CheckDoneButtonCanCallback()) << "both needles must stand in green";

  bar->SwitchPointer(false);
  EXPECT_EQ(bar->CurrentPointer(), bar->UpPointer.Get());
  EXPECT_EQ(strip->CurrentColor(), BarBlockColor::黄) << "the strip shows the up needle's history";
  // Switching toggles between the two needles, so a second call returns to the regular one, and
  // the strip goes back to that needle's green.
  bar->SwitchPointer(false);
  EXPECT_EQ(bar->CurrentPointer(), bar->RegularPoinoter.Get());
  EXPECT_EQ(strip->CurrentColor(), BarBlockColor::绿);
}

TEST_F(BarTest, ARedZoneOnTheDialIsCrossedInASecond) {
  auto* dial = MakeBar<HorizontalProgressBar>("横dial", D::横);
  dial->Init(Row(T::黄绿红, 20), MakeStrip(), nullptr, {0, 0.6f, 0.3f, 0.1f});
  Frames(1);
  // Red starts at 0.6 + 0.3 = 0.9, so 0.95 lies well inside it. On the dial, red spans 2.026
  // degrees and the needle takes 2.026 degrees a second there, twice the 1.013 of a plain 20 s
  // run.
  dial->MoveToPercent(0.95f, 0.05f, true);
  Frames(10);
  EXPECT_EQ(dial->RegularPoinoter->PointColor(), BarBlockColor::红);
  EXPECT_NEAR(dial->RegularPoinoter->NormalSpeed(), 20.26f * 0.1f, 1e-3) << "red is the last 10 %";

  auto* column = MakeBar<VerticalProgressBar>("竖bar", D::竖);
  column->Init(Row(T::黄绿红, 20), MakeStrip(), nullptr, {0, 0.6f, 0.3f, 0.1f});
  Frames(1);
  float speed = column->RegularPoinoter->NormalSpeed();
  column->MoveToPercent(0.95f, 0.05f, true);
  Frames(10);
  EXPECT_EQ(column->RegularPoinoter->PointColor(), BarBlockColor::红);
  EXPECT_EQ(column->RegularPoinoter->NormalSpeed(), speed) << "the vertical bar keeps its speed";
}

TEST_F(BarTest, TheStripKeepsOneSegmentAColourAndResetsToItsTemplate) {
  auto* strip = MakeStrip();
  strip->Init(10, BarBlockColor::黄);
  strip->RecountScore(BarBlockColor::绿);
  // The repeated green adds no segment: yellow, green and red make three out of four colours told.
  strip->RecountScore(BarBlockColor::绿);
  strip->RecountScore(BarBlockColor::红);
  EXPECT_EQ(strip->SegmentCount(), 3u);
  // A fraction above 1 is held at the full width of 95, so an overrun cannot push the segment past
  // its end.
  strip->UpdateBar(1.3f);
  EXPECT_EQ(strip->CurrentBar->SizeDelta().x, 95);
  strip->UpdateBar(0);
  EXPECT_EQ(strip->CurrentBar->SizeDelta().x, 0);
  strip->ResetBar();
  Frames(1);
  EXPECT_EQ(strip->CurrentBar->GetObject().Parent()->ChildCount(), 1u);
  EXPECT_FALSE(strip->GetObject().ActiveSelf());
}
