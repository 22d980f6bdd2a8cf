// The mini-games played by touches alone from the map, in every mode: the built-in player takes the
// airship to the panel, its games button to the select screen, chooses the mode, turns the carousel to
// the game and starts it, plays the tutorial and the race (pulling radishes, fishing bacon out of the
// pot) and stops at the result. One table of cases, over both games, says what each leaves in the saved
// record: a challenge won moves the chef's stars and streak, and from five stars raises the rank with
// its outfit; one lost with nobody touching takes them back, and from no stars lowers the rank and the
// outfit; the arcade keeps its best; two players touching at once change nothing saved but both halves
// score. Every result's way back leads to the select screen. A new save gets there too: the player earns the
// restaurant's first star and leaves for the map.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "driven_scene.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderers.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/device.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fingertip_check.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/character/character_look_types.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/arcade_mode_ui_manager.h"
#include "game/littlegame/display/cook_meal_pause_control.h"
#include "game/littlegame/display/extra_ui_controller.h"
#include "game/littlegame/display/little_game_progress.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/display/little_game_ui_name_control.h"
#include "game/littlegame/display/two_player_mode_ui_manager.h"
#include "game/littlegame/effects/little_game_character_control.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_manager.h"
#include "game/littlegame/games/bai_pan/bai_pan_manager.h"
#include "game/littlegame/games/bai_pan/food_item_control.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_manager.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_character_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_item_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_machine.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_manager.h"
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_basket.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_character_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_item_control.h"
#include "game/littlegame/games/jie_shui_guo/jie_shui_guo_manager.h"
#include "game/littlegame/games/make_sandwich/sandwich_controls.h"
#include "game/littlegame/games/make_sandwich/sandwich_manager.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_knife.h"
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_manager.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_input_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_item_control.h"
#include "game/littlegame/games/qie_shu_cai/qie_shu_cai_manager.h"
#include "game/littlegame/games/ri_shi_liao_li/ri_shi_liao_li_manager.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/result/arcade_result_control.h"
#include "game/littlegame/result/little_game_result_control.h"
#include "ui/closed_mesh_check.h"
#include "ui/meshsplit/legacy_hull.h"
#include "ui/meshsplit/shatter_tool.h"

namespace {

using Pantrovia::GameMode;
using Pantrovia::LittleGameType;
using Pantrovia::Configs::Character::CharacterClothType;
using Pantrovia::Configs::Character::CharacterHatType;
using Pantrovia::Data::StorageData::PlayerStorageData;
using Pantrovia::LittleGame::LittleGameLevel;
using Pantrovia::LittleGame::BaLuoBo::BaLuoBoManager;
using Pantrovia::LittleGame::BaoMiHua::BaoMiHuaManager;
using Pantrovia::LittleGame::HuoGuo::HuoGuoManager;
using Pantrovia::LittleGame::JieShuiGuo::JieShuiGuoManager;
using Pantrovia::LittleGame::QieShuCai::QieShuCaiManager;
using L = LittleGameLevel;
using Cloth = CharacterClothType;
using Hat = CharacterHatType;

constexpr const char* kMap = "Pantrovia欢迎场景";

/// The chef's standing in the saved record: rank, stars, win streak, outfit and hat.
struct Standing {
  LittleGameLevel rank;
  int stars, streak;
  CharacterClothType cloth;
  CharacterHatType hat;
};

struct Case {
  const char* name;
  LittleGameType game;
  const char* mode;   // the goal's mode
  bool touches;       // the player plays, or nobody touches anything
  bool tutorialDone;  // the tutorial was played in an earlier game
  Standing before, after;
  bool bestAboveZero, tutorialStored;
  const char* language = "en";  // the game's language
};

constexpr LittleGameType kRadishes = LittleGameType::拔萝卜大赛, kHotpot = LittleGameType::火锅,
                         kCatchFruit = LittleGameType::接水果, kSwipeCut = LittleGameType::切蔬菜,
                         kKnifeRow = LittleGameType::切萝卜, kPlating = LittleGameType::食物摆盘,
                         kPopcorn = LittleGameType::爆米花, kSandwich = LittleGameType::做三明治,
                         kChopping = LittleGameType::日式料理, kConveyor = LittleGameType::传送带切东西;
constexpr Standing kFirstRank{L::一阶, 2, 0, Cloth::衣服01, Hat::帽子01};

const Case kCases[] = {
    {"radishes_challenge_won",
     kRadishes,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    // With nobody touching, the tutorial's item would wait for ever: this child has played it before.
    {"radishes_challenge_lost",
     kRadishes,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"radishes_arcade", kRadishes, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    // Two players always play the tutorial, and it is not stored.
    {"radishes_two_players", kRadishes, "two", true, false, kFirstRank, kFirstRank, false, false},
    // The sixth star raises the rank to the third, whose outfit is the second; a losing run ends.
    {"hotpot_challenge_won_rank_up",
     kHotpot,
     "challenge",
     true,
     false,
     {L::二阶, 5, -3, Cloth::衣服01, Hat::帽子02},
     {L::三阶, 1, 1, Cloth::衣服02, Hat::帽子01},
     false,
     true},
    // No star left: the rank falls to the second, in the first outfit and the tall hat; a winning run ends.
    {"hotpot_challenge_lost_rank_down",
     kHotpot,
     "challenge",
     false,
     true,
     {L::三阶, 0, 2, Cloth::衣服02, Hat::帽子01},
     {L::二阶, 5, -1, Cloth::衣服01, Hat::帽子02},
     false,
     true},
    // The arcade's new record is lettered in the player's language.
    {"hotpot_arcade", kHotpot, "arcade", true, false, kFirstRank, kFirstRank, true, true, "zh"},
    {"hotpot_two_players", kHotpot, "two", true, false, kFirstRank, kFirstRank, false, false},
    {"catch_fruit_challenge_won",
     kCatchFruit,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"catch_fruit_challenge_lost",
     kCatchFruit,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"catch_fruit_arcade", kCatchFruit, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    {"catch_fruit_two_players", kCatchFruit, "two", true, false, kFirstRank, kFirstRank, false, false},
    {"swipe_cut_challenge_won",
     kSwipeCut,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"swipe_cut_challenge_lost",
     kSwipeCut,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"swipe_cut_arcade", kSwipeCut, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    {"swipe_cut_two_players", kSwipeCut, "two", true, false, kFirstRank, kFirstRank, false, false},
    {"knife_row_challenge_won",
     kKnifeRow,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"knife_row_challenge_lost",
     kKnifeRow,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"knife_row_arcade", kKnifeRow, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    {"knife_row_two_players", kKnifeRow, "two", true, false, kFirstRank, kFirstRank, false, false},
    {"plating_challenge_won",
     kPlating,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"plating_challenge_lost",
     kPlating,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"plating_arcade", kPlating, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    {"plating_two_players", kPlating, "two", true, false, kFirstRank, kFirstRank, false, false},
    {"popcorn_challenge_won",
     kPopcorn,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"popcorn_challenge_lost",
     kPopcorn,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"popcorn_arcade", kPopcorn, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    {"popcorn_two_players", kPopcorn, "two", true, false, kFirstRank, kFirstRank, false, false},
    {"sandwich_challenge_won",
     kSandwich,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"sandwich_challenge_lost",
     kSandwich,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"sandwich_arcade", kSandwich, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    {"sandwich_two_players", kSandwich, "two", true, false, kFirstRank, kFirstRank, false, false},
    {"chopping_challenge_won",
     kChopping,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"chopping_challenge_lost",
     kChopping,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"chopping_arcade", kChopping, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    {"chopping_two_players", kChopping, "two", true, false, kFirstRank, kFirstRank, false, false},
    {"conveyor_challenge_won",
     kConveyor,
     "challenge",
     true,
     false,
     kFirstRank,
     {L::一阶, 3, 1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"conveyor_challenge_lost",
     kConveyor,
     "challenge",
     false,
     true,
     kFirstRank,
     {L::一阶, 1, -1, Cloth::衣服01, Hat::帽子01},
     false,
     true},
    {"conveyor_arcade", kConveyor, "arcade", true, false, kFirstRank, kFirstRank, true, true},
    {"conveyor_two_players", kConveyor, "two", true, false, kFirstRank, kFirstRank, false, false},
};

std::string Member(LittleGameType game) { return Pantrovia::LittleGame::LittleGameMemberName(game); }
std::string SceneOf(LittleGameType game) { return Pantrovia::LittleGame::FindLittleGame(game)->Scene; }

/// The copies of the game in the scene, with each one's score.
std::vector<std::pair<int, int>> Copies(LittleGameType game) {
  std::vector<std::pair<int, int>> copies;
  if (game == kHotpot)
    for (auto* g : clay::Object::FindObjectsOfType<HuoGuoManager>())
      copies.emplace_back(g->PlayerCode, g->Score());
  else if (game == kKnifeRow)
    for (auto* g : clay::Object::FindObjectsOfType<Pantrovia::LittleGame::QieLuoBo::QieLuoBoGameManager>())
      copies.emplace_back(g->PlayerCode, g->Score());
  else if (game == kSwipeCut)
    for (auto* g : clay::Object::FindObjectsOfType<QieShuCaiManager>())
      copies.emplace_back(g->PlayerCode, g->Score());
  else if (game == kChopping)
    for (auto* g : clay::Object::FindObjectsOfType<Pantrovia::LittleGame::RiShiLiaoLi::RiShiLiaoLiManager>())
      copies.emplace_back(g->PlayerCode, g->FinishCount());
  else if (game == kPopcorn)
    for (auto* g : clay::Object::FindObjectsOfType<BaoMiHuaManager>())
      copies.emplace_back(g->PlayerCode, g->PopCount());
  else if (game == kSandwich)
    for (auto* g : clay::Object::FindObjectsOfType<Pantrovia::LittleGame::MakeSandwich::SandwichManager>())
      copies.emplace_back(g->PlayerCode, g->Score());
  else if (game == kPlating)
    for (auto* g : clay::Object::FindObjectsOfType<Pantrovia::LittleGame::BaiPan::BaiPanMagager>())
      copies.emplace_back(g->PlayerCode, g->Score());
  else if (game == kConveyor)
    for (auto* g :
         clay::Object::FindObjectsOfType<Pantrovia::LittleGame::ChuanSongDai::ChuanSongDaiManager>())
      copies.emplace_back(g->PlayerCode, g->Score());
  else if (game == kCatchFruit)
    for (auto* g : clay::Object::FindObjectsOfType<JieShuiGuoManager>())
      copies.emplace_back(g->PlayerCode, g->Score());
  else
    for (auto* g : clay::Object::FindObjectsOfType<BaLuoBoManager>())
      copies.emplace_back(g->PlayerCode, g->Score());
  return copies;
}

class LittleGamePlay : public DrivenScene, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    Start("frontend/map.scene", c.name, [&c](Pantrovia::Host::Options& o) { o.language = c.language; });
    WaitForTitle();
    PlayerStorageData::SetIsFirstEnterGame(false);
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    PlayerStorageData::SetMaterialGuidData(
        std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
    auto games = PlayerStorageData::LittleGameData();
    games->TempCharacterLevel = c.before.rank;
    games->CharacterStar = c.before.stars;
    games->GameWinState = c.before.streak;
    (*games).*(Pantrovia::LittleGame::FindLittleGame(c.game)->EnterFlag) = c.tutorialDone;
    PlayerStorageData::SetLittleGameData(games);
    auto chef = PlayerStorageData::PlayerCharacterData();
    chef->Cloth = c.before.cloth;
    chef->Hat = c.before.hat;
    PlayerStorageData::SetPlayerCharacterData(chef);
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
  /// Pictures (when kept) at the three screen shapes, back at 16:9 afterwards.
  void ShotsAtThreeShapes(const std::string& picture) {
    for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
      Run(fmt::format("size {} {}", w, h));
      Run("step 2");
      Shot(fmt::format("{}_{}x{}", picture, w, h));
    }
    Run("size 1280 720");
  }
  void Goal() { Run(fmt::format("goal littlegame {} {}", Member(GetParam().game), GetParam().mode)); }
};

TEST_P(LittleGamePlay, FromTheMapThroughTheSelectScreenToTheResultByTouches) {
  const Case& c = GetParam();
  const bool two = std::string(c.mode) == "two";
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == "Loading"; }, 60 * 150)) << "the start never left the map";
  Run("step 100");
  Shot("loading");
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(c.game); }, 60 * 120)) << "the game never opened";
  EXPECT_EQ(Pantrovia::CookGameStartManager::Instance()->CurrentMode, two ? GameMode::双人模式
                                                                      : std::string(c.mode) == "arcade"
                                                                          ? GameMode::街机模式
                                                                          : GameMode::挑战模式)
      << "the mode chosen by touch";
  Run("step 30");
  Shot("name");
  ASSERT_EQ(Copies(c.game).size(), two ? 2u : 1u) << "the copies of the game";
  if (two) {
    EXPECT_TRUE(clay::Input::MultiTouchEnabled()) << "two fingers at once";
  }
  if (!c.tutorialDone) {
    Run("step 300");
    Shot("tutorial");
  }
  // In a challenge the opponent's race bar stands over the player's: the two faces on them sit apart.
  auto facesApart = [] {
    std::vector<std::pair<glm::vec3, glm::vec3>> boxes;
    for (auto* bar : clay::Object::FindObjectsOfType<Pantrovia::LittleGame::LittleGameBar>())
      if (bar->IconTrans && bar->IconTrans->GetObject().ActiveInHierarchy()) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (glm::vec3 corner : bar->IconTrans->WorldCorners())
          lo = glm::min(lo, corner), hi = glm::max(hi, corner);
        boxes.emplace_back(lo, hi);
      }
    return boxes.size() == 2 &&
           (boxes[0].first.y >= boxes[1].second.y || boxes[1].first.y >= boxes[0].second.y);
  };
  if (c.touches) {
    int frame = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
          if (++frame == 12) {
            c.game == kChopping ? ShotsAtThreeShapes("mid") : Shot("mid");
            if (std::string(c.mode) == "challenge") {
              EXPECT_TRUE(facesApart()) << "the race bars' faces overlap";
            }
          }
          return AtResult();
        },
        60 * 200))
        << "no result";
  } else {
    ASSERT_TRUE(StepUntil([&] { return AtResult(); }, 60 * 200)) << "no result";
  }
  Run("step 400");
  Shot("result");
  if (std::string(c.mode) == "challenge") {
    auto* result = clay::Object::FindObjectOfType<Pantrovia::LittleGame::LittleGameResultControl>();
    ASSERT_TRUE(result && result->GameBadge && result->GameBadge->sprite);
    EXPECT_EQ(result->GameBadge->sprite->path, Pantrovia::LittleGame::LittleGameIconSprite(c.game))
        << "the result's badge is the game played";
    // The verdict says who won: a crown stands on the card of the cook with the higher score.
    ASSERT_TRUE(result->OurSideScoreText && result->OpponentSideScoreText && result->OurSideBar &&
                result->OpponentSideBar);
    const bool oursHigher =
        std::stoi(result->OurSideScoreText->text) > std::stoi(result->OpponentSideScoreText->text);
    clay::Object* crown = nullptr;
    for (clay::Object* mark : {result->WinMark.Get(), result->LoseMark.Get()})
      if (mark && mark->ActiveInHierarchy())
        for (size_t i = 0; i < mark->ChildCount(); ++i)
          if (mark->Child(i).Name() == "Crown") crown = &mark->Child(i);
    ASSERT_TRUE(crown) << "nothing marks the winner's card";
    const float x = crown->GetTransform().Position().x;
    const float toOurs = std::abs(x - result->OurSideBar->Position().x);
    const float toTheirs = std::abs(x - result->OpponentSideBar->Position().x);
    EXPECT_EQ(toOurs < toTheirs, oursHigher) << "the crown stands on the loser's card";
    // The badge stands above its card, clear of the chef's hat (a tall hat may touch its foot), at each
    // shape.
    ASSERT_TRUE(result->PlayerPoint);
    clay::Object& badge = result->GameBadge->GetObject();
    auto* box = dynamic_cast<clay::RectTransform*>(&badge.GetTransform());
    clay::Canvas* canvas = clay::Canvas::Of(badge);
    ASSERT_TRUE(box && canvas);
    for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
      Run(fmt::format("size {} {}", w, h));
      Run("step 2");
      float badgeBottom = 1e9f, chefTop = -1e9f;
      for (glm::vec3 corner : box->WorldCorners())
        badgeBottom = std::min(badgeBottom, canvas->WorldToScreen(corner).y);
      for (auto* r : result->PlayerPoint->GetObject().GetComponentsInChildren<clay::MeshRenderer>())
        if (auto mesh = r->GetMeshData())
          for (const glm::vec3& v : mesh->positions)
            chefTop = std::max(chefTop, canvas->WorldToScreen(r->GetTransform().TransformPoint(v)).y);
      EXPECT_GT(chefTop, -1e9f) << "no chef on the result";
      EXPECT_LT(chefTop, badgeBottom + 12) << "the chef's hat hides the game's badge at " << w << "x" << h;
    }
    Run("size 1280 720");
    Run("step 2");
  }
  if (std::string(c.mode) == "arcade" && c.bestAboveZero) {
    // A first best has no former best beside it: no bare "0" under it.
    auto* result = clay::Object::FindObjectOfType<Pantrovia::LittleGame::ArcadeResultControl>();
    ASSERT_TRUE(result && result->lowerPanel);
    EXPECT_FALSE(result->lowerPanel->GetObject().ActiveInHierarchy()) << "a former best of 0 is shown";
    // The new record's lettering, in the player's language.
    ASSERT_EQ(result->newRecordImages.size(), 1u);
    auto& lettering = result->newRecordImages[0];
    ASSERT_TRUE(lettering && lettering->sprite);
    EXPECT_TRUE(lettering->GetObject().ActiveInHierarchy());
    EXPECT_EQ(lettering->sprite->path, std::string("minigame/new_record/") + c.language);
    // At every shape it stands whole on the screen, over the best's panel and clear of it.
    auto* words = dynamic_cast<clay::RectTransform*>(&lettering->GetObject().GetTransform());
    auto* panel = dynamic_cast<clay::RectTransform*>(&result->higherPanel->GetObject().GetTransform());
    clay::Canvas* canvas = clay::Canvas::Of(lettering->GetObject());
    ASSERT_TRUE(words && panel && canvas);
    for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
      Run(fmt::format("size {} {}", w, h));
      Run("step 2");
      SCOPED_TRACE(fmt::format("{}x{}", w, h));
      glm::vec2 lo(1e9f), hi(-1e9f);
      for (glm::vec3 corner : words->WorldCorners()) {
        glm::vec2 p = canvas->WorldToScreen(corner);
        lo = glm::min(lo, p), hi = glm::max(hi, p);
      }
      float panelTop = -1e9f;
      for (glm::vec3 corner : panel->WorldCorners())
        panelTop = std::max(panelTop, canvas->WorldToScreen(corner).y);
      EXPECT_GE(lo.x, 0);
      EXPECT_LE(hi.x, float(w));
      EXPECT_LE(hi.y, float(h)) << "the lettering runs off the top";
      EXPECT_GE(lo.y, panelTop - 4) << "the lettering covers the best's panel";
      Shot(fmt::format("record_{}x{}", w, h));
    }
    Run("size 1280 720");
    Run("step 2");
  }
  auto record = PlayerStorageData::LittleGameData();
  EXPECT_EQ(record->GameType, c.game);
  EXPECT_EQ(record->TempCharacterLevel, c.after.rank) << "the rank";
  EXPECT_EQ(record->CharacterStar, c.after.stars) << "the stars";
  EXPECT_EQ(record->GameWinState, c.after.streak) << "the streak";
  EXPECT_EQ(record->GetHighestPoint(c.game) > 0, c.bestAboveZero) << "the arcade's best";
  EXPECT_EQ((*record).*(Pantrovia::LittleGame::FindLittleGame(c.game)->EnterFlag), c.tutorialStored)
      << "the tutorial's flag";
  auto chef = PlayerStorageData::PlayerCharacterData();
  EXPECT_EQ(chef->Cloth, c.after.cloth) << "the outfit";
  EXPECT_EQ(chef->Hat, c.after.hat) << "the hat";
  if (two) {
    for (auto [player, score] : Copies(c.game)) {
      EXPECT_GT(score, 0) << "player " << player << " scored nothing";
    }
  }
  // The result's way back (its own return in a challenge, the corner otherwise) leads to the select
  // screen the game was chosen on.
  auto back = Target(std::string(c.mode) == "challenge" ? "Result/BackHolder/Back" : "Pause/Back");
  ASSERT_TRUE(back.has_value()) << "no way back from the result";
  Tap(*back, 5);
  EXPECT_TRUE(StepUntil([&] { return Scene() == "小游戏选择(暂用)"; }, 60 * 15))
      << "the way back led to " << Scene();
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, LittleGamePlay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// A child pauses the race, plays on, pauses again and leaves by the pause panel's way home: the map comes
// back with time running, no channel paused and nothing of the game left running.
class LittleGamePause : public LittleGamePlay {};

