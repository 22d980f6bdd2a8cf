/*
 * Drives a CommonUIButtonBase through presses, releases, deactivation, breathing and destruction,
 * and reads results such as its x scale and the callback counts. Each test builds its button with
 * MakeButton, whose callbacks add to downs and ups, while a log sink fills sounds and errors. The
 * pointer handlers are called directly with one shared event, and Frames lets the tweens run
 * between a call and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../engine/ui/ui_fixture.h"
#include "engine/base/log.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/foundation/ui/foundation_ui_types.h"

using namespace Pantrovia;

namespace {

class CommonButtonTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterFoundationUITypes(clay::TypeRegistry::Module("app-main"));
    // The sound name is tested before the level, so a click line never lands in errors even when
    // it is logged as an error.
    _sink = clay::AddLogSink([this](clay::LogLevel level, std::string_view text) {
      // Without a sound loader each click sound asks for is logged by name, which shows it was played.
      if (text.find("ctxs13001") != std::string_view::npos)
        ++sounds;
      else if (level == clay::LogLevel::Error)
        errors.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink captures this, so it has to go before the fixture does, or a later log line would
    // write into a destroyed test.
    clay::RemoveLogSink(_sink);
    clay::Clock::SetTimeScale(1);
    UITest::TearDown();
  }
  /// A button built asleep, so a resting scale can be given before it wakes.
  CommonUIButtonBase* MakeButton(glm::vec3 authored = glm::vec3(1), glm::vec3 resting = glm::vec3(0)) {
    auto* image = Picture("Button", canvasObject, {110, 110});
    auto& o = image->GetObject();
    o.SetActive(false);
    o.GetTransform().SetLocalScale(authored);
    auto* b = o.AddComponent<CommonUIButtonBase>();
    // A zero vector stands for "no resting scale given": SetOriginalScale is then not called and
    // the button has only its authored scale to go by.
    if (resting != glm::vec3(0)) b->SetOriginalScale(resting);
    b->SetDownCallback([this] { ++downs; });
    b->SetUpCallback([this] { ++ups; });
    o.SetActive(true);
    return b;
  }
  static float ScaleOf(CommonUIButtonBase* b) { return b->GetTransform().LocalScale().x; }

  clay::PointerEventData e;
  int downs = 0, ups = 0, sounds = 0;
  std::vector<std::string> errors;
  int _sink = 0;
};

}  // namespace

TEST_F(CommonButtonTest, ASecondFingerOnAHeldButtonIsRefusedWithALine) {
  auto* b = MakeButton();
  b->OnPointerDown(e);
  Frames(10);
  EXPECT_FLOAT_EQ(ScaleOf(b), 1.1f) << "pressed: the resting scale times PressScale";
  b->OnPointerDown(e);
  Frames(2);
  EXPECT_EQ(downs, 1) << "the second press runs no callback";
  EXPECT_EQ(sounds, 2) << "but it clicks";
  EXPECT_FLOAT_EQ(ScaleOf(b), 1.1f) << "nor rescales the button";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "点击过啦!!!!");
  b->OnPointerUp(e);
  Frames(10);
  EXPECT_EQ(ups, 1);
  EXPECT_FLOAT_EQ(ScaleOf(b), 1.f);
  b->OnPointerDown(e);
  EXPECT_EQ(downs, 2) << "after the release a press is taken again";
}

TEST_F(CommonButtonTest, AButtonSwitchedOffWhileHeldTakesItsNextPress) {
  auto* b = MakeButton({0.8f, 0.8f, 0.8f});
  b->OnPointerDown(e);
  Frames(3);
  b->GetObject().SetActive(false);
  // No OnPointerUp comes between the two presses. Switching the object off and on is what ends the
  // hold, hence two downs and no refusal line.
  b->GetObject().SetActive(true);
  EXPECT_FALSE(b->IsClicked());
  EXPECT_FLOAT_EQ(ScaleOf(b), 0.8f) << "it comes back at its resting scale";
  b->OnPointerDown(e);
  EXPECT_EQ(downs, 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(CommonButtonTest, PressGrowsInAPausedGameAndTheReleaseWaitsForTime) {
  auto* b = MakeButton();
  clay::Clock::SetTimeScale(0);
  b->OnPointerDown(e);
  Frames(10);
  EXPECT_FLOAT_EQ(ScaleOf(b), 1.1f);
  b->OnPointerUp(e);
  Frames(10);
  EXPECT_FLOAT_EQ(ScaleOf(b), 1.1f) << "the shrink runs on scaled time";
  clay::Clock::SetTimeScale(1);
  Frames(10);
  EXPECT_FLOAT_EQ(ScaleOf(b), 1.f);
}

TEST_F(CommonButtonTest, RestingScaleAndBreathing) {
  auto* given = MakeButton(glm::vec3(1), glm::vec3(1.3f));
  EXPECT_EQ(given->OriginalScale(), glm::vec3(1.3f)) << "a resting scale given before waking is kept";
  auto* authored = MakeButton(glm::vec3(0.8f));
  EXPECT_EQ(authored->OriginalScale(), glm::vec3(0.8f)) << "otherwise the authored scale is the resting one";

  given->SetBreath();
  float low = 10, high = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    low = std::min(low, ScaleOf(given));
    high = std::max(high, ScaleOf(given));
  }
  EXPECT_NEAR(high, 1.1f, 1e-4) << "the pulse uses absolute scales";
  EXPECT_NEAR(low, 1.f, 1e-2);
  given->StopBreath();
  Frames(2);
  // The pulse peaks at 1.1 and this button rests at 1.3, so reading 1.3 shows that StopBreath
  // restores the resting scale instead of leaving the last pulse value.
  EXPECT_FLOAT_EQ(ScaleOf(given), 1.3f);
  Frames(60);
  EXPECT_FLOAT_EQ(ScaleOf(given), 1.3f) << "the pulse is over";
}

TEST_F(CommonButtonTest, DestroyedButtonLeavesNoTween) {
  auto* b = MakeButton();
  b->SetBreath();
  b->OnPointerDown(e);
  // The button is destroyed while breathing and held, so a tween that outlived it would show in
  // the count or raise a fault in the next frames.
  clay::Object::Destroy(&b->GetObject());
  Frames(2);
  EXPECT_EQ(clay::Tweens::Count(), 0u);
  EXPECT_EQ(clay::Faults::Count(), 0);
}
