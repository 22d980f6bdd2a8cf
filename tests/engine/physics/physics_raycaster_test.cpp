/*
 * Taps the screen and checks which object's click handler runs once the touch has gone through the
 * physics world, and which colliders are listed as touch targets. FlatCamera turns pixels into
 * parallel rays, so the expected hits can be worked out by hand. Clicks appends object names to a
 * log that the fixture owns, and the tests read the order of clicks from it.
 */
#include <gtest/gtest.h>

#include "engine/input/input_fixture.h"
#include "engine/input/pointer_camera.h"
#include "engine/input/screen.h"
#include "engine/input/touch_targets.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/scene/component_registry.h"
#include "physics_fixture.h"

using namespace clay;

namespace {

/// Looks along +z from its object; one pixel is one hundredth of a unit, the screen centred on it.
struct FlatCamera : Component, IPointerCamera {
  float depth = 0;
  std::optional<Ray> PointerRay(glm::vec2 screen) const override {
    // Pixel x = 760 gives (760 - 640) * 0.01 = 1.2 units to the right. The rays are parallel, so
    // that offset is the same at every depth.
    glm::vec2 offset = (screen - glm::vec2(640, 360)) * 0.01f;
    return Ray{GetTransform().Position() + glm::vec3(offset, 0), {0, 0, 1}};
  }
  float PointerRayLength() const override { return 100; }
  float PointerDepth() const override { return depth; }
  uint32_t PointerLayerMask() const override { return ~0u; }
  // The inverse of PointerRay: the scale and the centre must stay equal in both. The returned z is
  // the distance in front of the camera.
  std::optional<glm::vec3> PointerWorldToScreen(glm::vec3 world) const override {
    glm::vec3 local = world - GetTransform().Position();
    return glm::vec3(glm::vec2(local) / 0.01f + glm::vec2(640, 360), local.z);
  }
};
BOOST_DESCRIBE_STRUCT(FlatCamera, (Component), ())

struct Clicks : Component, IPointerClickHandler {
  // Points into the fixture and is not owned. It must be set before the first click, as the
  // handler does not test for null.
  std::vector<std::string>* log = nullptr;
  // Starts outside the 0 to 1 range of the quad's uvs, so a handler that never ran shows.
  glm::vec2 uv{-1};
  void OnPointerClick(PointerEventData& e) override {
    log->push_back(Name());
    // Taken from the press, so it tells where the touch went down rather than where it was lifted.
    uv = e.pointerPressRaycast.textureCoord;
  }
};
BOOST_DESCRIBE_STRUCT(Clicks, (Component), ())

class PhysicsRaycasterTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    RegisterPhysicsTypes();
    RegisterComponent<FlatCamera>(TypeRegistry::Module("tests"), "Tests.FlatCamera");
    RegisterComponent<Clicks>(TypeRegistry::Module("tests"), "Tests.Clicks");
    Physics::Install();
    Physics::Reset();
    // With this raycaster out, the taps go to the PhysicsRaycaster alone. The UI test puts it back
    // after giving it an area.
    EventSystem::RemoveRaycaster(&raycaster);
    // Left where it is created; the pixel sums in the tests take it to be at the origin.
    Object* cam = Object::Create("Camera");
    cam->AddComponent<FlatCamera>();
    cam->AddComponent<PhysicsRaycaster>();
  }
  void TearDown() override {
    InputTest::TearDown();
    Physics::Reset();
  }
  Object* Clickable(Object* o) {
    o->AddComponent<Clicks>()->log = &clicks;
    return o;
  }
  void Tap(float x, float y) {
    Down(0, x, y);
    Up(0, x, y);
  }
  std::vector<std::string> clicks;
};

TEST_F(PhysicsRaycasterTest, TouchesReachTheNearestColliderThroughTheCamera) {
  // Near covers x from -0.5 to 0.5 and Far from -1.5 to 1.5, so a tap at 1.2 can reach only Far.
  Object* near = Clickable(PhysicsTest::Box("Near", {0, 0, 3}));
  Clickable(PhysicsTest::Box("Far", {0, 0, 6}, glm::vec3(3)));
  Object* ghost = PhysicsTest::Box("Ghost", {0, 0, 1});
  ghost->SetLayer(Physics::kIgnoreRaycastLayer);
  Tap(640, 360);        // the centre: Near blocks Far, and the Ignore Raycast box in front is passed through
  Tap(640 + 120, 360);  // 1.2 to the right: only Far is there
  EXPECT_EQ(clicks, (std::vector<std::string>{"Near", "Far"}));
  near->SetActive(false);
  Tap(640, 360);
  EXPECT_EQ(clicks.back(), "Far") << "an inactive collider no longer blocks";
}

TEST_F(PhysicsRaycasterTest, ListsTheCollidersATouchCouldReach) {
  Screen::SetSize(1280, 720);
  Clickable(PhysicsTest::Box("Near", {0, 0, 3}));
  Clickable(PhysicsTest::Box("Behind", {0, 0, 6}));   // hidden by Near
  Clickable(PhysicsTest::Box("Edge", {6.3f, 0, 3}));  // half off the screen's right side
  PhysicsTest::Box("Plain", {-3, 0, 3});              // nothing takes its touches
  Object* hidden = Clickable(PhysicsTest::Box("Hidden", {3, 0, 3}));
  hidden->SetLayer(Physics::kIgnoreRaycastLayer);
  auto targets = TouchTargets::Collect();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].object->Name(), "Near");
  // Near's left side at -0.5 units is pixel 640 - 50 = 590, and its one unit of width is 100
  // pixels.
  EXPECT_NEAR(targets[0].x, 590, 0.01f);
  EXPECT_NEAR(targets[0].y, 310, 0.01f);
  EXPECT_NEAR(targets[0].width, 100, 0.01f);
  EXPECT_NEAR(targets[0].height, 100, 0.01f);
  EXPECT_EQ(targets[1].object->Name(), "Edge");
  // Edge runs from 5.8 to 6.8 units, pixels 1220 to 1320; the screen ends at 1280, which leaves
  // 60.
  EXPECT_NEAR(targets[1].x, 1220, 0.01f);
  EXPECT_NEAR(targets[1].width, 60, 0.01f) << "clipped to the screen";
}

TEST_F(PhysicsRaycasterTest, UiBlocksTheWorldAndMeshHitsCarryUvs) {
  Object* painting = Clickable(Object::Create("Painting"));
  painting->GetTransform().SetPosition({0, 0, 2});
  painting->AddComponent<MeshCollider>()->sharedMesh = PhysicsTest::Quad();
  // The tap is at (0.25, -0.25) units; adding 0.5 gives the uv (0.75, 0.25).
  Tap(640 + 25, 360 - 25);
  ASSERT_EQ(clicks, std::vector<std::string>{"Painting"});
  auto* c = painting->GetComponent<Clicks>();
  EXPECT_NEAR(c->uv.x, 0.75f, 1e-4f);
  EXPECT_NEAR(c->uv.y, 0.25f, 1e-4f);

  // A panel of the UI over the painting, farther away than it: the UI still takes the touch.
  Object* panel = Clickable(Object::Create("Panel"));
  // The area ends at x = 650, so the later tap at 685 misses it but still meets the painting,
  // which reaches to 690.
  raycaster.areas.push_back({panel, {600, 300}, {650, 400}, 50, 1});
  EventSystem::AddRaycaster(&raycaster);
  Tap(640, 360);
  EXPECT_EQ(clicks.back(), "Panel");
  Tap(640 + 45, 360);  // beside the panel, still on the painting
  EXPECT_EQ(clicks.back(), "Painting");
}

}  // namespace
