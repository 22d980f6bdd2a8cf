/*
 * Checks the restaurant rules as plain tables first, then against a restaurant that is running.
 * The rules reach that restaurant through two callbacks: one hands out the current record, the
 * other is told of each save with a flag. The fixture installs both over a record of its own and
 * notes the flags, so a test can change the record directly, call a rule and see what was changed
 * and what was saved. The rules keep static state between calls, so it has to be reset around
 * tests that touch it.
 */
#include "game/foundation/rules/restaurant_common_data.h"

#include <gtest/gtest.h>

#include "game/foundation/save_fixture.h"

namespace {

using namespace Pantrovia;
using R = RestaurantCommonData;
using L = RestaurantLevel;
using Data::Restaurant::CookerInfo;
using Data::Restaurant::RestaurantData;
using Data::StorageData::PlayerStorageData;

TEST(RestaurantRules, TablesByStarLevel) {
  using S = SettlementProgressType;
  // Columns after the level: decoration, customers, cleaning, medals, desks, dishes. Level 9 has
  // no name, and its row expects the same numbers as 五星.
  for (auto [level, decorate, customers, cleaning, medals, desks, dishes] :
       {std::tuple{L::零星, 0, 3, 1, 0, 1, 2},
        {L::一星, 4, 12, 5, 1, 2, 3},
        {L::三星, 18, 81, 14, 4, 4, 7},
        {L::四星, 25, 153, 20, 5, 5, 8},
        {L::五星, 25, 153, 20, 5, 6, 8},
        {L(9), 25, 153, 20, 5, 6, 8}}) {
    SCOPED_TRACE(int(level));
    EXPECT_EQ(R::OnGetMaxCount(level, S::装饰), decorate);
    EXPECT_EQ(R::OnGetMaxCount(level, S::服务客人), customers);
    EXPECT_EQ(R::OnGetMaxCount(level, S::清洁), cleaning);
    EXPECT_EQ(R::OnGetMaxCount(level, S::勋章), medals);
    // A progress type outside the named ones gets the medal count.
    EXPECT_EQ(R::OnGetMaxCount(level, S(7)), medals);
    EXPECT_EQ(R::OnGetUnlockDeskNum(level), desks);
    EXPECT_EQ(R::OnGetFoodPutNum(level), dishes);
  }
  // The rows fit customers divided by cells + 1, rounded up: 7 / 3 gives 3, 6 / 3 gives 2, and
  // with 0 cells the divisor is still 1.
  for (auto [customers, cells, portions] : {std::tuple{7, 2, 3}, {6, 2, 2}, {0, 2, 0}, {1, 0, 1}})
    EXPECT_EQ(R::OnGetFoodNum(customers, cells), portions) << customers << " " << cells;
  using G = LittleGame::LittleGameLevel;
  EXPECT_EQ(R::GetLittlegamePrice(G::一阶), 10);
  EXPECT_EQ(R::GetLittlegamePrice(G::十阶), 150);
  // A game level without a price costs 0; it does not take the top price as restaurant levels take
  // the top row.
  EXPECT_EQ(R::GetLittlegamePrice(G(10)), 0);
}

TEST(RestaurantRules, RestTimeGrowsWithTheDaysOfTheRunUpTo999) {
  // The day counts are static, so counts left by another test would change the 20 expected next.
  R::Reset();
  EXPECT_EQ(R::GetTargetRestTime(RestaurantType::西式, L::零星), 20);
  R::WesternOpenDayCount = 40;
  EXPECT_EQ(R::GetTargetRestTime(RestaurantType::西式, L::三星), 999);
  R::JapaneseOpenDayCount = 2;
  EXPECT_EQ(R::GetTargetRestTime(RestaurantType::日式, L::一星), 150);
  EXPECT_EQ(R::GetTargetRestTime(RestaurantType::中式, L::二星), 120);
  R::Reset();
}

/// A restaurant scene: the running record and every save of it.
class RunningRestaurantTest : public SaveFixture {
 public:
  void SetUp() override {
    SaveFixture::SetUp();
    record = std::make_shared<RestaurantData>(RestaurantType::西式, BuildingState::已解锁);
    // The getter reads the member at the time of the call, so a test may even replace the record
    // after this.
    R::SetRunningRestaurant({[this] { return record; }, [this](bool star) { saves.push_back(star); }});
  }
  void TearDown() override {
    // The callbacks hold a pointer to this fixture, so they must go before it is destroyed.
    R::SetRunningRestaurant({});
    R::Reset();
    SaveFixture::TearDown();
  }
  std::shared_ptr<RestaurantData> record;
  std::vector<bool> saves;
};

TEST_F(RunningRestaurantTest, FreeDishesCycleInFives) {
  auto& chosen = record->FoodData.ChosedFreeFood;
  for (const char* name : {"A", "B", "C", "D"}) chosen.push_back({.ItemName = name});
  EXPECT_TRUE(R::OnJudgeIsTakeFreeFood("B"));
  EXPECT_FALSE(R::OnJudgeIsTakeFreeFood("E"));
  EXPECT_TRUE(saves.empty());
  chosen.push_back({.ItemName = "E"});
  // B is still in the list, but a list of five counts as a finished round: the check empties it,
  // saves and answers false.
  EXPECT_FALSE(R::OnJudgeIsTakeFreeFood("B"));
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(saves, std::vector<bool>{false});

  record->FoodData.UnlockFoodLists.push_back({.ItemName = "烤鸡"});
  // The answer is false for a dish in UnlockFoodLists and true for one that is absent from it.
  EXPECT_FALSE(R::OnJudgeIsUnlock({.ItemName = "烤鸡"}));
  EXPECT_TRUE(R::OnJudgeIsUnlock({.ItemName = "三明治"}));
  R::AddRestaurantLevel();
  EXPECT_EQ(record->MedalCount, 1);
  EXPECT_TRUE(record->IsShowNewMedal);
  EXPECT_EQ(saves, (std::vector<bool>{false, true}));
}

TEST_F(RunningRestaurantTest, CookerBookkeepingByName) {
  record->CookerData.UnLockCookers = {{"B级锅", 1}};
  record->CookerData.UnlockSeniorCookerList = {{"A级烤箱", 2}};
  EXPECT_TRUE(R::OnJudgeIsBought("B级锅"));
  EXPECT_EQ(R::OnSetCookerReduceLifetime("B级锅"), 0);
  EXPECT_EQ(R::OnGetBoughtCookerLifeTime("B级锅"), 0);
  // -1 stands for a cooker that is not owned, which keeps it apart from an owned one with 0 uses
  // left.
  EXPECT_EQ(R::OnSetCookerReduceLifetime("C级锅"), -1);
  EXPECT_EQ(R::OnGetBoughtCookerLifeTime("C级锅"), -1);
  // With false the used-up cooker goes from 0 back to 3 uses; with true it leaves the list.
  R::OnChangeCookerState("B级锅", false);
  EXPECT_EQ(R::OnGetBoughtCookerLifeTime("B级锅"), 3);
  R::OnChangeCookerState("B级锅", true);
  EXPECT_FALSE(R::OnJudgeIsBought("B级锅"));
  EXPECT_EQ(saves.size(), 1u);  // only the use counted was saved

  EXPECT_TRUE(R::OnJudgeAisTempBought("A级烤箱"));
  // The 0 returned is not the number of uses left: the lifetime goes from 2 to 1 here.
  EXPECT_EQ(R::OnSetACookerReduceLifetime("A级烤箱"), 0);
  EXPECT_EQ(R::OnGetACookerLifeTime("A级烤箱"), 1);
  R::OnChangeACookerState("A级烤箱");
  EXPECT_FALSE(R::OnJudgeAisTempBought("A级烤箱"));
  EXPECT_EQ(R::OnGetACookerLifeTime("A级烤箱"), -1);
  EXPECT_FALSE(R::OnJudgeAisBoughtForever("饮料机"));
  record->CookerData.UnlockAllForever();
  EXPECT_TRUE(R::OnJudgeAisBoughtForever("饮料机"));
}

TEST_F(RunningRestaurantTest, WithoutARestaurantTheChecksSayWhyAndAnswerEmpty) {
  R::SetRunningRestaurant({});
  // The answers match those for a cooker that is not owned, so only the log tells the two cases
  // apart.
  EXPECT_FALSE(R::OnJudgeIsBought("B级锅"));
  EXPECT_EQ(R::OnSetCookerReduceLifetime("B级锅"), -1);
  EXPECT_TRUE(Logged("No restaurant runs"));
}

TEST_F(RunningRestaurantTest, MaterialsAreToppedUpOnceARunWhileJapanIsNotBuilt) {
  PlayerStorageData::SetMaterialCount(10);
  auto japan = PlayerStorageData::JapaneseRestaurantData();
  japan->MaterialCount = 20;
  R::CheckData();
  EXPECT_EQ(PlayerStorageData::MaterialCount(), 31);
  PlayerStorageData::SetMaterialCount(0);
  R::CheckData();
  EXPECT_EQ(PlayerStorageData::MaterialCount(), 0);
  // Reset makes the top-up possible again, so the 0 below is due to the changed BuildingState and
  // not to the earlier check.
  R::Reset();
  japan->BuildingState = BuildingState::已解锁;
  R::CheckData();
  EXPECT_EQ(PlayerStorageData::MaterialCount(), 0);
}

}  // namespace
