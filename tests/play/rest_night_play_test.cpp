// A restaurant's rest night played through the driver: the street's night after a day without a star
// leads into it, taps take a second each off the board, the rest goes on counting through a restart,
// and at zero the morning outside opens the next day.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/core/time/date_time.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/progression/ascend/ascend_satr_manager.h"
#include "game/progression/rest/ascend_star_rest_manager.h"

using Pantrovia::Ascend::AscendStarRestManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

int64_t Now() { return Pantrovia::Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now()); }

class RestNightPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("outside/western_night.scene", "rest"); }

  void ToWelcome() {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  }
  /// Marks the Western restaurant resting for `target` seconds begun `ago` seconds back.
  static void Rest(int target, int ago) {
    auto record = PlayerStorageData::WesternRestaurantData();
    record->IsResting = true;
    record->TargetRestTime = target;
    record->StartRestTime = int32_t(Now() - ago);
    record->isAscendStar = false;
    PlayerStorageData::SetWesternRestaurantData(record);
  }
  bool UntilScene(const std::string& scene, int frames) {
    for (int i = 0; i < frames; ++i)
      if (Run("step 1")["scene"] == scene) return true;
    return false;
  }
  static AscendStarRestManager* Night() { return clay::Object::FindObjectOfType<AscendStarRestManager>(); }
};

TEST_F(RestNightPlay, TheClockNeverLengthensNorEndsARest) {
  struct Case {
    int target;
    int64_t start, now;
    int left;
  } cases[] = {
      {300, 1000, 1000, 300},                         // just begun
      {300, 1000, 1100, 200},  {300, 1000, 1400, 0},  // long over
      {300, 1000, 500, 300},  // the clock set back before the start: no time gone, no time added
      {300, 1000, -5000, 300},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AscendStarRestManager::RestLeft(c.target, c.start, c.now), c.left)
        << c.target << " from " << c.start << " at " << c.now;
  Pantrovia::Data::Restaurant::RestaurantData record;
  AscendStarRestManager::BeginRest(record, Pantrovia::RestaurantType::西式, 5000);
  EXPECT_TRUE(record.IsResting);
  EXPECT_EQ(record.StartRestTime, 5000);
  EXPECT_GT(record.TargetRestTime, 0);
  EXPECT_TRUE(AscendStarRestManager::ShowsRestNight(record, 5000));
  EXPECT_FALSE(AscendStarRestManager::ShowsRestNight(record, 5000 + record.TargetRestTime - 10))
      << "ten seconds or less left: straight on to the morning";
}

TEST_F(RestNightPlay, TheStreetsNightLeadsIntoTheRestWhoseTapsShortenItAndWhichEndsInTheMorning) {
  ToWelcome();
  Rest(40, 0);
  clay::SceneManager::LoadScene("西式餐厅外景白天");
  ASSERT_TRUE(UntilScene("西式餐厅外景-夜晚", 900)) << "the street's night leads into the rest";
  Run("step 60");
  auto* night = Night();
  ASSERT_TRUE(night);
  EXPECT_TRUE(night->IsResting());
  int before = night->CurrentTime();
  EXPECT_LE(before, 40);
  EXPECT_GT(before, 25);
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1680, 720}, std::pair{1280, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("night_{}x{}", w, h));
  }
  for (int i = 0; i < 5; ++i) Tap({640, 500}, 2);
  Run("step 1");
  Shot("minus");
  int after = night->CurrentTime();
  EXPECT_LE(after, before - 5) << "five taps, five seconds off";
  EXPECT_GE(after, before - 6);
  ASSERT_TRUE(UntilScene("西式餐厅外景白天", 60 * 50)) << "at zero the morning outside";
  auto record = PlayerStorageData::WesternRestaurantData();
  EXPECT_FALSE(record->IsResting);
  EXPECT_TRUE(UntilScene("西式餐厅内景", 60 * 30)) << "and the next day opens";
}

TEST_F(RestNightPlay, ARestLeftByQuittingIsStillRunningAfterARestart) {
  ToWelcome();
  Rest(600, 100);
  LoadScene("西式餐厅外景-夜晚");
  Run("step 30");
  ASSERT_TRUE(Night());
  int left = Night()->CurrentTime();
  EXPECT_NEAR(left, 500, 2);
  Restart();
  ToWelcome();
  Run("step 600");  // ten seconds with the game open again
  LoadScene("西式餐厅外景-夜晚");
  Run("step 30");
  ASSERT_TRUE(Night());
  int start = PlayerStorageData::WesternRestaurantData()->StartRestTime;
  EXPECT_LT(Night()->CurrentTime(), left - 8) << "the rest counted on while the game was closed";
  EXPECT_NEAR(Night()->CurrentTime(), AscendStarRestManager::RestLeft(600, start, Now()), 2)
      << "by the clock, from the saved start";
}

}  // namespace
