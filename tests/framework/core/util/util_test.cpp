/*
 * Exercises small helpers for colours, mouse slides, clicks, raycasts, looking at a target,
 * particle effects and wide screens. The first tests call plain functions with numbers at the
 * edges of their limits. The others build scene objects, register the core types first, and step
 * frames so that components can react. Input tests also put hit areas into the fixture's raycaster
 * and wait on the real clock, because the click helpers ignore clicks that come too soon.
 */
#include <gtest/gtest.h>

#include "engine/input/input_fixture.h"
#include "engine/input/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/util/animation_helpers.h"
#include "framework/core/util/anti_spam_clicker.h"
#include "framework/core/util/color_util.h"
#include "framework/core/util/mouse_slide_detector.h"
#include "framework/core/util/scene_object_look_at.h"
#include "framework/core/util/ui_screen_boundary.h"
#include "framework/core/util/universal_raycaster.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

using clay::Object;
using Format = ColorUtil::Format;

TEST(ColorUtil, PacksByFormatAndParsesHex) {
  glm::u8vec4 c(0x11, 0x22, 0x33, 0x44);
  EXPECT_EQ(ColorUtil::Color2Uint(c, Format::RGBA), 0x11223344u);
  // The same four channels in another order: alpha 0x44 moves to the top byte and red 0x11 follows
  // it. RGB leaves alpha out, and unpacking that format yields an alpha of 1.
  EXPECT_EQ(ColorUtil::Color2Uint(c, Format::ARGB), 0x44112233u);
  EXPECT_EQ(ColorUtil::Color2Uint(c, Format::RGB), 0x00112233u);
  EXPECT_EQ(ColorUtil::Uint2Color(0x00112233u, Format::RGB).w, 1.0f);
  EXPECT_EQ(ColorUtil::Uint2Color(0x11223344u, Format::ARGB), glm::vec4(0x22, 0x33, 0x44, 0x11) / 255.0f);
  EXPECT_EQ(ColorUtil::String2Color("0xFF8000"), glm::vec4(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(ColorUtil::String2Color(" ff8000 "), glm::vec4(1, 128 / 255.0f, 0, 1));
  // A prefix without digits is refused just like an empty text, and a leading # is not understood.
  for (const char* bad : {"#FF8000", "", "0x", "orange"}) {
    try {
      ColorUtil::String2Color(bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "colorString is not uint parsable!");
    }
  }
}

TEST(ColorUtil, SimilarBelow256OverTolerance) {
  // The channel differences are summed: 10 + 10 + 11 = 31 is still similar and 10 + 10 + 12 = 32
  // is not, so the limit itself is excluded.
  EXPECT_TRUE(ColorUtil::UintColorSimilar(0x000000u, 0x0A0A0Bu));   // 31
  EXPECT_FALSE(ColorUtil::UintColorSimilar(0x000000u, 0x0A0A0Cu));  // 32
  EXPECT_FALSE(ColorUtil::UintColorSimilar(0x000000u, 0x000001u, Format::RGB, 0));
  EXPECT_FALSE(ColorUtil::UintColorSimilar(0x00000000u, 0x00000020u, Format::RGBA)) << "alpha counts in RGBA";
  EXPECT_TRUE(ColorUtil::UintColorSimilar(0xFF000000u, 0x00000000u, Format::RGB))
      << "the top byte is not RGB";
  // This overload takes the channels one by one, with the limit last. A difference of 2 is below
  // 3, while 3 is not.
  EXPECT_TRUE(ColorUtil::UintColorSimilar(10, 10, 10, 10, 12, 10, 10, 10, 3));
  EXPECT_FALSE(ColorUtil::UintColorSimilar(10, 10, 10, 10, 13, 10, 10, 10, 3));
}

TEST(MouseSlideDetector, AngleAndLengthAgainstTheScreen) {
  MouseSlideDetector d;
  d.Start({-1, -0.18f, 0});
  // 57.29578 is the number of degrees in a radian, so `a` is 170 degrees in radians.
  float a = 170 / 57.29578f;
  EXPECT_TRUE(d.Judge(glm::vec2(std::cos(a), std::sin(a)) * 300.0f, 1280, 720))
      << "upper left at 170 degrees";
  EXPECT_FALSE(d.Judge({0, 300}, 1280, 720)) << "straight up";

  d.Start({1, 0, 0});
  // Sideways on 1280 x 720 the centre is 640 from the border: 10% is 64.
  EXPECT_TRUE(d.Judge({64, 0}, 1280, 720));
  // 57.6 is 9% of 640, just under the required share.
  EXPECT_FALSE(d.Judge({57.6f, 0}, 1280, 720));
  d.Start({0, 1, 0});
  // Upwards the centre is 360 from the border, so 36 is the 10% needed, and 32.4 is only 9%.
  EXPECT_TRUE(d.Judge({0, 36}, 1280, 720));
  EXPECT_FALSE(d.Judge({0, 32.4f}, 1280, 720));
}

class UtilInputTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    RegisterCoreTypes();
  }
  /// Runs frames until the real clock has passed `seconds`.
  static void Wait(float seconds) {
    // The small allowance absorbs rounding in the summed frame times, which could otherwise cost
    // one more frame.
    double until = clay::Clock::RealtimeSinceStartup() + seconds - 1e-6;
    while (clay::Clock::RealtimeSinceStartup() < until) Frames(1);
  }
};

