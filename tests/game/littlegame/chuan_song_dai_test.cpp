// Conveyor cut's rules without its scene: the bomb spacing (none in the first three spawns, then at most
// one in three), no item twice running even across a bomb or a round change, the belt's pace for each
// difficulty, the penalty's floor and the won-back points, and a round change that speeds up the rest of
// an item's ride at once; and what the bake refuses of a copy's data.
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_character_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_item_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_machine.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_types.h"

namespace {

using namespace Pantrovia::LittleGame::ChuanSongDai;
using L = ChuanSongDaiLevel;

class ChuanSongDaiTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterChuanSongDaiTypes(clay::TypeRegistry::Module("app-main"));
    // The manager's object stays inactive: the game base's start (displays, record) is not under test.
    game = clay::Object::Create("Game");
    game->SetActive(false);
    manager = game->AddComponent<ChuanSongDaiManager>();
    manager->IsEnter = true;
  }
  static ChuanSongDaiLevelData Round(L level, float bombs, int target = 10) {
    ChuanSongDaiLevelData r;
    r.Level = level;
    r.TargetNumber = target;
    r.ObstacleProbability = bombs;
    return r;
  }
  /// The kinds of the next `n` spawns: 'B' a bomb, 'i' an item.
  std::string Draw(int n) {
    std::string pattern;
    for (int i = 0; i < n; ++i) pattern += manager->NextToolName() == "炸弹" ? 'B' : 'i';
    return pattern;
  }
  clay::Object* game = nullptr;
  ChuanSongDaiManager* manager = nullptr;
};

TEST_F(ChuanSongDaiTest, BombsWaitThreeSpawnsAndThenLeaveTwoItemsBetween) {
  manager->SetRoundForTest(Round(L::难度一, 1));
  EXPECT_EQ(Draw(12), "iiiBiiBiiBii") << "with every draw a bomb";
  SetUp();
  manager->SetRoundForTest(Round(L::难度三, 0));
  EXPECT_EQ(Draw(30), std::string(30, 'i')) << "a round without bombs";
}

TEST_F(ChuanSongDaiTest, NoItemFollowsItsOwnKindAcrossBombsAndRounds) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    clay::Random::Seed(seed);
    SetUp();
    std::string last;
    // Pumpkin and watermelon ride in both of the first two sets: a round change could repeat them.
    for (L level : {L::难度一, L::难度二, L::难度五}) {
      manager->SetRoundForTest(Round(level, .5f));
      auto set = ChuanSongDaiManager::ItemsOf(level);
      for (int i = 0; i < 40; ++i) {
        std::string name = manager->NextToolName();
        if (name == "炸弹") continue;
        EXPECT_NE(name, last) << "seed " << seed << ", spawn " << i;
        EXPECT_NE(std::find(set.begin(), set.end(), name), set.end()) << name << " is not of its round's set";
        last = name;
      }
    }
  }
}

TEST_F(ChuanSongDaiTest, TheBeltsPaceFollowsTheDifficultyAndTheFifthServesBeyond) {
  auto* belt = clay::Object::Create("Belt")->AddComponent<ChuanSongDaiMachine>();
  belt->BeltMoveTime = {5, 4, 3, 2, 1};
  for (auto [level, seconds] : {std::pair{L::难度一, 5.f}, {L::难度四, 2.f}, {L::难度五, 1.f}, {L(7), 1.f}})
    EXPECT_EQ(belt->GetBeltMoveTime(level), seconds) << int(level);
}

TEST_F(ChuanSongDaiTest, ABombTakesThreeNeverBelowNothingAndLostPointsAreWonBackFirst) {
  manager->SetRoundForTest(Round(L::难度一, 0, 4));
  manager->CutSuccess(true);
  manager->CutSuccess(false);
  EXPECT_EQ(manager->Score(), 0) << "a bomb at a score of one leaves nothing";
  EXPECT_EQ(manager->RoundProgress(), 0);
  for (int i = 0; i < 4; ++i) manager->CutSuccess(true);
  EXPECT_EQ(manager->FinishedTargets(), 4) << "four cuts finish the round of four";
  manager->CutSuccess(false);
  for (int i = 0; i < 3; ++i) manager->CutSuccess(true);
  EXPECT_EQ(manager->Score(), 4);
  EXPECT_EQ(manager->RoundProgress(), 0) << "the three points lost are won back before the next round moves";
  manager->CutSuccess(true);
  EXPECT_EQ(manager->RoundProgress(), 1);
}

