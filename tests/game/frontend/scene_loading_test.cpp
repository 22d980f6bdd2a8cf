// The scene switch through the loading screen: names noted in the save, the build list read once, the
// look chosen from the two scene names, the minimum time, the star-up look, and a target that cannot
// be loaded ending on the map.
#include "game/frontend/loading/scene_loading_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/ui_types.h"
#include "frontend_fixture.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/loading/cook_loading_manager.h"

namespace {

using namespace Pantrovia;
using Data::StorageData::PlayerStorageData;

constexpr const char* kMap = ProjectSceneNames::Pantrovia欢迎场景;
constexpr const char* kWelcome = ProjectSceneNames::欢迎场景;
constexpr const char* kWestern = ProjectSceneNames::西式餐厅内景;

class SceneLoadingTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    clay::RegisterUITypes();
    PlainScene("Start", 0);
    PlainScene(kMap, 1);
    PlainScene(kWelcome, 2);
    // A content-package scene: loadable by name, not in the build list.
    PlainScene("(副本)接水果");
    clay::SceneManager::RegisterScene(ProjectSceneNames::Loading, 3, [](clay::Scene&) { BuildLoading(); });
  }

  // The loading scene in code: a look object each, a star row of five and a building a level.
  static void BuildLoading() {
    auto look = [](const char* name, clay::Object* parent = nullptr) {
      clay::Object* o = clay::Object::Create(name, parent);
      o->SetActive(false);
      return o;
    };
    clay::Object* root = clay::Object::Create("Looks");
    root->SetActive(false);  // wakes once its looks are set, as a loaded scene does
    auto* manager = root->AddComponent<SceneLoadingManager>();
    manager->TempMaskPanel = look("Mask", root);
    manager->DayByObject = look("DayBy", root);
    clay::Object* cook = look("Cook", root);
    cook->AddComponent<CookLoadingManager>();
    manager->CookObject = cook;
    manager->UIManager = look("Match", root)->AddComponent<LittleGameUIManager>();
    clay::Object* row = clay::Object::Create("StarRow", root);
    clay::Object* stars = look("Stars", row);
    manager->StarTrans = &stars->GetTransform();
    clay::Object* restaurant = look("Restaurant", root);
    manager->RestaurtantObject = restaurant;
    manager->Western = look("Western", restaurant);
    manager->Japanese = look("Japanese", restaurant);
    manager->GrayMat = std::make_shared<clay::render::Material>(clay::render::shader::kUnlit, "grey");
    for (int i = 0; i < 5; ++i) {
      manager->StarImage.push_back(
          clay::Object::Create("Star" + std::to_string(i), stars)->AddComponent<clay::Image>());
      manager->StartEffect.push_back(look(("Burst" + std::to_string(i)).c_str(), root));
      manager->WesternBuilding.push_back(look(("W" + std::to_string(i + 1)).c_str(), manager->Western.Get()));
      manager->JapaneseBuilding.push_back(
          look(("J" + std::to_string(i + 1)).c_str(), manager->Japanese.Get()));
    }
    manager->EndEffect = look("EndEffect", root);
    root->SetActive(true);
  }

  static SceneLoadingManager& Loading() {
    auto* m = clay::Object::FindObjectOfType<SceneLoadingManager>();
    if (!m) throw std::runtime_error("the loading scene is not up");
    return *m;
  }
  static bool Shown(const clay::Ref<clay::Object>& o) { return o && o->ActiveSelf(); }
  /// Switches from `from` to `to`, returning once the loading screen has chosen its look.
  void Switch(const std::string& from, const std::string& to) {
    Enter(from);
    SceneLoadingManager::LoadScene(to);
    Frames(2);
    ASSERT_EQ(ActiveName(), ProjectSceneNames::Loading);
  }
};

TEST_F(SceneLoadingTest, MinimumTimeFollowsTheModeTheTargetAndTheDayPass) {
  struct Case {
    int mode;
    const char* next;
    bool dayPass;
    float seconds;
  };
  for (auto c : {Case{0, kMap, false, 2}, Case{0, "(副本)接水果", false, 6}, Case{0, kMap, true, 6},
                 Case{1, "(副本)接水果", true, 3}, Case{2, kMap, true, 3}, Case{2, kWestern, false, 3}})
    EXPECT_EQ(SceneLoadingManager::MinimumDisplaySeconds(c.mode, c.next, c.dayPass), c.seconds)
        << "mode " << c.mode << " to " << c.next << (c.dayPass ? " after a day" : "");
}

