// The cutting board's steps played through the driver as a player would: each step is started at the
// board by the kitchen, worked by touches alone (swipes, circles, drags, taps) until its work is done,
// and ended with the bar's Done, which must score the green at the end of the bar.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "driver.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/steps/chocolate_control.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/mix_controls.h"
#include "game/cook/steps/swipe_controls.h"
#include "host/runtime.h"

using nlohmann::json;
using namespace Pantrovia::Cook;

namespace {

std::filesystem::path BakedContent() {
  std::vector<std::filesystem::path> roots;
  if (const char* s = std::getenv("PANTROVIA_SOURCE")) roots.push_back(s);
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    roots.push_back(p);
  for (const auto& r : roots)
    if (std::filesystem::exists(r / "build/baked/kitchen/kitchen.scene")) return r / "build/baked";
  return {};
}

using Point = std::pair<int, int>;

class BoardSteps : public ::testing::Test {
 public:
  void SetUp() override {
    std::filesystem::path content = BakedContent();
    ASSERT_FALSE(content.empty()) << "no baked kitchen: build and bake with scripts/build release first";
    auto data = std::filesystem::temp_directory_path() / "pantrovia-board-steps-play";
    std::filesystem::remove_all(data);
    clay::SceneManager::ResetRegistry();
    Pantrovia::Host::Options options;
    options.contentDir = content.string();
    options.dataDir = data.string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  }
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
  json Run(const std::string& line) {
    json a = json::parse(driver->Execute(line));
    EXPECT_TRUE(a["ok"]) << line << ": " << a.dump();
    return a;
  }
  void Step(int frames) { Run(fmt::format("step {}", frames)); }
  /// The middle of the first touch target whose path ends with `suffix`.
  std::optional<Point> Target(const std::string& suffix) {
    json all = Run("targets");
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

  /// Opens the Kitchen scene afresh and has the kitchen start `name` at the board, as a tap on its card
  /// would; returns its control once the camera has arrived and the step has set up.
  CookStepControlBase* Open(const std::string& name, const std::string& id, ProgressBarDirection bar) {
    CookStepControlBase* control = Start(name, id, bar);
    Step(90);
    return control;
  }
  /// As Open, but returns the control in the frame its set-up has run, before its food has come in.
  CookStepControlBase* Start(const std::string& name, const std::string& id, ProgressBarDirection bar) {
    clay::SceneManager::LoadScene("Kitchen");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "Kitchen";) ++i;
    Step(30);
    auto* kitchen = CookManager::Current();
    auto* tryOut = static_cast<KitchenTryOut*>(clay::Object::FindObjectOfType(clay::TypeOf<KitchenTryOut>()));
    if (!kitchen || !tryOut || !tryOut->Slip()) return nullptr;
    auto step = std::make_shared<CookStep>();
    step->StepName = name;
    step->ID = id;
    step->StepCookType = Pantrovia::CookType::切;
    step->BarDirection = bar;
    clay::Object* card = clay::Object::Create("Card " + name, &tryOut->GetObject());
    auto* item = card->AddComponent<CookStepItem>();
    item->SetCookStep(step);
    kitchen->ChooseCookStep(tryOut->Slip(), item);
    for (int frame = 0; frame < 120; ++frame) {
      for (auto& info : kitchen->StepInfos())
        if (info->CookStepControl && info->CookStepControl->IsInited()) return info->CookStepControl.Get();
      Step(1);
    }
    return nullptr;
  }
  /// Where a world point is on the driver's screen (its y grows downwards).
  Point ScreenOf(glm::vec3 world) {
    glm::vec3 p = clay::Camera::Main()->WorldToScreenPoint(world);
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
  /// Whether a looping sound whose clip is named with `name` plays in the scene.
  static bool LoopSounds(const std::string& name) {
    for (auto* source : clay::Object::FindObjectsOfType<clay::AudioSource>())
      if (source->IsPlaying() && source->Loop() && source->Clip() &&
          source->Clip()->SoundName().find(name) != std::string::npos)
        return true;
    return false;
  }
  /// Presses the bar's Done and returns the step's score.
  std::optional<float> Done() {
    auto done = Target("DoneBody/Done");
    if (!done) return std::nullopt;
    Tap(*done);
    // The blender winds down for a second before it reports.
    for (int frame = 0; frame < 120; ++frame) {
      for (auto& info : CookManager::Current()->StepInfos())
        if (info->result) return info->result->Score;
      Step(1);
    }
    return std::nullopt;
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

// The work of one step, as the player does it, and what the step must have counted by then.
struct Row {
  const char* step;
  const char* id;
  std::function<void(BoardSteps&, CookStepControlBase&)> work;
  std::function<bool(CookStepControlBase&)> finished;
  ProgressBarDirection bar = ProgressBarDirection::竖;
};

template <typename T>
T& As(CookStepControlBase& c) {
  return dynamic_cast<T&>(c);
}

/// `n` strokes of (dx, dy) over the target `area`, then one more, which must count nothing.
template <typename T>
Row Strokes(const char* step, const char* id, std::function<int(T&)> count, std::function<int(T&)> done,
            int dx, int dy, const char* area = "Touch") {
  return {step, id,
          [=](BoardSteps& f, CookStepControlBase& c) {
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
          [](CookStepControlBase& c) { return As<BoardStepControl>(c).IsFinished(); }};
}

/// Clockwise circles round the bowl until the mixing is done, plus one sweep that finds it ready.
Row Stir(const char* step, const char* id) {
  return {step, id,
          [=](BoardSteps& f, CookStepControlBase& c) {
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
          [](CookStepControlBase& c) { return As<MixStepControl>(c).IsReady(); }};
}

TEST_F(BoardSteps, EveryBoardStepIsWorkedByTouchesAloneAndScoresGreenAtTheEnd) {
  auto cuts = [](ChopControl& c) { return c.ChopCount; };
  auto cut = [](ChopControl& c) { return c.CutTime(); };
  const Row rows[] = {
      Strokes<ChopControl>("切萝卜", "C15", cuts, cut, 0, 120),
      Strokes<ChopControl>("切土豆", "C17", cuts, cut, 0, 120),
      Strokes<ChopControl>("切洋葱", "C03", cuts, cut, 0, 120),
      Strokes<ChopControl>("切草莓", "C04", cuts, cut, 0, 120),
      Strokes<PeelLettuceControl>(
          "剥生菜", "C02", [](auto&) { return PeelLettuceControl::kPeelCount; },
          [](auto& c) { return c.PeelTime(); }, 160, 0),
      Strokes<CoverFlourControl>(
          "香蕉裹粉", "C12", [](auto&) { return CoverFlourControl::kFlipCount; },
          [](auto& c) { return c.FlipTime(); }, 160, 0),
      Strokes<CoverFlourControl>(
          "鱼裹粉", "C12", [](auto&) { return CoverFlourControl::kFlipCount; },
          [](auto& c) { return c.FlipTime(); }, 160, 0),
      Strokes<CrushAlmondsControl>(
          "捣杏仁", "C16", [](auto& c) { return c.CrushCount; },
          [](auto& c) {
            // Each stroke before the last crushes ⌊10 / n⌋ of the ten almonds; the last crushes the rest.
            int n = c.CrushCount, k = std::min(c.CrushTime(), n);
            EXPECT_EQ(c.AlmondsLeft(), k < n ? 10 - k * (10 / n) : 0) << "after stroke " << k << " of " << n;
            return k;
          },
          0, 120),
      Strokes<ShredControl>(
          "刨芝士", "C13", [](auto& c) { return c.ShredCount; },
          [](auto& c) { return std::min(c.ShredTime(), c.ShredCount); }, 0, 120, "Block"),
      Stir("搅面糊", "C09"),
      Stir("拌肉馅", "C06"),
      Stir("拌土豆泥", "C08"),
      {"折酥皮", "C07",
       [](BoardSteps& f, CookStepControlBase& c) {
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
       [](CookStepControlBase& c) { return As<BoardStepControl>(c).IsFinished(); }},
      {"打蛋", "C14",
       [](BoardSteps& f, CookStepControlBase& c) {
         auto& egg = As<BeatEggControl>(c);
         auto shell = f.Target("Holder/Egg");
         ASSERT_TRUE(shell) << "the egg takes the tap";
         f.Tap(*shell);
         EXPECT_TRUE(egg.IsEggCracked());
         f.Step(150);
         ASSERT_TRUE(egg.IsReadyToStir()) << "the whisk has come down";
         auto whisk = f.ScreenOf(egg.Whisk->Position());
         f.Hold(whisk, [&](int frame) {
           // Round the bowl, one turn a second, for five and a half seconds: the whisking stops counting at
           // four.
           float a = float(frame) * 6.2832f / 60.f;
           if (frame == 120) f.Shot("board_打蛋_1");
           return frame < 330 ? std::optional<Point>(Point{whisk.first + int(40 * std::cos(a)) - 40,
                                                           whisk.second + int(25 * std::sin(a))})
                              : std::nullopt;
         });
         EXPECT_NEAR(egg.WhiskSeconds(), BeatEggControl::kFullSeconds, 1e-3);
       },
       [](CookStepControlBase& c) { return As<BeatEggControl>(c).IsDoneStir(); }},
      {"打土豆泥", "C08",
       [](BoardSteps& f, CookStepControlBase& c) {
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
       [](CookStepControlBase& c) { return As<StirPotatoControl>(c).IsStirring(); }},
      {"填烤鸡", "C11",
       [](BoardSteps& f, CookStepControlBase& c) {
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
       [](CookStepControlBase& c) { return As<BoardStepControl>(c).IsFinished(); }},
      {"融巧克力", "C10",
       [](BoardSteps& f, CookStepControlBase& c) {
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
       [](CookStepControlBase& c) { return As<MilkChocolatesControl>(c).IsPointGreen(); },
       ProgressBarDirection::横},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    Run("events");
    CookStepControlBase* control = Open(row.step, row.id, row.bar);
    ASSERT_TRUE(control) << "the kitchen starts " << row.step << " at the board";
    if (auto* board = dynamic_cast<BoardStepControl*>(control)) {
      EXPECT_TRUE(board->IsFoodReady() || dynamic_cast<BeatEggControl*>(board))
          << "the food has come onto the board";
    }
    Shot(fmt::format("board_{}_0", row.step));
    row.work(*this, *control);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(row.finished(*control)) << "the work is done";
    if (auto* board = dynamic_cast<BoardStepControl*>(control)) {
      EXPECT_FALSE(board->IsHintShown()) << "no hint once the work is done";
    }
    Step(40);
    Shot(fmt::format("board_{}_2", row.step));
    auto score = Done();
    ASSERT_TRUE(score) << "the bar's Done ends the step";
    EXPECT_EQ(*score, 10) << "the work leaves the marker in green";
    int sounds = 0;
    json events = Run("events");  // kept: a range over a temporary's member would dangle
    for (auto& e : events["events"]) {
      // The kitchen's own data may be missing here; the step's sounds and templates may not.
      if (e["kind"] == "missing") {
        std::string path = e["path"].get<std::string>();
        EXPECT_TRUE(path.starts_with("DataAssets/"))
            << "every sound and template of the step is there: " << path;
      }
      EXPECT_NE(e["kind"], "fault") << e.dump();
      if (e["kind"] == "sound") ++sounds;
    }
    EXPECT_GT(sounds, 0) << "the step is heard";
  }
  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
}

TEST_F(BoardSteps, AStepSuspendedWhileItsFoodComesInStartsOnlyWhenTheKitchenResumesIt) {
  auto* fold = dynamic_cast<FoldPastryControl*>(Start("折酥皮", "C07", ProgressBarDirection::竖));
  ASSERT_TRUE(fold);
  fold->Suspend();
  Step(60);
  EXPECT_TRUE(fold->IsFoodReady()) << "the pastry has come down";
  EXPECT_FALSE(fold->IsHintShown()) << "a suspended step offers no hint";
  auto at = Target("Touch");
  ASSERT_TRUE(at);
  Swipe(*at, 120, 0, 40);
  EXPECT_EQ(fold->FoldTime(), 0) << "a suspended step takes no swipe";
  fold->GoOn();
  Step(2);
  EXPECT_TRUE(fold->IsHintShown()) << "resumed, it starts at once with its hint";
  EXPECT_TRUE(fold->Bar() && fold->Bar()->IsShow) << "and its bar";
  Swipe(*at, 120, 0, 40);
  EXPECT_EQ(fold->FoldTime(), 1);
}

TEST_F(BoardSteps, ALoopSoundOfAStepEndsWhenTheKitchenDestroysTheStep) {
  struct Case {
    const char* step;
    const char* id;
    ProgressBarDirection bar;
    const char* loop;
    bool swipeFirst;  // the blender's motor runs only once swiped
  };
  for (const Case& c : {Case{"融巧克力", "C10", ProgressBarDirection::横, "ctxs01031", false},
                        Case{"打土豆泥", "C08", ProgressBarDirection::竖, "ctxs01023", true}}) {
    SCOPED_TRACE(c.step);
    CookStepControlBase* control = Open(c.step, c.id, c.bar);
    ASSERT_TRUE(control);
    if (c.swipeFirst) {
      auto at = Target(std::string(c.step) + "(Clone)");
      ASSERT_TRUE(at);
      Swipe(*at, 0, 120, 60);
    }
    EXPECT_TRUE(LoopSounds(c.loop)) << "the step's loop sound plays";
    control->DestroyStep();
    Step(60);
    EXPECT_FALSE(LoopSounds(c.loop)) << "and ends with the step";
  }
}

TEST_F(BoardSteps, AStepWhoseBarRunsByTimeHoldsStillWhileSuspendedAndRunsOnWhenResumed) {
  struct Case {
    const char* step;
    const char* id;
    ProgressBarDirection bar;
    const char* loop;  // the blender's motor falls silent while suspended
  };
  for (const Case& c : {Case{"打土豆泥", "C08", ProgressBarDirection::竖, "ctxs01023"},
                        Case{"融巧克力", "C10", ProgressBarDirection::横, nullptr}}) {
    SCOPED_TRACE(c.step);
    CookStepControlBase* control = Open(c.step, c.id, c.bar);
    ASSERT_TRUE(control);
    auto* blender = dynamic_cast<StirPotatoControl*>(control);
    if (blender) {
      auto at = Target(std::string(c.step) + "(Clone)");
      ASSERT_TRUE(at);
      Swipe(*at, 0, 120, 60);
      ASSERT_TRUE(blender->IsStirring());
    }
    auto pointer = [&] { return control->Bar()->RegularPoinoter->GetPointerPlace(); };
    auto mash = [&] { return blender ? blender->MashedPotato->LocalScale() : glm::vec3(0); };
    control->Suspend();
    Step(2);
    float mark = pointer();
    glm::vec3 scale = mash();
    Step(60);
    EXPECT_EQ(pointer(), mark) << "the marker holds still while suspended";
    if (blender) {
      EXPECT_EQ(mash(), scale) << "and so does the purée";
      EXPECT_FALSE(LoopSounds(c.loop)) << "the motor falls silent";
    }
    control->GoOn();
    Step(60);
    EXPECT_NE(pointer(), mark) << "resumed, the marker runs on";
    if (blender) {
      EXPECT_NE(mash(), scale) << "and the purée forms on";
      EXPECT_TRUE(LoopSounds(c.loop));
    }
  }
}

}  // namespace