TEST_F(ChuanSongDaiTest, ANewRoundsSpeedAppliesAtOnceToTheRestOfARide) {
  auto* item = clay::Object::Create("紫甘菜")->AddComponent<ChuanSongDaiItemControl>();
  item->GetTransform().SetPosition({0, 0, 0});
  item->SetMove({0, 0, 10}, 4, nullptr, nullptr, nullptr);
  Frames(120);  // two of its four seconds: halfway
  EXPECT_NEAR(item->GetTransform().Position().z, 5, 0.1f);
  item->OnChangeItemMoveSpeed(8);
  Frames(120);  // half of the new eight seconds for the half left: two seconds to go
  EXPECT_NEAR(item->GetTransform().Position().z, 7.5f, 0.1f);
  Frames(125);
  EXPECT_NEAR(item->GetTransform().Position().z, 10, 0.01f) << "at the belt's end";
}

TEST_F(ChuanSongDaiTest, TheBakeRefusesACopyThatBreaksItsRules) {
  // A copy that keeps them: ten ranks of thirty, an arcade, the belt with its five paces, every pool.
  for (int r = 0; r < ChuanSongDaiManager::kRanks; ++r)
    manager->ChuanSongDaiDatas.push_back(
        {Pantrovia::LittleGame::LittleGameLevel(r), {Round(L::难度一, 0, 10), Round(L::难度二, .2f, 20)}});
  manager->ArcadeModeData = {Round(L::难度一, 0, 10)};
  auto part = [&](const char* name) { return clay::Object::Create(name, game); };
  manager->MainCamera = part("Camera")->AddComponent<clay::Camera>();
  manager->StartPoint = &part("Start")->GetTransform();
  manager->EndPoint = &part("End")->GetTransform();
  auto* belt = part("Belt")->AddComponent<ChuanSongDaiMachine>();
  belt->BeltMoveTime = {1, .9f, .8f, .7f, .6f};
  manager->Machine = belt;
  manager->CharacterCtrl = part("Chef")->AddComponent<ChuanSongDaiCharacterControl>();
  auto* pools = part("Pools")->AddComponent<Pantrovia::LittleGame::LittleGamePoolManager>();
  manager->PoolManager = pools;
  std::vector<std::string> names{"炸弹", "传送带切空", "传送带炸弹"};
  for (int l = 0; l < 5; ++l)
    for (auto& n : ChuanSongDaiManager::ItemsOf(L(l)))
      if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  for (auto& n : names) clay::Object::Create(n, &pools->GetObject())->SetActive(false);
  ASSERT_EQ(names.size(), 18u) << "fifteen foods, the bomb and the two chop effects";
  ASSERT_FALSE(manager->CheckContent()) << *manager->CheckContent();

  struct Case {
    const char* fault;
    std::function<void()> breakIt, mendIt;
  };
  auto& first = manager->ChuanSongDaiDatas[3].ChuanSongDaiLevelDatas[0];
  const Case cases[] = {
      {"multiple of 10", [&] { first.TargetNumber = 5; }, [&] { first.TargetNumber = 10; }},
      {"at least 30", [&] { manager->ChuanSongDaiDatas[3].ChuanSongDaiLevelDatas.pop_back(); },
       [&] { manager->ChuanSongDaiDatas[3].ChuanSongDaiLevelDatas.push_back(Round(L::难度二, .2f, 20)); }},
      {"ten ranks", [&] { manager->ChuanSongDaiDatas.pop_back(); },
       [&] {
         manager->ChuanSongDaiDatas.push_back({Pantrovia::LittleGame::LittleGameLevel(9),
                                               {Round(L::难度一, 0, 10), Round(L::难度二, .2f, 20)}});
       }},
      {"arcade", [&] { manager->ArcadeModeData.clear(); },
       [&] { manager->ArcadeModeData = {Round(L::难度一, 0, 10)}; }},
      {"pauses run backwards", [&] { first.MinIntervalTime = 3; }, [&] { first.MinIntervalTime = 1; }},
      {"BeltMoveTime", [&] { belt->BeltMoveTime[4] = 0; }, [&] { belt->BeltMoveTime[4] = .6f; }},
      {"'西瓜'", [&] { pools->TemplateOf("西瓜")->SetName("瓜"); },
       [&] { pools->TemplateOf("瓜")->SetName("西瓜"); }},
  };
  for (const auto& c : cases) {
    c.breakIt();
    auto fault = manager->CheckContent();
    ASSERT_TRUE(fault) << "not refused: " << c.fault;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    c.mendIt();
    EXPECT_FALSE(manager->CheckContent()) << c.fault;
  }
}

}  // namespace
