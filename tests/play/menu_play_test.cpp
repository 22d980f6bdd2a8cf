// The daily menu played through the driver by touches: a new player's guided menu leads to the first
// two dishes and the confirm button; a later menu takes picks that pay, a release that refunds, and the
// reward card's 50 coins.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "host/runtime.h"

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::Menu::NewFoodMenuManager;

namespace {

std::filesystem::path BakedContent() {
  std::vector<std::filesystem::path> roots;
  if (const char* s = std::getenv("PANTROVIA_SOURCE")) roots.push_back(s);
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    roots.push_back(p);
  for (const auto& r : roots)
    if (std::filesystem::exists(r / "build/baked/menu/menu.scene")) return r / "build/baked";
  return {};
}

class MenuPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path content = BakedContent();
    ASSERT_FALSE(content.empty()) << "no baked menu: build and bake with scripts/build release first";
    // Each test keeps its own data folder, so the tests run side by side.
    auto data =
        std::filesystem::temp_directory_path() /
        (std::string("pantrovia-menu-play-") + testing::UnitTest::GetInstance()->current_test_info()->name());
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
      Run(fmt::format("shot {}/menu_{}.png", shots, name));
  }
  std::optional<std::pair<int, int>> Target(const std::string& suffix) {
    json all = Run("targets");
    for (auto& t : all["targets"])
      if (t["path"].get<std::string>().ends_with(suffix))
        return std::pair{int(t["x"].get<double>() + t["w"].get<double>() / 2),
                         int(t["y"].get<double>() + t["h"].get<double>() / 2)};
    return std::nullopt;
  }
  void Tap(const std::string& suffix) {
    auto at = Target(suffix);
    ASSERT_TRUE(at) << "no touch target " << suffix << " among " << Run("targets")["targets"].dump();
    Run(fmt::format("down 1 {} {}", at->first, at->second));
    Run("step 2");
    Run(fmt::format("up 1 {} {}", at->first, at->second));
    Run("step 20");
  }
  NewFoodMenuManager& Enter() {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    clay::SceneManager::LoadScene("Menu");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "Menu";) ++i;
    Run("step 60");
    auto* menu = clay::Object::FindObjectOfType<NewFoodMenuManager>();
    EXPECT_TRUE(menu);
    return *menu;
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_F(MenuPlay, ANewPlayerIsGuidedToTheFirstTwoDishesAndConfirms) {
  NewFoodMenuManager& menu = Enter();
  ASSERT_TRUE(menu.IsInGuid());
  Shot("0_guided");
  Tap("Cards/Dish2");
  EXPECT_TRUE(menu.ChosenFoods().empty()) << "the second dish waits for the first";
  Tap("Cards/Dish1");
  Run("step 40");
  Tap("Cards/Dish2");
  ASSERT_EQ(menu.ChosenFoods().size(), 2u);
  EXPECT_EQ(menu.ChosenFoods()[0].ItemName, "汉堡薯条");
  EXPECT_EQ(menu.ChosenFoods()[1].ItemName, "披萨薯条");
  Shot("1_guided_picked");
  Tap("Show/Confirm");
  Run("step 60");
  EXPECT_EQ(menu.HandedOver().size(), 2u) << "the guided menu is handed to the day";
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(MenuPlay, PicksPayReleasesRefundAndTheRewardCardGivesFiftyCoins) {
  PlayerStorageData::SetRestaurantProgressGuidData(
      std::make_shared<Pantrovia::Data::Guid::RestaurantProgressGuidData>(
          Pantrovia::Data::Guid::GuideEnded{}));
  PlayerStorageData::SetCoinCount(40);
  NewFoodMenuManager& menu = Enter();
  ASSERT_FALSE(menu.IsInGuid());
  Shot("2_menu");
  Tap("Cards/Dish3");  // a 5-coin dish
  Tap("Cards/Dish7");  // a 10-coin dish
  EXPECT_EQ(menu.TotalCost(), 15);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 25);
  Tap("Cards/Dish7");
  EXPECT_EQ(menu.TotalCost(), 5);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 35) << "a release gives the coins back";
  Shot("3_picked");

  Tap("Cards/Reward");
  Run("step 30");
  Shot("4_reward");
  Run("step 240");
  EXPECT_EQ(PlayerStorageData::CoinCount(), 85) << "the reward pays 50 coins once";
  Tap("Cards/Reward");
  Run("step 240");
  EXPECT_EQ(PlayerStorageData::CoinCount(), 85) << "a card cooling down gives nothing";
  Shot("5_cooling");

  Tap("Show/Confirm");
  Run("step 60");
  ASSERT_EQ(menu.HandedOver().size(), 1u);
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
