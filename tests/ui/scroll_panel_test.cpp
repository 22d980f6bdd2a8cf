// The recycling list: its pool, range, start and snap positions by pivot, the wrap of an endless list,
// what an overscrolled or empty list hides, and the hard limit.
#include "ui/scroll/scroll_panel.h"

#include <gtest/gtest.h>

#include "scroll_fixture.h"

namespace {

using Mode = ScrollPanel::ScrollMode;
using Pivot = ScrollPanel::ScrollPivot;

// The counts here fit entries 100 apart: a viewport of 600 holds six, and one more covers a partly
// scrolled end, so seven.
TEST_F(ScrollTest, PoolCoversTheViewportAndOneMore) {
  ScrollPanel* panel = MakePanel<>({.viewport = 600});
  ASSERT_EQ(panel->Items().size(), 7u);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(panel->Items()[i]->GetObject().Name(), "ScrollItem" + std::to_string(i));
  EXPECT_EQ(panel->Container()->GetObject().ChildCount(), 7u);
}

TEST_F(ScrollTest, RangeStartAndSnapOffsetFollowThePivot) {
  struct Case {
    Mode mode;
    Pivot pivot;
    float min, max, start, offset;
  };
  // The range is content less viewport; the figures fit ten entries of 100 in a viewport of 350,
  // so 1000 - 350 = 650. Vertical values run from 0 to 650, horizontal ones from -650 to 0, and
  // Center starts halfway, at 325.
  for (auto c : {Case{Mode::Vertical, Pivot::Center, 0, 650, 325, 25},
                 Case{Mode::Horizontal, Pivot::TopOrLeft, -650, 0, 0, 0},
                 Case{Mode::Horizontal, Pivot::BottomOrRight, -650, 0, -650, 50}}) {
    ScrollPanel* panel = MakePanel<>({.mode = c.mode, .pivot = c.pivot});
    SCOPED_TRACE(int(c.pivot));
    EXPECT_EQ(panel->MinScrollVal(), c.min);
    EXPECT_EQ(panel->MaxScrollVal(), c.max);
    EXPECT_EQ(panel->CurrentScrollVal(), c.start);
    EXPECT_EQ(panel->ScrollOffset(), c.offset);
    clay::Object::Destroy(&panel->GetObject());
    Frames(1);
  }
}

TEST_F(ScrollTest, SnapsToTheNearestItemFirstCandidateOnTies) {
  ScrollPanel* centred = MakePanel<>({.mode = Mode::Vertical, .pivot = Pivot::Center});
  EXPECT_EQ(centred->GetSnappedUIValue(330), 325);
  clay::Object::Destroy(&centred->GetObject());
  Frames(1);
  ScrollPanel* top = MakePanel<>({.mode = Mode::Vertical});
  // 250 lies midway between 200 and 300, and 350 between 300 and 400, so these two are ties. 700
  // and -20 are outside the range of 0 to 650 and come back unchanged.
  for (auto [value, snapped] : {std::pair{250.f, 200.f}, {350.f, 400.f}, {700.f, 700.f}, {-20.f, -20.f}})
    EXPECT_EQ(top->GetSnappedUIValue(value), snapped) << value;
}

TEST_F(ScrollTest, EndlessListsWrapAndFiniteOnesHideWhatLiesPastTheirEnds) {
  // A container 200 to the right puts the leading slot at -2.
  ScrollPanel* endless = MakePanel<>({.viewport = 300, .length = 5, .endless = true});
  MoveContainer(*endless, 200);
  // Slots -2 and -1 wrap by the length of 5 to 3 and 4. Descend then turns an index i into 4 - i,
  // so 3, 4, 0, 1 becomes 1, 0, 4, 3.
  EXPECT_EQ(Shown(*endless), (std::vector<int>{3, 4, 0, 1}));
  endless->SetDataArrangeModeValue(ScrollPanel::DataArrangeMode::Descend);
  EXPECT_EQ(Shown(*endless), (std::vector<int>{1, 0, 4, 3}));
  clay::Object::Destroy(&endless->GetObject());
  Frames(1);

  ScrollPanel* finite = MakePanel<>({.viewport = 300, .length = 5});
  MoveContainer(*finite, 50);  // pulled 50 past its start: slot -1 leads
  // -1 marks a hidden item: a finite list has no entry for slot -1 and does not wrap round to 4.
  EXPECT_EQ(Shown(*finite), (std::vector<int>{-1, 0, 1, 2}));
}

TEST_F(ScrollTest, AnEmptyListHidesItsItemsUntilDataComes) {
  for (bool endless : {false, true}) {
    ScrollPanel* panel = MakePanel<>({.length = 0, .endless = endless});
    EXPECT_EQ(Shown(*panel), (std::vector<int>(5, -1))) << "endless " << endless;
    EXPECT_EQ(panel->ItemIndex(), 0);
    MoveContainer(*panel, -130);
    EXPECT_EQ(panel->ItemIndex(), 0);
    // Just the source changes here and no panel method is called, so the panel has to notice the
    // new length during the next frame.
    source->length = 3;
    Frames(1);
    EXPECT_NE(Shown(*panel)[1], -1) << "the list lays out again once its data has entries";
    clay::Object::Destroy(&panel->GetObject());
    Frames(1);
  }
  EXPECT_EQ(clay::Faults::Count(), 0);
}

TEST_F(ScrollTest, ItemIndexCountsFromThePivotAlongTheAxis) {
  EXPECT_EQ(MakePanel<>({.mode = Mode::Vertical})->ItemIndex(), 0);
  ScrollPanel* across = MakePanel<>({});
  // floor(-0.5) is -1: the last entry, which a caller offsets.
  EXPECT_EQ(across->ItemIndex(), 9);
  // The index follows floor(distance / 100 - 0.5): moved by 300, floor(2.5) gives 2.
  MoveContainer(*across, -300);
  EXPECT_EQ(across->ItemIndex(), 2);
}

TEST_F(ScrollTest, TheHardLimitPutsAFiniteListBackInRange) {
  ScrollPanel* panel = MakePanel<>({.mode = Mode::Vertical});
  panel->HardLimitScrollRange = true;
  // 900 is past the maximum of 650, and the limit brings the value back to exactly that end.
  MoveContainer(*panel, 900);
  EXPECT_EQ(panel->CurrentScrollVal(), 650);
  panel->SetElasticRange(1.7f);
  EXPECT_EQ(panel->ElasticRange(), 1);
}

TEST_F(ScrollTest, ChangingAModeToItsValueLaysNothingOut) {
  ScrollPanel* panel = MakePanel<>({});
  // The source counts its fills, so an equal count shows that the setter laid nothing out; the
  // real pivot change below shows that the counter does move.
  int before = source->filled;
  panel->SetScrollModeValue(Mode::Horizontal);
  EXPECT_EQ(source->filled, before);
  panel->SetScrollPivotValue(Pivot::Center);
  EXPECT_GT(source->filled, before);
}

}  // namespace
