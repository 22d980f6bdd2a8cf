// The capsule lottery's rules that need no scene: the pool's increment factor by pieces held, the
// weighted pick (an entry of weight 0 never wins, a pool of weight 0 has no winner), which prizes are
// tools, and the two coin tables (the lottery pays more than the simulator counts).
#include <gtest/gtest.h>

#include <vector>

#include "game/progression/draw/draw_controller.h"
#include "game/progression/draw/show_draw_result_control.h"

namespace {

using Pantrovia::DrawItemType;
using Pantrovia::Draw::DrawController;

TEST(DrawRules, TheFactorFallsAsPiecesAreHeld) {
  for (auto [pieces, factor] : {std::pair{0, 2.f}, {10, 2.f}, {11, .4f}, {20, .4f}, {21, .2f}, {60, .2f}})
    EXPECT_FLOAT_EQ(DrawController::IncrementTimes(pieces), factor) << pieces << " pieces";
}

TEST(DrawRules, TheFirstRunningTotalPastTheDrawWins) {
  struct Case {
    std::vector<float> weights;
    float r;
    int winner;
  } cases[] = {
      {{0, 1, 3}, 0, 1},      // weight 0 never wins, even at the very start
      {{2, 0, 2}, 1.99f, 0},  //
      {{2, 0, 2}, 2, 2},      // a running total must pass the draw, not reach it
      {{1, 1}, 2, -1},        // the sum itself is passed by none
      {{0, 0, 0}, 0, -1},     // nothing weighs: no winner
      {{}, 0, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(DrawController::Pick(c.weights, c.r), c.winner) << "at " << c.r;
}

TEST(DrawRules, ToolsAndCoinTables) {
  using T = DrawItemType;
  struct Case {
    T type;
    bool tool;
    int simulated, paid;
  } cases[] = {
      {T::高级锅, true, 0, 0},     {T::高级炸篮, true, 0, 0},   {T::金币1, false, 10, 10},
      {T::金币2, false, 50, 100},  {T::金币3, false, 100, 500}, {T::空, false, 0, 0},
      {T::西式可乐机, true, 0, 0}, {T::日式清酒壶, true, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DrawController::IsTool(c.type), c.tool) << int(c.type);
    EXPECT_EQ(DrawController::GetCoint(c.type), c.simulated) << int(c.type);
    EXPECT_EQ(Pantrovia::Draw::PrizeCoins(c.type), c.paid) << int(c.type);
  }
}

}  // namespace
