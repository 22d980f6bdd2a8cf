/*
 * Drives a small DragToolBase subclass frame by frame through slide in, hold, release and slide
 * out, checking its position, model scale, gesture state and callback counts. The fixture hands
 * the base a main and a prop camera with known poses, so the expected directions and drag plane
 * can be worked out by hand. MakeTool builds the tool and switches it on last; the tests then call
 * In, StartDrag or Out and send presses straight to the gesture. Durations are bracketed in
 * frames, with one check before a move ends and one after.
 */
#include <gtest/gtest.h>

#include "../../engine/scene/scene_fixture.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/gesture/drag_tool_base.h"

using namespace Pantrovia;

namespace {

// The stop count goes up before the base runs, so a stop that comes from inside In or Out shows
// that they call the virtual method.
class Sponge : public DragToolBase {
 public:
  int stops = 0, awakes = 0;
  void StopDrag() override {
    ++stops;
    DragToolBase::StopDrag();
  }

 protected:
  void OnAwake() override {
    ++awakes;
    SetEdge(40, 50);
    SetSpecialEdge(0, 120);
  }
};

class DragToolTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterGraphicsTypes();
    // The main camera turned a quarter about y: its right is the world's -z, its up the world's y.
    auto* main = clay::Object::Create("Main")->AddComponent<clay::Camera>();
    main->GetTransform().SetEulerAngles({0, 90, 0});
    auto* prop = clay::Object::Create("Prop")->AddComponent<clay::Camera>();
    // This camera is not turned and looks along +z, so a plane 1.5 in front of it passes through z
    // = -3 + 1.5 = -1.5 and faces back along -z.
    prop->GetTransform().SetPosition({0, 1, -3});
    DragToolBase::SetCameraSource([main, prop] { return ToolCameras{main, prop}; });
  }
  void TearDown() override {
    // The source holds raw pointers to this test's cameras, so it is dropped before the scene is
    // taken down.
    DragToolBase::SetCameraSource(nullptr);
    SceneTest::TearDown();
  }
  Sponge* MakeTool() {
    auto* o = clay::Object::Create("Sponge");
    // Built inactive and switched on last, so the position, the model child and the callbacks are
    // in place before the tool becomes active.
    o->SetActive(false);
    o->GetTransform().SetPosition({1, 2, 3});
    // Starting at 2 instead of 1 tells a swell relative to the model's own scale from one to a
    // fixed size.
    clay::Object::Create("Model", o)->GetTransform().SetLocalScale(glm::vec3(2));
    auto* tool = o->AddComponent<Sponge>();
    tool->SetCallbacks([this] { ++downs; }, [this](clay::PointerEventData&) { ++drags; }, [this] { ++ups; });
    o->SetActive(true);
    return tool;
  }
  static float ModelScale(Sponge* t) { return t->Model()->LocalScale().x; }
  static void Press(Sponge* t) {
    clay::PointerEventData e;
    t->Gesture().OnPointerDown(e);
  }
  static void Release(Sponge* t) {
    clay::PointerEventData e;
    t->Gesture().OnPointerUp(e);
  }
  int downs = 0, drags = 0, ups = 0;
};

void ExpectNear(glm::vec3 a, glm::vec3 b, const char* what) {
  EXPECT_NEAR(glm::length(a - b), 0, 1e-3) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

}  // namespace

TEST_F(DragToolTest, AWokenToolWaitsForItsSlideInBeforeItCanBeDragged) {
  auto* tool = MakeTool();
  auto& g = tool->Gesture();
  EXPECT_EQ(tool->awakes, 1);
  EXPECT_FALSE(g.Enabled()) << "not draggable after waking";
  EXPECT_EQ(g.DragLayer, 4);
  EXPECT_EQ(g.Edge, 40);
  EXPECT_EQ(g.SpecialEdgeY, 120);
  ExpectNear(g.Plane().normal, {0, 0, -1}, "the plane faces -z");
  ExpectNear(g.Plane().point, {0, 1, -1.5f}, "1.5 in front of the prop camera");

  bool in = false;
  tool->In([&] { in = true; });
  EXPECT_EQ(tool->stops, 1) << "In stops dragging through the override";
  // The main camera's right is -z, so 2 units to its left moves z from 3 to 5.
  ExpectNear(tool->GetTransform().Position(), {1, 2, 5}, "2 units left on the main camera's screen");
  Frames(15);
  EXPECT_FALSE(g.Enabled());
  EXPECT_FALSE(in);
  Frames(20);
  EXPECT_TRUE(in);
  EXPECT_TRUE(g.Enabled());
  ExpectNear(tool->GetTransform().Position(), {1, 2, 3}, "back where it stood");
}