TEST_P(LittleGamePause, LeavingAPausedGameLeavesNothingBehind) {
  const bool two = std::string(GetParam().mode) == "two";
  json before = Run("stats");
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(GetParam().game); }, 60 * 150));
  Run("play 600");
  // Each tap rests a second and a half: the panel's buttons grow in after a second.
  auto tap = [&](const std::string& suffix) {
    auto at = Target(suffix);
    if (at) Tap(*at, 90);
    return at.has_value();
  };
  const char* corner = two ? "Pause/PlayerTwo" : "Pause/Back";
  ASSERT_TRUE(tap(corner)) << "no pause corner";
  EXPECT_EQ(clay::Clock::TimeScale(), 0) << "the game goes on under the pause panel";
  Shot("pause");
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
  EXPECT_LE(after["routines"].get<int>(), before["routines"].get<int>() + 5) << "the game's routines run on";
  EXPECT_LE(after["tweens"].get<int>(), before["tweens"].get<int>() + 20) << "the game's tweens run on";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// Two players: each half's start banner waits, over its dim, for the other to finish the tutorial's item,
// and one of them pauses. The pause panel lies under the halves' overlays; paused, their dims let its
// buttons take the touch, and play goes on.
class LittleGameBannerPause : public LittleGamePlay {};

TEST_P(LittleGameBannerPause, ThePausePanelUnderAWaitingBannerStillTakesItsTouches) {
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(GetParam().game); }, 60 * 150));
  Run("step 600");
  auto tap = [&](const std::string& suffix) {
    auto at = Target(suffix);
    if (at) Tap(*at, 90);
    return at.has_value();
  };
  // One player pauses as the other's last tutorial item comes out: both halves' banners come up.
  ASSERT_TRUE(tap("Pause/PlayerTwo")) << "no pause corner";
  ASSERT_EQ(clay::Clock::TimeScale(), 0);
  auto banners = clay::Object::FindObjectsOfType<Pantrovia::LittleGame::LittleGameUINameControl>();
  ASSERT_EQ(banners.size(), 2u) << "one overlay a half";
  for (auto* banner : banners) banner->SetGuidEnd(nullptr, false);
  Run("step 30");
  Shot("banner_pause");
  ASSERT_TRUE(tap("Pause/Panel/Board/Play")) << "the panel's play button lies under the banners' dims";
  EXPECT_EQ(clay::Clock::TimeScale(), 1);
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Two, LittleGameBannerPause, testing::Values(kCases[3]),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// A child pauses while the tutorial's hand shows what to do: the hand, drawn over the whole screen, is
// not drawn over the pause panel and its buttons, and the panel faces the child who paused; back in play
// the hand shows again, and the game is played to its result.
class LittleGameTutorialPause : public LittleGamePlay {};

