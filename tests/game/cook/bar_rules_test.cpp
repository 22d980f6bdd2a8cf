/*
 * Checks the arithmetic of the progress bars with plain values, no scene needed. MakeBarLayout
 * turns four block weights into end positions and start weights; NextGrade compares a pointer's
 * position with those ends, and ColorStartIndex picks the start weight at which a colour begins.
 * The block a pointer is in gives a colour, the colour a score, and the score, averaged when there
 * are two pointers, the colour of the bar.
 */
#include <gtest/gtest.h>

#include "game/cook/bars/bar_rules.h"

using namespace Pantrovia::Cook;
using C = BarBlockColor;
using T = CookProgressBarColorType;

TEST(BarRules, BlocksScoreByColourTypeAndZonesStartWhereTheyArePainted) {
  struct Row {
    T type;
    std::array<C, 5> scoring;   // blocks 0 to 3 and one past
    std::array<int, 4> starts;  // green, yellow, blue, red
  };
  // Starts follow the painted blocks, not the scoring ones: the first type scores green for blocks
  // 0 to 2, yet its yellow starts at 1 and its blue at 2. An index past the end scores like the
  // last block.
  for (const Row& r : {Row{T::绿红, {C::绿, C::绿, C::绿, C::红, C::红}, {0, 1, 2, 3}},
                       Row{T::黄绿红, {C::黄, C::黄, C::绿, C::红, C::红}, {2, 1, 0, 3}},
                       Row{T::黄绿黄, {C::黄, C::黄, C::绿, C::黄, C::黄}, {2, 1, 0, 3}},
                       Row{T::红黄绿, {C::红, C::红, C::黄, C::绿, C::绿}, {3, 2, 0, 1}}}) {
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(ScoringColor(r.type, i), r.scoring[size_t(i)]) << int(r.type) << " " << i;
    for (int c = 0; c < 4; ++c) EXPECT_EQ(ColorStartIndex(r.type, C(c)), r.starts[size_t(c)]) << int(r.type);
  }
  EXPECT_EQ(ScoringColor(T(9), 2), C::红) << "an unknown type scores red";
  EXPECT_EQ(ColorStartIndex(T(9), C::绿), 0);
  EXPECT_EQ(PaintedColor(T::绿红, 2), C::蓝) << "painted blue, scored green";
}

TEST(BarRules, ScoresAndTheBarColourFollowTheThresholds) {
  EXPECT_EQ(GetLevelScore(C::绿), 10);
  EXPECT_EQ(GetLevelScore(C::黄), 5);
  EXPECT_EQ(GetLevelScore(C::蓝), 2);
  EXPECT_EQ(GetLevelScore(C::红), 0);
  // The limits belong to the lower colour: 2.5 is still red and 7.5 still yellow. A negative score
  // gives green.
  for (auto [score, color] : {std::pair{0.f, C::红},
                              {2.5f, C::红},
                              {2.6f, C::黄},
                              {7.5f, C::黄},
                              {7.6f, C::绿},
                              {10.f, C::绿},
                              {-1.f, C::绿}})
    EXPECT_EQ(BarColorForScore(score), color) << score;
  // Two pointers average: green and red 5 (yellow), green and yellow 7.5 (yellow), yellow and red 2.5 (red).
  EXPECT_EQ(BarColorForScore((GetLevelScore(C::绿) + GetLevelScore(C::红)) * 0.5f), C::黄);
  EXPECT_EQ(BarColorForScore((GetLevelScore(C::黄) + GetLevelScore(C::红)) * 0.5f), C::红);
}

TEST(BarRules, WeightsBecomeBlockEndsInPointerPlaces) {
  BarLayout a = MakeBarLayout({0, 0.6f, 0.3f, 0.1f}, kDefaultBarRange);
  // Positions fall along the bar from 11.35 to -9.84, a length of 21.19. Block 1 ends at 11.35 -
  // 0.6 * 21.19 = -1.364 and block 2 at 11.35 - 0.9 * 21.19 = -7.721. A block of weight 0 ends
  // where it starts.
  const std::array<float, 4> ends{11.35f, -1.364f, -7.721f, -9.84f};
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(a.gradeValues[k], ends[k], 1e-4) << k;
  // Each start is the sum of the weights before it: 0, 0, 0.6, then 0.6 + 0.3 = 0.9.
  const std::array<float, 4> starts{0, 0, 0.6f, 0.9f};
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(a.colorStartWeights[k], starts[k], 1e-6) << k;

  BarLayout b = MakeBarLayout({0, 0.5f, 0.25f, 0.25f}, kDefaultBarRange);
  EXPECT_NEAR(b.gradeValues[1], 0.755f, 1e-4);
  EXPECT_NEAR(b.gradeValues[2], -4.5425f, 1e-4);
  // Green is block 3 for this type, so it begins after 0.5 + 0.25 = 0.75 of the bar.
  float green = b.colorStartWeights[size_t(ColorStartIndex(T::红黄绿, C::绿))];
  EXPECT_FLOAT_EQ(green, 0.75f);
  EXPECT_FLOAT_EQ(HalfGreenRate(T::红黄绿, green), 0.9f);
  EXPECT_FLOAT_EQ(HalfGreenRate(T::黄绿红, 0.6f), 0.65f);

  // The second set is used when the first is all zero. One non-zero weight is enough to take the
  // first set whole, without filling its zeros from the second.
  EXPECT_EQ(ChooseWeights({0, 0, 0, 0}, {0, 0.6f, 0.3f, 0.1f}), glm::vec4(0, 0.6f, 0.3f, 0.1f));
  EXPECT_EQ(ChooseWeights({0, 0, 0, 0.2f}, {0, 0.6f, 0.3f, 0.1f}), glm::vec4(0, 0, 0, 0.2f));
}

TEST(BarRules, APointerEntersOneBlockAReportAndNeverPassesTheLast) {
  BarLayout b = MakeBarLayout({0, 0.5f, 0.25f, 0.25f}, kDefaultBarRange);
  // An empty block 0: the pointer's first report, still near the start, moves it into block 1.
  EXPECT_EQ(NextGrade(b, 0, 10.48f), 1);
  EXPECT_EQ(NextGrade(b, 1, 0.755f), 1) << "the block end itself is still inside";
  EXPECT_EQ(NextGrade(b, 1, 0.752f), 2) << "past the end by more than the tolerance";
  // Block 2 ends at -4.5425, so -9.8 is already beyond it, yet the grade rises only from 1 to 2.
  EXPECT_EQ(NextGrade(b, 1, -9.8f), 2) << "one block per report, however far it jumped";
  EXPECT_EQ(NextGrade(b, 3, -50), 3) << "an overshooting pointer stays in the last block";
  EXPECT_EQ(NextGrade(b, 7, 0), 3) << "a grade out of range is brought back";
}
