// The welcome scene's rules: complete piece collections give cookers for good on every start press
// without doubling them, and a normal start makes sure the Japanese restaurant can be built.
#include "game/frontend/welcome/welcome_scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frontend_fixture.h"
#include "game/foundation/data/building_state.h"
#include "game/progression/collect_draw_piece_control.h"

namespace {

using namespace Pantrovia;
using Data::StorageData::PlayerStorageData;

class WelcomeTest : public FrontendTest {};

int Count(const std::vector<std::string>& list, const std::string& name) {
  return int(std::count(list.begin(), list.end(), name));
}

TEST_F(WelcomeTest, CompleteCollectionsGiveCookersOnceHoweverOftenStartIsPressed) {
  for (int i = 0; i < 6; ++i) CollectDrawPieceControl::AddCollect(DrawItemType::高级锅, i, false);
  for (int i = 0; i < 2; ++i) CollectDrawPieceControl::AddCollect(DrawItemType::西式可乐机, i, false);
  for (int press = 0; press < 3; ++press) EXPECT_EQ(WelcomeSceneManager::GrantCollectedCookers(), 2);
  Restart();
  const auto& western = PlayerStorageData::WesternRestaurantData()->CookerData.UnLockUseForeverCookerNameList;
  const auto& japanese =
      PlayerStorageData::JapaneseRestaurantData()->CookerData.UnLockUseForeverCookerNameList;
  EXPECT_EQ(Count(western, "A级锅"), 1);
  EXPECT_EQ(Count(japanese, "A级锅"), 1);
  EXPECT_EQ(Count(western, "饮料机"), 1);
  EXPECT_EQ(Count(western, "A级烤箱"), 1) << "the cookers a new record owns stay";
}

TEST_F(WelcomeTest, ANormalStartTopsUpTheMaterialTheJapaneseBuildingStillNeeds) {
  auto japanese = PlayerStorageData::JapaneseRestaurantData();
  japanese->MaterialCount = 20;
  PlayerStorageData::SetJapaneseRestaurantData(japanese);
  PlayerStorageData::SetMaterialCount(10);
  for (bool changeChef : {true, false}) {
    SCOPED_TRACE(changeChef ? "chef-change mode" : "normal mode");
    RestaurantCommonData::IsToCharacterChooseScene = changeChef;
    clay::SceneManager::RegisterScene("Welcome", -1, [](clay::Scene&) {
      clay::Object::Create("Welcome")->AddComponent<WelcomeSceneManager>();
    });
    Enter("Welcome");
    Frames(2);
    EXPECT_EQ(PlayerStorageData::MaterialCount(), changeChef ? 10 : 31);
  }
  // Once a run: spending some and starting again does not top it up twice.
  PlayerStorageData::SetMaterialCount(5);
  Enter("Welcome");
  Frames(2);
  EXPECT_EQ(PlayerStorageData::MaterialCount(), 5);
}

}  // namespace