TEST_P(LittleGameTutorialPause, TheTutorialsHandWaitsUnderThePausePanel) {
  using Pantrovia::LittleGame::LittleGameGuidControl;
  const bool two = std::string(GetParam().mode) == "two";
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(GetParam().game); }, 60 * 150));
  // Nobody touches: the tutorial's item waits with its hand.
  std::vector<LittleGameGuidControl*> hands;
  ASSERT_TRUE(StepUntil(
      [&] {
        hands = clay::Object::FindObjectsOfType<LittleGameGuidControl>();
        return hands.size() == (two ? 2u : 1u) &&
               std::ranges::all_of(hands, [](auto* h) { return h->HandShown(); });
      },
      60 * 30))
      << "the tutorial's hands never showed";
  auto drawn = [&] {
    return std::ranges::count_if(hands, [](auto* h) {
      clay::Object& hand = h->GuidHand->GetObject();
      auto* canvas = hand.Parent() ? hand.Parent()->GetComponent<clay::Canvas>() : nullptr;
      return hand.ActiveInHierarchy() && canvas && canvas->IsActiveAndEnabled();
    });
  };
  ASSERT_EQ(drawn(), long(hands.size()));
  // The panel's buttons grow in after a second.
  auto corner = Target(two ? "Pause/PlayerOne" : "Pause/Back");
  ASSERT_TRUE(corner) << "no pause corner";
  Tap(*corner, 90);
  ASSERT_EQ(clay::Clock::TimeScale(), 0);
  EXPECT_EQ(drawn(), 0) << "the tutorial's hand is drawn over the pause panel";
  Shot("tutorial_pause");
  auto play = Target("Pause/Panel/Board/Play"), home = Target("Pause/Panel/Board/Home");
  ASSERT_TRUE(play && home) << "no play or home button on the pause panel";
  // The board faces the child who paused: player one, at the screen's left end, reads it with home above
  // play (pixels from the top); one player alone reads them side by side.
  if (two) {
    EXPECT_GT(play->second - home->second, 100) << "the board does not face player one";
    EXPECT_LT(std::abs(play->first - home->first), 10);
  } else {
    EXPECT_GT(play->first - home->first, 100);
    EXPECT_LT(std::abs(play->second - home->second), 10);
  }
  Tap(*play, 5);
  EXPECT_EQ(clay::Clock::TimeScale(), 1);
  EXPECT_EQ(drawn(), long(hands.size())) << "the hand stays hidden after the pause";
  EXPECT_TRUE(PlayUntil([&] { return AtResult(); }, 60 * 150)) << "the game was not played to its result";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, LittleGameTutorialPause, testing::Values(kCases[0], kCases[7]),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    Modes, LittleGamePause,
    testing::Values(kCases[1], kCases[2], kCases[3], kCases[5], kCases[6], kCases[7], kCases[9], kCases[10],
                    kCases[11], kCases[13], kCases[14], kCases[15], kCases[21], kCases[22], kCases[23],
                    kCases[25], kCases[26], kCases[27], kCases[29], kCases[30], kCases[31], kCases[33],
                    kCases[34], kCases[35], kCases[37], kCases[38], kCases[39]),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Catch fruit's rules on a live game at the tenth rank, whose rounds start with bombs and stones: a dazed
// chef sees only fruit fall, the basket holds four fruits and the fifth takes the first one's place, and a
// bomb at a score of two leaves nothing and dazes the chef for a second.
class CatchFruitRules : public LittleGamePlay {};

TEST_P(CatchFruitRules, DazedBasketAndBomb) {
  using namespace Pantrovia::LittleGame::JieShuiGuo;
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kCatchFruit); }, 60 * 150));
  JieShuiGuoManager* game = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto all = clay::Object::FindObjectsOfType<JieShuiGuoManager>();
        game = all.empty() ? nullptr : all.front();
        return game && game->IsPlaying();
      },
      60 * 20));
  ASSERT_TRUE(game->CurrentRound() && game->CurrentRound()->ObstacleProbability > 0);
  game->SetIsHit(true);
  for (int i = 0; i < 60; ++i) {
    std::string kind = game->OnJudgeIsIncludeObstacle();
    EXPECT_TRUE(kind != "炸弹" && kind != "石头1" && kind != "石头2") << "an obstacle fell on a dazed chef";
  }
  game->SetIsHit(false);

  auto* basket = game->TriggerControl.Get();
  ASSERT_EQ(basket->TargetPoint.size(), 4u);
  std::vector<clay::Object*> fruits;
  for (int i = 0; i < 5; ++i) {
    clay::Object* fruit = game->PoolManager->GetPooledObject("苹果", &game->GetObject());
    ASSERT_TRUE(fruit);
    fruit->SetActive(true);
    basket->GetTarget()->OnChangeChild(fruit->GetTransform());
    fruits.push_back(fruit);
  }
  EXPECT_EQ(basket->TargetIndex(), 0) << "the fifth fruit goes to the first slot";
  EXPECT_FALSE(fruits[0]->ActiveSelf()) << "the first fruit still lies under the fifth";
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(fruits[size_t(i)]->ActiveSelf());

  // A bomb costs five, never below nothing (these reports come between two frames, so nothing else lands).
  while (game->Score() > 0) game->PutSuccess(3);
  game->PutSuccess(1);
  game->PutSuccess(1);
  ASSERT_EQ(game->Score(), 2);
  // No falling obstacle strikes again while the flash below is watched: a dazed chef sees none fall.
  for (const char* obstacle : {"炸弹", "石头1", "石头2"}) game->PoolManager->ClearPool(obstacle);
  game->PutSuccess(3);
  EXPECT_EQ(game->Score(), 0);
  EXPECT_FALSE(game->CharacterControl->CanDrag()) << "a bomb dazes the chef";
  EXPECT_TRUE(game->IsHit());
  // The miss flashes red over the screen and is gone with the daze, so no wash lingers to the result.
  auto overlays = clay::Object::FindObjectsOfType<Pantrovia::LittleGame::ExtraUIController>();
  ASSERT_FALSE(overlays.empty());
  auto flashing = [&] {
    int shown = 0;
    for (auto* o : overlays)
      if (o->FailEffect && o->FailEffect->ActiveInHierarchy()) ++shown;
    return shown;
  };
  Run("step 3");
  EXPECT_EQ(flashing(), 1) << "a bomb shows no miss flash";
  Shot("miss_flash");
  Run("step 40");
  EXPECT_EQ(flashing(), 0) << "the miss flash stays over the screen";
  Shot("after_the_flash");
  Run("step 23");
  EXPECT_TRUE(game->CharacterControl->CanDrag()) << "the daze lasts a second";
  EXPECT_FALSE(game->IsHit());
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

const Case kTenthRank{"catch_fruit_rules",
                      kCatchFruit,
                      "challenge",
                      false,
                      true,
                      {L::十阶, 2, 0, Cloth::衣服05, Hat::帽子02},
                      {L::十阶, 2, 0, Cloth::衣服05, Hat::帽子02},
                      false,
                      true};
