// Hotpot, played by touches alone from the map in every mode: the built-in player takes the airship to
// the panel, its games button to the select screen, chooses the mode, turns the carousel to hotpot and
// starts it, then fishes bacon out of the pot through the tutorial and the race to the result. One table
// of cases says what each mode leaves in the saved record: the challenge won moves the chef's stars and
// streak, the one lost with no touches takes them back, the arcade keeps its best, and two players
// tapping at once change nothing saved but both halves score.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "driven_scene.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"

namespace {

using Pantrovia::GameMode;
using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::LittleGame::LittleGameLevel;
using Pantrovia::LittleGame::HuoGuo::HuoGuoManager;

constexpr const char* kMap = "Pantrovia欢迎场景";
constexpr const char* kPot = "(副本)通用桌面（关东煮）";

struct Case {
  const char* name;
  GameMode mode;
  const char* goal;
  bool touches;       // the player plays, or nobody touches anything
  bool tutorialDone;  // the tutorial was played in an earlier game
  // The save afterwards.
  int stars, winState;
  bool bestAboveZero, tutorialStored;
};

const Case kCases[] = {
    {"challenge_won", GameMode::挑战模式, "challenge", true, false, 3, 1, false, true},
    // With nobody touching, the tutorial's slice would wait for ever: this child has fished it before.
    {"challenge_lost", GameMode::挑战模式, "challenge", false, true, 1, -1, false, true},
    {"arcade", GameMode::街机模式, "arcade", true, false, 2, 0, true, true},
    // Two players always play the tutorial, and it is not stored.
    {"two_players", GameMode::双人模式, "two", true, false, 2, 0, false, false},
};

class HotpotPlay : public DrivenScene, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    Start("frontend/map.scene", "hotpot", [](Pantrovia::Host::Options& o) { o.language = "en"; });
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    // A chef of the first rank with two stars.
    auto games = PlayerStorageData::LittleGameData();
    games->TempCharacterLevel = LittleGameLevel::一阶;
    games->CharacterStar = 2;
    games->IsEnterHuoGuo = GetParam().tutorialDone;
    PlayerStorageData::SetLittleGameData(games);
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == kMap; }, 1800)) << "no map";
  }
  std::string Scene() { return Run("step 0")["scene"]; }
  /// The player plays until `done`, at most `frames` frames.
  template <typename F>
  bool PlayUntil(F done, int frames) {
    for (int played = 0; played < frames; played += 60) {
      if (done()) return true;
      Run("play 60");
    }
    return done();
  }
  bool AtResult() { return Target("Result/Buttons/Next").has_value(); }
};

TEST_P(HotpotPlay, FromTheMapThroughTheSelectScreenToTheResultByTouches) {
  const Case& c = GetParam();
  Run(fmt::format("goal littlegame 火锅 {}", c.goal));
  ASSERT_TRUE(PlayUntil([&] { return Scene() == kPot; }, 60 * 150)) << "the pot never came";
  EXPECT_EQ(Pantrovia::CookGameStartManager::Instance()->CurrentMode, c.mode) << "the mode chosen by touch";
  Run("step 30");
  auto games = clay::Object::FindObjectsOfType<HuoGuoManager>();
  ASSERT_EQ(games.size(), c.mode == GameMode::双人模式 ? 2u : 1u) << "the copies of the game";
  if (c.mode == GameMode::双人模式) {
    EXPECT_TRUE(clay::Input::MultiTouchEnabled()) << "two fingers at once";
  }
  if (c.touches) {
    int frame = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
          if (++frame == 12) Shot(fmt::format("{}_mid", c.name));
          return AtResult();
        },
        60 * 150))
        << "no result";
  } else {
    ASSERT_TRUE(StepUntil([&] { return AtResult(); }, 60 * 150)) << "no result";
  }
  Run("step 400");
  Shot(fmt::format("{}_result", c.name));
  auto record = PlayerStorageData::LittleGameData();
  EXPECT_EQ(record->GameType, Pantrovia::LittleGameType::火锅);
  EXPECT_EQ(record->CharacterStar, c.stars);
  EXPECT_EQ(record->GameWinState, c.winState);
  EXPECT_EQ(record->GetHighestPoint(Pantrovia::LittleGameType::火锅) > 0, c.bestAboveZero);
  EXPECT_EQ(record->IsEnterHuoGuo, c.tutorialStored);
  if (c.mode == GameMode::双人模式) {
    for (auto* g : games) EXPECT_GT(g->Score(), 0) << "player " << g->PlayerCode << " scored nothing";
  }
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, HotpotPlay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
