/*
 * Checks the timing and the end state of small scene effects: a wiggle about z, a button that
 * scales and hides, and a delayed shrink. The ShakeHint tests tick the engine in chosen steps
 * through Run, which widens a low and a high tilt as it goes, so that both the swing and the
 * return to zero can be measured. The other two tests count frames and read the x scale and, for
 * the button, its collider.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../../../engine/scene/scene_fixture.h"
#include "engine/input/pointer_event_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/ui/fading_effects.h"
#include "game/foundation/ui/object_button.h"
#include "game/foundation/ui/shake_hint.h"

using namespace Pantrovia;

namespace {

class ShakeTest : public SceneTest {
 protected:
  // Both modes are expected to give the same motion, so tests loop over them; the flag has to be
  // set before the first wiggle is asked for.
  ShakeHint* MakeShake(bool objectMode) {
    auto* h = clay::Object::Create("Bowl")->AddComponent<ShakeHint>();
    if (objectMode) h->SetTween(true);
    return h;
  }
  /// The turn about z in degrees, -180 to 180.
  static float Tilt(const clay::Transform& t) {
    float z = t.LocalEulerAngles().z;
    // Euler angles are read here as 0 to 360, so a tilt to the negative side comes back large: 345
    // becomes -15, while 15 stays 15.
    return z > 180 ? z - 360 : z;
  }
  /// Runs `seconds` in steps of `dt`, recording the lowest and highest tilt.
  static void Run(const clay::Transform& t, float seconds, float& low, float& high, float dt = 0.001f) {
    // The bounds are only ever widened, not reset, so a caller that passes the same pair again
    // keeps the extremes of its earlier runs.
    for (float s = 0; s < seconds; s += dt) {
      clay::Engine::Tick(dt);
      low = std::min(low, Tilt(t));
      high = std::max(high, Tilt(t));
    }
  }
};

}  // namespace

TEST_F(ShakeTest, AWiggleSwingsBothWaysByTheStrengthAndEndsAtRest) {
  for (bool objectMode : {true, false}) {
    auto* h = MakeShake(objectMode);
    auto& t = h->GetTransform();
    EXPECT_NEAR(h->Wiggle().Duration(), 0.3f, 1e-5) << "object mode " << objectMode;
    h->ShakeOneTime();
    float low = 0, high = 0;
    // Stops just short of the 0.3 s duration, with both swings done; the next 0.05 s carries it
    // past the end to 0.34 s. The fine 1 ms step keeps the sampled peaks within 0.2 degrees of 15.
    Run(t, 0.29f, low, high);
    EXPECT_NEAR(high, 15, 0.2f) << "object mode " << objectMode;
    EXPECT_NEAR(low, -15, 0.2f) << "object mode " << objectMode;
    Run(t, 0.05f, low, high);
    EXPECT_NEAR(Tilt(t), 0, 1e-3) << "object mode " << objectMode;
    EXPECT_TRUE(h->Wiggle().IsActive()) << "kept for the next play";
  }
}

TEST_F(ShakeTest, StoppingTheLoopMidWiggleLeavesItAtRestAndEndsEveryLoop) {
  for (bool objectMode : {true, false}) {
    auto* h = MakeShake(objectMode);
    auto& t = h->GetTransform();
    int calls = 0;
    h->StartShakeLoop([&] { ++calls; });
    h->StartShakeLoop([&] { ++calls; });
    EXPECT_EQ(calls, 2) << "each loop restarts the wiggle and calls back at once";
    float low = 0, high = 0;
    // Two loops give two calls at the start and two more at 2 s, which makes four by 2.05 s.
    Run(t, 2.05f, low, high, 1.f / 60);
    EXPECT_EQ(calls, 4) << "again two seconds later";
    // This reaches about 2.12 s, some 0.12 s into the wiggle that began at 2 s, so the stop below
    // has a real tilt to undo.
    Run(t, 0.07f, low, high, 1.f / 60);
    ASSERT_GT(std::abs(Tilt(t)), 1) << "mid-wiggle";
    h->StopShakeLoop();
    EXPECT_NEAR(Tilt(t), 0, 1e-3) << "object mode " << objectMode;
    // Four more seconds span two further periods, so a loop that survived the stop would raise
    // calls above 4.
    Run(t, 4, low, high, 1.f / 60);
    EXPECT_EQ(calls, 4) << "both loops ended";
    EXPECT_NEAR(Tilt(t), 0, 1e-3);
  }
}

TEST_F(ShakeTest, OneTimeRestartsARunningWiggleAndStopShakeEndsTheEndlessOne) {
  auto* h = MakeShake(true);
  auto& t = h->GetTransform();
  h->ShakeOneTime();
  float low = 0, high = 0;
  Run(t, 0.15f, low, high);
  h->ShakeOneTime();
  // The first wiggle would have ended at 0.3 s. Restarted at 0.15 s it ends at 0.45 s, so it still
  // plays at 0.35 s and is at rest by 0.5 s.
  Run(t, 0.2f, low, high);
  EXPECT_TRUE(h->Wiggle().IsPlaying()) << "restarted at 0.15 s, it runs past the first one's end";
  Run(t, 0.15f, low, high);
  EXPECT_NEAR(Tilt(t), 0, 1e-3);

  h->ShakeConstantly();
  Run(t, 1.f, low, high, 1.f / 60);
  EXPECT_TRUE(h->Wiggle().IsPlaying()) << "without end";
  h->StopShake();
  EXPECT_NEAR(Tilt(t), 0, 1e-3);
  Run(t, 1.f, low, high, 1.f / 60);
  EXPECT_NEAR(Tilt(t), 0, 1e-3);
  EXPECT_FALSE(h->Wiggle().IsPlaying());
}

TEST_F(SceneTest, ObjectButtonShowsWithoutTouchesWhileItGrows) {
  clay::RegisterPhysicsTypes();
  auto* o = clay::Object::Create("Egg");
  o->GetTransform().SetLocalScale(glm::vec3(2));
  auto* coll = o->AddComponent<clay::BoxCollider>();
  auto* b = o->AddComponent<ObjectButton>();
  b->Coll = coll;
  b->IsScale = true;
  int clicks = 0;
  b->SetClickCallback([&] { ++clicks; });

  clay::PointerEventData e;
  b->OnPointerDown(e);
  Frames(3);
  float pressed = o->GetTransform().LocalScale().x;
  // The scale is compared with the value just before this press: had the growth begun again from
  // the resting 2, one frame would leave it below pressed.
  b->OnPointerDown(e);
  Frames(1);
  EXPECT_GT(o->GetTransform().LocalScale().x, pressed) << "a second press does not start over";
  b->OnPointerUp(e);
  b->OnPointerClick(e);
  Frames(10);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 2);

  b->Show(false);
  EXPECT_TRUE(coll->Enabled()) << "showing a shown button does nothing";
  b->Hide(false);
  EXPECT_FALSE(coll->Enabled());
  Frames(30);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 0);
  b->Show(false);
  // The collider is still off after 12 frames and on after 22, by which time the scale is back at
  // the authored 2, not at 1.
  Frames(12);
  EXPECT_FALSE(coll->Enabled()) << "no touches while it grows";
  Frames(10);
  EXPECT_TRUE(coll->Enabled());
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 2);
  b->Hide(true);
  b->Hide(true);
  EXPECT_FALSE(b->IsShown());
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 0);
}

TEST_F(SceneTest, GoDisappearShrinksAfterItsDelay) {
  auto* o = clay::Object::Create("Puff");
  o->AddComponent<GoDisappear>()->Delay = 0.5f;
  Frames(25);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1);
  Frames(10);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 0);
  // The effect only scales the object down to zero; it does not deactivate it.
  EXPECT_TRUE(o->ActiveSelf());
}
