// With the sound off and nothing read, a waiting child is always shown what to touch. Each dish is cooked
// by touches; at every moment a child would wait (a step has just set up, the hands have waited a while
// for the step before touching again, the step is ready for Done) the play stands idle until the kitchen's
// hand hint shows, and then looks at it: it is on the hint layer and shown, its point lies inside the
// screen, and a touch there lands on the step itself (its food, tools or cooker, its station or its bar);
// once the step is ready for Done, it is a tap on the bar's Done button.
// The first hint of each step shows the gesture the step wants first. The dishes run at 16:9, and every one
// again at 4:3 and 21:9. With PANTROVIA_SHOTS set, each moment
// looked at is kept as "idle_<dish>_<step>_<n>.png".
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

#include "driven_scene.h"
#include "engine/input/event_system.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/cook/bars/bar_done_button.h"
#include "game/cook/bars/cook_progress_bar_base.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_manager.h"
#include "hands/hands.h"

namespace {

using Pantrovia::Cook::CookStepControlBase;
using Pantrovia::Cook::GestureHintControl;

/// A dish, and the screen it is cooked on.
struct IdleCase {
  const char* dish;
  int width = 1280, height = 720;
};
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.dish << " at " << c.width << "x" << c.height; }

/// The gesture an idle child is first shown at each step: what the step wants first (a tap on the egg, the
/// cola's lever held, the tray swiped in, the pot stirred ...).
const std::map<std::string, std::string> kFirstGesture = {
    {"切土豆", "cut"},     {"切洋葱", "cut"},     {"切番茄", "cut"},       {"切草莓", "cut"},
    {"切萝卜", "cut"},     {"刨芝士", "swipe"},   {"剥生菜", "swipe"},     {"填烤鸡", "swipe"},
    {"打土豆泥", "swipe"}, {"打蛋", "tap"},       {"折酥皮", "swipe"},     {"拌土豆泥", "circle"},
    {"拌肉馅", "circle"},  {"捣杏仁", "swipe"},   {"接可乐", "hold"},      {"搅面糊", "circle"},
    {"炒虾仁", "circle"},  {"炖牛肉", "swipe"},   {"炸甜甜圈", "swipe"},   {"炸薯条", "swipe"},
    {"炸香蕉", "swipe"},   {"炸鱼", "swipe"},     {"烤披萨", "swipe"},     {"烤整鸡", "swipe"},
    {"烤肉卷", "swipe"},   {"焗意面", "swipe"},   {"煎土豆蛋饼", "swipe"}, {"煎培根", "slide"},
    {"煎松饼", "slide"},   {"煎汉堡肉", "slide"}, {"煎蛋", "tap"},         {"煎鸡腿", "circle"},
    {"煮意面", "circle"},  {"煮浓汤", "swipe"},   {"煮肉酱", "circle"},    {"融巧克力", "circle"},
    {"香蕉裹粉", "swipe"}, {"鱼裹粉", "swipe"},
};

/// The gesture the hint layer shows now.
std::string Gesture(const GestureHintControl& hints) {
  const std::string& name = hints.CurrentHint()->Name();
  if (name == "Rotate") return "circle";
  if (name == "Direction") return "swipe";
  if (name == "TwoDirection") return "slide";
  return hints.IsHolding() ? "hold" : hints.IsTapping() ? "tap" : "cut";
}

/// Whether `o` is `root` or lies under it.
bool Under(const clay::Object* o, const clay::Object* root) {
  for (; o && root; o = o->Parent())
    if (o == root) return true;
  return false;
}

class IdleHints : public HandsFixture<::testing::TestWithParam<IdleCase>> {
 public:
  /// A step left to wait may run into its red before the hands take it up: that is not this play's
  /// matter, and the dish goes on with a lower score.
  void Complain(const std::string&) override {}
  /// A touch after the hands have waited a while is a moment a child waits too: the hint is looked at first.
  nlohmann::json Run(const std::string& line) override {
    if (line.rfind("step ", 0) == 0) _idleFrames += std::atoi(line.c_str() + 5);
    if (line.rfind("down ", 0) == 0) {
      if (_working && _idleFrames >= kWaitingFrames && !_inLook) {
        _inLook = true;
        ExpectHint("before a touch");
        _inLook = false;
      }
      _idleFrames = 0;
    }
    return game.Run(line);
  }

 protected:
  static constexpr const char* kSetUp = "set up";
  /// Frames without a touch that count as waiting, and how long an idle child may go without a hint.
  static constexpr int kWaitingFrames = 60, kHintWithin = 300;

  /// The objects a touch on the hint may land on: the step's own, its station's and its bar's.
  bool IsTheStep(const clay::Object* o) const {
    CookStepControlBase* step = _step.Get();
    if (!step) return false;
    if (Under(o, &step->GetObject())) return true;
    if (step->Bar() && Under(o, &step->Bar()->GetObject())) return true;
    return step->Place() && Under(o, &step->Place()->GetObject());
  }

  /// Whether a touch at the shown hint's point lands on `target` (or under it).
  static bool PointsAt(GestureHintControl& hints, const clay::Object& target) {
    clay::Object* hint = hints.CurrentHint();
    clay::Canvas* canvas = hint ? clay::Canvas::Of(*hint) : nullptr;
    if (!canvas) return false;
    for (auto& hit : clay::EventSystem::RaycastAll(canvas->WorldToScreen(hint->GetTransform().Position())))
      if (Under(hit.object.Get(), &target)) return true;
    return false;
  }