TEST_F(UtilInputTest, AntiSpamClickerCountsOneClickAnInterval) {
  auto* button = Object::Create("Button")->AddComponent<AntiSpamClicker>();
  int clicks = 0;
  button->Click.Add([&](AntiSpamClicker&) { ++clicks; });
  button->OnClick();
  EXPECT_EQ(clicks, 0) << "clicks in the first interval after start-up are ignored";
  Wait(1.0f);
  button->OnClick();
  // The click half a second after a counted one is dropped and does not restart the wait, so the
  // click a full second after the counted one counts again.
  Wait(0.5f);
  button->OnClick();
  EXPECT_EQ(clicks, 1);
  Wait(0.5f);
  button->OnClick();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UtilInputTest, ButtonClicksReachTheClickerOnceAndTheRelay) {
  auto* obj = Object::Create("Button");
  auto* button = obj->AddComponent<clay::Button>();
  auto* clicker = obj->AddComponent<AntiSpamClicker>();
  auto* relay = obj->AddComponent<ButtonEvent>();
  raycaster.areas.push_back({obj, {0, 0}, {100, 100}});
  int clicks = 0, relayed = 0;
  clicker->Click.Add([&](AntiSpamClicker&) { ++clicks; });
  // Adds 1 only when the event carries this very button, so a relay with a wrong sender leaves the
  // count at 0.
  relay->Click.Add([&](ButtonEvent& e) { relayed += e.GetButton() == button; });
  Wait(1.0f);
  Down(0, 10, 10);
  Up(0, 10, 10);
  EXPECT_EQ(clicks, 1) << "through the button only, not also as a pointer handler";
  EXPECT_EQ(relayed, 1);
}

TEST_F(UtilInputTest, AntiSpamClicker3DTakesAPressAndReleaseThatDidNotDrag) {
  clay::EventSystem::SetDragThreshold(5);
  auto* obj = Object::Create("Pot");
  auto* clicker = obj->AddComponent<AntiSpamClicker3D>();
  raycaster.areas.push_back({obj, {0, 0}, {100, 100}});
  int clicks = 0;
  clicker->Click.Add([&](AntiSpamClicker3D&) { ++clicks; });
  Wait(1.0f);
  // With a threshold of 5, moving by 4 is still a click, but moving by 5 is a drag. The count is
  // cumulative, so the second round expects it to stay at 1.
  for (auto [moved, expected] : {std::pair{4.0f, 1}, {5.0f, 1}}) {
    Down(0, 10, 10);
    Move(0, 10 + moved, 10);
    Up(0, 10 + moved, 10);
    EXPECT_EQ(clicks, expected) << "moved " << moved;
    // Lets the click interval run out, so that a missing click in the next round can only come
    // from the drag.
    Wait(1.0f);
  }
}

TEST_F(UtilInputTest, UniversalRaycasterFiltersByLayer) {
  auto* top = Object::Create("Top");
  top->SetLayer(31);
  auto* below = Object::Create("Below");
  raycaster.areas.push_back({top, {0, 0}, {100, 100}, 1});
  raycaster.areas.push_back({below, {0, 0}, {100, 100}, 2});
  Move(0, 50, 50);
  EXPECT_EQ(UniversalRaycaster::Cast().size(), 2u);
  EXPECT_TRUE(UniversalRaycaster::IsOnTop(top));
  // The mask has every bit set except 31, the layer of `top`, so `below` becomes the topmost hit.
  EXPECT_TRUE(UniversalRaycaster::IsOnTop(below, ~(1u << 31)));
}

class UtilSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterCoreTypes();
  }
};

