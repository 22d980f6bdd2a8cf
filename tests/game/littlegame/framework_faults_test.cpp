// The mended faults of the mini-game framework, on small scenes built in code: the race ends once
// whichever side reports last; points after the arcade's end never count; the two-player display wakes
// the second copy by the saved game and keeps several fingers on while it lives; a pool that gives
// nothing leaves no hole marked as used; leaving a paused game releases its time and its channels.
#include <gtest/gtest.h>

#include "../frontend/frontend_fixture.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/arcade_mode_ui_manager.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/display/two_player_mode_ui_manager.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_manager.h"
#include "game/littlegame/littlegame_types.h"

namespace {

using namespace Pantrovia;
using namespace Pantrovia::LittleGame;
using Data::StorageData::PlayerStorageData;

class FrameworkFaults : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    RegisterLittleGameTypes(clay::TypeRegistry::Module("app-main"));
    PlainScene("Game", 0);
    Enter("Game");
  }
  bool Logged(const std::string& part) const {
    for (auto& line : errors)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

// A bar of ten blocks under `parent`.
template <typename Bar>
Bar* MakeBar(clay::Object& parent) {
  clay::Object* o = clay::Object::Create("Bar", &parent);
  auto* bar = o->AddComponent<Bar>();
  for (int i = 0; i < kBarBlocks; ++i)
    bar->Items.emplace_back(clay::Object::Create("Block", o)->AddComponent<LittleGameUIItem>());
  return bar;
}

TEST_F(FrameworkFaults, TheRaceEndsOnceWhicheverSideReportsLast) {
  clay::Object* root = clay::Object::Create("Display");
  auto* race = root->AddComponent<LittleGameUIManager>();
  race->PlayerProgress = MakeBar<LittleGamePlayerProgress>(*root);
  race->AIProgress = MakeBar<LittleGameProgress>(*root);
  int ends = 0;
  race->SetNormalData(
      false, {{5, 0}, {6, 0}, {7, 0}}, [&](bool) { ++ends; }, false);
  race->InitUIData(LittleGameType::拔萝卜大赛, LittleGameLevel::一阶, 30);
  race->StartUI();
  race->AIProgress->CurrentNum = 30;  // the AI got there first
  race->AICompleteCallback();
  race->PlayerCompleteCallback();  // a late radish after the AI's end
  race->AICompleteCallback();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(PlayerStorageData::LittleGameData()->GameWinState, -1) << "one loss, counted once";
  race->SetPlayerFinishCount(9, 0);
  EXPECT_EQ(race->PlayerProgress->CurrentNum, 0) << "a count after the end moves nothing";
}

TEST_F(FrameworkFaults, PointsAfterTheArcadeEndNeverCount) {
  auto* arcade = clay::Object::Create("Arcade")->AddComponent<ArcadeModeUIManager>();
  int ends = 0;
  arcade->SetGameOverCallback([&](bool) { ++ends; });
  arcade->InitUIData(LittleGameType::拔萝卜大赛, LittleGameLevel::一阶, 0);
  arcade->StartUI();
  arcade->SetPlayerFinishCount(12, 0);
  arcade->GameOver();
  arcade->SetPlayerFinishCount(40, 0);
  arcade->GameOver();
  EXPECT_EQ(arcade->point, 12);
  EXPECT_EQ(ends, 1);
}

TEST_F(FrameworkFaults, TheTwoPlayerDisplayWakesTheSavedGamesCopyAndTakesEveryFinger) {
  // The held game is still the default, as after the map's panel: the saved record names the game.
  CookGameStartManager::Instance()->CurrentGame = LittleGameType::爆米花;
  auto record = PlayerStorageData::LittleGameData();
  record->GameType = LittleGameType::拔萝卜大赛;
  PlayerStorageData::SetLittleGameData(record);
  clay::Input::SetMultiTouchEnabled(false);
  clay::Object* holder = clay::Object::Create("拔萝卜大赛玩家二");
  clay::Object* second = clay::Object::Create("Game", holder);
  second->SetActive(false);
  clay::Object* display = clay::Object::Create("Display");
  display->AddComponent<TwoPlayerModeUIManager>();
  EXPECT_TRUE(second->ActiveSelf()) << "the second copy never woke";
  EXPECT_TRUE(clay::Input::MultiTouchEnabled());
  clay::Object::Destroy(display);
  Frames(1);
  EXPECT_FALSE(clay::Input::MultiTouchEnabled()) << "the screen keeps taking several fingers after the game";
}

TEST_F(FrameworkFaults, APoolThatGivesNothingIsLoggedAndSkipped) {
  clay::Object* pools = clay::Object::Create("Pools");
  clay::Object* radish = clay::Object::Create("萝卜", pools);
  radish->SetActive(false);
  auto* manager = pools->AddComponent<LittleGamePoolManager>();
  manager->ObjectPoolInfos = {{"萝卜", 2, false}};
  Frames(1);
  for (int i = 0; i < 2; ++i) {
    clay::Object* got = manager->GetPooledObject("萝卜", pools);
    ASSERT_TRUE(got) << "request " << i;
    got->SetActive(true);
  }
  EXPECT_EQ(manager->GetPooledObject("萝卜", pools), nullptr) << "a pool used up that may not grow";
  EXPECT_EQ(manager->GetPooledObject("蘑菇", pools), nullptr) << "a name without a pool";
  EXPECT_TRUE(Logged("蘑菇")) << "the unknown name is logged";
}

// Pull radishes with its pools empty: every spawn is skipped and no hole stays taken.
class Garden : public BaLuoBo::BaLuoBoManager {
 public:
  using BaLuoBo::BaLuoBoManager::PrepareGame;
};

TEST_F(FrameworkFaults, ASkippedSpawnLeavesEveryHoleFree) {
  clay::Object* root = clay::Object::Create("Garden");
  clay::Object* holes = clay::Object::Create("Holes", root);
  for (int i = 0; i < 12; ++i) clay::Object::Create("Hole", holes);
  clay::Object* pools = clay::Object::Create("Pools", root);
  auto* game = root->AddComponent<Garden>();
  game->InitPointAll = &holes->GetTransform();
  game->PoolManager = pools->AddComponent<LittleGamePoolManager>();
  game->ArcadeModeData = {{BaLuoBo::BaLuoBoLevel::难度一, 10, .2f, 2, 0}};
  game->GameMode = GameMode::街机模式;
  game->PrepareGame();
  game->LittleGameNormal();
  Frames(120);
  EXPECT_EQ(game->FreeHoles(), 12);
  EXPECT_TRUE(Logged("萝卜")) << "the empty pool is named";
}

TEST_F(FrameworkFaults, LeavingAPausedGameReleasesItsTime) {
  clay::Object* o = clay::Object::Create("Pause");
  auto* pause = o->AddComponent<CookMealPauseControl>();
  pause->OnClickPauseButtonCallback();
  EXPECT_EQ(clay::Clock::TimeScale(), 0);
  clay::Object::Destroy(o);
  Frames(1);
  EXPECT_EQ(clay::Clock::TimeScale(), 1) << "the next scene would stand still";
}

}  // namespace
