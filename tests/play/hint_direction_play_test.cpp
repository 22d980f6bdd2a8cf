// The kitchen's hand hints point the way the step's swipe goes. Each dish is cooked by touches; while a
// step waits for the player every hint it shows is looked at on the screen: the hand strokes along its
// arrow's long side, and a swipe arrow runs within 60 degrees of the direction the step's swipe wants (a
// mirrored or sideways arrow has a child swiping the wrong way). With PANTROVIA_SHOTS set, the first
// moment of each hint is kept as "hints_<dish>_<step>_<hint>_<quarter turns>.png".
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/foundation/gesture/swipe_gestures.h"
#include "hands/hands.h"

namespace {

using Pantrovia::GestureEvent;
using Pantrovia::Cook::CookStepControlBase;
using Pantrovia::Cook::GestureHintControl;

/// The screen direction (y up) of a swipe the gesture takes; zero for one that takes any.
glm::vec2 SwipeWay(GestureEvent::DragDirection d) {
  switch (d) {
    case GestureEvent::DragDirection::Right:
      return {1, 0};
    case GestureEvent::DragDirection::Left:
      return {-1, 0};
    case GestureEvent::DragDirection::Up:
      return {0, 1};
    case GestureEvent::DragDirection::Down:
      return {0, -1};
    default:
      return {0, 0};
  }
}

clay::Object* Child(clay::Object& o, const std::string& name) {
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (o.Child(i).Name() == name) return &o.Child(i);
  return nullptr;
}

glm::vec2 OnScreen(clay::Object& o) {
  clay::Canvas* canvas = clay::Canvas::Of(o);
  return canvas ? canvas->WorldToScreen(o.GetTransform().Position()) : glm::vec2(0);
}

class HintDirections : public HandsFixture<::testing::TestWithParam<const char*>> {
 public:
  /// A step left waiting for its hints may burn before the hands take it up: that is not this play's
  /// matter, and the dish goes on with a lower score.
  void Complain(const std::string&) override {}
  /// While the hands work a step, each hint that comes back between their strokes is looked at too
  /// (with no finger down, so no stroke is held up).
  nlohmann::json Run(const std::string& line) override {
    nlohmann::json answer = game.Run(line);
    if (line.rfind("down ", 0) == 0) _fingerDown = true;
    if (line.rfind("up ", 0) == 0) _fingerDown = false;
    if (!_working.empty() && !_looking && !_fingerDown && line.rfind("step ", 0) == 0) {
      _looking = true;
      LookAtHint(_dish, _working);
      _looking = false;
    }
    return answer;
  }

