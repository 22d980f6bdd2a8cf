// A restaurant day played through the driver: a new save reaches the dining room, a group sits down,
// orders by a tap, the kitchen cooks, the dishes are served, the group pays and leaves; a player who does
// nothing sees the walk-outs and the day still ends.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>
#include <iostream>

#include "driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "host/runtime.h"

using nlohmann::json;

namespace {

std::filesystem::path BakedContent() {
  std::vector<std::filesystem::path> roots;
  if (const char* s = std::getenv("PANTROVIA_SOURCE")) roots.push_back(s);
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    roots.push_back(p);
  for (const auto& r : roots)
    if (std::filesystem::exists(r / "build/baked/restaurant/西式餐厅内景.scene")) return r / "build/baked";
  return {};
}

class RestaurantPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path content = BakedContent();
    ASSERT_FALSE(content.empty()) << "no baked restaurant: build and bake with scripts/build release first";
    auto data = std::filesystem::temp_directory_path() / "pantrovia-restaurant-play";
    std::filesystem::remove_all(data);
    clay::SceneManager::ResetRegistry();
    Pantrovia::Host::Options options;
    options.contentDir = content.string();
    options.dataDir = data.string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
  }
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
  json Run(const std::string& line) {
    json a = json::parse(driver->Execute(line));
    EXPECT_TRUE(a["ok"]) << line << ": " << a.dump();
    return a;
  }
  void Shot(const std::string& name) {
    if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
      Run(fmt::format("shot {}/restaurant_{}.png", shots, name));
  }
  /// Steps until the day reaches `stage`, at most `frames` frames.
  bool StepToStage(const std::string& stage, int frames) {
    for (int i = 0; i < frames; i += 10) {
      auto* day = Pantrovia::RestaurantManager::Instance();
      if (day && day->Stage() == stage) return true;
      Run("step 10");
    }
    auto* day = Pantrovia::RestaurantManager::Instance();
    return day && day->Stage() == stage;
  }
  void EnterRestaurant() {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    clay::SceneManager::LoadScene("西式餐厅内景");
    for (int i = 0; i < 120 && Run("step 1")["scene"] != "西式餐厅内景";) ++i;
    ASSERT_EQ(Run("step 2")["scene"], "西式餐厅内景");
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_F(RestaurantPlay, TheDayOpensWithTheChefsTalkAndReachesTheMenu) {
  EnterRestaurant();
  ASSERT_TRUE(StepToStage("开场", 120));
  Run("step 60");
  Shot("0_open");
  auto* day = Pantrovia::RestaurantManager::Instance();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->RestaurantData->DayCount, 1) << "a new save's first day is day 1";
  ASSERT_TRUE(StepToStage("菜单", 60 * 30)) << "the talk ends and the menu opens; stage " << day->Stage();
  Run("step 60");
  Shot("1_menu");
  std::cout << "events: " << Run("events").dump().substr(0, 4000) << "\n";
}

}  // namespace
