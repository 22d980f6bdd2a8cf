// The rules of the race and the chef's rank, as tables: the AI's start level and rubber band by rank,
// the streak after a result, the rank and stars a result leaves, pull radishes' bomb-and-radish streak,
// the pull's direction on each half, the touch filter's halves and the bake's rules for paces and targets.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "game/littlegame/cook_meal_tools.h"
#include "game/littlegame/display/little_game_progress.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_item_control.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_manager.h"
#include "game/littlegame/little_game_check.h"
#include "game/littlegame/little_game_table.h"
#include "game/littlegame/result/little_game_result_control.h"
#include "game/littlegame/two_player_input_control.h"

namespace {

using namespace Pantrovia::LittleGame;
using L = LittleGameLevel;

// The start levels are pinned at both ends of their bands: ranks 0 and 2 give C, 3 and 5 give B, 6
// and 9 give A, so moving a border by one rank fails here.
TEST(RaceRules, TheAIStartsByRankAndTheRubberBandFollowsTheLead) {
  for (auto [rank, level] : {std::pair{0, AILevel::C},
                             {2, AILevel::C},
                             {3, AILevel::B},
                             {5, AILevel::B},
                             {6, AILevel::A},
                             {9, AILevel::A}})
    EXPECT_EQ(LittleGameUIManager::StartLevelOf(L(rank)), level) << "rank " << rank;
  struct Band {
    int rank;
    // Signed: with a target of 30, a player six ahead has a lead of 0.2 and one six behind has
    // -0.2.
    float lead;
    // The level expected when the AI comes in at B. An even race shows how rank shifts the band:
    // at lead 0, rank 1 drops to C while rank 7 rises to A.
    AILevel level;
  };
  // A lead is the player's count minus the AI's, as a share of the target.
  for (auto [rank, lead, level] : {Band{1, 0.2f, AILevel::B},
                                   {1, 0.34f, AILevel::A},
                                   {1, 0, AILevel::C},
                                   {1, -0.2f, AILevel::C},
                                   {4, 0.05f, AILevel::B},
                                   {4, -0.1f, AILevel::C},
                                   {4, 0.1f, AILevel::A},
                                   {7, -0.2f, AILevel::B},
                                   {7, -0.31f, AILevel::C},
                                   {7, 0, AILevel::A}})
    EXPECT_EQ(LittleGameUIManager::BandLevelOf(L(rank), lead, AILevel::B), level)
        << "rank " << rank << " lead " << lead;
  // Rank 12 has no band, so even a lead of half the target hands back the level passed in.
  EXPECT_EQ(LittleGameUIManager::BandLevelOf(L(12), 0.5f, AILevel::B), AILevel::B)
      << "an unknown rank keeps its level";
}

// A result against the run starts a new one at 1 or -1 instead of stepping by one: a loss at 2
// gives -1, not 1, and a win at -3 gives 1, not -2.
TEST(RaceRules, TheStreakCountsWinsUpAndLossesDown) {
  for (auto [before, won, after] :
       {std::tuple{2, false, -1}, {-3, true, 1}, {0, true, 1}, {4, true, 5}, {-1, false, -2}})
    EXPECT_EQ(LittleGameUIManager::NextWinState(before, won), after) << before << (won ? " won" : " lost");
}

TEST(RaceRules, ABlockIsATenthOfAWholeTarget) {
  EXPECT_EQ(BlockSizeOf(30), 3);
  // Zero marks a target that doesn't divide by ten; rounding down to 3 would let ten full blocks
  // stand for 30 of the 35.
  EXPECT_EQ(BlockSizeOf(35), 0) << "a target that ten blocks cannot share";
}

TEST(RankRules, AResultMovesStarsAndRanksByTheTable) {
  using P = RankChange::Path;
  // The first four fields go into Judge, the last three are what it must return. Climbing a rank
  // lands on one star, while falling a rank lands on five, so a win straight after a fall from
  // rank 4 leads back to 4 with 1 star.
  struct Row {
    bool won;
    int rank, stars;
    // Skips the remaining stars: a win at rank 3 with 2 stars gives 3 stars without it, and rank 4
    // with 1 star with it.
    bool quick;
    P path;
    int newRank, newStars;
  };
  // Both ends are covered: rank 9 goes on gathering stars past five instead of climbing, and a
  // loss at rank 0 with no stars changes nothing.
  for (auto r : {Row{true, 8, 5, false, P::UpLevel, 9, 1},
                 {true, 9, 5, false, P::UpTopStar, 9, 6},
                 {true, 9, 0, false, P::UpTopStar, 9, 1},
                 {true, 3, 2, false, P::UpStar, 3, 3},
                 {true, 3, 2, true, P::UpLevel, 4, 1},
                 {false, 0, 0, false, P::DownButtomStar, 0, 0},
                 {false, 9, 0, false, P::DownTopLevel, 8, 5},
                 {false, 9, 3, false, P::DownTopStar, 9, 2},
                 {false, 4, 0, false, P::DownLevel, 3, 5},
                 {false, 4, 2, false, P::DownStar, 4, 1}}) {
    RankChange c = LittleGameResultControl::Judge(r.won, r.rank, r.stars, r.quick);
    EXPECT_EQ(c.path, r.path) << (r.won ? "won" : "lost") << " at rank " << r.rank << " with " << r.stars;
    EXPECT_EQ(c.rank, r.newRank);
    EXPECT_EQ(c.stars, r.newStars);
  }
}

TEST(PullRadishesRules, HardRoundsNeverLetThreeBombsOrFourRadishesRunOn) {
  using K = BaLuoBo::BaLuoBoToolType;
  using BaLuoBo::BaLuoBoLevel;
  // The draw is held at 0.5, so a probability of 0 asks for a radish each time and 1 for a bomb.
  // Whatever breaks the row of equal letters is therefore the streak rule and not chance.
  auto run = [](float probability, BaLuoBoLevel level) {
    // One streak must live through the eight calls, since it carries the run so far; a new one for
    // each run keeps the cases apart.
    BaLuoBo::SpawnStreak streak;
    std::string kinds;
    for (int i = 0; i < 8; ++i) kinds += streak.Next(0.5f, probability, level) == K::炸弹 ? 'B' : 'R';
    return kinds;
  };
  // The forced bomb also ends the radish count, so three more radishes pass before the next one: R
  // R R B, then R R R B again.
  EXPECT_EQ(run(0, BaLuoBoLevel::难度三), "RRRBRRRB") << "the fourth radish in a row becomes a bomb";
  EXPECT_EQ(run(1, BaLuoBoLevel::难度四), "BBRBBRBB") << "the third bomb in a row becomes a radish";
  EXPECT_EQ(run(1, BaLuoBoLevel::难度二), "BBBBBBBB") << "easy rounds follow the draw alone";
  EXPECT_EQ(run(0, BaLuoBoLevel::难度一), "RRRRRRRR");
}

TEST(PullRadishesRules, EachPlayerPullsTowardsThemselves) {
  glm::vec2 start(100, 100);
  // The result is signed and measured along one axis: upward y for player 0, rising x for player
  // 1, falling x for player 2. The same move to x 60 is thus -40 for player 1 and 40 for player 2,
  // and a move straight up is worth 0 to player 2.
  struct Pull {
    glm::vec2 to;
    int player;
    float along;
  };
  for (auto [to, player, along] : {Pull{{100, 130}, 0, 30},
                                   {{100, 70}, 0, -30},
                                   {{140, 100}, 1, 40},
                                   {{60, 100}, 1, -40},
                                   {{60, 100}, 2, 40},
                                   {{100, 140}, 2, 0}})
    EXPECT_EQ(BaLuoBo::BaLuoBoItemControl::PullOf(start, to, player), along) << "player " << player;
}

// The line itself is exact: on a width of 1280, x 640 gives 0, while one pixel either way already
// belongs to half 1 or 2.
TEST(TouchFilter, EachHalfIsItsPlayersAndTheMiddleLineNobodys) {
  for (auto [x, half] : {std::pair{10.f, 1}, {639.f, 1}, {640.f, 0}, {641.f, 2}, {1279.f, 2}})
    EXPECT_EQ(TwoPlayerInputControl::HalfOf(x, 1280), half) << "x " << x;
}

TEST(ContentRules, PacesAndTargetsKeepTheRulesOrSayWhatToMend) {
  // A false result means no fault; otherwise it holds the message. These three paces rise from 5
  // to 8, stay within 2 to 12 and have second values above zero.
  EXPECT_FALSE(CheckPaces({{5, .5f}, {6.5f, .5f}, {8, .6f}}, false));
  // The rows keep the faults apart: 1, 6, 8 is in order but out of range, and 5, 4, 8 is in range
  // but out of order. The last row has sound paces and fails through its zero second values once
  // the exchange flag is set.
  for (auto [paces, exchange, what] : {std::tuple{std::vector<TimeData>{{5, 0}, {6, 0}}, false, "three"},
                                       {{{1, 0}, {6, 0}, {8, 0}}, false, "from 2 to 12"},
                                       {{{5, 0}, {4, 0}, {8, 0}}, false, "fastest first"},
                                       {{{5, 0}, {6, 0}, {8, 0}}, true, "IsExchange"}}) {
    auto fault = CheckPaces(paces, exchange);
    // Asserted rather than expected, because the next check reads the message through this result.
    ASSERT_TRUE(fault) << what;
    // A fragment is enough, so the message may be reworded around it, but these words have to
    // stay.
    EXPECT_NE(fault->find(what), std::string::npos) << *fault;
  }
  // The minimum itself is allowed. Below, 35 is long enough and fails on the tens, while 20
  // divides by ten and fails on length.
  EXPECT_FALSE(CheckRaceTarget(30, 30));
  EXPECT_TRUE(CheckRaceTarget(35, 30)) << "not a multiple of ten";
  EXPECT_TRUE(CheckRaceTarget(20, 30)) << "too short a race";
}

TEST(GameTable, SomeNameVoicesStaySilentInALanguage) {
  EXPECT_TRUE(FindLittleGame(Pantrovia::LittleGameType::拔萝卜大赛)->NameVoiceSilentIn("vi"));
  EXPECT_FALSE(FindLittleGame(Pantrovia::LittleGameType::拔萝卜大赛)->NameVoiceSilentIn("en"));
  EXPECT_TRUE(FindLittleGame(Pantrovia::LittleGameType::接水果)->NameVoiceSilentIn("in"));
  EXPECT_TRUE(FindLittleGame(Pantrovia::LittleGameType::接水果)->NameVoiceSilentIn("es"));
  // A type without a row gives null, so look before using the result for a type that may not be in
  // the table.
  EXPECT_EQ(FindLittleGame(Pantrovia::LittleGameType::厨师挑战), nullptr);
}

}  // namespace