  /// Stands idle until a hint shows (or the wait runs out), then checks where it points. With `done`, the
  /// step is ready for Done: the hint to wait for is a tap on its bar's Done button.
  void ExpectHint(const std::string& moment, bool done = false) {
    CookStepControlBase* step = _step.Get();
    if (!step || step->IsEnded()) return;
    auto* hints = GestureHintControl::Current();
    ASSERT_TRUE(hints) << "the kitchen has no hint layer";
    const std::string where =
        fmt::format("{} ({}x{}), {}", _name, clay::Screen::Width(), clay::Screen::Height(), moment);
    auto tapsDone = [&] {
      return _step && _step->Bar() && _step->Bar()->DoneButton && hints->IsTapping() &&
             PointsAt(*hints, _step->Bar()->DoneButton->GetObject());
    };
    auto shows = [&] {
      bool shown = hints->IsShowingHint() && hints->CurrentHint()->ActiveInHierarchy();
      return shown && (!done || tapsDone());
    };
    int waited = 0;
    for (; waited < kHintWithin && _step && !shows(); waited += 5) game.Run("step 5");
    if (!_step) return;  // the step ended by itself (a fire's end, say): nothing waits any more
    clay::Object* hint = hints->CurrentHint();
    bool shown = hints->IsShowingHint() && hint && hint->ActiveInHierarchy();
    Shot(fmt::format("idle_{}_{}_{}", GetParam().dish, _name, _looked++));
    EXPECT_TRUE(shown) << where << ": no hint after " << waited << " idle frames";
    if (!shown) return;
    EXPECT_TRUE(!done || tapsDone()) << where << ": the " << hint->Name() << " hint is no tap on Done";
    if (moment == kSetUp) {
      auto want = kFirstGesture.find(_name);
      ASSERT_NE(want, kFirstGesture.end()) << _name << ": which gesture does the step want first?";
      EXPECT_EQ(Gesture(*hints), want->second) << where << ": the hint shows the wrong gesture";
    }
    clay::Canvas* canvas = clay::Canvas::Of(*hint);
    ASSERT_TRUE(canvas);
    glm::vec2 at = canvas->WorldToScreen(hint->GetTransform().Position());
    const float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
    EXPECT_TRUE(at.x >= 0 && at.x <= w && at.y >= 0 && at.y <= h)
        << where << ": the " << hint->Name() << " hint points off the screen, at (" << at.x << ", " << at.y
        << ")";
    // What a touch at the hint's point would land on, topmost first.
    std::vector<std::string> paths;
    bool onStep = false;
    for (auto& hit : clay::EventSystem::RaycastAll(at))
      if (clay::Object* o = hit.object.Get()) {
        paths.push_back(o->Path());
        onStep |= IsTheStep(o);
      }
    EXPECT_TRUE(onStep) << where << ": the " << hint->Name() << " hint at (" << at.x << ", " << at.y
                        << ") points at nothing of the step: " << fmt::format("{}", fmt::join(paths, ", "));
  }

  clay::Ref<CookStepControlBase> _step;
  std::string _name;
  bool _working = false, _inLook = false;
  int _idleFrames = 0, _looked = 0;
};

TEST_P(IdleHints, AnIdleChildIsShownWhatToTouchAtEveryStep) {
  const std::string dish = GetParam().dish;
  game.Start("kitchen/kitchen.scene", "idle", [](Pantrovia::Host::Options& o) {
    o.width = GetParam().width;
    o.height = GetParam().height;
  });
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.OpenKitchenTryOut(dish));
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(*this, dish));
  clay::Ref<Pantrovia::Cook::OrderManager> line(
      Pantrovia::Cook::AllOrderManager::Current()->CurentOrder->Order.Get());
  int steps = 0;
  for (int guard = 0; guard < 20 && line && !line->GetCookableSteps().empty(); ++guard) {
    std::string name = line->GetCookableSteps().front()->Step()->StepName;
    _step = Pantrovia::Drive::StartStep(*this, name);
    ASSERT_TRUE(_step) << name << " did not start";
    _name = name;
    ++steps;
    ExpectHint(kSetUp);
    if (HasFatalFailure()) return;
    if (!_step) continue;
    _working = true;
    _idleFrames = 0;
    Pantrovia::Drive::WorkStep(*this, *_step);
    _working = false;
    if (!_step) continue;
    ExpectHint("ready for Done", true);
    if (HasFatalFailure() || !_step) return;
    ASSERT_TRUE(Pantrovia::Drive::PressDone(*this, *_step)) << name;
    StepUntil([&] { return !_step; }, 400);
    Step(30);
  }
  EXPECT_GT(steps, 0);
  EXPECT_EQ(Run("events")["faults"], 0);
}

constexpr const char* kDishes[] = {
    "汉堡薯条", "披萨薯条", "千层肉卷", "三明治",       "炸香蕉配土豆泥", "甜甜圈",     "虾仁意面",
    "烤鸡",     "炸鱼薯条", "草莓松饼", "培根土豆浓汤", "土豆饼配鸡腿",   "肉酱焗意面", "红酒炖牛肉"};

std::vector<IdleCase> Cases(int width, int height) {
  std::vector<IdleCase> out;
  for (const char* d : kDishes) out.push_back({d, width, height});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Western, IdleHints, ::testing::ValuesIn(Cases(1280, 720)),
                         [](const auto& info) { return std::to_string(info.index); });
INSTANTIATE_TEST_SUITE_P(Narrow, IdleHints, ::testing::ValuesIn(Cases(1024, 768)),
                         [](const auto& info) { return std::to_string(info.index); });
INSTANTIATE_TEST_SUITE_P(Wide, IdleHints, ::testing::ValuesIn(Cases(1680, 720)),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
