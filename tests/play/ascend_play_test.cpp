// The Western restaurant's outside scene played through the driver: after a day with a star-up the
// building grows, the crowd applauds, the chef hands over the building material at the first star, night
// passes and the interior opens for the next day; after an ordinary day a plain morning opens it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/ascend/ascend_satr_manager.h"

using Pantrovia::Ascend::AscendSatrManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class AscendPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("outside/western_day.scene", "outside"); }

  AscendSatrManager* Enter(Pantrovia::RestaurantLevel level, bool ascend) {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    auto record = PlayerStorageData::WesternRestaurantData();
    record->RestaurantLevel = level;
    record->isAscendStar = ascend;
    PlayerStorageData::SetWesternRestaurantData(record);
    clay::SceneManager::LoadScene("西式餐厅外景白天");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "西式餐厅外景白天";) ++i;
    EXPECT_EQ(Run("step 2")["scene"], "西式餐厅外景白天");
    return clay::Object::FindObjectOfType<AscendSatrManager>();
  }
  /// Frames until the manager reaches `stage` (or the scene changes); false when it never does.
  bool Until(AscendSatrManager*& manager, const std::string& stage, int limit) {
    for (int i = 0; i < limit; ++i) {
      manager = clay::Object::FindObjectOfType<AscendSatrManager>();
      if (!manager) return false;
      if (manager->Stage() == stage) return true;
      Run("step 1");
    }
    return false;
  }
};

TEST_F(AscendPlay, TheFirstStarGrowsTheBuildingBringsTheMaterialAndOpensTheNextDay) {
  PlayerStorageData::SetMaterialCount(51);
  // A player past the material tutorial: night passes and the next day begins (in the tutorial the world
  // map would open to pour the material in).
  auto guide = std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{});
  PlayerStorageData::SetMaterialGuidData(guide);
  AscendSatrManager* manager = Enter(Pantrovia::RestaurantLevel::一星, true);
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->IsAscendStar());
  EXPECT_EQ(manager->Stage(), "仪式");
  Run("step 120");
  Shot("0_start");
  Run(fmt::format("step {}", int(AscendSatrManager::CrowdTime(Pantrovia::RestaurantType::西式,
                                                              Pantrovia::RestaurantLevel::一星) *
                                 60) -
                                 100));
  clay::Object* building = clay::Object::Find("外景/Outside/Building1");
  ASSERT_TRUE(building);
  EXPECT_TRUE(building->ActiveSelf()) << "the building has grown into its one-star look";
  Run("step 60");
  Shot("1_crowd");
  Run("step 280");
  Shot("2_reward");
  ASSERT_TRUE(Until(manager, "夜晚", 60 * 40)) << "night comes after the material";
  Run("step 60");
  Shot("3_night");
  ASSERT_TRUE(Until(manager, "早晨", 60 * 10));
  Run("step 120");
  Shot("4_morning");
  for (int i = 0; i < 60 * 20 && Run("step 5")["scene"] == "西式餐厅外景白天";) ++i;
  EXPECT_NE(Run("step 1")["scene"], "西式餐厅外景白天") << "the next day begins";
  EXPECT_EQ(PlayerStorageData::MaterialGuidData()->GuidStep, Pantrovia::MaterialGuidStep::日式餐厅解锁引导);
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(AscendPlay, AnOrdinaryDayIsAPlainMorningThatOpensTheInterior) {
  AscendSatrManager* manager = Enter(Pantrovia::RestaurantLevel::二星, false);
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->IsAscendStar());
  Run("step 60");
  EXPECT_EQ(manager->Stage(), "早晨");
  EXPECT_TRUE(clay::Object::Find("外景/Outside/Building2")) << "the building stands at its level";
  Shot("5_plain");
  int frames = 0;
  for (; frames < 60 * 20 && Run("step 1")["scene"] == "西式餐厅外景白天"; ++frames) {
  }
  EXPECT_NEAR(frames / 60.f, 11.f, 1.f) << "the interior opens 11 s after the fade";
}

}  // namespace
