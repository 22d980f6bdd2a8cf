#pragma once
// How a player's hands work each step of the cutting board through the driver, by step name: swipes,
// circles, drags, taps and holds, until the step's work is done (its Done is left to the caller). A play
// test that cooks whole dishes can use the same hands by giving them its driver (`Hands::Run`).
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

namespace BoardStepHands {

using Point = std::pair<int, int>;
using nlohmann::json;
using namespace Pantrovia::Cook;

class Hands {
 public:
  virtual ~Hands() = default;
  /// One driver command and its answer.
  virtual json Run(const std::string& line) = 0;

  void Step(int frames) { Run(fmt::format("step {}", frames)); }
  /// The middle of the first touch target whose path ends with `suffix`.
  std::optional<Point> Target(const std::string& suffix) {
    json all = Run("targets");  // kept: a range over a temporary's member would dangle
    for (auto& t : all["targets"])
      if (t["path"].get<std::string>().ends_with(suffix))
        return Point{int(t["x"].get<double>() + t["w"].get<double>() / 2),
                     int(t["y"].get<double>() + t["h"].get<double>() / 2)};
    return std::nullopt;
  }
  void Shot(const std::string& name) {
    if (const char* shots = std::getenv("PANTROVIA_SHOTS")) Run(fmt::format("shot {}/{}.png", shots, name));
  }
  void Tap(Point at) {
    Run(fmt::format("down 1 {} {}", at.first, at.second));
    Step(2);
    Run(fmt::format("up 1 {} {}", at.first, at.second));
    Step(2);
  }
  /// A stroke of `dx`, `dy` pixels from `at`, in four moves, then a rest of `rest` frames.
  void Swipe(Point at, int dx, int dy, int rest = 12) {
    Run(fmt::format("down 1 {} {}", at.first - dx / 2, at.second - dy / 2));
    Step(1);
    for (int i = 1; i <= 4; ++i) {
      Run(fmt::format("move 1 {} {}", at.first - dx / 2 + dx * i / 4, at.second - dy / 2 + dy * i / 4));
      Step(1);
    }
    Run(fmt::format("up 1 {} {}", at.first + dx / 2, at.second + dy / 2));
    Step(rest);
  }

  /// Where a world point is on the driver's screen (its y grows downwards).
  Point ScreenOf(glm::vec3 world) {
    glm::vec3 p = KitchenCamera::Main()->WorldToScreenPoint(world);
    return {int(p.x), clay::Screen::Height() - int(p.y)};
  }
  /// Presses at `at` and, each frame, moves to where `path(frame)` says until it says nothing; then lets go.
  void Hold(Point at, const std::function<std::optional<Point>(int)>& path) {
    Run(fmt::format("down 1 {} {}", at.first, at.second));
    Step(1);
    Point last = at;
    for (int frame = 0; frame < 3000; ++frame) {
      auto next = path(frame);
      if (!next) break;
      last = *next;
      Run(fmt::format("move 1 {} {}", last.first, last.second));
      Step(1);
    }
    Run(fmt::format("up 1 {} {}", last.first, last.second));
    Step(2);
  }
  /// `turns` circles of `radius` pixels about `centre`, 24 moves a turn; `way` +1 runs clockwise on screen.
  void Circle(Point centre, int radius, int turns, int way, const std::function<void(int)>& eachTurn) {
    auto on = [&](int k) {
      float a = float(way * k) * 6.2832f / 24.f;
      return Point{centre.first + int(radius * std::cos(a)), centre.second + int(radius * std::sin(a))};
    };
    Hold(on(0), [&](int frame) {
      if (frame % 24 == 0) eachTurn(frame / 24);
      return frame < turns * 24 ? std::optional<Point>(on(frame + 1)) : std::nullopt;
    });
    Step(10);
  }
  /// Drags from `from` to `to` in eight moves.
  void Drag(Point from, Point to) {
    Hold(from, [&](int frame) {
      if (frame >= 8) return std::optional<Point>();
      return std::optional<Point>(Point{from.first + (to.first - from.first) * (frame + 1) / 8,
                                        from.second + (to.second - from.second) * (frame + 1) / 8});
    });
  }
};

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
