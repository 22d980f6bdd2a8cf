// Pull radishes, played from the map by touches alone, in every mode: the built-in player takes the
// airship to the panel and its start into the garden, plays the tutorial and the race, and stops at the
// result. One table of cases says what each mode leaves in the saved record: the challenge won moves the
// chef's stars and streak, the one lost with no touches takes them back, the arcade keeps its best, and
// two players touching at once change nothing saved but the second player's half still counts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "driven_scene.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/effects/little_game_character_control.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_manager.h"

namespace {

using Pantrovia::GameMode;
using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::LittleGame::LittleGameLevel;
using Pantrovia::LittleGame::BaLuoBo::BaLuoBoManager;

constexpr const char* kMap = "Pantrovia欢迎场景";
constexpr const char* kGarden = "(副本)拔萝卜";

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
    // With nobody touching, the tutorial's radish would wait for ever: this child has pulled it before.
    {"challenge_lost", GameMode::挑战模式, "challenge", false, true, 1, -1, false, true},
    {"arcade", GameMode::街机模式, "arcade", true, false, 2, 0, true, true},
    // Two players always play the tutorial, and it is not stored.
    {"two_players", GameMode::双人模式, "two", true, false, 2, 0, false, false},
};

class PullRadishesPlay : public DrivenScene, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    Start("frontend/map.scene", "radishes", [](Pantrovia::Host::Options& o) { o.language = "en"; });
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    // A chef of the first rank with two stars.
    auto games = PlayerStorageData::LittleGameData();
    games->TempCharacterLevel = LittleGameLevel::一阶;
    games->CharacterStar = 2;
    games->IsEnterBaLuoBo = GetParam().tutorialDone;
    // The panel's start draws a game not played lately: the nine others were.
    games->UsedLittleGameTypeName = {"爆米花",       "日式料理", "食物摆盘", "接水果", "切蔬菜",
                                     "传送带切东西", "做三明治", "火锅",     "切萝卜"};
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
  /// The result's next-game button can be touched.
  bool AtResult() {
    json targets = Run("targets")["targets"];
    for (auto& t : targets)
      if (t["path"].get<std::string>().ends_with("Result/Buttons/Next")) return true;
    return false;
  }
};

