#pragma once
// The rules every progress bar applies: which colour a block scores, where a colour's zone starts, how
// the block weights become boundaries in pointer places, and how colours become scores and back.
//
// A pointer's place falls as it advances: the default bar runs from 11.35 (where block 0 starts) to -9.84
// (where block 3 ends), in degrees of needle turn on the dial and in canvas units on the vertical bar.
#include <glm/glm.hpp>

#include <array>

#include "game/cook/bars/bar_data.h"

namespace Pantrovia::Cook {

inline constexpr glm::vec2 kDefaultBarRange{11.35f, -9.84f};
/// A pointer enters the next block once its place is this far past the block's end.
inline constexpr float kGradeTolerance = 0.002f;
/// The highest block index; a pointer never passes it.
inline constexpr int kLastGrade = 3;

/// The colour block `index` scores in `type` (indices past 3 score as block 3's colour; an unknown type
/// scores red everywhere).
BarBlockColor ScoringColor(CookProgressBarColorType type, int index);
/// The block at which `color`'s zone starts in `type`, following the painted layout; 0 when unknown.
int ColorStartIndex(CookProgressBarColorType type, BarBlockColor color);
/// A block colour's score: green 10, yellow 5, blue 2, red 0.
float GetLevelScore(BarBlockColor color);
/// The bar's own colour from its score: up to 2.5 red, up to 7.5 yellow, above (or negative) green.
BarBlockColor BarColorForScore(float score);
/// Which of the four template colours paints block `index` (the painted layout differs from the scoring
/// one in blocks 1 and 2 of green-red and block 0 of yellow-green-red).
BarBlockColor PaintedColor(CookProgressBarColorType type, int index);

/// A step's own weights unless all four are zero, else the row's.
glm::vec4 ChooseWeights(glm::vec4 stepWeights, glm::vec4 rowWeights);

/// Block boundaries of a bar, from its weights and its range.
struct BarLayout {
  glm::vec4 cumulative{0};                   // C = (x, x+y, x+y+z, x+y+z+w)
  std::array<float, 4> colorStartWeights{};  // the fraction of the bar where block k starts
  std::array<float, 4> gradeValues{};        // the place where block k ends
  float rangeLength = 0;                     // range.y - range.x, negative by default
};
BarLayout MakeBarLayout(glm::vec4 weights, glm::vec2 range);

/// The grade a pointer at `place` moves to from `grade`: one block further at most per report, and never
/// past the last block.
int NextGrade(const BarLayout& layout, int grade, float place);

/// The pointer's percent at which it reports reaching half green: 0.9 on red-yellow-green, else 5 % into
/// the green zone.
float HalfGreenRate(CookProgressBarColorType type, float greenStartPercent);

}  // namespace Pantrovia::Cook