TEST_F(SceneLoadingTest, ASwitchNotesBothNamesAndLoadsBuildScenesAndPackageScenesAlike) {
  Switch("Start", kMap);
  EXPECT_EQ(PlayerStorageData::LastProjectSceneName(), "Start");
  EXPECT_EQ(PlayerStorageData::CurrentProjectSceneName(), kMap);
  EXPECT_EQ(SceneLoadingManager::LoadingType(), SceneLoadingType::Normal);
  ASSERT_TRUE(SceneLoadingManager::AllInBuildScenes());
  std::vector<std::string> expected{"Start", kMap, kWelcome, ProjectSceneNames::Loading};
  EXPECT_EQ(*SceneLoadingManager::AllInBuildScenes(), expected);
  EXPECT_TRUE(FramesUntil([] { return ActiveName() == kMap; }, 600)) << "the map never came";

  // A scene registered later is not in the list read at the first switch: it loads as a package scene.
  PlainScene("Late", 4);
  Switch(kMap, "(副本)接水果");
  EXPECT_EQ(SceneLoadingManager::LoadingType(), SceneLoadingType::Assetbundle);
  EXPECT_EQ(SceneLoadingManager::AllInBuildScenes()->size(), 4u);
  EXPECT_TRUE(FramesUntil([] { return ActiveName() == "(副本)接水果"; }, 900));
  EXPECT_EQ(PlayerStorageData::LastProjectSceneName(), kMap);
}

TEST_F(SceneLoadingTest, ATargetThatCannotLoadIsLoggedAndTheMapComesInstead) {
  Switch(kWelcome, kWestern);
  EXPECT_TRUE(FramesUntil([] { return ActiveName() == kMap; }, 600)) << "the loading screen never ended";
  EXPECT_TRUE(Logged(kWestern));
  EXPECT_EQ(PlayerStorageData::CurrentProjectSceneName(), kMap);
  EXPECT_EQ(clay::Faults::Count(), 0);
}

TEST_F(SceneLoadingTest, TheLookFollowsTheSceneLeftAndTheSceneToCome) {
  struct Case {
    const char* from;
    const char* to;
    int mode;
    const char* look;  // Cook, Match or Mask
  };
  for (auto c : {Case{kWelcome, kMap, 0, "Cook"}, Case{kMap, "(副本)接水果", 0, "Match"},
                 Case{kMap, "(副本)接水果", 2, "Cook"}, Case{"(副本)接水果", "(副本)接水果", 1, "Match"},
                 // The select screen and the rest night's invitation start games too: the match, and
                 // with it the computer chef's photo for its bar.
                 Case{"小游戏选择(暂用)", "(副本)接水果", 0, "Match"},
                 Case{"西式餐厅外景-夜晚", "(副本)接水果", 0, "Match"}, Case{"Start", kMap, 0, "Mask"}}) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    CookGameStartManager::Instance()->CurrentMode = GameMode(c.mode);
    Switch(c.from, c.to);
    SceneLoadingManager& m = Loading();
    EXPECT_EQ(Shown(m.CookObject), std::string(c.look) == "Cook");
    EXPECT_EQ(Shown(m.TempMaskPanel), std::string(c.look) == "Mask");
    EXPECT_EQ(m.UIManager->GetObject().ActiveSelf(), std::string(c.look) == "Match");
    EXPECT_FALSE(Shown(m.DayByObject));
  }
  EXPECT_TRUE(Logged("编码出错！！！！")) << "an unknown pair is logged";
}

TEST_F(SceneLoadingTest, LeavingARestaurantShowsTheDayOrItsStarRise) {
  PlainScene(kWestern, 5);
  PlainScene(ProjectSceneNames::日式餐厅内景, 6);
  Switch(kWestern, kMap);
  EXPECT_TRUE(Loading().DayPass);
  EXPECT_TRUE(Shown(Loading().DayByObject));
  EXPECT_FALSE(Loading().isAscendStar);

  auto western = PlayerStorageData::WesternRestaurantData();
  western->RestaurantLevel = RestaurantLevel::三星;
  western->isAscendStar = true;
  Switch(kWestern, kMap);
  SceneLoadingManager& m = Loading();
  EXPECT_TRUE(m.isAscendStar);
  EXPECT_FALSE(m.DayPass);
  EXPECT_EQ(m.levelIndex, 2);
  EXPECT_TRUE(Shown(m.Western));
  EXPECT_FALSE(Shown(m.Japanese));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Shown(m.WesternBuilding[i]), i == 2) << "building " << i;
    EXPECT_EQ(m.StarImage[i]->material == m.GrayMat, i > 2) << "star " << i;
  }
  // The finale flies the won stars into the burst before the map comes in.
  EXPECT_TRUE(FramesUntil([&] { return Shown(m.EndEffect); }, 600));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(m.StartEffect[i]), i <= 2) << "burst " << i;
  EXPECT_TRUE(FramesUntil([] { return ActiveName() == kMap; }, 600));
}

}  // namespace
