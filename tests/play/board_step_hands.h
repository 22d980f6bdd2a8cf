#pragma once
// The board steps worked by the driver's hands, by step name, each with what a careful look at its work
// expects: one action a stroke, nothing for a stroke the wrong way or after the last (its Done is left to
// the caller).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/steps/chocolate_control.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/mix_controls.h"
#include "game/cook/steps/swipe_controls.h"
#include "hands/hands.h"

namespace BoardStepHands {

using nlohmann::json;
using Pantrovia::Drive::Point;
using namespace Pantrovia::Cook;

using Pantrovia::Drive::Hands;

/// The work of one board step as the player does it, and whether the step has counted it all.
struct Player {
  std::function<void(Hands&, CookStepControlBase&)> work;
  std::function<bool(CookStepControlBase&)> finished;
};

template <typename T>
T& As(CookStepControlBase& c) {
  return dynamic_cast<T&>(c);
}

/// `n` strokes of (dx, dy) over the target `area`, then one more, which must count nothing.
template <typename T>
inline std::pair<std::string, Player> Strokes(const char* step, std::function<int(T&)> count,
                                              std::function<int(T&)> done, int dx, int dy,
                                              const char* area = "Touch") {
  return {step,
          {[=](Hands& f, CookStepControlBase& c) {
             auto at = f.Target(area);
             ASSERT_TRUE(at) << "the step's touch area is a touch target";
             int n = count(As<T>(c));
             ASSERT_GT(n, 0);
             for (int i = 0; i < n; ++i) {
               f.Swipe(*at, dx, dy, 40);
               if (i == n / 2) f.Shot(fmt::format("board_{}_1", step));
             }
             EXPECT_EQ(done(As<T>(c)), n) << "one action a stroke";
             f.Swipe(*at, dx, dy, 40);
             EXPECT_EQ(done(As<T>(c)), n) << "a stroke after the last counts nothing";
           },
           [](CookStepControlBase& c) { return As<BoardStepControl>(c).IsFinished(); }}};
}

/// Clockwise circles round the bowl until the mixing is done, plus one sweep that finds it ready.
inline std::pair<std::string, Player> Stir(const char* step) {
  return {step,
          {[=](Hands& f, CookStepControlBase& c) {
             auto& mix = As<MixStepControl>(c);
             auto centre = f.ScreenOf(mix.MixParent->Position());
             EXPECT_FALSE(mix.IsReady());
             // Stirring the other way round mixes nothing.
             f.Circle(centre, 70, 1, -1, [](int) {});
             EXPECT_EQ(mix.TurnedDegrees(), 0);
             // Screen y grows downwards: this runs clockwise as the player sees it.
             int turns = mix.RoundCount + 1;
             f.Circle(centre, 70, turns, +1, [&](int turn) {
               if (turn == turns / 2) f.Shot(fmt::format("board_{}_1", step));
             });
             EXPECT_GE(mix.TurnedDegrees(), float(mix.TotalDegrees()));
           },
           [](CookStepControlBase& c) { return As<MixStepControl>(c).IsReady(); }}};
}

/// Every board step's player, by step name.
inline const std::map<std::string, Player>& Players() {
  static auto cuts = [](ChopControl& c) { return c.ChopCount; };
  static auto cut = [](ChopControl& c) { return c.CutTime(); };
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
      {"折酥皮",
       {[](Hands& f, CookStepControlBase& c) {
          auto& fold = As<FoldPastryControl>(c);
          auto at = f.Target("Touch");
          ASSERT_TRUE(at);
          // A swipe the wrong way folds nothing.
          f.Swipe(*at, -120, 0, 30);
          EXPECT_EQ(fold.FoldTime(), 0);
          const std::pair<int, int> ways[4] = {{120, 0}, {-120, 0}, {0, -120}, {0, 120}};
          for (int pastry = 0; pastry < 2; ++pastry)
            for (int i = 0; i < 4; ++i) {
              f.Swipe(*at, ways[i].first, ways[i].second, pastry == 0 && i == 3 ? 90 : 40);
              if (pastry == 0 && i == 2) f.Shot("board_折酥皮_1");
            }
          EXPECT_EQ(fold.PastryCount(), 2);
          EXPECT_EQ(fold.FoldTime(), 4);
        },
        [](CookStepControlBase& c) { return As<BoardStepControl>(c).IsFinished(); }}},
      {"打蛋",
       {[](Hands& f, CookStepControlBase& c) {
          auto& egg = As<BeatEggControl>(c);
          auto shell = f.Target("Holder/Egg");
          ASSERT_TRUE(shell) << "the egg takes the tap";
          f.Tap(*shell);
          EXPECT_TRUE(egg.IsEggCracked());
          f.Step(50);
          f.Shot("board_打蛋_crack");
          f.Step(100);
          ASSERT_TRUE(egg.IsReadyToStir()) << "the whisk has come down";
          auto whisk = f.ScreenOf(egg.Whisk->Position());
          f.Hold(whisk, [&](int frame) {
            // Round the bowl, one turn a second, for five and a half seconds: the whisking stops counting
            // at four.
            float a = float(frame) * 6.2832f / 60.f;
            if (frame == 120) f.Shot("board_打蛋_1");
            return frame < 330 ? std::optional<Point>(Point{whisk.first + int(40 * std::cos(a)) - 40,
                                                            whisk.second + int(25 * std::sin(a))})
                               : std::nullopt;
          });
          EXPECT_NEAR(egg.WhiskSeconds(), BeatEggControl::kFullSeconds, 1e-3);
        },
        [](CookStepControlBase& c) { return As<BeatEggControl>(c).IsDoneStir(); }}},
      {"打土豆泥",
       {[](Hands& f, CookStepControlBase& c) {
          auto& blender = As<StirPotatoControl>(c);
          auto at = f.Target("打土豆泥(Clone)");
          ASSERT_TRUE(at) << "the blender takes the swipe";
          f.Swipe(*at, 0, 120, 60);
          EXPECT_TRUE(blender.IsStirring()) << "one swipe starts the blender";
          f.Step(240);
          f.Shot("board_打土豆泥_1");
          // The bar runs by itself into its green end.
          f.Step(420);
        },
        [](CookStepControlBase& c) { return As<StirPotatoControl>(c).IsStirring(); }}},
      {"填烤鸡",
       {[](Hands& f, CookStepControlBase& c) {
          auto& stuff = As<StuffChickenControl>(c);
          auto bowl = f.Target("Bowl");
          auto chicken = f.Target("Chicken");
          ASSERT_TRUE(bowl && chicken);
          // A drop beside the chicken sends the ball back.
          f.Drag(*bowl, {bowl->first, bowl->second - 150});
          f.Step(30);
          EXPECT_EQ(stuff.StuffedCount(), 0);
          for (int i = 0; i < stuff.DragCount; ++i) {
            f.Drag(*bowl, *chicken);
            f.Step(50);
            if (i == 2) f.Shot("board_填烤鸡_1");
          }
          EXPECT_EQ(stuff.StuffedCount(), stuff.DragCount);
        },
        [](CookStepControlBase& c) { return As<BoardStepControl>(c).IsFinished(); }}},
      {"融巧克力",
       {[](Hands& f, CookStepControlBase& c) {
          auto& choc = As<MilkChocolatesControl>(c);
          auto at = f.Target("Touch");
          ASSERT_TRUE(at);
          // Holding the bowl melts it faster; stirring turns the pieces round.
          f.Hold(*at, [&](int frame) {
            if (frame == 40) f.Shot("board_融巧克力_1");
            if (choc.IsPointGreen()) return std::optional<Point>();
            float a = float(frame) * 0.2f;
            return std::optional<Point>(
                Point{at->first + int(50 * std::cos(a)), at->second + int(30 * std::sin(a))});
          });
          EXPECT_TRUE(choc.IsPointGreen()) << "the chocolate has melted";
        },
        [](CookStepControlBase& c) { return As<MilkChocolatesControl>(c).IsPointGreen(); }}},
  };
  return players;
}

}  // namespace BoardStepHands
