#pragma once
// Scenes plus the input system: touches queued with Down/Move/Up reach the next frame's touch list and
// pointer events. A fake raycaster maps screen rectangles to objects.
#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"

/// Hits whatever rectangle contains the point; the rectangles and their sort keys are the test's.
class FakeRaycaster : public clay::IPointerRaycaster {
 public:
  struct Area {
    clay::Ref<clay::Object> object;
    glm::vec2 min, max;
    float distance = 1;
    int priority = 0;
    float cameraDepth = 0;
  };
  std::vector<Area> areas;

  void RaycastPointer(glm::vec2 screen, std::vector<clay::PointerHit>& hits) override {
    for (auto& a : areas)
      if (screen.x >= a.min.x && screen.y >= a.min.y && screen.x <= a.max.x && screen.y <= a.max.y) {
        clay::PointerHit h;
        h.object = a.object;
        h.distance = a.distance;
        h.priority = a.priority;
        h.cameraDepth = a.cameraDepth;
        h.screenPosition = screen;
        hits.push_back(h);
      }
  }
};

class InputTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterInputTypes();
    clay::Input::Install();
    clay::Input::Reset();
    clay::EventSystem::Reset();
    clay::EventSystem::AddRaycaster(&raycaster);
  }
  void TearDown() override {
    clay::EventSystem::Reset();
    clay::Input::Reset();
    SceneTest::TearDown();
  }
  /// Each queues one change and runs one frame.
  static void Down(int id, float x, float y) { Step(id, clay::TouchPhase::Began, x, y); }
  static void Move(int id, float x, float y) { Step(id, clay::TouchPhase::Moved, x, y); }
  static void Up(int id, float x, float y) { Step(id, clay::TouchPhase::Ended, x, y); }
  static void Step(int id, clay::TouchPhase phase, float x, float y) {
    clay::Input::QueueTouch(id, phase, x, y);
    Frames(1);
  }

  FakeRaycaster raycaster;
};