INSTANTIATE_TEST_SUITE_P(TenthRank, CatchFruitRules, testing::Values(kTenthRank),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Two players drag their chefs at once as far as they go, one way and then the other, at each shape:
// each chef runs, turned the way it goes, and stops whole inside its own half, clear of the pause
// corners (player one's sits where that half's chef would stand at the bottom of the screen).
class CatchFruitHalves : public LittleGamePlay {};

TEST_P(CatchFruitHalves, EachChefRunsAndStopsWholeInItsHalf) {
  using namespace Pantrovia::LittleGame::JieShuiGuo;
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kCatchFruit); }, 60 * 150));
  std::vector<JieShuiGuoManager*> games;
  // The player plays past the start banners, then lets go.
  ASSERT_TRUE(PlayUntil(
      [&] {
        games = clay::Object::FindObjectsOfType<JieShuiGuoManager>();
        return games.size() == 2 && std::all_of(games.begin(), games.end(), [](JieShuiGuoManager* g) {
                 return g->IsPlaying() && g->CharacterControl && g->CharacterControl->CanDrag() &&
                        g->CharacterControl->CharacterControl && g->MainCamera;
               });
      },
      60 * 30))
      << "both halves never came to play";
  Run("step 30");
  auto* pause = clay::Object::FindObjectOfType<Pantrovia::LittleGame::CookMealPauseControl>();
  ASSERT_TRUE(pause);
  using Box = std::pair<glm::vec2, glm::vec2>;
  auto boxOf = [](clay::Object& o) {
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    auto* rect = dynamic_cast<clay::RectTransform*>(&o.GetTransform());
    clay::Canvas* canvas = clay::Canvas::Of(o);
    if (rect && canvas)
      for (glm::vec3 corner : rect->WorldCorners()) {
        glm::vec2 p = canvas->WorldToScreen(corner);
        box = {glm::min(box.first, p), glm::max(box.second, p)};
      }
    return box;
  };
  // The chef as its camera draws it: every vertex of its meshes.
  auto drawn = [](JieShuiGuoManager& g) {
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    auto* chef = g.CharacterControl->CharacterControl.Get();
    for (auto* r : chef->GetObject().GetComponentsInChildren<clay::MeshRenderer>())
      if (auto mesh = r->GetMeshData())
        for (const glm::vec3& v : mesh->positions) {
          glm::vec2 p(g.MainCamera->WorldToScreenPoint(r->GetTransform().TransformPoint(v)));
          box = {glm::min(box.first, p), glm::max(box.second, p)};
        }
    return box;
  };
  // Where each chef stood at the ends of its room at 16:9.
  std::vector<std::pair<float, float>> reached(games.size(), {1e9f, -1e9f});
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    for (int way : {-1, 1}) {
      // Each finger starts on its chef and runs a whole screen along the way the chef moves.
      std::vector<glm::vec2> from, step;
      for (auto* g : games) {
        glm::vec3 feet = g->CharacterControl->GetTransform().Position();
        glm::vec2 at(g->MainCamera->WorldToScreenPoint(feet + glm::vec3(0, 0.6f, 0)));
        glm::vec2 along = glm::vec2(g->MainCamera->WorldToScreenPoint(feet + glm::vec3(1, 0.6f, 0))) - at;
        from.push_back(at);
        step.push_back(glm::normalize(along) * float(way * h) / 20.f);
      }
      // The finger `c`'s touch `phase` at `i` steps along, kept on the screen.
      auto touch = [&](const char* phase, size_t c, int i) {
        glm::vec2 p = glm::clamp(from[c] + step[c] * float(i), glm::vec2(1), glm::vec2(w - 2, h - 2));
        Run(fmt::format("{} {} {} {}", phase, c + 1, int(p.x), h - int(p.y)));
      };
      std::vector<float> start;
      for (size_t c = 0; c < games.size(); ++c) {
        start.push_back(games[c]->CharacterControl->GetTransform().Position().x);
        touch("down", c, 0);
      }
      Run("step 2");
      for (int i = 1; i <= 20; ++i) {
        for (size_t c = 0; c < games.size(); ++c) touch("move", c, i);
        Run("step 1");
        if (i == 6 && w == 1280) Shot(fmt::format("drag_{}", way < 0 ? "down" : "up"));
      }
      Run("step 40");
      Shot(fmt::format("held_{}_{}x{}", way < 0 ? "down" : "up", w, h));
      for (size_t c = 0; c < games.size(); ++c) {
        auto& g = *games[c];
        int player = g.PlayerCode;
        SCOPED_TRACE(fmt::format("player {} dragged {}", player, way < 0 ? "down" : "up"));
        auto* chef = g.CharacterControl->CharacterControl.Get();
        ASSERT_TRUE(chef->CharacterAnima);
        float now = g.CharacterControl->GetTransform().Position().x, moved = now - start[c];
        if (w == 1280) reached[c] = {std::min(reached[c].first, now), std::max(reached[c].second, now)};
        // The first drag may find the chef where the player left it, at that end already; the second
        // crosses the whole room.
        if (way > 0) {
          EXPECT_GT(std::abs(moved), 0.3f) << "the chef did not follow the finger";
        }
        EXPECT_TRUE(chef->CharacterAnima->GetBool("Run")) << "a dragged chef does not run";
        EXPECT_TRUE(chef->CharacterAnima->GetCurrentStateInfo().fullPath.ends_with("_小游戏_跑"))
            << "a dragged chef stands in " << chef->CharacterAnima->GetCurrentStateInfo().fullPath;
        // Going to -x the chef runs turned to the right of its own picture (Direction 1), else to the left.
        if (std::abs(moved) > 0.3f) {
          EXPECT_NEAR(chef->CharacterAnima->GetFloat("Direction"), moved < 0 ? 1.f : 0.f, 0.01f)
              << "the chef does not face the way it goes";
        }
        Box box = drawn(g);
        float left = player == 2 ? w / 2.f : 0, right = player == 1 ? w / 2.f : float(w);
        EXPECT_GE(box.first.x, left);
        EXPECT_LE(box.second.x, right);
        EXPECT_GE(box.first.y, 0) << "the chef runs off the bottom of the screen";
        EXPECT_LE(box.second.y, float(h)) << "the chef runs off the top of the screen";
        for (auto* button : {pause->PlayerOneBackButton.Get(), pause->PlayerTwoBackButton.Get()}) {
          ASSERT_TRUE(button && button->GetObject().ActiveInHierarchy());
          Box corner = boxOf(button->GetObject());
          bool apart = box.second.x <= corner.first.x || corner.second.x <= box.first.x ||
                       box.second.y <= corner.first.y || corner.second.y <= box.first.y;
          EXPECT_TRUE(apart) << "the chef stands under " << button->GetObject().Name();
        }
      }
      for (size_t c = 0; c < games.size(); ++c) touch("up", c, 20);
      Run("step 5");
      for (auto* g : games)
        EXPECT_FALSE(g->CharacterControl->CharacterControl->CharacterAnima->GetBool("Run"))
            << "the chef runs on after the finger lifts";
    }
  }
  // Back at 16:9 and once the items of the other shapes have fallen, every item falls where the basket,
  // carried from one end of the room to the other, can catch it (the basket reaches a quarter metre).
  Run("size 1280 720");
  Run("step 240");
  int seen = 0;
  for (int i = 0; i < 30; ++i) {
    Run("step 10");
    for (size_t c = 0; c < games.size(); ++c)
      for (auto& point : games[c]->InitPoints)
        for (auto* item : point->GetObject().GetComponentsInChildren<JieShuIGuoItemControl>()) {
          float x = item->GetTransform().Position().x;
          ++seen;
          EXPECT_GE(x, reached[c].first - 0.3f)
              << "player " << games[c]->PlayerCode << " cannot reach a fall";
          EXPECT_LE(x, reached[c].second + 0.3f)
              << "player " << games[c]->PlayerCode << " cannot reach a fall";
        }
  }
  EXPECT_GT(seen, 30) << "too few items fell to tell";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Two, CatchFruitHalves,
                         testing::Values(Case{"catch_fruit_halves", kCatchFruit, "two", true, true,
                                              kFirstRank, kFirstRank, false, true}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Pull radishes' meadow keeps its fence whole behind the bed: each of its thirteen posts, a metre and a
// half apart along the back, stands to its full height (a grid coarser than a post once left only
// slivers of them showing above the field).
class RadishMeadow : public LittleGamePlay {};

TEST_P(RadishMeadow, EveryFencePostStandsWhole) {
  auto meadow = clay::Resources::Load<clay::MeshData>("minigame/拔萝卜/meadow");
  ASSERT_TRUE(meadow);
  for (int i = 0; i <= 12; ++i) {
    float x = -9 + 1.5f * float(i), top = -1e9f;
    for (const glm::vec3& v : meadow->positions)
      if (std::abs(v.x - x) < 0.1f && std::abs(v.z + 10) < 0.1f) top = std::max(top, v.y);
    EXPECT_NEAR(top, 0.8f, 0.05f) << "the fence post at x " << x << " is not whole";
  }
}

INSTANTIATE_TEST_SUITE_P(Fence, RadishMeadow, testing::Values(kCases[0]),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Swipe cut's rules on a live game: a stroke so fast that the finger is on either side of a vegetable in
// two frames running still cuts it in two halves; a finger resting on one cuts nothing; a wave holds its
// drawn bombs on distinct throws; a bomb costs five, never below nothing; and once the closing pumpkin is
// announced only its own cuts count, its twentieth ending the race at the target.
class SwipeCutRules : public LittleGamePlay {
 protected:
  /// A cabbage hanging still at `at` (world), as the tutorial's does, cut or not.
  Pantrovia::LittleGame::QieShuCai::QieShuCaiItemControl* HangCabbage(QieShuCaiManager& game, glm::vec3 at) {
    clay::Object* o = game.PoolManager->GetPooledObject("白菜", &game.PoolManager->GetObject());
    if (!o) return nullptr;
    o->SetActive(true);
    auto* item = o->GetComponent<Pantrovia::LittleGame::QieShuCai::QieShuCaiItemControl>();
    item->LauncherInGuid(
        at, at, glm::vec3(0), [](bool) {}, [] {}, false, nullptr, game.InPutControl.Get());
    return item;
  }
  /// The protocol's pixel (y down) of a world point.
  std::pair<int, int> Pixel(QieShuCaiManager& game, glm::vec3 at) {
    glm::vec3 p = game.MainCamera->WorldToScreenPoint(at);
    return {int(p.x), int(float(clay::Screen::Height()) - p.y)};
  }
};

TEST_P(SwipeCutRules, FastStrokesBombsAndThePumpkin) {
  using Pantrovia::LittleGame::QieShuCai::QieShuCaiToolType;
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kSwipeCut); }, 60 * 150));
  QieShuCaiManager* game = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto all = clay::Object::FindObjectsOfType<QieShuCaiManager>();
        game = all.empty() ? nullptr : all.front();
        return game && game->IsPlaying();
      },
      60 * 20));

  // A finger resting on a cabbage cuts nothing; one stroke across it, its two frames' points far to
  // either side, cuts it.
  glm::vec3 at{0, 1, -18};
  auto* cabbage = HangCabbage(*game, at);
  ASSERT_TRUE(cabbage && cabbage->IsCuttable());
  auto [cx, cy] = Pixel(*game, at);
  Run(fmt::format("down 0 {} {}", cx, cy));
  Run("step 1");
  Run(fmt::format("move 0 {} {}", cx, cy));
  Run("step 3");
  EXPECT_TRUE(cabbage->IsCuttable()) << "a resting finger cut the cabbage";
  Run(fmt::format("up 0 {} {}", cx, cy));
  Run("step 1");
  Run(fmt::format("down 0 {} {}", cx - 400, cy));
  Run("step 1");
  Run(fmt::format("move 0 {} {}", cx + 400, cy));
  Run("step 1");
  Run(fmt::format("up 0 {} {}", cx + 400, cy));
  EXPECT_FALSE(cabbage->IsCuttable()) << "a fast stroke passed over the cabbage without cutting it";
  int halves = 0;
  for (auto* o : clay::Object::FindObjectsOfType<ShatterTool>())
    if (o->GetObject().ActiveInHierarchy() && o->GetObject().Parent() &&
        o->GetObject().Parent()->Name() == "Halves")
      ++halves;
  EXPECT_EQ(halves, 2) << "the cut cabbage's halves";
  Run("step 10");

  // A wave's bombs are on distinct throws.
  struct Wave {
    int size, bombs, expected;
  };
  for (Wave w : {Wave{5, 2, 2}, Wave{3, 3, 3}, Wave{2, 0, 0}, Wave{1, 4, 1}}) {
    auto kinds = game->WaveKinds(w.size, w.bombs);
    ASSERT_EQ(int(kinds.size()), w.size);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), QieShuCaiToolType::炸弹), w.expected)
        << w.size << " items, " << w.bombs << " bombs";
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), QieShuCaiToolType::南瓜), 0);
  }

  // A bomb costs five, never below nothing.
  while (game->Score() > 0) game->SuccessCallback(false);
  game->SuccessCallback(true);
  game->SuccessCallback(true);
  ASSERT_EQ(game->Score(), 2);
  game->SuccessCallback(false);
  EXPECT_EQ(game->Score(), 0);
  EXPECT_EQ(game->RoundProgress(), 0);

  // The player plays on to the pumpkin: from its announcement nothing else counts, its cuts do.
  ASSERT_TRUE(PlayUntil([&] { return game->IsEndTool(); }, 60 * 150)) << "the pumpkin never came";
  int score = game->Score();
  game->SuccessCallback(false);
  game->SuccessCallback(true);
  EXPECT_EQ(game->Score(), score) << "a result counted after the pumpkin was announced";
  ASSERT_TRUE(PlayUntil([&] { return AtResult(); }, 60 * 60)) << "the pumpkin was never cut through";
  EXPECT_EQ(float(game->Score()), game->GetTargetNumAll());
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// The tutorial's lone cabbage hangs before the kitchen wall: its shadow (what the screen loses when the
// cabbage casts none) is there, and lies on the tiles close round the cabbage, at every shape; never a
// grey patch far below it that nothing on the screen seems to cast.
class SwipeCutShadows : public SwipeCutRules {};

TEST_P(SwipeCutShadows, AVegetablesShadowFallsOnTheWallCloseBehindIt) {
  using Pantrovia::LittleGame::QieShuCai::QieShuCaiItemControl;
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kSwipeCut); }, 60 * 150));
  QieShuCaiManager* game = nullptr;
  QieShuCaiItemControl* cabbage = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto games = clay::Object::FindObjectsOfType<QieShuCaiManager>();
        game = games.empty() ? nullptr : games.front();
        auto items = clay::Object::FindObjectsOfType<QieShuCaiItemControl>();
        cabbage = items.size() == 1 && items[0]->IsCuttable() ? items[0] : nullptr;
        return game && cabbage;
      },
      60 * 20))
      << "the tutorial's cabbage never hung alone";
  Run("step 120");  // it comes to rest
  auto renderers = cabbage->GetObject().GetComponentsInChildren<clay::MeshRenderer>();
  ASSERT_FALSE(renderers.empty());
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    Run(fmt::format("size {} {}", w, h));
    Run("step 1");
    // The cabbage's box on the screen (y up, as the screen is read).
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto* r : renderers)
      if (auto mesh = r->GetMeshData())
        for (const glm::vec3& v : mesh->positions) {
          glm::vec3 p = game->MainCamera->WorldToScreenPoint(r->GetTransform().TransformPoint(v));
          lo = glm::min(lo, glm::vec2(p)), hi = glm::max(hi, glm::vec2(p));
        }
    ASSERT_LT(lo.x, hi.x);
    auto draw = [&](bool casts) {
      for (auto* r : renderers) r->castShadows = casts;
      clay::Graphics::Draw(true);
      return clay::Graphics::GetDevice()->ReadScreen();
    };
    std::vector<uint8_t> lit = draw(false), shaded = draw(true);
    ASSERT_EQ(lit.size(), shaded.size());
    // Pixels the shadow darkens, and how far the farthest lies outside the cabbage's box, in its sizes.
    int darkened = 0;
    float farthest = 0;
    glm::vec2 size = hi - lo;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        size_t i = (size_t(y) * w + x) * 4;
        int drop = (lit[i] + lit[i + 1] + lit[i + 2]) - (shaded[i] + shaded[i + 1] + shaded[i + 2]);
        if (drop < 24) continue;
        ++darkened;
        glm::vec2 at(x, h - 1 - y);  // the screen is read top row first
        glm::vec2 out = glm::max(glm::max(lo - at, at - hi), glm::vec2(0)) / size;
        farthest = std::max({farthest, out.x, out.y});
      }
    EXPECT_GT(darkened, int(size.x * size.y) / 10) << "the cabbage casts no shadow on the wall";
    EXPECT_LT(farthest, .5f) << "the cabbage's shadow falls far from it";
  }
  Run("size 1280 720");
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

const Case kSwipeTutorial{"swipe_cut_shadows", kSwipeCut,  "challenge", true, false,
                          kFirstRank,          kFirstRank, false,       true};
INSTANTIATE_TEST_SUITE_P(Tutorial, SwipeCutShadows, testing::Values(kSwipeTutorial),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

const Case kSwipeRules{"swipe_cut_rules", kSwipeCut,  "challenge", true, true,
                       kFirstRank,        kFirstRank, false,       true};
INSTANTIATE_TEST_SUITE_P(FirstRank, SwipeCutRules, testing::Values(kSwipeRules),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Knife row's rules on a live game: the tutorial's one chop, a miss, ends it; a tap while a chop is under
// way is ignored; the miss shows half a second after the tap and the result comes at 0.9 s; the table
// keeps all marks but one, each further chop fading the oldest.
class KnifeRowRules : public LittleGamePlay {};

TEST_P(KnifeRowRules, ChopsTheTutorialAndTheMarks) {
  using Pantrovia::LittleGame::QieLuoBo::QieLuoBoGameManager;
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kKnifeRow); }, 60 * 150));
  QieLuoBoGameManager* game = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        auto all = clay::Object::FindObjectsOfType<QieLuoBoGameManager>();
        game = all.empty() ? nullptr : all.front();
        return game && game->CanChop();
      },
      60 * 20))
      << "the tutorial's eggplant never came";
  // The tutorial waits, its knife resting over the eggplant; a chop beside it is a miss, and still ends it.
  game->KnifeControl->Knife->SetPosition(game->KnifeControl->Knife->Position() + glm::vec3(0.15f, 0, 0));
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  auto tap = [&] {
    Run(fmt::format("down 0 {} {}", w / 2, h * 3 / 4));
    Run("step 1");
    Run(fmt::format("up 0 {} {}", w / 2, h * 3 / 4));
  };
  tap();
  EXPECT_FALSE(game->CanChop()) << "a chop under way takes no second tap";
  Run("step 60");
  EXPECT_TRUE(game->IsEnter) << "the tutorial's missed chop did not end it";
  EXPECT_EQ(game->Score(), 0) << "the tutorial's chop scored";
  ASSERT_TRUE(StepUntil([&] { return game->CanChop(); }, 60 * 10)) << "play never began";
  int before = game->Score();
  auto* trace = game->KnifeControl->CutTrace.Get();
  for (int chop = 0; chop < 7; ++chop) {
    ASSERT_TRUE(StepUntil([&] { return game->CanChop(); }, 60 * 5));
    tap();
    Run("step 2");
    tap();  // ignored: the first chop is under way
    Run("step 60");
  }
  EXPECT_LE(game->Score() - before, 7) << "one chop scores at most one";
  EXPECT_LE(trace->VisibleMarks(), 4) << "five marks keep all but one";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

