// The map's buildings: material poured in finishes them exactly at the target, the rest test ends on a
// new day or with ten seconds left, a tap during the glide into a restaurant is ignored, and the
// download badge shows only in its three states.
#include "game/frontend/map/map_choice_building_control.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/ui/ui_types.h"
#include "framework/core/time/time_util.h"
#include "frontend_fixture.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/util/utility.h"

namespace {

using namespace Pantrovia;
using namespace Pantrovia::MapChoice;
using Data::StorageData::PlayerStorageData;

// Puts map buildings into a small scene with a tagged main camera and works them by their own
// calls. The saved record and the material count are set through PlayerStorageData before a
// building is made, so each test decides what InitBuildingData finds. Entering a restaurant is
// seen only through the log, as a count in switches.
class MapBuildingTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    clay::RegisterUITypes();
    // The scene switch is counted by the opening words of its log line, so rewording that line
    // would leave switches at 0 and fail the glide test.
    _sink = clay::AddLogSink([this](clay::LogLevel, std::string_view text) {
      if (text.starts_with("跳转场景")) ++switches;
    });
    clay::SceneManager::RegisterScene("Map", -1, [](clay::Scene&) {
      clay::Object::Create("Main Camera")->AddComponent<clay::Camera>();
      clay::Object::Find("Main Camera")->SetTag("MainCamera");
    });
    Enter("Map");
  }
  void TearDown() override {
    clay::RemoveLogSink(_sink);
    FrontendTest::TearDown();
  }
  /// The Japanese building with its looks and badges, as the map scene has it.
  MapChoiceBuildingControl& Japanese() {
    clay::Object* root = clay::Object::Create("Japanese");
    // The root sleeps until every field is filled, so nothing that runs on waking meets an empty
    // reference. The looks are made inactive as well, which means that any seen active later was
    // switched on by the control.
    root->SetActive(false);
    auto* b = root->AddComponent<MapChoiceBuildingControl>();
    b->RestaurantType = RestaurantType::日式;
    auto look = [&](const char* name, clay::Object* parent) {
      clay::Object* o = clay::Object::Create(name, parent);
      o->SetActive(false);
      return clay::Ref<clay::Object>(o);
    };
    b->LockBuildingObj = look("Lock", root);
    b->BuildingObj = look("Site", root);
    b->UnLockBuildingObj = look("Built", root);
    // The level looks hang under the built look, so they can show only while that one is active.
    // Their order in the list is their level, 0 to 5.
    for (int level = 0; level < 6; ++level)
      b->BuildingImageObj.push_back(
          look(("Level" + std::to_string(level)).c_str(), b->UnLockBuildingObj.Get()));
    b->LockObj = look("LockBadge", root);
    b->MatObj = look("MatBadge", root);
    b->StarObj = look("Stars", root);
    clay::Object* badge = clay::Object::Create("Download", root);
    b->BuildingDownloadControl = badge->AddComponent<MapchoiceDownControl>();
    b->BuildingDownloadControl->Container = look("Box", badge);
    root->SetActive(true);
    return *b;
  }
  void SetJapanese(BuildingState state, int poured) {
    // The record is fetched, changed and then stored again through the setter, so that the change
    // is handed to the storage and not left in this pointer alone.
    auto record = PlayerStorageData::JapaneseRestaurantData();
    record->BuildingState = state;
    record->MaterialCount = poured;
    PlayerStorageData::SetJapaneseRestaurantData(record);
  }
  int switches = 0;

 private:
  int _sink = -1;
};

TEST_F(MapBuildingTest, PouringFinishesTheBuildingExactlyAtTheTarget) {
  struct Case {
    BuildingState state;
    int poured, inHand;
    BuildingState after;
    int left, stored;
  };
  // The target is 51. With 50 poured, 1 in hand just reaches it; with 60 in hand 51 are taken and
  // 9 stay. 30 from nothing, or 10 on top of 30, use up the hand and leave the site under
  // construction at 30 and 40.
  for (auto c : {Case{BuildingState::建造中, 50, 1, BuildingState::已解锁, 0, 51},
                 Case{BuildingState::未解锁, 0, 60, BuildingState::已解锁, 9, 51},
                 Case{BuildingState::未解锁, 0, 30, BuildingState::建造中, 0, 30},
                 Case{BuildingState::建造中, 30, 10, BuildingState::建造中, 0, 40}}) {
    SCOPED_TRACE(std::to_string(c.poured) + " poured, " + std::to_string(c.inHand) + " in hand");
    SetJapanese(c.state, c.poured);
    PlayerStorageData::SetMaterialCount(c.inHand);
    MapChoiceBuildingControl& b = Japanese();
    b.InitBuildingData();
    b.SetIsCanClick(true);
    b.OnClickItemCallback();
    // Sixty frames are one second of game time, which lets the pouring finish before the counts
    // are read.
    Frames(60);
    EXPECT_EQ(PlayerStorageData::MaterialCount(), c.left);
    Restart();
    // The record is fetched anew after Restart, so the checks don't rest on the pointer that was
    // filled in before the tap.
    auto record = PlayerStorageData::JapaneseRestaurantData();
    EXPECT_EQ(record->BuildingState, c.after);
    EXPECT_EQ(record->MaterialCount, c.stored);
    if (c.after == BuildingState::已解锁) {
      EXPECT_TRUE(b.UnLockBuildingObj->ActiveSelf());
      EXPECT_FALSE(b.LockBuildingObj->ActiveSelf());
      EXPECT_FALSE(b.BuildingObj->ActiveSelf());
      EXPECT_TRUE(b.BuildingDownloadControl->IsShown())
          << "a finished Japanese restaurant asks for its package";
    } else {
      EXPECT_TRUE(b.BuildingObj->ActiveSelf());
    }
    // Each case builds its own "Japanese" object, so the old one is destroyed and a frame is run
    // before the next is made.
    clay::Object::Destroy(&b.GetObject());
    Frames(1);
  }
}