TEST_F(DragToolTest, HoldingSwellsTheModelAndAPressDuringTheShrinkSnapsFirst) {
  auto* tool = MakeTool();
  tool->StartDrag();
  Press(tool);
  Frames(30);
  // A tenth over the model's own scale: 2 x 1.1 = 2.2.
  EXPECT_FLOAT_EQ(ModelScale(tool), 2.2f);
  EXPECT_EQ(downs, 1);
  Frames(1);
  EXPECT_GT(drags, 0) << "the drag callback hears every held frame";
  Release(tool);
  // Three frames leave the shrink partway, so the next press arrives while the scale is still
  // between 2 and 2.2.
  Frames(3);
  ASSERT_GT(ModelScale(tool), 2.f) << "shrinking";
  Press(tool);
  EXPECT_FLOAT_EQ(ModelScale(tool), 2.f) << "the running shrink completes before the swell";
  Frames(30);
  EXPECT_FLOAT_EQ(ModelScale(tool), 2.2f);
  EXPECT_EQ(ups, 1);
}

TEST_F(DragToolTest, OutOnAHeldToolFliesUpWithoutARelease) {
  auto* tool = MakeTool();
  tool->StartDrag();
  Press(tool);
  Frames(30);
  // The held tool follows the finger; Out starts from wherever that left it.
  glm::vec3 held = tool->GetTransform().Position();
  bool out = false;
  tool->Out([&] { out = true; });
  EXPECT_FALSE(tool->Gesture().Enabled());
  EXPECT_EQ(tool->stops, 1);
  // The flight is still running after 25 frames and has to be over after 35.
  Frames(25);
  EXPECT_FALSE(out);
  Frames(10);
  EXPECT_TRUE(out);
  EXPECT_EQ(ups, 0) << "no release";
  EXPECT_FLOAT_EQ(ModelScale(tool), 2.2f) << "it keeps its pressed scale";
  ExpectNear(tool->GetTransform().Position(), held + glm::vec3(0, 5, 0), "5 up along the main camera");
}

TEST_F(DragToolTest, AHeldToolFollowsItsFingerAndSaysOnceWhenTheFingerIsGone) {
  clay::Input::Install();
  clay::Input::Reset();
  std::vector<std::string> said;
  // Info lines are left out, so the count below covers only the more serious messages.
  int sink = clay::AddLogSink([&](clay::LogLevel level, std::string_view text) {
    if (level != clay::LogLevel::Info) said.emplace_back(text);
  });
  auto* tool = MakeTool();
  tool->StartDrag();
  // The touch is queued and given a frame before the press, so the gesture has a finger to follow.
  clay::Input::QueueTouch(0, clay::TouchPhase::Began, 600, 400);
  Frames(1);
  Press(tool);
  for (int x = 610; x <= 700; x += 10) {
    clay::Input::QueueTouch(0, clay::TouchPhase::Moved, float(x), 400);
    Frames(1);
  }
  glm::vec3 held = tool->GetTransform().Position();
  EXPECT_GT(glm::length(held - glm::vec3(1, 2, 3)), 0.1f) << "it follows the finger";
  EXPECT_TRUE(said.empty()) << "a hold with its finger says nothing: " << (said.empty() ? "" : said[0]);

  // A cancelled touch takes the finger away without a pointer up, so the tool still counts as
  // held. Twenty held frames follow, enough to show a message that repeats per frame.
  clay::Input::QueueTouch(0, clay::TouchPhase::Canceled, 700, 400);
  int dragsBefore = drags;
  Frames(20);
  ExpectNear(tool->GetTransform().Position(), held, "without its finger it stays put");
  EXPECT_EQ(said.size(), 1u) << "the lost finger is said once";
  EXPECT_GT(drags, dragsBefore) << "the owner still hears the held frames";
  clay::RemoveLogSink(sink);
  Release(tool);
  clay::Input::Reset();
}