const Case kKnifeRules{"knife_row_rules", kKnifeRow,  "challenge", true, false,
                       kFirstRank,        kFirstRank, false,       true};
INSTANTIATE_TEST_SUITE_P(FirstRank, KnifeRowRules, testing::Values(kKnifeRules),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Popcorn on a live game: its weak gravity holds while it plays; the last round's seventy kernels are
// thrown about for 10,000 frames, some popping, and none leaves the popper through its walls, floor or
// lid; a count after the race has ended is ignored and the popper stays shut; leaving the game gives the
// rest of the game its gravity back.
class PopcornRules : public LittleGamePlay {
 protected:
  /// Every kernel of the copy moved on to popcorn (the test's own touches, not the player's).
  static void PopAll(BaoMiHuaManager& game) {
    auto corns = game.Corns();
    for (auto& corn : corns)
      while (corn && corn->State != Pantrovia::LittleGame::BaoMiHua::CornState::爆米花) corn->ChangeState();
  }
  /// The copy, once its first round is poured.
  BaoMiHuaManager* Playing() {
    Goal();
    if (!PlayUntil([&] { return Scene() == SceneOf(kPopcorn); }, 60 * 150)) return nullptr;
    BaoMiHuaManager* game = nullptr;
    bool poured = StepUntil(
        [&] {
          auto all = clay::Object::FindObjectsOfType<BaoMiHuaManager>();
          game = all.empty() ? nullptr : all.front();
          return game && game->IsPlaying() && game->IsOpen() &&
                 int(game->Corns().size()) == game->RoundCornCount[0];
        },
        60 * 20);
    return poured ? game : nullptr;
  }
  /// Leaves by the pause panel's way home: the other scenes find their gravity again.
  void LeaveAndCheckGravity() {
    auto tap = [&](const std::string& suffix) {
      auto at = Target(suffix);
      if (at) Tap(*at, 90);
      return at.has_value();
    };
    // The race may have ended meanwhile: its result leads back instead.
    if (auto back = Target("Result/BackHolder/Back"))
      Tap(*back, 5);
    else if (tap("Pause/Back"))
      tap("Pause/Panel/Board/Home");
    ASSERT_TRUE(StepUntil([&] { return Scene() != SceneOf(kPopcorn); }, 60 * 30)) << "the game never left";
    EXPECT_EQ(clay::Physics::Gravity(), BaoMiHuaManager::kNormalGravity);
    EXPECT_EQ(Run("step 1")["faults"], 0);
  }
};

TEST_P(PopcornRules, TheMostKernelsStayInThePopperForTenThousandFrames) {
  using Pantrovia::LittleGame::BaoMiHua::CornState;
  BaoMiHuaManager* game = Playing();
  ASSERT_TRUE(game) << "the first round was never poured";
  EXPECT_EQ(clay::Physics::Gravity(), BaoMiHuaManager::kGameGravity);
  // The first two rounds popped at once; the last pours its seventy.
  for (int round = 0; round < 2; ++round) {
    PopAll(*game);
    ASSERT_TRUE(StepUntil([&] { return game->Round() == round + 1 && game->IsOpen(); }, 60 * 5))
        << "round " << game->Round() << ", " << game->PopCount() << " of " << game->TargetCornCount();
  }
  const int most = game->RoundCornCount[2];
  ASSERT_EQ(most, 70);
  ASSERT_TRUE(StepUntil([&] { return int(game->Corns().size()) == most; }, 60 * 3));
  Run("step 60");
  const float left = game->LeftWall->Position().x, right = game->RightWall->Position().x;
  const float floor = game->BottomCollider->GetTransform().Position().y, lid = 3.6f;
  ASSERT_LT(left, right);
  // A kernel is out once its centre lies further beyond a face than its own size: a contact may press
  // it into a wall for a step, never through.
  auto lost = [&](float reach) {
    int n = 0;
    for (auto& corn : game->Corns()) {
      glm::vec3 at = corn->GetTransform().Position();
      if (!corn->GetObject().ActiveInHierarchy() || at.x < left - reach || at.x > right + reach ||
          at.y < floor - reach || at.y > lid + reach || std::abs(at.z) > 0.01f)
        ++n;
    }
    return n;
  };
  // Thrown about every half second (up to 2 m/s, harder than a pour or a pop), a kernel popped every 150
  // frames: 66 of the 70 by the end.
  int worst = 0, popped = 0;
  for (int frame = 1; frame <= 10000; ++frame) {
    if (frame % 30 == 0) {
      int i = 0;
      for (auto& corn : game->Corns()) {
        glm::vec3 kick{float((frame / 30 + i++) % 7) - 3, 4, 0};
        corn->AddFroce(kick * 0.1f);
      }
    }
    if (frame % 150 == 0 && popped < most - 4)
      for (auto& corn : game->Corns())
        if (corn->State != CornState::爆米花) {
          while (corn->State != CornState::爆米花) corn->ChangeState();
          ++popped;
          break;
        }
    Run("step 1");
    worst = std::max(worst, lost(BaoMiHuaManager::kKernelReach));
  }
  Run("step 120");
  EXPECT_EQ(lost(0.02f), 0) << "kernels at rest outside the popper";
  EXPECT_EQ(int(game->Corns().size()), most) << "a kernel left the round";
  EXPECT_EQ(worst, 0) << "kernels left the popper";
  EXPECT_EQ(game->PopCount(), 30 + 50 + popped);
  LeaveAndCheckGravity();
}

// The race ends (as the display ends it when the computer chef finishes) just as a round is popped: the
// round's end that follows neither pours nor opens the popper again, and no later pop counts.
TEST_P(PopcornRules, ARaceEndedBetweenRoundsStaysShut) {
  BaoMiHuaManager* game = Playing();
  ASSERT_TRUE(game) << "the first round was never poured";
  auto* display = dynamic_cast<Pantrovia::LittleGame::LittleGameUIManager*>(game->UIManager.Get());
  ASSERT_TRUE(display && display->PlayerProgress);
  // Once the camera has zoomed in, the finger trail follows a finger down the screen's left edge (where
  // no kernel lies) and stops when it lifts.
  auto* trail = game->fingerEffectControl.Get();
  ASSERT_TRUE(trail);
  ASSERT_TRUE(StepUntil([&] { return trail->IsShowEffect; }, 60 * 3)) << "the trail was never switched on";
  ASSERT_TRUE(trail->Trail());
  int h = clay::Screen::Height();
  auto worldAt = [&](int x, int y) {
    return game->MainCamera()->ScreenToWorldPoint(
        {float(x), float(h - y),
         std::abs(trail->Trail()->Position().z - game->MainCamera()->GetTransform().Position().z)});
  };
  Run(fmt::format("down 0 {} {}", 20, h / 4));
  Run("step 1");
  EXPECT_TRUE(trail->IsPlaying()) << "no trail under the finger";
  Run(fmt::format("move 0 {} {}", 20, h / 2));
  Run("step 1");
  EXPECT_NEAR(trail->Trail()->Position().y, worldAt(20, h / 2).y, 0.05f) << "the trail did not follow";
  Run(fmt::format("up 0 {} {}", 20, h / 2));
  Run("step 1");
  EXPECT_FALSE(trail->IsPlaying()) << "the trail stays after the finger lifts";
  PopAll(*game);
  EXPECT_FALSE(game->IsOpen()) << "the popper stays open at the round's end";
  game->CompleteCallback(false);
  int shown = display->PlayerProgress->CurrentNum;
  Run("step 240");
  EXPECT_FALSE(game->IsOpen()) << "the round's end opened the popper after the race";
  EXPECT_TRUE(game->Corns().empty()) << "the next round was poured after the race";
  for (auto* corn :
       game->GetObject().GetComponentsInChildren<Pantrovia::LittleGame::BaoMiHua::BaoMiHuaItem>())
    if (corn->State != Pantrovia::LittleGame::BaoMiHua::CornState::爆米花) corn->ChangeState();
  Run("step 2");
  EXPECT_EQ(display->PlayerProgress->CurrentNum, shown) << "a count arrived after the race";
  LeaveAndCheckGravity();
}

// Once the camera has zoomed in, the whole kettle the child pours from stands below the race bar across
// the top, at each screen shape, and the popper's floor is still in the picture.
TEST_P(PopcornRules, TheZoomedKettleStandsBelowTheRaceBarAtEachShape) {
  BaoMiHuaManager* game = Playing();
  ASSERT_TRUE(game) << "the first round was never poured";
  auto* display = dynamic_cast<Pantrovia::LittleGame::LittleGameUIManager*>(game->UIManager.Get());
  ASSERT_TRUE(display && display->ProgressObj && display->ProgressObj->ActiveInHierarchy());
  ASSERT_TRUE(StepUntil([&] { return game->fingerEffectControl->IsShowEffect; }, 60 * 3)) << "no zoom";
  clay::Object* kettle = game->GetObject().FindChild("Kettle");
  ASSERT_TRUE(kettle);
  clay::Camera& camera = *game->MainCamera();
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    float kettleTop = -1e9f;
    for (auto* r : kettle->GetComponentsInChildren<clay::MeshRenderer>())
      if (auto mesh = r->GetMeshData())
        for (const glm::vec3& v : mesh->positions)
          kettleTop = std::max(kettleTop, camera.WorldToScreenPoint(r->GetTransform().TransformPoint(v)).y);
    // The race bar's panel, behind both chefs' rows.
    clay::Object* track = display->ProgressObj->FindChild("Track");
    ASSERT_TRUE(track);
    auto* bar = dynamic_cast<clay::RectTransform*>(&track->GetTransform());
    clay::Canvas* canvas = clay::Canvas::Of(*track);
    ASSERT_TRUE(bar && canvas);
    float barBottom = 1e9f;
    for (glm::vec3 c : bar->WorldCorners()) barBottom = std::min(barBottom, canvas->WorldToScreen(c).y);
    EXPECT_LT(kettleTop, barBottom) << "the kettle reaches under the race bar at " << w << "x" << h;
    float floor = camera.WorldToScreenPoint(game->BottomCollider->GetTransform().Position()).y;
    EXPECT_GT(floor, 0.f) << "the popper's floor is out of the picture at " << w << "x" << h;
  }
  // Each race block's fill lies inside its track's drawn pill, so a filling block never spills onto the
  // next empty one.
  for (Pantrovia::LittleGame::LittleGameBar* bar :
       {static_cast<Pantrovia::LittleGame::LittleGameBar*>(display->AIProgress.Get()),
        static_cast<Pantrovia::LittleGame::LittleGameBar*>(display->PlayerProgress.Get())}) {
    ASSERT_TRUE(bar);
    for (auto& block : bar->Items) {
      auto* track = block->GetObject().GetComponent<clay::Image>();
      ASSERT_TRUE(track && track->sprite && block->FillImage);
      const clay::Sprite& sprite = *track->sprite;
      glm::vec2 share = FingertipCheck::OpaqueShare(sprite);
      glm::vec2 size = track->GetRectTransform().Size(), fill = block->FillImage->GetRectTransform().Size();
      // Sliced across (its ends keep their size), stretched up and down.
      float drawnWidth = size.x - sprite.rect.width / sprite.pixelsPerUnit * (1 - share.x);
      float drawnHeight = size.y * share.y;
      EXPECT_LE(fill.x, drawnWidth) << block->GetObject().Path() << ": the fill is wider than its pill";
      EXPECT_LE(fill.y, drawnHeight) << block->GetObject().Path() << ": the fill is taller than its pill";
    }
  }
  Run("size 1280 720");
  Run("step 2");
  LeaveAndCheckGravity();
}

// From the seventh rank every kernel is poured frozen and ice cubes fall: a touched cube freezes again
// every thawed kernel (not the popcorn), keeping the popper shut meanwhile, and then opens it.
class PopcornIce : public PopcornRules {};

