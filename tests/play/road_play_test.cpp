// The driver's built-in player on the road to day 3, unaided and by touches alone: from a new save's title
// through the chef maker, both tutorial days (cooking every order, wiping the restaurant clean), the first
// star's ceremony and the map's material lesson, back into the restaurant, where it redecorates on the
// new star's first menu and opens day 3. A restart over the same data folder finds the day, the stars, the
// coins and the new floor there, and the restaurant goes on with day 3 instead of counting a fourth.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "driven_scene.h"
#include "driver.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/day/restaurant_manager.h"

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class RoadPlay : public DrivenScene {
 protected:
  void SetUp() override {
    content = BakedContent("restaurant/西式餐厅内景.scene");
    ASSERT_FALSE(content.empty()) << "no baked restaurant: build and bake with scripts/build release first";
    data = std::filesystem::temp_directory_path() / fmt::format("pantrovia-road-play-{}", ::getpid());
    std::filesystem::remove_all(data);
  }
  void TearDown() override {
    DrivenScene::TearDown();
    std::filesystem::remove_all(data);
  }
  /// A run of the game over the test's data folder.
  void StartRun() {
    driver.reset();
    clay::SceneManager::ResetRegistry();
    Pantrovia::Host::Options options;
    options.contentDir = content.string();
    options.dataDir = data.string();
    ApplyPlaySize(options);
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
  }
  /// Lets the player play until `done` holds, at most `frames` frames; keeps the scenes it passed and the
  /// faults and missing things it met.
  bool PlayUntil(const std::function<bool()>& done, int frames) {
    int64_t start = Run("step 0")["frame"];
    while (!done()) {
      json a = Run("play 600");
      scenes.insert(a["scene"].get<std::string>());
      // Kept first: a loop over a member of the answer would outlive the answer.
      json events = Run("events")["events"];
      for (auto& e : events) {
        if (e["kind"] == "fault") faults.push_back(e.dump());
        if (e["kind"] == "missing") missing.insert(e["path"].get<std::string>());
        if (e["kind"] == "log" && e["level"] == "warning" &&
            e["text"].get<std::string>().starts_with("player:"))
          complaints.push_back(e["text"]);
      }
      if (a["frame"].get<int64_t>() - start > frames) return done();
    }
    return true;
  }
  static Pantrovia::RestaurantManager* Day() { return Pantrovia::RestaurantManager::Instance(); }
  /// The picture the room's floor shows now.
  static std::string FloorPicture() {
    clay::Object* shell = clay::Object::Find("Shell");
    auto* renderer = shell ? shell->GetComponent<clay::MeshRenderer>() : nullptr;
    if (!renderer) return "no room shell";
    for (int k = 0; k < renderer->MaterialCount(); ++k)
      if (auto m = renderer->SharedMaterial(k); m && m->Name() == "room/floor") {
        auto texture = renderer->GetMaterial(k).GetTexture("_MainTex");
        return texture ? texture->Name() : "no picture";
      }
    return "no floor";
  }
  void Picture(const std::string& name) {
    if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
      Run(fmt::format("shot {}/road_{}.png", shots, name));
  }

  std::filesystem::path content, data;
  std::set<std::string> scenes, missing;
  std::vector<std::string> faults, complaints;
};

TEST_F(RoadPlay, ANewPlayerReachesDayThreeUnaidedRedecoratesAndARestartFindsItAllThere) {
  auto began = std::chrono::steady_clock::now();
  StartRun();
  // Day 3's service, after the new star's first menu was redecorated.
  auto dayThreeOpen = [] {
    auto* day = Day();
    return day && day->RestaurantData && day->RestaurantData->DayCount >= 3 && day->Stage() == "营业";
  };
  ASSERT_TRUE(PlayUntil(dayThreeOpen, 60 * 60 * 40))
      << "stage " << (Day() ? Day()->Stage() : "no day") << ", scenes " << json(scenes).dump()
      << ", the player said " << json(complaints).dump();
  Run("step 240");
  Picture("day3");
  for (const char* scene : {"欢迎场景", "西式餐厅外景白天", "Pantrovia欢迎场景"})
    EXPECT_TRUE(scenes.count(scene)) << "the road passes " << scene;
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_TRUE(complaints.empty()) << "the hands could not do everything: " << json(complaints).dump();

  auto record = PlayerStorageData::WesternRestaurantData();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->RestaurantLevel, Pantrovia::RestaurantLevel::一星) << "both tutorial days end in a star";
  EXPECT_EQ(PlayerStorageData::RestaurantProgressGuidData()->GuidStep,
            Pantrovia::RestaurantGuidStep::结束引导);
  EXPECT_NE(record->DecorateData.Floor, Pantrovia::FloorType::地板1) << "the player laid another floor";
  const std::string floor = FloorPicture();
  EXPECT_NE(floor, "餐厅装饰/西式/地板/地板1");
  const int day = record->DayCount;
  const auto level = record->RestaurantLevel;
  const auto laid = record->DecorateData.Floor;
  const int coins = PlayerStorageData::CoinCount();
  EXPECT_GT(coins, 0) << "the guests paid";

  // Closed in the middle of day 3: the next run opens the map with everything kept, and the player goes
  // back into the restaurant, whose floor is the one it laid.
  Run("quit");
  StartRun();
  scenes.clear();
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != "Pantrovia欢迎场景";) ++i;
  ASSERT_EQ(Run("step 1")["scene"], "Pantrovia欢迎场景") << "a known player starts on the map";
  auto kept = PlayerStorageData::WesternRestaurantData();
  EXPECT_EQ(kept->RestaurantLevel, level);
  EXPECT_EQ(kept->DecorateData.Floor, laid);
  EXPECT_GE(kept->DayCount, day) << "the day is kept";
  EXPECT_EQ(PlayerStorageData::CoinCount(), coins);
  ASSERT_TRUE(
      PlayUntil([] { return Day() && (Day()->Stage() == "菜单" || Day()->Stage() == "营业"); }, 60 * 120))
      << "scenes " << json(scenes).dump();
  EXPECT_EQ(FloorPicture(), floor) << "the room is dressed as it was left";
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->DayCount, day)
      << "the day closed in its middle goes on; it is not counted again";
  Picture("after_restart");
  EXPECT_TRUE(faults.empty()) << faults.front();
  // The map lists the other restaurant, whose catalogue this build does not have: a Western road asks
  // for nothing it lacks.
  EXPECT_TRUE(missing.empty()) << "missing on the way: " << json(missing).dump();
  std::cout << "road to day 3 and back: "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() << " s\n";
}

}  // namespace