TEST_F(UtilSceneTest, LookAtSettlesAtHalfTheConeOrAtTheTarget) {
  // The target stands at 90 degrees. A limit of 60 is the whole cone, so the head stops at half of
  // it, 30; a limit of 0 means no limit, and the head turns the full 90.
  for (auto [limit, settles] : {std::pair{60.0f, 30.0f}, {0.0f, 90.0f}}) {
    auto* head = Object::Create("Head");
    auto* food = Object::Create("Food");
    food->GetTransform().SetPosition({5, 0, 0});  // 90 degrees to the right of forward (+z)
    auto* look = head->AddComponent<SceneObjectLookAt>();
    look->pivot = &head->GetTransform();
    look->target = &food->GetTransform();
    look->maxHorizontalAngle = limit;
    Frames(60);
    glm::vec3 forward = head->GetTransform().Forward();
    // With x first and z second, the angle is measured from +z towards +x, so the target's
    // direction gives 90.
    float angle = std::atan2(forward.x, forward.z) * 57.29578f;
    EXPECT_NEAR(angle, settles, 0.1f) << "limit " << limit;
    Object::Destroy(head);
    Frames(1);
  }
}

TEST_F(UtilSceneTest, AnimationLockHoldsTheWorldPoseWhileTheParentMoves) {
  auto* parent = Object::Create("Parent");
  auto* held = Object::Create("Held", parent);
  held->GetTransform().SetPosition({1, 2, 3});
  auto* lock = held->AddComponent<AnimationLock>();
  Frames(1);
  lock->SetLockPosition(true);
  // Moving the parent would carry the child along by 10; the lock has to bring it back to its
  // world position within the frame.
  parent->GetTransform().SetPosition({10, 0, 0});
  Frames(1);
  EXPECT_EQ(held->GetTransform().Position(), glm::vec3(1, 2, 3));
  lock->SetLockPosition(false);
  parent->GetTransform().SetPosition({20, 0, 0});
  Frames(1);
  EXPECT_NE(held->GetTransform().Position(), glm::vec3(1, 2, 3));
}

TEST_F(UtilSceneTest, SmartParticleFxHidesOnceTheLastParticleIsGone) {
  auto* fx = Object::Create("Sparkle");
  auto* ps = fx->AddComponent<clay::ParticleSystem>();
  // A looping system emits without end, so the object can only go inactive if Hide also stops the
  // emission.
  ps->loop = true;
  ps->rate = 120;
  ps->lifetime = {0.2f, 0.2f};
  auto* smart = fx->AddComponent<SmartParticleFx>();
  smart->Play();
  Frames(10);
  // Without living particles at this point, the check for the fade-out would prove nothing.
  ASSERT_GT(ps->ParticleCount(), 0);
  smart->Hide();
  Frames(1);
  EXPECT_TRUE(fx->ActiveSelf()) << "living particles fade out first";
  // Particles live 0.2 seconds, which is 12 frames, so 20 more frames outlast the youngest one.
  Frames(20);
  EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(UtilSceneTest, ScreenBoundaryMakesAColumnOnlyOnScreensWiderThanTwoToOne) {
  // 2400 / 1080 is about 2.22 and gives a column, while 1920 / 1080 is about 1.78 and leaves the
  // panel stretched over the canvas.
  for (auto [w, h, column] : {std::tuple{2400, 1080, true}, {1920, 1080, false}}) {
    clay::Screen::SetSize(w, h);
    auto* canvasObject = Object::Create("Canvas");
    canvasObject->AddComponent<clay::RectTransform>();
    auto* canvas = canvasObject->AddComponent<clay::Canvas>();
    auto* panel = Object::Create("Panel", canvasObject);
    auto* rect = panel->AddComponent<clay::RectTransform>();
    panel->AddComponent<UIScreenBoundary>();
    Frames(2);
    // Measured on the canvas and not in screen pixels, because the panel's size is expressed in
    // canvas units.
    float height = canvas->Root().SizeDelta().y;
    if (column) {
      EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.5f, 0));
      EXPECT_EQ(rect->AnchorMax(), glm::vec2(0.5f, 1));
      // The column is twice as wide as the canvas is high and centred by the x anchors at 0.5; the
      // y anchors from 0 to 1 make it follow the full height.
      EXPECT_EQ(rect->SizeDelta(), glm::vec2(2 * height, 0));
    } else {
      EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0));
      EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 1));
      EXPECT_EQ(rect->SizeDelta(), glm::vec2(0, 0));
    }
    Object::Destroy(canvasObject);
    Frames(1);
  }
}

}  // namespace
}  // namespace Tovaro::Orn