TEST_P(PopcornIce, AtTheSeventhRankTheIceCubeFreezesTheThawedKernels) {
  using Pantrovia::LittleGame::BaoMiHua::CornState;
  BaoMiHuaManager* game = Playing();
  ASSERT_TRUE(game) << "the first round was never poured";
  EXPECT_EQ(game->Difficulty(), 3);
  EXPECT_TRUE(game->IceFalls());
  auto corns = game->Corns();
  ASSERT_EQ(int(corns.size()), 30);
  for (auto& corn : corns) EXPECT_EQ(corn->State, CornState::冰玉米粒) << "a kernel poured thawed";
  // Ten thawed, five of them popped.
  for (int i = 0; i < 10; ++i) corns[size_t(i)]->ChangeState();
  for (int i = 0; i < 5; ++i) corns[size_t(i)]->ChangeState();
  ASSERT_TRUE(StepUntil([&] { return game->Ice->IsFalling(); }, 60 * 6)) << "no ice cube fell";
  game->Ice->Touch();
  EXPECT_FALSE(game->IsOpen()) << "the popper stays open while the kernels freeze";
  Run("step 20");
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(corns[size_t(i)]->State, i < 5 ? CornState::爆米花 : CornState::冰玉米粒) << "kernel " << i;
  EXPECT_TRUE(game->IsOpen());
  LeaveAndCheckGravity();
}

// Two players on a 4:3 screen, whose halves are the narrowest: each half shows its popper from below the
// floor to above the kettle across its width, so that a kernel is at least a twelfth of the half across,
// and the floor where the kernels come to rest stands clear of that player's pause button in the corner.
class PopcornHalves : public PopcornRules {};

TEST_P(PopcornHalves, EachHalfShowsItsKernelsLargeAndItsFloorClearOfThePauseButton) {
  Run("size 1024 768");
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kPopcorn); }, 60 * 150)) << "the game never opened";
  std::vector<BaoMiHuaManager*> games;
  // Both children tap their start; then each popper pours and its camera zooms in.
  ASSERT_TRUE(PlayUntil(
      [&] {
        games = clay::Object::FindObjectsOfType<BaoMiHuaManager>();
        return games.size() == 2 && std::ranges::all_of(games, [](BaoMiHuaManager* g) {
                 return g->IsPlaying() && g->IsOpen() && !g->Corns().empty() &&
                        g->fingerEffectControl->IsShowEffect;
               });
      },
      60 * 40))
      << "the two poppers never poured";
  auto* pause = clay::Object::FindObjectOfType<Pantrovia::LittleGame::CookMealPauseControl>();
  ASSERT_TRUE(pause && pause->PlayerOneBackButton && pause->PlayerTwoBackButton);
  for (BaoMiHuaManager* game : games) {
    SCOPED_TRACE(fmt::format("player {}", game->PlayerCode));
    auto& kernel = *game->Corns().front();
    ASSERT_EQ(kernel._cornStateTransformList.size(), 3u);
    auto* body = kernel._cornStateTransformList[1]->GetObject().GetComponent<clay::SphereCollider>();
    ASSERT_TRUE(body);
    clay::Camera& camera = *game->MainCamera();
    glm::vec3 floor = game->BottomCollider->GetTransform().Position();
    glm::vec2 a(camera.WorldToScreenPoint(floor));
    glm::vec2 b(camera.WorldToScreenPoint(floor + glm::vec3(0, 2 * body->radius, 0)));
    EXPECT_GE(glm::length(b - a) / (float(clay::Screen::Width()) / 2), 1.f / 12) << "a kernel is too small";
    auto& button =
        (game->PlayerCode == 1 ? pause->PlayerOneBackButton : pause->PlayerTwoBackButton)->GetObject();
    auto* rect = dynamic_cast<clay::RectTransform*>(&button.GetTransform());
    ASSERT_TRUE(rect);
    float lo = 1e9f, hi = -1e9f;
    for (glm::vec3 c : rect->WorldCorners()) {
      float x = clay::Canvas::Of(button)->WorldToScreen(c).x;
      lo = std::min(lo, x), hi = std::max(hi, x);
    }
    if (game->PlayerCode == 1) {
      EXPECT_GT(a.x, hi) << "the floor lies under the pause button";
    } else {
      EXPECT_LT(a.x, lo) << "the floor lies under the pause button";
    }
  }
  Run("size 1280 720");
  Run("step 2");
}

const Case kPopcornRules{"popcorn_rules", kPopcorn,   "challenge", false, true,
                         kFirstRank,      kFirstRank, false,       true};
const Case kPopcornHalves{
    "popcorn_two_players_4_3", kPopcorn, "two", true, true, kFirstRank, kFirstRank, false, true};
INSTANTIATE_TEST_SUITE_P(TwoPlayers, PopcornHalves, testing::Values(kPopcornHalves),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });
const Case kPopcornIce{"popcorn_seventh_rank",
                       kPopcorn,
                       "challenge",
                       false,
                       true,
                       {L::七阶, 2, 0, Cloth::衣服03, Hat::帽子01},
                       {L::七阶, 2, 0, Cloth::衣服03, Hat::帽子01},
                       false,
                       true};
INSTANTIATE_TEST_SUITE_P(SeventhRank, PopcornIce, testing::Values(kPopcornIce),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(FirstRank, PopcornRules, testing::Values(kPopcornRules),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Japanese chopping's rules on a live game at the tenth rank: a cut with no line shown cuts the finger;
// a cut within 0.1 s after a food's last cut cuts it too, with its sound, and that food is lost: no dish
// is counted and the next food comes. The pork cutlet, which only the top ranks serve, splits as the
// topology hull: its cuts take it apart along shared edges into closed pieces that fill the whole.
class ChoppingRules : public LittleGamePlay {};

TEST_P(ChoppingRules, TheLateCutCutsTheFingerAndTheCutletComesApartIntoClosedPieces) {
  using namespace Pantrovia::LittleGame::RiShiLiaoLi;
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kChopping); }, 60 * 150));
  RiShiLiaoLiManager* game = nullptr;
  auto board = [&]() -> ChopControl* {
    auto all = clay::Object::FindObjectsOfType<RiShiLiaoLiManager>();
    game = all.empty() ? nullptr : all.front();
    return game ? game->ChopControl.Get() : nullptr;
  };
  auto ready = [&] { return board() && board()->LineReady(); };
  ASSERT_TRUE(StepUntil(ready, 60 * 20)) << "no food came";
  // The bake's rules, on the game as baked: it keeps them, and each fault is named with its remedy.
  EXPECT_EQ(game->CheckContent(), std::nullopt);
  {
    auto* cutletPart = &board()->Generator->ChopPieceItemList[4]->Child(0);
    auto* tool = cutletPart->GetComponent<ShatterTool>();
    PlateItem& plate = *game->PlateControl->Plate;
    auto waypoints = plate.WayPoints;
    auto arcade = game->ArcadeData;
    struct Fault {
      const char* what;
      std::function<void()> make, mend;
      const char* named;
    };
    const Fault faults[] = {
        {"a race of nine", [&] { game->TotalDishCount = 9; }, [&] { game->TotalDishCount = 10; },
         "TotalDishCount 10"},
        {"a fast cutlet", [&] { tool->internalHullType = HullType::FastHull; },
         [&] { tool->internalHullType = HullType::LegacyHull; }, "LegacyHull"},
        {"a short path", [&] { plate.WayPoints.resize(12); }, [&] { plate.WayPoints = waypoints; },
         "at least 13"},
        {"no arcade", [&] { game->ArcadeData.clear(); }, [&] { game->ArcadeData = arcade; }, "ArcadeData"},
    };
    for (const Fault& f : faults) {
      f.make();
      auto fault = game->CheckContent();
      ASSERT_TRUE(fault) << f.what;
      EXPECT_NE(fault->find(f.named), std::string::npos) << f.what << ": " << *fault;
      f.mend();
    }
    EXPECT_EQ(game->CheckContent(), std::nullopt);
  }
  EXPECT_EQ(board()->TypeCount(), 5) << "the tenth rank serves all five foods";
  EXPECT_EQ(board()->MinCount(), 5);
  EXPECT_EQ(board()->MaxCount(), 8);
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  auto tap = [&] {
    Run(fmt::format("down 0 {} {}", w / 2, h * 3 / 4));
    Run("step 1");
    Run(fmt::format("up 0 {} {}", w / 2, h * 3 / 4));
    Run("step 1");
  };
  // Every line of the food cut as it shows; the food is through.
  auto cutThrough = [&] {
    while (board()->TotalCutsMade() < board()->TargetCutCount()) {
      if (!StepUntil(ready, 60 * 3)) return false;
      tap();
    }
    return true;
  };

  ChopFoodItem* lost = board()->CurrentFood();
  int dishes = game->FinishCount();
  ASSERT_TRUE(cutThrough());
  Run("events");
  tap();  // at once, inside the 0.1 s before the food counts as done
  EXPECT_TRUE(board()->FingerHurt()) << "the late cut did not cut the finger";
  bool ouch = false;
  auto events = Run("events");  // kept: a range over a temporary's member would dangle
  for (auto& e : events["events"]) {
    ouch |= e.value("kind", "") == "sound" && e.value("clip", "").find("ctxs08005") != std::string::npos;
  }
  EXPECT_TRUE(ouch) << "the finger cut's sound";
  Run("step 24");
  Shot("finger");
  ASSERT_TRUE(StepUntil([&] { return board()->CurrentFood() && board()->CurrentFood() != lost; }, 60 * 3))
      << "no next food after the finger cut";
  Run("step 120");
  EXPECT_EQ(game->FinishCount(), dishes) << "the lost food was counted as a dish";

  // On until a cutlet, cutting only shown lines.
  bool cutlet = false;
  for (int food = 0; food < 8 && !cutlet; ++food) {
    ASSERT_TRUE(StepUntil(ready, 60 * 8)) << "food " << food << " never came";
    ChopFoodItem* item = board()->CurrentFood();
    cutlet = item->Type == FoodType::炸猪排;
    int cuts = board()->TargetCutCount();
    ASSERT_TRUE(cutThrough());
    if (!cutlet) continue;
    ChopPieceItem* piece = item->Piece();
    ASSERT_TRUE(piece && piece->CurrentCutPart());
    std::vector<clay::Transform*> parts{piece->CurrentCutPart()};
    for (auto& p : piece->CutOff()) parts.push_back(p.Get());
    ASSERT_EQ(int(parts.size()), cuts + 1) << "a piece for each cut and the rest";
    EXPECT_GE(cuts, 5);
    float volume = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      auto* tool = parts[i]->GetObject().GetComponent<ShatterTool>();
      ASSERT_TRUE(tool && tool->Hull());
      EXPECT_TRUE(dynamic_cast<LegacyHull*>(tool->Hull().get()))
          << "part " << i << " is not the topology hull's";
      auto mesh = parts[i]->GetObject().GetComponent<clay::MeshRenderer>()->GetMeshData();
      ASSERT_TRUE(mesh);
      EXPECT_EQ(MeshCheck::OpenSides(*mesh), 0) << "part " << i << " of the cutlet has a hole";
      float v = MeshCheck::Volume(*mesh);
      EXPECT_GT(v, 0) << "part " << i << " is wound inwards";
      volume += v;
    }
    auto whole = clay::Resources::Load<clay::MeshData>("minigame/日式料理/cutlet");
    ASSERT_TRUE(whole);
    EXPECT_NEAR(volume, MeshCheck::Volume(*whole), 1e-3f * MeshCheck::Volume(*whole))
        << "the pieces fill the whole";
  }
  EXPECT_TRUE(cutlet) << "no cutlet in eight foods at the tenth rank";
  Run("step 20");
  ShotsAtThreeShapes("cutlet");
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

const Case kChoppingRules{"chopping_rules",
                          kChopping,
                          "challenge",
                          true,
                          true,
                          {L::十阶, 2, 0, Cloth::衣服05, Hat::帽子02},
                          {L::十阶, 2, 0, Cloth::衣服05, Hat::帽子02},
                          false,
                          true};
