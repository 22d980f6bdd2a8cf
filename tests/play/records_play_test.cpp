// Each restaurant keeps its own record. The diner and the inn played in turn by touches alone, a day each,
// twice over: a day of one counts in its own record only, and leaves the other's saved record as it was,
// byte for byte (its days, stars, menu, decorations and cookers); the menus only ever hold their own
// restaurant's dishes and the rooms their own restaurant's decorations.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "driven_scene.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/food/food_item.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/day/restaurant_manager.h"

using nlohmann::json;
using Pantrovia::RestaurantType;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

constexpr const char* kMap = "Pantrovia欢迎场景";

class RecordsPlay : public DrivenScene {
 protected:
  void SetUp() override {
    Start(kRestaurant, "records");
    if (HasFatalFailure()) return;
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    auto inn = PlayerStorageData::JapaneseRestaurantData();
    inn->BuildingState = Pantrovia::BuildingState::已解锁;
    PlayerStorageData::SetJapaneseRestaurantData(inn);
  }
  static Pantrovia::RestaurantManager* Day() { return Pantrovia::RestaurantManager::Instance(); }
  /// The saved record of `type` as the save holds it.
  std::string Saved(RestaurantType type) {
    json save = Run("save")["save"];
    const char* key = type == RestaurantType::日式 ? "JapaneseRestaurantData" : "WesternRestaurantData";
    return save.contains(key) ? save[key].get<std::string>() : "";
  }
  /// From the other restaurant, the child goes home to the map, as its corner's home button does.
  void LeaveTheOther(RestaurantType type) {
    if (Day() && Day()->RestaurantType != type) LoadScene(kMap);
  }
  /// Plays `type`'s next day by touches to the menu of the day after.
  bool PlayADay(RestaurantType type) {
    const int before = PlayerStorageData::RestaurantRecord(type)->DayCount;
    Run(type == RestaurantType::日式 ? "goal restaurant 日式" : "goal restaurant");
    int64_t start = Run("step 0")["frame"];
    auto done = [&] {
      return PlayerStorageData::RestaurantRecord(type)->DayCount >= before + 2 && Day() &&
             Day()->RestaurantType == type && Day()->Stage() == "菜单";
    };
    while (!done()) {
      json a = Run("play 120");
      for (auto& e : Run("events")["events"]) {
        if (e["kind"] == "fault") faults.push_back(e.dump());
        if (e["kind"] == "missing") missing.insert(e["path"].get<std::string>());
      }
      if (a["frame"].get<int64_t>() - start > 60 * 60 * 30) return false;
    }
    return true;
  }
  std::vector<std::string> faults;
  std::set<std::string> missing;
};

TEST_F(RecordsPlay, EachRestaurantsDaysStarsMenuAndDecorationsAreItsOwn) {
  LoadScene(kMap);
  for (int round = 0; round < 2; ++round) {
    for (RestaurantType type : {RestaurantType::西式, RestaurantType::日式}) {
      RestaurantType other = type == RestaurantType::西式 ? RestaurantType::日式 : RestaurantType::西式;
      SCOPED_TRACE(
          fmt::format("round {}, {}", round, type == RestaurantType::西式 ? "the diner" : "the inn"));
      LeaveTheOther(type);
      const std::string otherBefore = Saved(other);
      const int days = PlayerStorageData::RestaurantRecord(type)->DayCount;
      ASSERT_TRUE(PlayADay(type)) << "the day was not played; at " << Run("step 0")["scene"];
      const std::string otherAfter = Saved(other);
      EXPECT_EQ(otherAfter, otherBefore)
          << "the other restaurant's record is left as it was: "
          << json::diff(json::parse(otherBefore), json::parse(otherAfter)).dump();
      auto record = PlayerStorageData::RestaurantRecord(type);
      EXPECT_GE(record->DayCount, days + 1) << "the day counts in its own record";
      // Its menu holds its own dishes only, its decorations its own.
      auto catalogue = Pantrovia::ResourcesLoader::LoadFoodScriptsObject(type);
      ASSERT_TRUE(catalogue);
      std::set<std::string> dishes;
      for (auto& d : catalogue->Items) dishes.insert(d.ItemName);
      for (auto& d : record->FoodData.UnlockFoodLists) EXPECT_TRUE(dishes.count(d.ItemName)) << d.ItemName;
      for (auto& d : record->FoodData.ChosedFreeFood) EXPECT_TRUE(dishes.count(d.ItemName)) << d.ItemName;
      for (auto& o : record->DecorateData.decorationItemInfos)
        EXPECT_EQ(o.ItemName.starts_with("日式装饰"), type == RestaurantType::日式) << o.ItemName;
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_TRUE(missing.empty()) << json(missing).dump();
}

}  // namespace