TEST_P(PullRadishesPlay, FromTheMapToTheResultByTouches) {
  const Case& c = GetParam();
  // The select screen's mode panel holds the mode; until a child can reach it here, the held mode is set.
  Pantrovia::CookGameStartManager::Instance()->CurrentMode = c.mode;
  Run(fmt::format("goal littlegame 拔萝卜大赛 {}", c.goal));
  ASSERT_TRUE(PlayUntil([&] { return Scene() == "Loading"; }, 60 * 120)) << "the start never left the map";
  // The loading screen searches an opponent, then shows the two chefs (not in the arcade).
  Run("step 100");
  Shot(fmt::format("{}_matching", c.name));
  Run("step 180");
  Shot(fmt::format("{}_versus", c.name));
  ASSERT_TRUE(PlayUntil([&] { return Scene() == kGarden; }, 60 * 120)) << "the garden never opened";
  Run("step 30");
  Shot(fmt::format("{}_name", c.name));
  auto games = clay::Object::FindObjectsOfType<BaLuoBoManager>();
  ASSERT_EQ(games.size(), c.mode == GameMode::双人模式 ? 2u : 1u) << "the copies of the game";
  if (c.mode == GameMode::双人模式) {
    EXPECT_TRUE(clay::Input::MultiTouchEnabled()) << "two fingers at once";
  }
  if (!c.tutorialDone) {
    // The tutorial's radish waits for its pull, a hand showing the way.
    Run("step 300");
    Shot(fmt::format("{}_tutorial", c.name));
  }
  if (c.touches) {
    int frame = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
          if (++frame == 5) Shot(fmt::format("{}_start", c.name));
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
  EXPECT_EQ(record->GameType, Pantrovia::LittleGameType::拔萝卜大赛);
  EXPECT_EQ(record->CharacterStar, c.stars);
  EXPECT_EQ(record->GameWinState, c.winState);
  EXPECT_EQ(record->GetHighestPoint(Pantrovia::LittleGameType::拔萝卜大赛) > 0, c.bestAboveZero);
  EXPECT_EQ(record->IsEnterBaLuoBo, c.tutorialStored);
  if (c.mode == GameMode::双人模式) {
    for (auto* g : games) EXPECT_GT(g->Score(), 0) << "player " << g->PlayerCode << " scored nothing";
  }
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PullRadishesPlay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

namespace {

// A child pauses the race, plays on, pauses again and leaves by the pause panel's way home: the map comes
// back with time running, no channel paused and nothing of the garden left running.
class PullRadishesPause : public PullRadishesPlay {};

TEST_P(PullRadishesPause, LeavingAPausedGameLeavesNothingBehind) {
  Pantrovia::CookGameStartManager::Instance()->CurrentMode = GetParam().mode;
  json before = Run("stats");
  Run(fmt::format("goal littlegame 拔萝卜大赛 {}", GetParam().goal));
  ASSERT_TRUE(PlayUntil([&] { return Scene() == kGarden; }, 60 * 120));
  Run("play 600");
  auto tap = [&](const std::string& suffix) {
    json targets = Run("targets")["targets"];
    for (auto& t : targets)
      if (t["path"].get<std::string>().ends_with(suffix)) {
        Tap({t["x"].get<int>() + t["w"].get<int>() / 2, t["y"].get<int>() + t["h"].get<int>() / 2}, 90);
        return true;
      }
    return false;
  };
  const char* corner = GetParam().mode == GameMode::双人模式 ? "Pause/PlayerTwo" : "Pause/Back";
  ASSERT_TRUE(tap(corner)) << "no pause corner";
  EXPECT_EQ(clay::Clock::TimeScale(), 0) << "the game goes on under the pause panel";
  Shot(fmt::format("{}_pause", GetParam().name));
  ASSERT_TRUE(tap("Pause/Panel/Board/Play"));
  EXPECT_EQ(clay::Clock::TimeScale(), 1);
  Run("step 120");
  ASSERT_TRUE(tap(corner));
  ASSERT_TRUE(tap("Pause/Panel/Board/Home")) << "no way home on the pause panel";
  ASSERT_TRUE(StepUntil([&] { return Scene() == kMap; }, 60 * 20)) << "the way home led nowhere";
  Run("step 120");
  EXPECT_EQ(clay::Clock::TimeScale(), 1);
  auto& player = Pantrovia::AudioPlayManager::Instance()->Player();
  for (auto* channel :
       {player.EffectSound().get(), player.LoopEffectSound().get(), player.HumanVoiceSound().get()})
    if (channel) {
      EXPECT_FALSE(channel->IsPaused()) << "a channel stays paused on the map";
    }
  json after = Run("stats");
  EXPECT_LE(after["routines"].get<int>(), before["routines"].get<int>() + 5)
      << "the garden's routines run on";
  EXPECT_LE(after["tweens"].get<int>(), before["tweens"].get<int>() + 20) << "the garden's tweens run on";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PullRadishesPause, testing::Values(kCases[1], kCases[2], kCases[3]),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The mini-games' chef of each sex, dressed in the saved look: its state machines carry every parameter
// the chef's code sets, the run turns on chef and basket alike, and each conveyor move lasts as long as
// the time the chef tells the game to wait.
class LittleGameChefPlay : public DrivenScene {
 protected:
  Pantrovia::LittleGame::LittleGameCharacterControl* Make(Pantrovia::Configs::Character::CharacterSex sex,
                                                          Pantrovia::LittleGameType tool) {
    auto made = Pantrovia::ResourcesLoader::LoadLittleGameCharacter(sex);
    if (!made) return nullptr;
    auto* chef =
        clay::Object::Instantiate(*made)->GetComponent<Pantrovia::LittleGame::LittleGameCharacterControl>();
    if (!chef) return nullptr;
    auto look = std::make_shared<Pantrovia::Data::Character::CharacterData>(
        *PlayerStorageData::PlayerCharacterData());
    look->Sex = sex;
    chef->Init(look, false);
    chef->InitCharacterData();
    chef->InitToolData(tool);
    return chef;
  }
};

TEST_F(LittleGameChefPlay, EachSexRunsTurnsAndCutsForAsLongAsItSays) {
  Start("frontend/map.scene", "minichef");
  WaitForTitle();
  using Sex = Pantrovia::Configs::Character::CharacterSex;
  using Pantrovia::LittleGameType;
  for (Sex sex : {Sex::男, Sex::女}) {
    SCOPED_TRACE(int(sex));
    auto* runner = Make(sex, LittleGameType::接水果);
    ASSERT_TRUE(runner) << "no mini-game chef";
    ASSERT_TRUE(runner->BasketAnima && runner->BasketAnima->GetObject().ActiveInHierarchy())
        << "no basket shown";
    EXPECT_EQ(runner->BasketPoints.size(), 4u) << "the basket's landing slots";
    for (const char* p :
         {"Run", "Direction", "接水果晕", "传送带待机", "传送带切", "传送带反弹", "传送带眩晕", "小游戏待机",
          "小游戏出现", "小游戏换装开心", "小游戏换帽开心", "小游戏降段伤心", "开心说话"})
      EXPECT_TRUE(runner->CharacterAnima->HasParameter(p)) << "the chef's state machine lacks " << p;
    for (const char* p : {"Run", "Direction", "接水果晕"})
      EXPECT_TRUE(runner->BasketAnima->HasParameter(p)) << "the basket's state machine lacks " << p;
    runner->PlayRun();
    runner->SetRightRun();
    runner->SetRightRun();  // a second request the same way does not restart the turn
    EXPECT_FLOAT_EQ(runner->TurnTime(), 0.25f);
    Run("step 10");
    runner->SetLeftRun();  // reversed part way: from where it stands
    EXPECT_NEAR(runner->TurnTime(), (runner->Facing()) / 2, 1e-4);
    Run("step 60");
    EXPECT_FLOAT_EQ(runner->Facing(), 0) << "the chef never turned left";
    EXPECT_FLOAT_EQ(runner->CharacterAnima->GetFloat("Direction"), 0);
    EXPECT_FLOAT_EQ(runner->BasketAnima->GetFloat("Direction"), 0) << "the basket did not turn with the chef";
    EXPECT_TRUE(runner->CharacterAnima->GetCurrentStateInfo().fullPath.ends_with("_小游戏_跑"))
        << runner->CharacterAnima->GetCurrentStateInfo().fullPath;
    runner->StopRun();
    runner->PlayHit();
    Run("step 90");

    auto* cutter = Make(sex, LittleGameType::传送带切东西);
    ASSERT_TRUE(cutter && cutter->KnifeAnima && cutter->KnifeAnima->GetObject().ActiveInHierarchy())
        << "no knife";
    Run("step 20");
    for (auto move : {&Pantrovia::LittleGame::LittleGameCharacterControl::PlayCutSuccess,
                      &Pantrovia::LittleGame::LittleGameCharacterControl::PlayCutFail,
                      &Pantrovia::LittleGame::LittleGameCharacterControl::PlayCutBoom}) {
      float wait = (cutter->*move)();
      Run("step 2");
      for (clay::Animator* a : {cutter->CharacterAnima.Get(), cutter->KnifeAnima.Get()}) {
        auto next = a->GetNextStateInfo(), now = a->GetCurrentStateInfo();
        float length = next.fullPathHash ? next.length : now.length;
        EXPECT_NEAR(length, wait, 0.01f) << (next.fullPathHash ? next.fullPath : now.fullPath);
      }
      Run(fmt::format("step {}", int(wait * 60) + 20));
    }
  }
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

}  // namespace
