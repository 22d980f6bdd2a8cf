// Starting a mini-game and drawing the next one: what a start writes into the saved record, the recent
// list that empties at the tenth distinct game, and the next-game draw that avoids the game just played
// and the recent ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/random.h"
#include "game/foundation/data/little_game_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/little_game_ui_base.h"
#include "game/littlegame/little_game_table.h"

namespace {

using namespace Pantrovia;
using Data::LittleGame::LittleGameData;
using LittleGame::LittleGameLevel;

TEST(LittleGameStart, RecordsTheGameAtTheRankNowAndKeepsARecentListOfAtMostNine) {
  LittleGameData record;
  record.TempCharacterLevel = LittleGameLevel::四阶;
  CookGameStartManager::RecordStart(record, LittleGameType::拔萝卜大赛);
  EXPECT_EQ(record.GameType, LittleGameType::拔萝卜大赛);
  EXPECT_EQ(record.GameLevel, LittleGameLevel::四阶);
  // The same game twice is named once.
  CookGameStartManager::RecordStart(record, LittleGameType::拔萝卜大赛);
  EXPECT_EQ(record.UsedLittleGameTypeName, std::vector<std::string>{"拔萝卜大赛"});
  record.UsedLittleGameTypeName.clear();
  for (int i = 0; i < 10; ++i) {
    CookGameStartManager::RecordStart(record, LittleGameType(i));
    EXPECT_EQ(record.UsedLittleGameTypeName.size(), i < 9 ? size_t(i + 1) : 0u) << "after game " << i;
  }
}

TEST(LittleGameStart, KnifeRowAndSwipeCutShareOneSceneAndOtherTypesHaveNone) {
  EXPECT_EQ(LittleGame::SceneOfLittleGame(LittleGameType::切萝卜),
            LittleGame::SceneOfLittleGame(LittleGameType::切蔬菜));
  EXPECT_EQ(LittleGame::SceneOfLittleGame(LittleGameType::厨师挑战), "没有");
  std::set<std::string> scenes;
  for (const auto& game : LittleGame::LittleGames()) {
    EXPECT_TRUE(LittleGame::IsLittleGameScene(game.Scene)) << game.Scene;
    EXPECT_EQ(int(game.Type), int(&game - LittleGame::LittleGames().data())) << "rows follow the types";
    scenes.insert(game.Scene);
  }
  EXPECT_EQ(scenes.size(), 9u);
}

TEST(LittleGameNext, NeverDrawsTheGameJustPlayedNorARecentOneWhileAnotherIsLeft) {
  clay::Random::Seed(7);
  for (int trial = 0; trial < 50; ++trial) {
    LittleGameData record;
    record.GameType = LittleGameType::拔萝卜大赛;
    record.TempCharacterLevel = LittleGameLevel::二阶;
    record.UsedLittleGameTypeName = {"爆米花", "火锅", "接水果"};
    LittleGameType next = LittleGame::LittleGameUIBase::DrawNextGame(record);
    std::string name = LittleGame::LittleGameMemberName(next);
    EXPECT_NE(next, LittleGameType::拔萝卜大赛);
    EXPECT_TRUE(name != "爆米花" && name != "火锅" && name != "接水果") << name;
    EXPECT_LT(int(next), 10);
    EXPECT_EQ(record.GameType, next);
    EXPECT_EQ(record.GameLevel, LittleGameLevel::二阶);
    EXPECT_EQ(record.UsedLittleGameTypeName.back(), name);
  }
  // With nine games recent and the tenth playing, nothing is left: the list empties and any other game
  // may come.
  LittleGameData full;
  full.GameType = LittleGameType::爆米花;
  for (int i = 1; i < 10; ++i)
    full.UsedLittleGameTypeName.push_back(LittleGame::LittleGameMemberName(LittleGameType(i)));
  full.UsedLittleGameTypeName.push_back("爆米花");
  LittleGameType next = LittleGame::LittleGameUIBase::DrawNextGame(full);
  EXPECT_NE(next, LittleGameType::爆米花);
  EXPECT_EQ(full.UsedLittleGameTypeName.size(), 1u);
}

}  // namespace