TEST_F(MapBuildingTest, ARestEndsOnANewDayOrWithTenSecondsLeft) {
  // At midday, so that "100 s ago" is the same day whenever the test runs (just after midnight it was not).
  clay::Clock::SetWallClockOrigin(Tovaro::TimeUtil::ToUnixSeconds(Tovaro::DateTime(2026, 6, 15, 12, 0)),
                                  true);
  auto now = Tovaro::DateTime::Now();
  // One stamp serves all the cases, so the remaining times don't shift while the loop runs.
  int32_t stamp = Utility::ConvertDateTimeStamp(now);
  struct Case {
    int32_t startedAgo;
    int32_t target;
    bool resting;
  };
  // What counts is target minus elapsed: 111 - 100 leaves 11 s and still rests, 110 - 100 leaves
  // exactly 10 and is over. 300 - 0 rests, and 50 - 100 is long past.
  for (auto c : {Case{100, 111, true}, Case{100, 110, false}, Case{0, 300, true}, Case{100, 50, false}}) {
    Data::Restaurant::RestaurantData record;
    record.IsResting = true;
    record.StartRestTime = stamp - c.startedAgo;
    record.TargetRestTime = c.target;
    EXPECT_EQ(MapChoiceBuildingControl::OnJudgeIsInResting(record), c.resting)
        << c.startedAgo << " s ago, " << c.target << " s to rest";
  }
  // A full day back from midday is midday of the day before, so the two dates differ and -1 comes
  // back in place of a number of seconds.
  auto yesterday = Utility::ConvertTimeStampToDataTime(stamp - 24 * 3600);
  EXPECT_EQ(MapChoiceBuildingControl::GetDeltaTime(yesterday, now), -1) << "a later day ends the rest";
  // IsResting is left at its default while the times alone would leave 999 s to go, so only the
  // flag can make the answer false.
  Data::Restaurant::RestaurantData notResting;
  notResting.StartRestTime = stamp;
  notResting.TargetRestTime = 999;
  EXPECT_FALSE(MapChoiceBuildingControl::OnJudgeIsInResting(notResting));
}

TEST_F(MapBuildingTest, ASecondTapDuringTheGlideIntoARestaurantIsIgnored) {
  SetJapanese(BuildingState::已解锁, 51);
  MapChoiceBuildingControl& b = Japanese();
  b.InitBuildingData();
  b._isInDownloadState = false;  // its package came and was shown
  b.SetIsCanClick(true);
  b.OnClickItemCallback();
  // Ten frames put the second tap inside the glide, before any switch is logged.
  Frames(10);
  b.OnClickItemCallback();
  EXPECT_TRUE(FramesUntil([&] { return switches > 0; }, 120)) << "the restaurant was never entered";
  // A further second gives a switch caused by the second tap time to appear; checking at the first
  // switch would miss it.
  Frames(60);
  EXPECT_EQ(switches, 1);
}

TEST_F(MapBuildingTest, TheDownloadBadgeShowsOnlyInItsThreeStates) {
  MapchoiceDownControl& badge = *Japanese().BuildingDownloadControl;
  EXPECT_FALSE(badge.IsShown()) << "it starts hidden";
  // Each pair holds a member function and the state it must set, so one loop covers the three ways
  // of showing the badge.
  for (auto [show, state] : {std::pair{&MapchoiceDownControl::InitUndownloadState, DownloadState::未下载},
                             {&MapchoiceDownControl::InitDownloadingState, DownloadState::正在下载},
                             {&MapchoiceDownControl::InitWaitDownloadingState, DownloadState::等待下载}}) {
    // Hiding the badge first makes each pass start from the same point; otherwise a badge left
    // visible by the pass before would satisfy the check.
    badge.InitCompleteDownload();
    EXPECT_FALSE(badge.IsShown());
    (badge.*show)();
    EXPECT_TRUE(badge.IsShown());
    EXPECT_EQ(badge.CurrentState, state);
  }
  bool done = false;
  // The callback writes to a local by reference, so the test has to wait for it here. The state
  // afterwards is still downloading: finishing the fake download doesn't hide the badge by itself.
  badge.StartFakeDownload([&] { done = true; });
  EXPECT_TRUE(FramesUntil([&] { return done; }, 60));
  EXPECT_EQ(badge.CurrentState, DownloadState::正在下载);
}

}  // namespace