INSTANTIATE_TEST_SUITE_P(TenthRank, ChoppingRules, testing::Values(kChoppingRules),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Conveyor cut's rules on a live game: the tutorial's item stops in the zone and waits, the belt still;
// one chop cuts it into two pieces by the mesh cut, the first falling apart towards the belt's start and
// the other towards its end, and it scores nothing; then the belt scrolls, a chop at an empty zone locks
// the knife for the bounce, and a bomb chopped stuns the chef and costs up to three points.
class ConveyorRules : public LittleGamePlay {};

TEST_P(ConveyorRules, TheTutorialsCutTheBounceAndTheBomb) {
  using namespace Pantrovia::LittleGame::ChuanSongDai;
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kConveyor); }, 60 * 150));
  ChuanSongDaiManager* game = nullptr;
  auto ready = [&] {
    auto all = clay::Object::FindObjectsOfType<ChuanSongDaiManager>();
    game = all.empty() ? nullptr : all.front();
    return game && game->CharacterCtrl && game->CharacterCtrl->IsCanClick();
  };
  ASSERT_TRUE(StepUntil(ready, 60 * 30)) << "the tutorial's item never waited in the zone";
  ChuanSongDaiCharacterControl& chef = *game->CharacterCtrl;
  ChuanSongDaiTrigger& zone = *chef.ChuanSongDaiTrigger;
  ChuanSongDaiItemControl* item = zone.CurrentItem();
  ASSERT_TRUE(item) << "the chef may chop with nothing in the zone";
  float waitedAt = item->GetTransform().Position().z;
  Run("step 30");
  EXPECT_EQ(item->GetTransform().Position().z, waitedAt) << "the tutorial's item rode on";
  EXPECT_TRUE(zone.IsCanSuccess) << "the zone is not green";
  EXPECT_EQ(game->Machine->Offset(), 0) << "the belt scrolls during the tutorial";
  Shot("tutorial_waits");
  int w = clay::Screen::Width(), h = clay::Screen::Height();
  auto tap = [&] {
    Run(fmt::format("down 0 {} {}", w / 2, h * 3 / 4));
    Run("step 1");
    Run(fmt::format("up 0 {} {}", w / 2, h * 3 / 4));
  };
  tap();
  Run("step 12");
  // Two halves, and a stalk or a leaf of its own where the cut leaves one apart.
  ASSERT_GE(item->ChuanSongDaiParts.size(), 2u) << "the chop did not cut the item in two";
  Run("step 20");
  Shot("cut");
  auto& first = item->ChuanSongDaiParts[0]->GetTransform();
  auto& second = item->ChuanSongDaiParts[1]->GetTransform();
  EXPECT_LT(first.Position().z, second.Position().z) << "the first piece falls towards the belt's start";
  EXPECT_TRUE(game->IsEnter) << "the tutorial's cut did not end it";
  EXPECT_EQ(game->Score(), 0) << "the tutorial's cut scored";
  ASSERT_TRUE(StepUntil([&] { return game->IsPlaying() && chef.IsCanClick(); }, 60 * 10))
      << "play never began";
  float offset = game->Machine->Offset();
  Run("step 30");
  EXPECT_NE(game->Machine->Offset(), offset) << "the belt stands still in play";
  // A chop at an empty zone bounces, and the knife stays locked for the bounce's length (over half a second).
  ASSERT_TRUE(StepUntil([&] { return !zone.CurrentItem() && chef.IsCanClick(); }, 60 * 10));
  int score = game->Score();
  tap();
  EXPECT_FALSE(chef.IsCanClick()) << "the bounce did not lock the knife";
  Run("step 30");
  EXPECT_FALSE(chef.IsCanClick()) << "the knife unlocked before the bounce ended";
  EXPECT_TRUE(StepUntil([&] { return chef.IsCanClick(); }, 30)) << "the knife stays locked after the bounce";
  EXPECT_EQ(game->Score(), score) << "a bounce scored";
  // The built-in player cuts until a bomb rides into the zone, which the child then chops.
  ASSERT_TRUE(PlayUntil(
      [&] {
        for (int i = 0; i < 60; ++i) {
          if (zone.CurrentItem() && zone.CurrentItem()->IsBomb() && chef.IsCanClick()) return true;
          Run("play 1");
        }
        return false;
      },
      60 * 90))
      << "no bomb came";
  score = game->Score();
  tap();
  Run("step 20");
  Shot("bomb");
  EXPECT_EQ(game->Score(), std::max(0, score - ChuanSongDaiManager::kBombPenalty)) << "the bomb's penalty";
  EXPECT_FALSE(chef.IsCanClick()) << "the bomb did not stun the chef";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

const Case kConveyorRules{"conveyor_rules", kConveyor,  "challenge", true, false,
                          kFirstRank,       kFirstRank, false,       true};
INSTANTIATE_TEST_SUITE_P(FirstRank, ConveyorRules, testing::Values(kConveyorRules),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// A new save with a mini-game for its goal: the player plays the restaurant's days until the first star
// (before it, the corner leads only to the title and back into the day), leaves by the corner for the
// map, whose airship lesson opens the panel, and plays the game to its result; with the restaurant for
// its goal again, it leaves the result and opens a day.
class LittleGameGoalPlay : public DrivenScene {};

TEST_F(LittleGameGoalPlay, ANewSaveEarnsTheFirstStarFliesToTheGameAndComesBackToTheRestaurant) {
  Start("frontend/map.scene", "goal");
  Run("goal littlegame 火锅 challenge");
  auto playUntil = [&](auto done, int frames) {
    for (int played = 0; played < frames && !done(); played += 600) Run("play 600");
    return done();
  };
  auto scene = [&] { return Run("step 0")["scene"].get<std::string>(); };
  ASSERT_TRUE(playUntil([&] { return scene() == SceneOf(kHotpot); }, 60 * 60 * 12)) << "stuck in " << scene();
  EXPECT_NE(PlayerStorageData::WesternRestaurantData()->RestaurantLevel, Pantrovia::RestaurantLevel::零星);
  EXPECT_EQ(Pantrovia::CookGameStartManager::Instance()->CurrentMode, GameMode::挑战模式);
  ASSERT_TRUE(playUntil([&] { return Target("Result/Buttons/Next").has_value(); }, 60 * 150)) << "no result";
  EXPECT_EQ(PlayerStorageData::LittleGameData()->GameWinState, 1) << "the first challenge won";
  Run("goal restaurant");
  ASSERT_TRUE(playUntil([&] { return DayStage() == "营业"; }, 60 * 90)) << "no day opened; in " << scene();
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// A finger of the test's own: a drag in screen pixels (y down), and a world point as the protocol's pixel.
class LittlePlayDrag : public LittleGamePlay {
 protected:
  void FingerDrag(glm::ivec2 from, glm::ivec2 to) {
    Run(fmt::format("down 0 {} {}", from.x, from.y));
    Run("step 1");
    for (int i = 1; i <= 8; ++i) {
      glm::ivec2 at = from + (to - from) * i / 8;
      Run(fmt::format("move 0 {} {}", at.x, at.y));
      Run("step 1");
    }
    Run(fmt::format("up 0 {} {}", to.x, to.y));
    Run("step 1");
  }
  static glm::ivec2 Pixel(const clay::Camera& camera, glm::vec3 world) {
    glm::vec3 at = camera.WorldToScreenPoint(world);
    return {int(at.x), int(float(clay::Screen::Height()) - at.y)};
  }
};

// Food dragged by a finger onto the plate, in plating and in the sandwich game: a wrong one is refused,
// the miss flashes and it goes home; the wanted one stays (plating's outline fills, the sandwich's next
// layer is wanted). The finger is the test's own; nobody else touches.
class FoodOnThePlate : public LittlePlayDrag {};

TEST_P(FoodOnThePlate, AWrongFoodIsRefusedAndTheWantedOneStays) {
  using namespace Pantrovia::LittleGame;
  const Case& c = GetParam();
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(c.game); }, 60 * 150));
  auto overlays = [] { return clay::Object::FindObjectsOfType<ExtraUIController>(); };
  auto flashing = [&] {
    for (auto* o : overlays())
      if (o->FailEffect && o->FailEffect->ActiveInHierarchy()) return true;
    return false;
  };
  if (c.game == kPlating) {
    BaiPan::BaiPanMagager* game = nullptr;
    BaiPan::FoodItemControl* table = nullptr;
    BaiPan::FoodItem* stranger = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
          auto all = clay::Object::FindObjectsOfType<BaiPan::BaiPanMagager>();
          game = all.empty() ? nullptr : all.front();
          table = game ? game->FoodItemContronInstance.Get() : nullptr;
          if (!game || !game->IsPlaying() || !table || table->Targets().empty()) return false;
          stranger = nullptr;
          for (auto& o : table->Options()) {
            bool wanted = false;
            for (auto& t : table->Targets()) wanted |= t->Name == o->Name;
            if (!o->CanDrag()) return false;
            if (!wanted) stranger = o.Get();
          }
          return stranger != nullptr;
        },
        60 * 30))
        << "no plate with a food it does not want";
    const clay::Camera& camera = *table->FoodCamera;
    size_t outlines = table->Targets().size();
    glm::vec3 home = stranger->RestLocalPosition();
    FingerDrag(Pixel(camera, stranger->GetTransform().Position()),
               Pixel(camera, table->Targets().front()->GetTransform().Position()));
    Run("step 2");
    EXPECT_TRUE(flashing()) << "the miss flashes";
    Run("step 40");
    EXPECT_EQ(table->Targets().size(), outlines) << "a wrong food fills no outline";
    EXPECT_LT(glm::distance(stranger->GetTransform().LocalPosition(), stranger->RestLocalPosition()), 1e-3f);
    EXPECT_LT(glm::distance(glm::vec2(home), glm::vec2(stranger->RestLocalPosition())), 1e-3f) << "back home";
    BaiPan::FoodItem* wanted = nullptr;
    for (auto& o : table->Options())
      if (o->Name == table->Targets().front()->Name) wanted = o.Get();
    ASSERT_TRUE(wanted);
    FingerDrag(Pixel(camera, wanted->GetTransform().Position()),
               Pixel(camera, table->Targets().front()->GetTransform().Position()));
    Run("step 30");
    EXPECT_TRUE(table->Targets().size() < outlines || game->Score() == 1)
        << "the wanted food fills its outline";
  } else {
    MakeSandwich::SandwichManager* game = nullptr;
    MakeSandwich::MakeSandwichControl* maker = nullptr;
    MakeSandwich::OptionGridCollider *wrong = nullptr, *right = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
          auto all = clay::Object::FindObjectsOfType<MakeSandwich::SandwichManager>();
          game = all.empty() ? nullptr : all.front();
          maker = game ? game->MakeSandwichControl.Get() : nullptr;
          if (!game || !game->IsPlaying() || !maker || !maker->IsReady) return false;
          wrong = right = nullptr;
          for (auto& cell : game->IngredientOptionsControl->GridList)
            if (cell->IsUsing && cell->CanDrag())
              (cell->Type == maker->CurrentTargetType ? right : wrong) = cell.Get();
          return wrong && right;
        },
        60 * 30))
        << "no order with a wrong ingredient on offer";
    // From the first rank most of the counter's ten trays hold food, not a row of empty ones.
    int stocked = 0;
    for (auto& cell : game->IngredientOptionsControl->GridList) stocked += cell->IsUsing;
    EXPECT_GE(stocked, 6) << "the trays stand mostly empty";
    const clay::Camera& camera = *game->PropCamera;
    auto* copy = wrong->CurrentDragIngredient.Get();
    FingerDrag(Pixel(camera, copy->GetTransform().Position()), Pixel(camera, maker->Plate->Position()));
    Run("step 2");
    EXPECT_TRUE(flashing()) << "the miss flashes";
    Run("step 40");
    EXPECT_EQ(maker->CurrentTargetIndex(), 0) << "a wrong layer is not placed";
    EXPECT_LT(glm::distance(copy->GetTransform().Position(), copy->HomePosition()), 1e-3f)
        << "back in its cell";
    copy = right->CurrentDragIngredient.Get();
    FingerDrag(Pixel(camera, copy->GetTransform().Position()), Pixel(camera, maker->Plate->Position()));
    Run("step 30");
    EXPECT_EQ(maker->CurrentTargetIndex(), 1) << "the wanted layer is placed";
  }
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

// Hotpot in arcade mode: the player fills plates, each full one sliding aside; at every screen shape each
// plate, slid or not, lies whole on the screen and clear of the time bar along its right edge.
class HotpotArcadePlates : public LittleGamePlay {};