 protected:
  /// Looks at the hint showing now, once for each step and hint: where its hand moves over a second, and
  /// which way its arrow and the step's swipe run.
  void LookAtHint(const std::string& dish, const std::string& step) {
    auto* hints = GestureHintControl::Current();
    if (!hints || !hints->IsShowingHint()) return;
    clay::Object& hint = *hints->CurrentHint();
    // A step may point several ways in turn (the pastry's four flaps): each way is looked at once.
    int way = int(std::lround(hint.GetTransform().LocalEulerAngles().z / 90)) % 4;
    if (!_seen.insert(fmt::format("{}/{}/{}", step, hint.Name(), way)).second) return;
    Shot(fmt::format("hints_{}_{}_{}_{}", dish, step, hint.Name(), way));
    ++_looked;
    clay::Object* picture = Child(hint, "Picture");
    clay::Object* hand = Child(hint, "Hand");
    // The circling hint has a ring, not an arrow.
    if (!picture || !hand || hint.Name() == "Rotate") return;
    // The arrow's long side on the screen.
    auto* rect = dynamic_cast<clay::RectTransform*>(&picture->GetTransform());
    ASSERT_TRUE(rect);
    glm::vec2 size = rect->Size();
    float turn =
        glm::radians(hint.GetTransform().LocalEulerAngles().z + picture->GetTransform().LocalEulerAngles().z);
    glm::vec2 up(-std::sin(turn), std::cos(turn)), right(std::cos(turn), std::sin(turn));
    glm::vec2 arrow = size.y >= size.x ? up : right;
    // The hand's stroke over a second: the line it moves on, and which way along it (a restart's jump
    // back left out).
    std::vector<glm::vec2> path;
    for (int i = 0; i < 60 && hint.ActiveSelf(); i += 3) {
      path.push_back(OnScreen(*hand));
      Step(3);
    }
    glm::vec2 mean(0), forward(0);
    for (auto p : path) mean += p / float(path.size());
    float xx = 0, xy = 0, yy = 0;
    for (size_t i = 0; i < path.size(); ++i) {
      glm::vec2 d = path[i] - mean;
      xx += d.x * d.x, xy += d.x * d.y, yy += d.y * d.y;
      if (i > 0 && glm::length(path[i] - path[i - 1]) < 20) forward += path[i] - path[i - 1];
    }
    if (xx + yy < 100) return;  // the hand stands still
    float angle = .5f * std::atan2(2 * xy, xx - yy);
    glm::vec2 line(std::cos(angle), std::sin(angle));
    EXPECT_GT(std::abs(glm::dot(line, arrow)), .9f)
        << step << ": the hand of " << hint.Name() << " strokes along (" << line.x << ", " << line.y
        << ") across its arrow (" << arrow.x << ", " << arrow.y << ")";
    if (hint.Name() != "Direction") return;
    EXPECT_GT(glm::dot(forward, arrow), 0) << step << ": the hand strokes towards the arrow's tail";
    // The arrow's head is at its top: it points along the hint's up.
    for (auto* g : clay::Object::FindObjectsOfType<Pantrovia::DirectionGesture>()) {
      glm::vec2 way = SwipeWay(g->DragDiretion);
      if (!g->IsActiveAndEnabled() || way == glm::vec2(0)) continue;
      ++_swipes;
      EXPECT_GT(glm::dot(up, way), .5f) << step << ": the arrow points (" << up.x << ", " << up.y
                                        << ") but the swipe goes (" << way.x << ", " << way.y << ")";
    }
  }

  std::string _dish, _working;
  bool _fingerDown = false, _looking = false;
  std::set<std::string> _seen;
  int _looked = 0, _swipes = 0;
};

TEST_P(HintDirections, EveryHintOfTheDishPointsTheWayItsSwipeGoes) {
  const std::string dish = GetParam();
  game.Start("kitchen/kitchen.scene", "hints");
  ASSERT_TRUE(game.OpenKitchenTryOut(dish));
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(*this, dish));
  clay::Ref<Pantrovia::Cook::OrderManager> line(
      Pantrovia::Cook::AllOrderManager::Current()->CurentOrder->Order.Get());
  for (int guard = 0; guard < 20 && line && !line->GetCookableSteps().empty(); ++guard) {
    std::string name = line->GetCookableSteps().front()->Step()->StepName;
    clay::Ref<CookStepControlBase> step(Pantrovia::Drive::StartStep(*this, name));
    ASSERT_TRUE(step) << name << " did not start";
    // The player waits: the hints come as the step wants them.
    for (int waited = 0; waited < 360 && step; waited += 20) {
      LookAtHint(dish, name);
      if (HasFatalFailure()) return;
      Step(20);
    }
    if (!step) continue;
    _dish = dish, _working = name;
    Pantrovia::Drive::WorkStep(*this, *step);
    _working.clear();
    ASSERT_TRUE(Pantrovia::Drive::PressDone(*this, *step)) << name;
    StepUntil([&] { return !step; }, 400);
    Step(30);
  }
  EXPECT_GT(_looked, 0) << "no hint was shown";
  EXPECT_GT(_swipes, 0) << "no swipe hint was shown";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// Between them every swipe the kitchen hints at: peeling, coating, folding, grating, pounding, the
// blender, the fryer's basket, the plate's flip and the oven's door.
INSTANTIATE_TEST_SUITE_P(Western, HintDirections,
                         ::testing::Values("汉堡薯条", "千层肉卷", "炸香蕉配土豆泥", "甜甜圈", "披萨薯条"),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
