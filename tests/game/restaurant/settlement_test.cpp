/*
 * Checks the progress bars and the star row of the settlement on objects built by hand. A bar's
 * Show moves today's count into the record and reports through its return value and two out
 * parameters at once, while its fill image moves over the following frames. The star row likewise
 * places its stars at once and runs its callback later. So records and star positions are checked
 * straight after the call, and animated results after a wait.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "folk_fixture.h"
#include "game/restaurant/settlement/settlement_progress_control.h"
#include "game/restaurant/settlement/settlement_star_control.h"

using Pantrovia::RestaurantLevel;
using Pantrovia::SettlementProgressControl;
using Pantrovia::SettlementProgressType;
using Record = Pantrovia::Data::Restaurant::RestaurantData;

namespace {

SettlementProgressControl* MakeBar(SettlementProgressType type) {
  clay::Object* o = clay::Object::Create("Bar");
  o->AddComponent<clay::RectTransform>();
  auto* bar = o->AddComponent<SettlementProgressControl>();
  bar->Type = type;
  // Each pair holds the address of a bar field, so the image made in the loop is stored in the bar
  // itself.
  for (auto [name, image] : {std::pair{"Old", &bar->OldProgressImage}, {"New", &bar->ProgressImage}}) {
    clay::Object* child = clay::Object::Create(name, o);
    child->AddComponent<clay::RectTransform>();
    *image = child->AddComponent<clay::Image>();
  }
  clay::Object* text = clay::Object::Create("Count", o);
  text->AddComponent<clay::RectTransform>();
  bar->ProgressText = text->AddComponent<clay::Text>();
  return bar;
}

}  // namespace

TEST_F(FolkTest, ABarCommitsTodaysCountAndFillsOnlyWhatTodayAdded) {
  struct Case {
    const char* what;
    RestaurantLevel level;
    int before, today;
    // full means that the new total reaches the target, as 1 + 2 = 3 of 3 does; spoke is false
    // just in the row where today adds nothing, and the wait is then 1.2 s instead of 2.2 s.
    bool full, spoke;
    float wait;
    const char* text;
    // Both are shares of the target, 3 at 零星 and 12 at 一星. When the count goes from 4 to 6 of 3,
    // the fill is expected to stay at 4/3, the share before today.
    float oldFill, endFill;
  };
  const Case cases[] = {
      {"a first day reaching the target", RestaurantLevel::零星, 1, 2, true, true, 2.2f, "3/3", 1 / 3.f, 1},
      {"full on an earlier day, nothing today", RestaurantLevel::零星, 3, 0, true, false, 1.2f, "3/3", 1, 1},
      {"past the target: the true count, a full bar", RestaurantLevel::一星, 10, 5, true, true, 2.2f, "15/12",
       10 / 12.f, 1},
      {"already over the target: no fill", RestaurantLevel::零星, 4, 2, true, true, 2.2f, "6/3", 1, 4 / 3.f},
      {"short of the target", RestaurantLevel::一星, 2, 3, false, true, 2.2f, "5/12", 2 / 12.f, 5 / 12.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record record;
    record.CustomerCount = c.before;
    record.TempCustomerCount = c.today;
    // The list gets a guest so that its clearing can be seen.
    record.CurrentCustomerLists = {Pantrovia::CustomerName::客人2女};
    int saves = 0;
    auto* bar = MakeBar(SettlementProgressType::服务客人);
    bool full = false, spoke = false;
    float wait = bar->Show(
        nullptr, record, c.level, [&] { ++saves; }, full, spoke);
    EXPECT_EQ(full, c.full);
    EXPECT_EQ(spoke, c.spoke);
    EXPECT_FLOAT_EQ(wait, c.wait);
    EXPECT_EQ(record.CustomerCount, c.before + c.today) << "committed";
    EXPECT_EQ(record.TempCustomerCount, 0);
    EXPECT_TRUE(record.CurrentCustomerLists.empty());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(bar->ProgressText->text, c.text);
    EXPECT_NEAR(bar->OldProgressImage->fillAmount, std::min(c.oldFill, 1.f), 1e-4);
    Seconds(1.2f);  // the pop-up, then the 0.8 s fill
    EXPECT_NEAR(bar->ProgressImage->fillAmount, c.endFill, 1e-4);
    clay::Object::Destroy(&bar->GetObject());
  }
}

TEST_F(FolkTest, TheCleaningBarCommitsTheCleanedDays) {
  Record record;
  record.ClearningDataCount = 4;
  record.TempClearningDayCount = 1;
  record.CustomerCount = 7;
  auto* bar = MakeBar(SettlementProgressType::清洁);
  bool full = false, spoke = false;
  // No save callback is given here, so Show has to work without one.
  bar->Show(nullptr, record, RestaurantLevel::一星, nullptr, full, spoke);
  EXPECT_TRUE(full) << "5 of 5 cleaned days at one star";
  EXPECT_EQ(record.ClearningDataCount, 5);
  EXPECT_EQ(record.TempClearningDayCount, 0);
  EXPECT_EQ(record.CustomerCount, 7) << "the other bar's count is not touched";
}

TEST_F(FolkTest, TheStarRowSlotsTheEarnedStarsThenRunsItsEndOnce) {
  clay::Object* row = clay::Object::Create("Stars");
  row->AddComponent<clay::RectTransform>();
  auto* stars = row->AddComponent<Pantrovia::SettlementStarControl>();
  for (int i = 0; i < 5; ++i) {
    // Slot and star start as siblings under the row, so a star found under its slot was moved
    // there by ShowStar.
    clay::Object* slot = clay::Object::Create("Slot", row);
    slot->AddComponent<clay::RectTransform>();
    stars->LockStartImage.push_back(slot->AddComponent<clay::Image>());
    clay::Object* lit = clay::Object::Create("Star", row);
    lit->AddComponent<clay::RectTransform>();
    lit->SetActive(false);
    stars->UnLockStartImage.push_back(lit->AddComponent<clay::Image>());
  }
  int ended = 0;
  stars->ShowStar(RestaurantLevel::二星, [&] { ++ended; });
  for (int i = 0; i < 5; ++i) {
    clay::Object& lit = stars->UnLockStartImage[i]->GetObject();
    EXPECT_EQ(lit.ActiveSelf(), i < 2) << "star " << i;
    EXPECT_EQ(lit.GetTransform().Parent() == &stars->LockStartImage[i]->GetObject().GetTransform(), i < 2);
  }
  // The end is due at 0.85 s, between the checks at 0.8 s and 1.2 s.
  Seconds(.8f);
  EXPECT_EQ(ended, 0);
  Seconds(.4f);
  EXPECT_EQ(ended, 1) << "0.2 s of wave start and 0.65 s more";
  // This call takes no level: it lights index 2, the next after the two that ShowStar lit, so
  // ShowStar has to run first.
  stars->ShowStarEffect();
  EXPECT_TRUE(stars->UnLockStartImage[2]->GetObject().ActiveSelf()) << "the third star is earned";
  Seconds(2);
  EXPECT_EQ(ended, 1);
}