TEST_P(HotpotArcadePlates, FullPlatesSlideAsideClearOfTheTimeBar) {
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kHotpot); }, 60 * 150)) << "the game never opened";
  HuoGuoManager* game = nullptr;
  ASSERT_TRUE(PlayUntil(
      [&] {
        game = clay::Object::FindObjectOfType<HuoGuoManager>();
        return game && game->PlateIndex() >= 2;
      },
      60 * 50))
      << "two plates were never filled";
  Run("step 40");  // the last full plate has slid aside
  auto* display = clay::Object::FindObjectOfType<Pantrovia::LittleGame::ArcadeModeUIManager>();
  ASSERT_TRUE(display && display->TimeSlider && display->TimeSlider->GetObject().Parent());
  clay::Object& track = *display->TimeSlider->GetObject().Parent();
  auto* trackRect = dynamic_cast<clay::RectTransform*>(&track.GetTransform());
  ASSERT_TRUE(trackRect);
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("plates_{}x{}", w, h));
    float barLeft = 1e9f;
    for (glm::vec3 c : trackRect->WorldCorners())
      barLeft = std::min(barLeft, clay::Canvas::Of(track)->WorldToScreen(c).x);
    ASSERT_LT(barLeft, float(w));
    for (auto& plate : game->HuoGuoPlates) {
      ASSERT_TRUE(plate);
      glm::vec2 lo(1e9f), hi(-1e9f);
      auto* r = plate->GetObject().GetComponent<clay::MeshRenderer>();
      ASSERT_TRUE(r && r->GetMeshData());
      for (const glm::vec3& v : r->GetMeshData()->positions) {
        glm::vec2 p(game->MainCamera->WorldToScreenPoint(r->GetTransform().TransformPoint(v)));
        lo = glm::min(lo, p), hi = glm::max(hi, p);
      }
      EXPECT_GE(lo.x, 0) << plate->GetObject().Name() << " runs off the left";
      EXPECT_LE(hi.x, barLeft) << plate->GetObject().Name() << " lies under the time bar";
      EXPECT_GE(lo.y, 0) << plate->GetObject().Name() << " runs off the bottom";
    }
  }
  Run("size 1280 720");
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Arcade, HotpotArcadePlates, testing::Values(kCases[6]),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Two players at each screen shape (the case's name ends with it): once each half's order bubble has
// grown, the bubble is a quarter of the half across at the least, and the sandwich it shows lies within
// its camera's reach (none is cut away by the near plane, which leaves an empty white disc); the plate
// under it and the bubble lie whole within their half, clear of the race bars along the middle line.
class SandwichHalves : public LittleGamePlay {};

TEST_P(SandwichHalves, EachHalfShowsItsPlateAndItsLargeBubbleWholeBesideTheBars) {
  namespace MakeSandwich = Pantrovia::LittleGame::MakeSandwich;
  std::string name = GetParam().name;
  int w = 0, h = 0;
  ASSERT_EQ(std::sscanf(name.substr(name.rfind('_') + 1).c_str(), "%dx%d", &w, &h), 2);
  Run(fmt::format("size {} {}", w, h));
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kSandwich); }, 60 * 150)) << "the game never opened";
  std::vector<MakeSandwich::SandwichManager*> games;
  // An order stands: its plate has slid in onto its spot under the bubble, which has grown.
  auto shown = [](MakeSandwich::SandwichManager* g) {
    auto* maker = g->MakeSandwichControl.Get();
    auto* order = maker ? maker->ShowSandwichItemControl.Get() : nullptr;
    return order && order->Bubble && order->Anchor && maker->Plate && order->Bubble->LocalScale().x > .99f &&
           glm::distance(maker->Plate->Position(), order->Anchor->Position()) < .005f;
  };
  ASSERT_TRUE(StepUntil(
      [&] {
        games = clay::Object::FindObjectsOfType<MakeSandwich::SandwichManager>();
        return games.size() == 2 && std::ranges::all_of(games, shown);
      },
      60 * 40))
      << "no order standing in both halves at once";
  Shot("orders");
  // The race bars' tracks, across the screen (y up).
  auto* display = clay::Object::FindObjectOfType<Pantrovia::LittleGame::TwoPlayerModeUIManager>();
  ASSERT_TRUE(display && display->PlayerOneProgress && display->PlayerTwoProgress);
  float barLo = 1e9f, barHi = -1e9f;
  for (auto* progress : {display->PlayerOneProgress.Get(), display->PlayerTwoProgress.Get()}) {
    clay::Object* track = progress->GetObject().GetTransform().Parent()->GetObject().FindChild("Track");
    ASSERT_TRUE(track);
    auto* rect = dynamic_cast<clay::RectTransform*>(&track->GetTransform());
    ASSERT_TRUE(rect);
    for (glm::vec3 c : rect->WorldCorners()) {
      float x = clay::Canvas::Of(*track)->WorldToScreen(c).x;
      barLo = std::min(barLo, x), barHi = std::max(barHi, x);
    }
  }
  for (auto* game : games) {
    SCOPED_TRACE(fmt::format("player {}", game->PlayerCode));
    const bool left = game->PlayerCode == 1;
    const float halfLo = left ? 0.f : float(w) / 2, halfHi = left ? float(w) / 2 : float(w);
    auto box = [](clay::Camera& camera, clay::Object& o, const char* only) {
      glm::vec2 lo(1e9f), hi(-1e9f);
      for (auto* r : o.GetComponentsInChildren<clay::MeshRenderer>())
        if (!only || r->GetObject().Name() == only)
          if (auto mesh = r->GetMeshData())
            for (const glm::vec3& v : mesh->positions) {
              glm::vec2 p(camera.WorldToScreenPoint(r->GetTransform().TransformPoint(v)));
              lo = glm::min(lo, p), hi = glm::max(hi, p);
            }
      return std::pair{lo, hi};
    };
    auto* pause = clay::Object::FindObjectOfType<Pantrovia::LittleGame::CookMealPauseControl>();
    ASSERT_TRUE(pause && pause->PlayerOneBackButton && pause->PlayerTwoBackButton);
    auto whole = [&](std::pair<glm::vec2, glm::vec2> b, const char* what) {
      auto [lo, hi] = b;
      for (auto* button : {pause->PlayerOneBackButton.Get(), pause->PlayerTwoBackButton.Get()}) {
        auto* rect = dynamic_cast<clay::RectTransform*>(&button->GetObject().GetTransform());
        ASSERT_TRUE(rect);
        glm::vec2 c0(1e9f), c1(-1e9f);
        for (glm::vec3 c : rect->WorldCorners()) {
          glm::vec2 p = clay::Canvas::Of(button->GetObject())->WorldToScreen(c);
          c0 = glm::min(c0, p), c1 = glm::max(c1, p);
        }
        EXPECT_TRUE(hi.x <= c0.x || c1.x <= lo.x || hi.y <= c0.y || c1.y <= lo.y)
            << what << " lies under a pause corner";
      }
      EXPECT_TRUE(lo.x >= halfLo - 1 && hi.x <= halfHi + 1 && lo.y >= -1 && hi.y <= float(h) + 1)
          << what << " runs off its half: " << lo.x << "," << lo.y << " to " << hi.x << "," << hi.y;
      EXPECT_TRUE(hi.x <= barLo || lo.x >= barHi) << what << " lies under the race bars: x " << lo.x << " to "
                                                  << hi.x << ", the bars " << barLo << " to " << barHi;
    };
    auto& order = *game->MakeSandwichControl->ShowSandwichItemControl;
    auto [lo, hi] = box(*order.TipCamera, order.Bubble->GetObject(), "Model");
    float across = std::min(hi.x - lo.x, hi.y - lo.y);
    EXPECT_GE(across / std::min(float(w) / 2, float(h)), .2f) << "the bubble is too small";
    whole({lo, hi}, "the bubble");
    ASSERT_TRUE(game->MakeSandwichControl->Plate);
    clay::Transform& plate = *game->MakeSandwichControl->Plate;
    whole(box(*game->MainCamera, plate.GetObject(), "Model"), "the plate");
    ASSERT_TRUE(game->IngredientOptionsControl);
    whole(box(*game->MainCamera, game->IngredientOptionsControl->GetObject(), "Tray"), "the grid");
    // Between orders it waits out of its half, slid its way.
    glm::vec3 spot = plate.Position();
    plate.SetPosition(spot + plate.Forward() * MakeSandwich::MakeSandwichControl::kPlateShift);
    auto [outLo, outHi] = box(*game->MainCamera, plate.GetObject(), "Model");
    plate.SetPosition(spot);
    EXPECT_TRUE(outHi.x <= halfLo || outLo.x >= halfHi || outHi.y <= 0 || outLo.y >= float(h))
        << "the plate waits in its half between orders: " << outLo.x << "," << outLo.y << " to " << outHi.x
        << "," << outHi.y;
    clay::Camera& camera = *order.TipCamera;
    float depth = glm::dot(order.SandwichItem->GetTransform().Position() - camera.GetTransform().Position(),
                           camera.GetTransform().Forward());
    EXPECT_GT(depth, camera.nearClip) << "the order's sandwich lies before its camera's near plane";
    EXPECT_LT(depth, camera.farClip) << "the order's sandwich lies past its camera's far plane";
  }
  Run("size 1280 720");
  Run("step 2");
}

const Case kSandwichHalves[] = {
    {"sandwich_two_players_1280x720", kSandwich, "two", true, true, kFirstRank, kFirstRank, false, true},
    {"sandwich_two_players_1024x768", kSandwich, "two", true, true, kFirstRank, kFirstRank, false, true},
    {"sandwich_two_players_1680x720", kSandwich, "two", true, true, kFirstRank, kFirstRank, false, true}};
INSTANTIATE_TEST_SUITE_P(TwoPlayers, SandwichHalves, testing::ValuesIn(kSandwichHalves),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Two players at Japanese chopping: every plate on the belt that a half shows stands clear of the race
// bars along the middle line, the belt running beside them, not under them.
class ChoppingHalves : public LittleGamePlay {};

TEST_P(ChoppingHalves, TheBeltsPlatesRunClearOfTheRaceBars) {
  using namespace Pantrovia::LittleGame::RiShiLiaoLi;
  Goal();
  ASSERT_TRUE(PlayUntil([&] { return Scene() == SceneOf(kChopping); }, 60 * 150)) << "the game never opened";
  std::vector<RiShiLiaoLiManager*> games;
  ASSERT_TRUE(PlayUntil(
      [&] {
        games = clay::Object::FindObjectsOfType<RiShiLiaoLiManager>();
        return games.size() == 2 && std::ranges::all_of(games, [](RiShiLiaoLiManager* g) {
                 return g->IsPlaying() && g->PlateControl && g->PlateControl->Plates().size() >= 3;
               });
      },
      60 * 40))
      << "the two belts never filled";
  auto* display = clay::Object::FindObjectOfType<Pantrovia::LittleGame::TwoPlayerModeUIManager>();
  ASSERT_TRUE(display && display->PlayerOneProgress);
  clay::Object* track =
      display->PlayerOneProgress->GetObject().GetTransform().Parent()->GetObject().FindChild("Track");
  ASSERT_TRUE(track);
  float barLo = 1e9f, barHi = -1e9f;
  for (auto* o :
       {track,
        display->PlayerTwoProgress->GetObject().GetTransform().Parent()->GetObject().FindChild("Track")}) {
    auto* rect = dynamic_cast<clay::RectTransform*>(&o->GetTransform());
    ASSERT_TRUE(rect);
    for (glm::vec3 c : rect->WorldCorners()) {
      float x = clay::Canvas::Of(*o)->WorldToScreen(c).x;
      barLo = std::min(barLo, x), barHi = std::max(barHi, x);
    }
  }
  const float h = float(clay::Screen::Height());
  for (RiShiLiaoLiManager* game : games) {
    SCOPED_TRACE(fmt::format("player {}", game->PlayerCode));
    int seen = 0;
    for (auto& plate : game->PlateControl->Plates()) {
      if (!plate || !plate->GetObject().ActiveInHierarchy()) continue;
      glm::vec2 lo(1e9f), hi(-1e9f);
      for (auto* r : plate->GetObject().GetComponentsInChildren<clay::MeshRenderer>())
        if (auto mesh = r->GetMeshData())
          for (const glm::vec3& v : mesh->positions) {
            glm::vec2 p(game->MainCamera->WorldToScreenPoint(r->GetTransform().TransformPoint(v)));
            lo = glm::min(lo, p), hi = glm::max(hi, p);
          }
      if (hi.y < 0 || lo.y > h) continue;  // off the half's picture
      ++seen;
      EXPECT_TRUE(hi.x <= barLo || lo.x >= barHi)
          << "a plate runs under the race bars at x " << lo.x << " to " << hi.x;
    }
    EXPECT_GE(seen, 2) << "the half shows too few plates";
  }
}

const Case kChoppingHalves{
    "chopping_two_players", kChopping, "two", true, true, kFirstRank, kFirstRank, false, true};
INSTANTIATE_TEST_SUITE_P(TwoPlayers, ChoppingHalves, testing::Values(kChoppingHalves),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Games, FoodOnThePlate, testing::Values(kCases[21], kCases[29]),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
