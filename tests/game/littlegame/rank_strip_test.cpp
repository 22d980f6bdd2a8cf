// The chef-rank strip of the map panel and the mode panel: the rank under each strip position, and where
// a drag that ends past either end settles: on the rank at that end.
#include "game/littlegame/little_game_star_scroll_rect.h"

#include <gtest/gtest.h>

namespace {

using Pantrovia::LittleGame::RankStrip;

TEST(RankStrip, EachPositionHasItsRankAndAnOverscrollSettlesAtItsEnd) {
  RankStrip strip;
  strip.SetPositions({0, .1, .2, .3, .4, .5, .6, .7, .8, 1}, 1.1f);
  EXPECT_FLOAT_EQ(strip.Limits().at(1), .05f);
  EXPECT_FLOAT_EQ(strip.Limits().at(10), 1.1f);
  struct Case {
    float p;
    int rank, settles;
  };
  for (auto c : {Case{0, 0, 0}, Case{.049f, 0, 0}, Case{.05f, 1, 1}, Case{.95f, 9, 9}, Case{1.09f, 9, 9},
                 Case{-.2f, -1, 0}, Case{1.3f, -1, 9}}) {
    int rank = strip.RankUnder(c.p, false);
    EXPECT_EQ(rank, c.rank) << "p " << c.p;
    strip.SetOpenIndex(rank);
    EXPECT_EQ(strip.SnapIndex(c.p), c.settles) << "p " << c.p;
  }
  // The map panel's strip ends at 1 and its last rank takes that end too.
  strip.SetPositions({0, .1, .2, .3, .4, .5, .6, .7, .8, 1}, 1);
  EXPECT_EQ(strip.RankUnder(1, true), 9);
  EXPECT_EQ(strip.RankUnder(1, false), -1);
}

}  // namespace
