// The mended faults of the mini-game framework, on small scenes built in code: the race ends once
// whichever side reports last; points after the arcade's end never count; the two-player display wakes
// the second copy by the saved game and keeps several fingers on while it lives; a pool that gives
// nothing leaves no hole marked as used; leaving a paused game releases its time and its channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_manager.h"
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_manager.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_manager.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_manager.h"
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

// Each game with nothing to spawn from (pools without templates; knife row without its vegetables'
// templates): every spawn is skipped, the missing name is logged, and no hole, spawn point or slot of
// the row stays taken, so play goes on once the content is there.
template <typename Game>
class Opened : public Game {
 public:
  using Game::PrepareGame;
};

TEST_F(FrameworkFaults, ASkippedSpawnLeavesNoHoleOrLaneTaken) {
  struct Case {
    const char* game;
    /// Builds the game's copy under `root` with `points` holes, points or slots; returns what the
    /// copy counts as taken.
    std::function<std::function<int()>(clay::Object& root, clay::Object& points,
                                       LittleGamePoolManager* pools)>
        build;
    /// Names the log may give for what was missing.
    std::vector<std::string> logged;
  };
  auto transforms = [](clay::Object& points) {
    std::vector<clay::Ref<clay::Transform>> list;
    for (size_t i = 0; i < points.ChildCount(); ++i) list.emplace_back(&points.Child(i).GetTransform());
    return list;
  };
  const Case cases[] = {
      {"pull radishes",
       [](clay::Object& root, clay::Object& points, LittleGamePoolManager* pools) -> std::function<int()> {
         auto* game = root.AddComponent<Opened<BaLuoBo::BaLuoBoManager>>();
         game->InitPointAll = &points.GetTransform();
         game->PoolManager = pools;
         game->ArcadeModeData = {{BaLuoBo::BaLuoBoLevel::难度一, 10, .2f, 2, 0}};
         game->GameMode = GameMode::街机模式;
         game->PrepareGame();
         game->LittleGameNormal();
         return [game] { return 12 - game->FreeHoles(); };
       },
       {"萝卜", "炸弹"}},
      {"hotpot",
       [&](clay::Object& root, clay::Object& points, LittleGamePoolManager* pools) -> std::function<int()> {
         auto* game = root.AddComponent<Opened<HuoGuo::HuoGuoManager>>();
         game->InitPoints = transforms(points);
         game->PoolManager = pools;
         game->ArcadeModeData = {{.TargetNum = 10, .IntervalTime = .2f}};
         game->GameMode = GameMode::街机模式;
         game->PrepareGame();
         game->LittleGameNormal();
         return [game] { return game->HolesInUse(); };
       },
       {"培根", "骨头"}},
      {"catch fruit",
       [&](clay::Object& root, clay::Object& points, LittleGamePoolManager* pools) -> std::function<int()> {
         auto* game = root.AddComponent<Opened<JieShuiGuo::JieShuiGuoManager>>();
         game->InitPoints = transforms(points);
         game->PoolManager = pools;
         game->ArcadeModeData = {{.TargetNum = 10, .IntervalTime = .2f, .NumberEachTime = 3}};
         game->GameMode = GameMode::街机模式;
         game->PrepareGame();
         game->LittleGameNormal();
         return [game] { return game->PointsInUse(); };
       },
       {"苹果", "香蕉", "橙子", "葡萄", "草莓"}},
      {"swipe cut",
       // Its throws take no hole: nothing of a skipped throw may be left in play.
       [](clay::Object& root, clay::Object&, LittleGamePoolManager* pools) -> std::function<int()> {
         auto* game = root.AddComponent<Opened<QieShuCai::QieShuCaiManager>>();
         game->PoolManager = pools;
         game->ArcadeDataLists = {{.TargetNum = 10, .IntervalEachWave = .2f}};
         game->GameMode = GameMode::街机模式;
         game->PrepareGame();
         game->LittleGameNormal();
         return [pools] {
           int live = 0;
           for (size_t i = 0; i < pools->GetObject().ChildCount(); ++i)
             live += pools->GetObject().Child(i).ActiveSelf();
           return live;
         };
       },
       {"茄子", "土豆", "玉米", "胡萝卜", "白菜", "番茄", "炸弹"}},
      {"knife row",
       [&](clay::Object& root, clay::Object& points, LittleGamePoolManager*) -> std::function<int()> {
         auto* game = root.AddComponent<Opened<QieLuoBo::QieLuoBoGameManager>>();
         game->InitPoint_Three = transforms(points);
         game->ArcadeData = {{.Type = QieLuoBo::QieLuoBoType::胡萝卜, .Number = 3}};
         game->GameMode = GameMode::街机模式;
         game->PrepareGame();
         game->LittleGameNormal();
         return [game] { return int(game->RowItems().size()); };
       },
       {"胡萝卜"}},
      {"conveyor cut",
       // Its items take no lane: a skipped spawn leaves nothing riding the belt.
       [](clay::Object& root, clay::Object& points, LittleGamePoolManager* pools) -> std::function<int()> {
         auto* game = root.AddComponent<Opened<ChuanSongDai::ChuanSongDaiManager>>();
         game->StartPoint = &points.Child(0).GetTransform();
         game->EndPoint = &points.Child(1).GetTransform();
         game->PoolManager = pools;
         game->ArcadeModeData = {
             {.TargetNumber = 10, .MaxIntervalTime = .3f, .MinIntervalTime = .2f, .MoveTime = 2}};
         game->GameMode = GameMode::街机模式;
         game->PrepareGame();
         game->LittleGameNormal();
         return [game] { return int(game->Items().size()); };
       },
       {"紫甘菜", "南瓜", "西瓜"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    errors.clear();
    clay::Object* root = clay::Object::Create("Copy");
    clay::Object* points = clay::Object::Create("Points", root);
    for (int i = 0; i < 12; ++i) clay::Object::Create("Point", points);
    auto* pools = clay::Object::Create("Pools", root)->AddComponent<LittleGamePoolManager>();
    auto taken = c.build(*root, *points, pools);
    Frames(120);
    EXPECT_EQ(taken(), 0) << "a skipped spawn left its place taken";
    EXPECT_TRUE(std::any_of(c.logged.begin(), c.logged.end(), [&](auto& n) { return Logged(n); }))
        << "the missing name is logged";
    clay::Object::Destroy(root);
    Frames(1);
  }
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
