// The developers' level panel's handlers on the saved progress: stars stop at both ends with an error
// (a star up at five still ends the tutorials), materials and coins move by their steps and coins stop at
// zero, the game speed stays between one and five, and each change is in the save at once.
#include "game/foundation/devtools/up_level_test.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/platform.h"
#include "engine/scene/object.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/save_fixture.h"

namespace {

using namespace Pantrovia;
using Data::StorageData::PlayerStorageData;

class UpLevelPanelTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    clay::Platform::SetDebugBuild(true);
    clay::Clock::SetTimeScale(1);
    panel = clay::Object::Create("Developer")->AddComponent<UpLevelTest>();
    panel->Start();
  }
  void TearDown() override {
    clay::Platform::SetDebugBuild(false);
    clay::Clock::SetTimeScale(1);
    SaveFixture::TearDown();
  }
  /// The stored Western level, as a new run reads it.
  RestaurantLevel StoredWesternLevel() {
    Restart();
    return PlayerStorageData::WesternRestaurantData()->RestaurantLevel;
  }
  UpLevelTest* panel = nullptr;
};

TEST_F(UpLevelPanelTest, StarsStopAtBothEndsAndAStarUpAtFiveStillEndsTheTutorials) {
  panel->OnClickWesDown();
  EXPECT_TRUE(Logged("超出！！！！！！")) << "no star below zero";
  EXPECT_EQ(panel->wesData->RestaurantLevel, RestaurantLevel::零星);
  for (int i = 0; i < 5; ++i) panel->OnClickWesUp();
  EXPECT_EQ(StoredWesternLevel(), RestaurantLevel::五星);

  errors.clear();
  PlayerStorageData::SetIsFirstEnterGame(true);
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Data::Guid::RestaurantProgressGuidData>());
  panel->wesData = PlayerStorageData::WesternRestaurantData();
  panel->OnClickWesUp();
  EXPECT_TRUE(Logged("超出！！！！！！"));
  EXPECT_EQ(panel->wesData->RestaurantLevel, RestaurantLevel::五星);
  EXPECT_FALSE(PlayerStorageData::IsFirstEnterGame());
  EXPECT_EQ(PlayerStorageData::RestaurantProgressGuidData()->GuidStep, RestaurantGuidStep::结束引导);

  panel->japData = PlayerStorageData::JapaneseRestaurantData();
  panel->OnClickJapUp();
  Restart();
  EXPECT_EQ(PlayerStorageData::JapaneseRestaurantData()->RestaurantLevel, RestaurantLevel::一星);
  EXPECT_EQ(PlayerStorageData::JapaneseRestaurantData()->BuildingState, BuildingState::已解锁);
}

TEST_F(UpLevelPanelTest, CountsMoveByTheirStepsCoinsStopAtZeroAndTheSpeedStaysBetweenOneAndFive) {
  PlayerStorageData::SetMaterialCount(8);
  PlayerStorageData::SetCoinCount(150);
  panel->OnClickDescountMat();
  panel->OnClickAddMat();
  panel->OnClickDescountMat();
  panel->OnClickDesCoin();
  panel->OnClickDesCoin();
  EXPECT_EQ(PlayerStorageData::MaterialCount(), 3);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 0);
  for (int i = 0; i < 6; ++i) panel->OnClickAddTimescale();
  EXPECT_EQ(clay::Clock::TimeScale(), UpLevelTest::kMaxSpeed);
  for (int i = 0; i < 6; ++i) panel->OnClickDesTimescale();
  EXPECT_EQ(clay::Clock::TimeScale(), UpLevelTest::kMinSpeed);
  Restart();
  EXPECT_EQ(PlayerStorageData::MaterialCount(), 3);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 0);
}

}  // namespace