namespace {

TEST(ScreenFit, ShiftsAndClassesFollowTheScreensShape) {
  using Pantrovia::LittleGame::CookMealTools;
  using Pantrovia::LittleGame::CookUITool;
  // From 1.6 to 2.0 the shift grows evenly, ten for each 0.1 of aspect, up to the full 70; a
  // screen narrower than the 1.6 passed in gets none.
  for (auto [aspect, shift] : {std::pair{1.6f, 30.f}, {1.8f, 50.f}, {2.0f, 70.f}, {1.3333f, 0.f}})
    EXPECT_NEAR(CookMealTools::PadShift(aspect, 1.6f, 70), shift, 1e-3) << "aspect " << aspect;
  EXPECT_NEAR(CookMealTools::NotchShift(2.1f, 80, true), 40, 1e-3);
  EXPECT_EQ(CookMealTools::NotchShift(2.0f, 80, true), 0);
  // Neither 1.6 nor 1.5 is a true 16:9 (1.78) or 4:3 (1.33); they lie on either side of the
  // midpoint, about 1.56, and fall to the nearer class.
  EXPECT_EQ(CookUITool::ResolutionOf(1.6f, .5f), CookUITool::ScreenResolution::Screen16TO9);
  EXPECT_EQ(CookUITool::ResolutionOf(1.5f, .5f), CookUITool::ScreenResolution::Screen4To3);
  // Pieces 1 and 3 of four are centred in opposite quarters of a unit square.
  glm::vec2 first = CookUITool::GetPiecePivot(4, 1), third = CookUITool::GetPiecePivot(4, 3);
  EXPECT_NEAR(first.x, .75f, 1e-3);
  EXPECT_NEAR(first.y, .75f, 1e-3);
  EXPECT_NEAR(third.x, .25f, 1e-3);
  EXPECT_NEAR(third.y, .25f, 1e-3);
}

// A camera on a half of a split screen, turned a quarter as the games' halves are, stands where it shows
// the length asked along the middle line (the half's height) or across the half (its width) at every
// shape: the widening of a half narrower than the scenes' shape is taken back, not left to shrink it.
class HalfView : public SceneTest {};

TEST_F(HalfView, ACameraShowsTheLengthAskedAlongOrAcrossItsHalfAtEveryShape) {
  using Pantrovia::LittleGame::CookUITool;
  // Screen size and kept aspect are static state shared with other tests, so they are saved here
  // and put back at the end.
  const int width = clay::Screen::Width(), height = clay::Screen::Height();
  const float keep = clay::Camera::KeepWidthAspect();
  clay::Camera::SetKeepWidthAspect(16.f / 9.f);
  auto* o = clay::Object::Create("HalfCamera");
  auto* camera = o->AddComponent<clay::Camera>();
  camera->fieldOfView = 21;
  // A full-width view moved half a screen to the left: what remains on the screen is the left
  // half, w / 2 pixels wide.
  camera->viewport = {-0.5f, 0, 1, 1};
  o->GetTransform().SetEulerAngles({50, 180, 90});
  const glm::vec3 at{0, 0, 1.3f};
  // The halves have aspects of about 0.89, 0.67, 1.17 and 0.67, each narrower than 16:9, so the
  // widening is at work in each case.
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}, {960, 720}}) {
    clay::Screen::SetSize(w, h);
    for (bool across : {false, true}) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << (across ? " across" : " along"));
      const float seen = 4;
      clay::Transform& t = o->GetTransform();
      // Backing off along the camera's own forward keeps the point in the centre of the view. The
      // distance call is given no screen size, so the size has to be set before it.
      t.SetPosition(at - t.Forward() * CookUITool::HalfViewDistance(camera->fieldOfView, seen, across));
      // Half the length either way of the point looked at, along the screen's axis asked.
      glm::vec3 axis = across ? t.Right() : t.Up();
      glm::vec2 a(camera->WorldToScreenPoint(at - axis * (seen / 2))),
          b(camera->WorldToScreenPoint(at + axis * (seen / 2)));
      float shown = across ? std::abs(b.x - a.x) : std::abs(b.y - a.y);
      // At 1280x720 the four units must span 640 pixels across or 720 along, give or take one.
      EXPECT_NEAR(shown, across ? w / 2.f : float(h), 1.f) << "pixels the length spans";
    }
  }
  clay::Screen::SetSize(width, height);
  clay::Camera::SetKeepWidthAspect(keep);
}

}  // namespace
