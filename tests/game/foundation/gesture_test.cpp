/*
 * Feeds hand-made pointer events to the swipe, circle and drag gestures and compares what their
 * callbacks receive. The handlers are called directly, without frames or an input queue, so each
 * expected count follows from the listed movements alone.
 */
#include <gtest/gtest.h>

#include "../../engine/scene/scene_fixture.h"
#include "engine/scene/object.h"
#include "game/foundation/gesture/swipe_gestures.h"

using namespace Pantrovia;

namespace {

// The direction cases fill in only the movement and the circle case only the position, because
// that is what each of them is judged by.
clay::PointerEventData Step(float dx, float dy, glm::vec2 at = {0, 0}) {
  clay::PointerEventData e;
  e.delta = {dx, dy};
  e.position = at;
  return e;
}

}  // namespace

TEST_F(SceneTest, DirectionGestureFiresOncePerDistanceAndStartsOverOnTheWayBack) {
  struct Case {
    GestureEvent::DragDirection dir;
    bool otherAxis;
    std::vector<glm::vec2> steps;
    int fires;
    const char* what;
  };
  using D = GestureEvent::DragDirection;
  // Ten pixels make one fire, so four steps of 5 fire twice. The steps 6, -1, 6 add up to 11, but
  // the step back clears the first 6. Up and Down differ on a flat step: Up starts over, while
  // Down keeps its 6 and reaches 12. With the other axis not allowed, a drift of 20 blocks the
  // fire and 19 does not; the drift is cleared on firing, so the next 10 pixels fire again.
  const Case cases[] = {
      {D::Right, true, {{5, 0}, {5, 0}, {5, 0}, {5, 0}}, 2, "every 10 pixels to the right"},
      {D::Right, true, {{6, 0}, {-1, 0}, {6, 0}}, 0, "a step back starts over"},
      {D::Up, true, {{0, 6}, {3, 0}, {0, 6}}, 0, "up: a flat step starts over"},
      {D::Down, true, {{0, -6}, {3, 0}, {0, -6}}, 1, "down: a flat step keeps the distance"},
      {D::Right, false, {{2, 20}, {8, 0}}, 0, "drifting 20 pixels across does not fire"},
      {D::Right, false, {{2, 19}, {8, 0}, {10, 0}}, 2, "a smaller drift still fires, and is cleared"},
  };
  for (const Case& c : cases) {
    auto* o = clay::Object::Create("Swipe");
    o->SetActive(false);
    auto* g = o->AddComponent<DirectionGesture>();
    g->DragDiretion = c.dir;
    g->IsAllowOtherAxis = c.otherAxis;
    o->SetActive(true);
    int fired = 0;
    g->SetDirectionCallback([&] { ++fired; });
    for (auto s : c.steps) {
      auto e = Step(s.x, s.y);
      g->OnDrag(e);
    }
    EXPECT_EQ(fired, c.fires) << c.what;
  }
}

TEST_F(SceneTest, CircleGestureReportsTurnsByDirectionAndDropsTheCrossing) {
  auto* o = clay::Object::Create("Pot");
  auto* g = o->AddComponent<CircleGesture>();
  g->SetCenterOfCircle({100, 100});
  std::vector<float> steps;
  g->SetCircleCallback([&](float a) { steps.push_back(a); });
  // Clockwise on screen around the centre, a full turn in 30 degree steps from the left.
  auto at = [](float deg) {
    return glm::vec2(100 + 50 * std::cos(glm::radians(deg)), 100 + 50 * std::sin(glm::radians(deg)));
  };
  // The press only sets the angle that the first drag is measured from.
  auto down = Step(0, 0, at(180));
  g->OnPointerDown(down);
  // From 150 down to -180 makes twelve drags of -30 degrees each. The one that passes the seam of
  // the angle range would show up as a jump of about 330 degrees, so it is dropped and eleven
  // remain.
  for (float deg = 150; deg >= -180; deg -= 30) {
    auto e = Step(0, 0, at(deg));
    g->OnDrag(e);
  }
  ASSERT_EQ(steps.size(), 11u) << "one step of twelve crosses the line right of the centre";
  for (float s : steps) EXPECT_NEAR(s, -30, 1e-3);

  g->DragCircleDirection = GestureEvent::DragCircleDiraction::逆时针;
  steps.clear();
  // The last point, -180, is the same place as 180, so going to 150 is one more clockwise step,
  // which the new setting has to ignore.
  auto e = Step(0, 0, at(150));
  g->OnDrag(e);
  EXPECT_TRUE(steps.empty()) << "anticlockwise only";
  EXPECT_NEAR(CircleGesture::GetAngle({0, 0}, {-1, 0}), 180, 1e-4);
}

TEST_F(SceneTest, DragStepsNeedThreePixelsAndSingleDirectionsReportZero) {
  auto* o = clay::Object::Create("Drag");
  auto* all = o->AddComponent<DragAllDirectionGesture>();
  int moves = 0;
  all->SetDragDirectionCallback([&](glm::vec2) { ++moves; }, {});
  auto d0 = Step(0, 0, {0, 0});
  all->OnPointerDown(d0);
  // These steps add up to 9 pixels and still report nothing, so short steps are not saved up; the
  // later one from 9 to 13 is long enough by itself.
  for (float x : {3.f, 6.f, 9.f}) {
    auto e = Step(3, 0, {x, 0});
    all->OnDrag(e);
  }
  EXPECT_EQ(moves, 0) << "3 pixel steps stay below the threshold";
  auto big = Step(4, 0, {13, 0});
  all->OnDrag(big);
  EXPECT_EQ(moves, 1);

  auto* delta = o->AddComponent<DragDeltaGesture>();
  std::vector<float> got;
  delta->SetDeltaCallback([&](float d) { got.push_back(d); });
  auto b = Step(0, 0, {0, 0});
  delta->OnBeginDrag(b);
  auto e = Step(0, 0, {7, 2});
  // The pointer moved by 7 and 2, yet the callback still runs, once, with a delta of 0.
  delta->OnDrag(e);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], 0) << "Right keeps its delta at zero";
}
