// The developers' level panel on the restaurant's pause panel, played by touches: a debug run opens it
// and raises the Western restaurant's stars, the materials and the game speed, each saved or kept at
// once; a player's run has no trace of it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "driven_scene.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "game/foundation/devtools/up_level_test.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/ui/restaurant_pause_control.h"

using nlohmann::json;
using Pantrovia::RestaurantLevel;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class DeveloperPanelPlay : public DrivenFixture<::testing::TestWithParam<bool>> {
 protected:
  void SetUp() override {
    Start(kRestaurant, "developer-panel", [](Pantrovia::Host::Options& o) { o.debug = GetParam(); });
    WaitForTitle();
  }
  void TearDown() override {
    clay::Clock::SetTimeScale(1);
    Stop();
  }
  /// Opens the day to its service and pauses it by the corner button.
  Pantrovia::RestaurantPauseControl* Pause() {
    PastTheTutorials(RestaurantLevel::一星);
    if (!OpenTheDay()) return nullptr;
    EXPECT_TRUE(TapWhenStill("Pause/Corner"));
    Run("step 40");
    auto* pause = clay::Object::FindObjectOfType<Pantrovia::RestaurantPauseControl>();
    EXPECT_TRUE(pause && pause->IsPaused()) << "the pause panel opens";
    return pause;
  }
  bool AnyTargetHolds(const std::string& part) {
    for (auto& t : Run("targets")["targets"])
      if (t["path"].get<std::string>().find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_P(DeveloperPanelPlay, OpensOnlyInADebugRunAndChangesTheSavedProgress) {
  auto* pause = Pause();
  ASSERT_TRUE(pause);
  if (!GetParam()) {
    EXPECT_FALSE(AnyTargetHolds("Developer")) << "a player's pause panel offers the developers' panel";
    EXPECT_FALSE(clay::Object::FindObjectOfType<Pantrovia::UpLevelTest>());
    return;
  }
  auto* panel = clay::Object::FindObjectOfType<Pantrovia::UpLevelTest>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->ControlText->text, "关闭");
  EXPECT_FALSE(AnyTargetHolds("Board/WesButtonUp")) << "the panel starts closed";
  ASSERT_TRUE(TapWhenStill("Developer/Control"));
  ASSERT_TRUE(panel->isOpen);
  EXPECT_EQ(panel->ControlText->text, "打开");
  EXPECT_EQ(panel->WesText->text, "西式  一星");
  const int materials = PlayerStorageData::MaterialCount();

  // Two stars up: the second reaches three stars, and the save holds it at once.
  ASSERT_TRUE(TapWhenStill("Board/WesButtonUp"));
  ASSERT_TRUE(TapWhenStill("Board/WesButtonUp"));
  ASSERT_TRUE(TapWhenStill("Board/AddMat"));
  ASSERT_TRUE(TapWhenStill("Board/AddTimeScale"));
  Run("step 10");
  Shot("open");
  EXPECT_EQ(panel->WesText->text, "西式  三星");
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->RestaurantLevel, RestaurantLevel::三星);
  json save = Run("save")["save"];
  EXPECT_NE(save.dump().find("\\\"RestaurantLevel\\\":3"), std::string::npos)
      << "the stored Western record keeps three stars";
  EXPECT_EQ(PlayerStorageData::MaterialCount(), materials + Pantrovia::UpLevelTest::kMaterialStep);
  EXPECT_EQ(panel->MatCount->text, "材料：" + std::to_string(materials + 5));
  EXPECT_EQ(panel->TimeScale->text, "速度：2");
  EXPECT_TRUE(PlayerStorageData::RestaurantProgressGuidData()->GuidStep ==
              Pantrovia::RestaurantGuidStep::结束引导);

  // Closing it and resuming plays on at the chosen speed.
  ASSERT_TRUE(TapWhenStill("Developer/Control"));
  EXPECT_FALSE(panel->isOpen);
  ASSERT_TRUE(TapWhenStill("Board/Resume"));
  EXPECT_FALSE(pause->IsPaused());
  EXPECT_EQ(clay::Clock::TimeScale(), 2);
  EXPECT_EQ(Run("events")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, DeveloperPanelPlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Debug" : "Player"; });

}  // namespace
