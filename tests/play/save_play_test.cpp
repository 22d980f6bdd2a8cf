// The driver's `save` answers with the progress as the preferences store holds it, so a play can check
// what the next run will load.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "driver.h"
#include "engine/assets/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/foundation/storage/player_storage_data.h"

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

// Runs the game's driver over a folder of its own, where a second StartRun stands for a restart:
// what the first run stored has to come back from disk. The tests write progress through
// PlayerStorageData's static calls and read it through the driver's `save`.
class SavePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("pantrovia-save-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    clay::SceneManager::ResetRegistry();
    clay::SceneManager::RegisterScene("Boot", 0, [](clay::Scene&) { clay::Object::Create("Canvas"); });
  }
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
    std::filesystem::remove_all(dir);
  }
  /// A new run of the game over the same data folder.
  void StartRun() {
    // The old run ends before the new one is built; the assignment below would by itself build the
    // new driver while the old one still lived over the same data folder.
    driver.reset();
    Pantrovia::Host::Options options;
    options.contentDir = dir.string();
    options.dataDir = (dir / "data").string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
  }
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }

  std::filesystem::path dir;
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_F(SavePlay, SaveShowsTheStoredProgressWithRecordsAsJsonText) {
  StartRun();
  auto empty = Run("save");
  ASSERT_TRUE(empty["ok"]) << empty.dump();
  EXPECT_EQ(empty["save"], json::object());
  // Asking alone must not create the file.
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / clay::Preferences::kFileName));

  // What the game stores in one run...
  Run("step 2");
  PlayerStorageData::SetCoinCount(25);
  auto western = PlayerStorageData::WesternRestaurantData();
  western->ChangeDay();
  PlayerStorageData::SetWesternRestaurantData(western);
  EXPECT_TRUE(PlayerStorageData::IsFirstEnterGame());

  // ... the next run reads from the data folder, and `save` shows it.
  StartRun();
  auto a = Run("save");
  ASSERT_TRUE(a["ok"]) << a.dump();
  EXPECT_EQ(a["save"]["CoinCount"], 25);
  EXPECT_EQ(a["save"]["isFirstEnterGame"], true);
  ASSERT_TRUE(a["save"]["WesternRestaurantData"].is_string());
  // The record is text inside the answer, so its fields take a second parse.
  json record = json::parse(a["save"]["WesternRestaurantData"].get<std::string>());
  EXPECT_EQ(record["DayCount"], 2);
  EXPECT_EQ(record["WeekDay"], 1);
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->DayCount, 2);
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

TEST_F(SavePlay, ADamagedSaveIsReportedAndTheGameStartsEmpty) {
  // The file itself is valid JSON and only the value is broken, as % is no Base64 character. The
  // temporary stream closes at the end of this statement, so the text is written out before the
  // run starts.
  std::ofstream(dir / "data" / clay::Preferences::kFileName) << R"({"PantroviaStorageData": "%%broken%%"})";
  StartRun();
  auto a = Run("save");
  EXPECT_FALSE(a["ok"]);
  EXPECT_NE(a["error"].get<std::string>().find("Base64"), std::string::npos) << a.dump();

  EXPECT_EQ(PlayerStorageData::CoinCount(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "PantroviaStorageData.damaged-1"));
  // The question that failed above now succeeds, with the damaged text kept under its own name.
  auto b = Run("save");
  ASSERT_TRUE(b["ok"]) << b.dump();
  EXPECT_EQ(b["save"]["CoinCount"], 0);
  EXPECT_EQ(b["faults"], 0);
}

}  // namespace
