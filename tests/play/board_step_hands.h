/*
 * Holds a table from a board step's name to a Player: one function that works the step with the
 * driver's hands and checks the result, and one that tells whether the step has counted all its
 * work. Worked builds such a Player around Drive::WorkStep, with an optional trial before it and
 * checks after it; Strokes and Stir wrap it for steps that count strokes or turned degrees. A
 * caller looks the step up in Players(), runs work on a step that is already open, looks for a
 * fatal failure, asks finished, and then presses Done.
 */
#pragma once
// The board steps worked by the driver's hands, by step name, each with what a careful look at its work
// expects: one action a stroke, and nothing for a stroke the wrong way or after the last (its Done is left
// to the caller).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/cook/cook_step_control_base.h"
#include "game/cook/steps/chocolate_control.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/mix_controls.h"
#include "game/cook/steps/swipe_controls.h"
#include "hands/hands.h"

namespace BoardStepHands {

using nlohmann::json;
using Pantrovia::Drive::Hands;
using Pantrovia::Drive::Point;
using namespace Pantrovia::Cook;

/// The work of one board step as the player does it, and whether the step has counted it all.
struct Player {
  std::function<void(Hands&, CookStepControlBase&)> work;
  std::function<bool(CookStepControlBase&)> finished;
};

// A dynamic_cast to a reference throws std::bad_cast when the step is of another class, so a table
// entry with the wrong type stops at once instead of reading through null.
template <typename T>
T& As(CookStepControlBase& c) {
  return dynamic_cast<T&>(c);
}

/// The hands work the step; `before` is tried first and `after` checks the work.
inline Player Worked(std::function<void(Hands&, CookStepControlBase&)> before,
                     std::function<void(Hands&, CookStepControlBase&)> after,
                     std::function<bool(CookStepControlBase&)> finished) {
  // Everything is captured by copy, because the Player outlives the arguments of this call. An
  // empty function, written {} in the table, is skipped.
  return {[=](Hands& f, CookStepControlBase& c) {
            if (before) before(f, c);
            // An ASSERT inside `before` returns from that lambda alone, so the failure has to be
            // looked up here before the work goes on. The caller of work has to do the same.
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(Pantrovia::Drive::WorkStep(f, c)) << "the hands work " << c.StepName();
            if (after) after(f, c);
          },
          std::move(finished)};
}

inline bool BoardFinished(CookStepControlBase& c) { return As<BoardStepControl>(c).IsFinished(); }

/// `n` strokes of (dx, dy) over the target `area`, one action each, then one more, which counts nothing.
template <typename T>
inline std::pair<std::string, Player> Strokes(const char* step, std::function<int(T&)> count,
                                              std::function<int(T&)> done, int dx, int dy,
                                              const char* area = "Touch") {
  // The two lambdas below are separate objects and need one count between them; a captured int
  // would be a copy in each. The Players table is static, so the count is set afresh at the start
  // of a run.
  auto presses = std::make_shared<int>(0);
  return {step, Worked([=](Hands& f, CookStepControlBase&) { *presses = f.Presses; },
                       [=](Hands& f, CookStepControlBase& c) {
                         int n = count(As<T>(c));
                         ASSERT_GT(n, 0);
                         // Had the hands made 3 presses before and the step wanted 5 strokes, the
                         // total must now be 8. The extra stroke has to come after this check, or
                         // it would be counted too.
                         EXPECT_EQ(f.Presses - *presses, n) << "one stroke an action";
                         EXPECT_EQ(done(As<T>(c)), n);
                         auto at = f.Target(area);
                         ASSERT_TRUE(at) << "the step's touch area is a touch target";
                         f.Swipe(*at, dx, dy, 40);
                         EXPECT_EQ(done(As<T>(c)), n) << "a stroke after the last counts nothing";
                       },
                       BoardFinished)};
}

/// Circles the wrong way round the bowl mix nothing; the hands' clockwise circles mix it all.
inline std::pair<std::string, Player> Stir(const char* step) {
  return {step, Worked(
                    [](Hands& f, CookStepControlBase& c) {
                      auto& mix = As<MixStepControl>(c);
                      // Waits for the food, then 20 frames more, so that the zero below comes from
                      // the direction of the circle and not from food still on its way.
                      f.StepUntil([&] { return mix.IsFoodReady(); }, 300);
                      f.Step(20);
                      EXPECT_FALSE(mix.IsReady());
                      f.Circle(f.ScreenOf(mix.MixParent->Position()), 70, 1, -1);
                      EXPECT_EQ(mix.TurnedDegrees(), 0) << "stirring the other way round mixes nothing";
                    },
                    [](Hands&, CookStepControlBase& c) {
                      auto& mix = As<MixStepControl>(c);
                      // At least, not exactly: the last circle may carry the angle past the total.
                      EXPECT_GE(mix.TurnedDegrees(), float(mix.TotalDegrees()));
                    },
                    [](CookStepControlBase& c) { return As<MixStepControl>(c).IsReady(); })};
}

/// Every board step's player, by step name.
inline const std::map<std::string, Player>& Players() {
  static auto cuts = [](ChopControl& c) { return c.ChopCount; };
  static auto cut = [](ChopControl& c) { return c.CutTime(); };
  // Built once, on the first call. A name entered twice would keep its first entry and silently
  // drop the other. T is written out for Strokes because it cannot be deduced from a lambda
  // through std::function.
  static const std::map<std::string, Player> players{
      Strokes<ChopControl>("切萝卜", cuts, cut, 0, 120),
      Strokes<ChopControl>("切土豆", cuts, cut, 0, 120),
      Strokes<ChopControl>("切洋葱", cuts, cut, 0, 120),
      Strokes<ChopControl>("切草莓", cuts, cut, 0, 120),
      Strokes<PeelLettuceControl>(
          "剥生菜", [](auto&) { return PeelLettuceControl::kPeelCount; },
          [](auto& c) { return c.PeelTime(); }, 160, 0),
      Strokes<CoverFlourControl>(
          "香蕉裹粉", [](auto&) { return CoverFlourControl::kFlipCount; },
          [](auto& c) { return c.FlipTime(); }, 160, 0),
      Strokes<CoverFlourControl>(
          "鱼裹粉", [](auto&) { return CoverFlourControl::kFlipCount; }, [](auto& c) { return c.FlipTime(); },
          160, 0),
      Strokes<CrushAlmondsControl>(
          "捣杏仁", [](auto& c) { return c.CrushCount; },
          [](auto& c) {
            // Each stroke before the last crushes ⌊10 / n⌋ of the ten almonds; the last crushes the rest.
            int n = c.CrushCount, k = std::min(c.CrushTime(), n);
            // With n = 4, 10 / 4 is 2 in whole numbers, so strokes one to three leave 8, 6 and 4
            // almonds, and the fourth leaves none.
            EXPECT_EQ(c.AlmondsLeft(), k < n ? 10 - k * (10 / n) : 0) << "after stroke " << k << " of " << n;
            return k;
          },
          0, 120),
      Strokes<ShredControl>(
          "刨芝士", [](auto& c) { return c.ShredCount; },
          [](auto& c) { return std::min(c.ShredTime(), c.ShredCount); }, 0, 120, "Block"),
      Stir("搅面糊"),
      Stir("拌肉馅"),
      Stir("拌土豆泥"),
      {"折酥皮", Worked(
                     [](Hands& f, CookStepControlBase& c) {
                       auto& fold = As<FoldPastryControl>(c);
                       f.StepUntil([&] { return fold.IsFoodReady(); }, 300);
                       auto at = f.Target("Touch");
                       ASSERT_TRUE(at);
                       f.Swipe(*at, -120, 0, 30);
                       EXPECT_EQ(fold.FoldTime(), 0) << "a swipe the wrong way folds nothing";
                     },
                     [](Hands&, CookStepControlBase& c) {
                       auto& fold = As<FoldPastryControl>(c);
                       EXPECT_EQ(fold.PastryCount(), 2);
                       EXPECT_EQ(fold.FoldTime(), 4);
                     },
                     BoardFinished)},
      {"打蛋", Worked(
                   {},
                   [](Hands& f, CookStepControlBase& c) {
                     auto& egg = As<BeatEggControl>(c);
                     EXPECT_TRUE(egg.IsEggCracked()) << "the egg took the tap";
                     // Whisked on, round the bowl a turn a second, the whisking stops counting at four.
                     f.Hold(f.ScreenOf(egg.Whisk->Position()), [&](int frame) {
                       // nullopt ends the hold after 150 frames, two and a half turns at one a
                       // second. The step was already worked, so its seconds must stay at
                       // kFullSeconds while the whisk goes on.
                       return frame < 150 ? std::optional<Point>(f.WhiskAt(egg, frame)) : std::nullopt;
                     });
                     EXPECT_NEAR(egg.WhiskSeconds(), BeatEggControl::kFullSeconds, 1e-3);
                   },
                   [](CookStepControlBase& c) { return As<BeatEggControl>(c).IsDoneStir(); })},
      {"打土豆泥", Worked(
                       {},
                       [](Hands&, CookStepControlBase& c) {
                         EXPECT_TRUE(As<StirPotatoControl>(c).IsStirring()) << "one swipe starts the blender";
                       },
                       [](CookStepControlBase& c) { return As<StirPotatoControl>(c).IsStirring(); })},
      {"填烤鸡", Worked(
                     [](Hands& f, CookStepControlBase& c) {
                       auto& stuff = As<StuffChickenControl>(c);
                       f.StepUntil([&] { return stuff.IsFoodReady(); }, 300);
                       auto bowl = f.Target("Bowl");
                       ASSERT_TRUE(bowl);
                       // Screen y grows downwards, so the ball is let go 150 pixels above the
                       // bowl. The 30 frames after it give the ball time to return before the
                       // count is read.
                       f.Drag(*bowl, {bowl->first, bowl->second - 150});
                       f.Step(30);
                       EXPECT_EQ(stuff.StuffedCount(), 0) << "a drop beside the chicken sends the ball back";
                     },
                     [](Hands&, CookStepControlBase& c) {
                       auto& stuff = As<StuffChickenControl>(c);
                       EXPECT_EQ(stuff.StuffedCount(), stuff.DragCount);
                     },
                     BoardFinished)},
      {"融巧克力", Worked(
                       {},
                       [](Hands&, CookStepControlBase& c) {
                         // This bar runs by time rather than by touches, so the work counts as
                         // done while the marker stands in green, and Done has to follow before it
                         // moves on.
                         EXPECT_TRUE(As<MilkChocolatesControl>(c).IsPointGreen())
                             << "the chocolate has melted";
                       },
                       [](CookStepControlBase& c) { return As<MilkChocolatesControl>(c).IsPointGreen(); })},
  };
  return players;
}

}  // namespace BoardStepHands
