// A returning player's game over a data folder that works against it: a chef photo that cannot be written,
// a record nested far too deep, coins below zero. Each start reaches the map, the map takes a tap, the
// chef's photo is a real picture where it can be, and nothing damaged is lost: it is copied aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/storage/storage_data_tool.h"
#include "play/driven_scene.h"

namespace {

using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::Data::StorageData::StorageDataTool;

constexpr const char* kMap = "Pantrovia欢迎场景";

class HostileSave : public DrivenScene {
 protected:
  void SetUp() override { Start("frontend/welcome.scene", "hostile-save"); }
  bool StepToScene(const std::string& scene, int frames = 1800) {
    return StepUntil([&] { return Run("step 0")["scene"] == scene; }, frames);
  }
  /// A player past the title and the map's lesson, with `save` changed, starting the game again.
  void ComeBack(const std::function<void()>& save = {}) {
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    if (save) save();
    Restart();
  }
  /// The map is reached, and a tap on the Western restaurant leaves it for the loading screen.
  void ExpectTheMapTakesATap() {
    ASSERT_TRUE(StepToScene(kMap)) << "the game never reached the map";
    ASSERT_TRUE(TapWhenStill("Western/Model/Tap", 600)) << "the map's restaurant takes no tap";
    EXPECT_TRUE(StepToScene("Loading", 300)) << "the tap on the restaurant led nowhere";
    EXPECT_EQ(Run("step 1")["faults"], 0);
  }
  std::filesystem::path Photo() const { return dataDir / "PlayerHead.png"; }
  static bool IsPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    return in && std::string(magic + 1, 3) == "PNG" && std::filesystem::file_size(file) > 1000;
  }
};

TEST_F(HostileSave, AReturningPlayersPhotoIsARealPictureAndOneThatCannotBeWrittenIsSkipped) {
  ComeBack();
  ASSERT_TRUE(StepToScene(kMap));
  EXPECT_TRUE(IsPng(Photo())) << "the returning player's chef photo is no picture";
  EXPECT_FALSE(std::filesystem::exists(Photo().string() + ".writing")) << "the temporary file is left";

  // Where the photo stands, nothing can be opened or written: the photo is skipped, the map still works.
  std::filesystem::remove(Photo());
  std::filesystem::create_directories(Photo() / "blocked");
  Restart();
  ExpectTheMapTakesATap();
}

TEST_F(HostileSave, ADeepRecordAndNegativeCoinsAreSetAsideAndTheGameGoesOn) {
  const std::string deep = R"({"DayCount": )" + std::string(20000, '[') + std::string(20000, ']') + "}";
  ComeBack([&] {
    StorageDataTool::SetString("WesternRestaurantData", deep);
    StorageDataTool::SetInt("CoinCount", -500);
  });
  ExpectTheMapTakesATap();
  EXPECT_EQ(PlayerStorageData::CoinCount(), 0);
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->DayCount, 1) << "the default restaurant";
  for (const char* key : {"WesternRestaurantData", "CoinCount"})
    EXPECT_TRUE(std::filesystem::exists(dataDir / (std::string(key) + ".damaged-1"))) << key;
  // The next start reads cleanly.
  Restart();
  ExpectTheMapTakesATap();
  EXPECT_FALSE(std::filesystem::exists(dataDir / "CoinCount.damaged-2"));
}

TEST_F(HostileSave, ASaveThatFailsIsToldByThePhonesToastOnce) {
  ComeBack();
  ASSERT_TRUE(StepToScene(kMap));
  Run("events");
  // Where the store writes its new state first, nothing can be written: every save fails.
  std::filesystem::create_directories(dataDir / "preferences.json.tmp" / "blocked");
  PlayerStorageData::SetCoinCount(30);
  PlayerStorageData::SetCoinCount(40);
  Run("step 2");
  int toasts = 0;
  json events = Run("events");
  for (auto& e : events["events"])
    if (e["kind"] == "native" && e["method"] == "makeText") ++toasts;
  EXPECT_EQ(toasts, 1) << "the player is told once, not at every save";
  EXPECT_EQ(PlayerStorageData::CoinCount(), 40) << "the progress stays in the game for the next save";
  std::filesystem::remove_all(dataDir / "preferences.json.tmp");
  PlayerStorageData::SetCoinCount(50);
  Restart();
  EXPECT_EQ(PlayerStorageData::CoinCount(), 50) << "the next save that works keeps it";
}

}  // namespace
