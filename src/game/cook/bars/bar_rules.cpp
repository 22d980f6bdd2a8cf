/*
 * Converts a bar's colour type, weights and range into block colours, boundaries, grades and
 * scores. The functions keep no state: the caller holds the BarLayout from MakeBarLayout and the
 * current grade, and passes both to NextGrade on each report.
 */
#include "game/cook/bars/bar_rules.h"

#include <algorithm>

namespace Pantrovia::Cook {

BarBlockColor ScoringColor(CookProgressBarColorType type, int index) {
  using C = BarBlockColor;
  static constexpr C kTable[4][4] = {
      {C::绿, C::绿, C::绿, C::红},  // 绿红
      {C::黄, C::黄, C::绿, C::红},  // 黄绿红
      {C::黄, C::黄, C::绿, C::黄},  // 黄绿黄
      {C::红, C::红, C::黄, C::绿},  // 红黄绿
  };
  int t = int(type);
  // Tested before the lookup, since a type outside the enumeration would read past the table.
  if (t < 0 || t > 3) return C::红;
  return kTable[t][std::clamp(index, 0, 3)];
}

int ColorStartIndex(CookProgressBarColorType type, BarBlockColor color) {
  // Rows: green, yellow, blue, red; columns: the colour types.
  static constexpr int kTable[4][4] = {{0, 2, 2, 3}, {1, 1, 1, 2}, {2, 0, 0, 0}, {3, 3, 3, 1}};
  int t = int(type), c = int(color);
  if (t < 0 || t > 3 || c < 0 || c > 3) return 0;
  return kTable[c][t];
}

float GetLevelScore(BarBlockColor color) {
  switch (color) {
    case BarBlockColor::绿:
      return 10;
    case BarBlockColor::黄:
      return 5;
    case BarBlockColor::蓝:
      return 2;
    default:
      return 0;
  }
}

BarBlockColor BarColorForScore(float score) {
  if (score >= 0 && score <= 2.5f) return BarBlockColor::红;
  if (score > 2.5f && score <= 7.5f) return BarBlockColor::黄;
  return BarBlockColor::绿;
}

BarBlockColor PaintedColor(CookProgressBarColorType type, int index) {
  using C = BarBlockColor;
  static constexpr C kTable[4][4] = {
      {C::绿, C::黄, C::蓝, C::红},
      {C::蓝, C::黄, C::绿, C::红},
      {C::黄, C::黄, C::绿, C::黄},
      {C::红, C::红, C::黄, C::绿},
  };
  int t = int(type);
  if (t < 0 || t > 3) return C::红;
  return kTable[t][std::clamp(index, 0, 3)];
}

glm::vec4 ChooseWeights(glm::vec4 stepWeights, glm::vec4 rowWeights) {
  // The comparison is exact, so a single non-zero component makes the step's weights win as a
  // whole.
  return stepWeights == glm::vec4(0) ? rowWeights : stepWeights;
}

BarLayout MakeBarLayout(glm::vec4 w, glm::vec2 range) {
  BarLayout l;
  l.cumulative = {w.x, w.x + w.y, w.x + w.y + w.z, w.x + w.y + w.z + w.w};
  l.colorStartWeights = {0, l.cumulative.x, l.cumulative.y, l.cumulative.z};
  l.rangeLength = range.y - range.x;
  // With weights (0, 0.6, 0.3, 0.1) and the range 11.35 to -9.84, the length is -21.19 and the
  // blocks end at 11.35, -1.364, -7.721 and -9.84. The last end is range.y itself, so rounding in
  // the sum cannot shift it.
  l.gradeValues = {range.x + l.rangeLength * l.cumulative.x, range.x + l.rangeLength * l.cumulative.y,
                   range.x + l.rangeLength * l.cumulative.z, range.y};
  return l;
}

// Places fall as the pointer advances, hence the less-than test. A jump across two blocks needs
// two calls to catch up.
int NextGrade(const BarLayout& layout, int grade, float place) {
  grade = std::clamp(grade, 0, kLastGrade);
  // The last block has no end to pass: a pointer that overshoots the bar stays in it.
  if (grade < kLastGrade && place < layout.gradeValues[size_t(grade)] - kGradeTolerance) return grade + 1;
  return grade;
}

float HalfGreenRate(CookProgressBarColorType type, float greenStartPercent) {
  // A green zone starting at 0.6 gives 0.65.
  return type == CookProgressBarColorType::红黄绿 ? 0.9f : greenStartPercent + 0.05f;
}

}  // namespace Pantrovia::Cook
