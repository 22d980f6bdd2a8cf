/*
 * The first tests follow a reward video from the request sent to the fake phone to the callbacks
 * its answers set off; the others press a video button with queued touches and count the web views
 * it opens. Answers come back as text, either through the receiver object's messages or straight
 * into NativeCallback. The button needs input, UI, screen size and canvas in place before it is
 * made, and a touch takes effect when a frame runs.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "product/ads/mv_button.h"
#include "product/ads/plugin_reward_video.h"
#include "product/callback/native_plugin_event_handler.h"
#include "product/product_fixture.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::FakePhone;
using ProductTesting::ProductTest;

class RewardVideoTest : public ProductTest {
 protected:
  // Both callbacks write into one list, so a comparison checks their order as well as how often
  // each one ran.
  std::vector<std::string> outcomes;
  void Show() {
    PluginRewardVideo::ShowVideoAD(
        "restaurant", [this](bool earned) { outcomes.push_back(earned ? "reward" : "no reward"); },
        [this] { outcomes.push_back("closed"); }, true, false);
  }
};

TEST_F(RewardVideoTest, OutcomesReachTheCallbacksOnceEachInTheOrderTheyCome) {
  Show();
  auto sent = phone->Requests("business/showInspireVideo");
  ASSERT_EQ(sent.size(), 1u);
  // The two flags given to Show arrive as network and traffic validation, in that order; the name
  // "restaurant" is not part of the arguments.
  EXPECT_EQ(sent[0].args.dump(), R"({"isOpenNetworkValidation":true,"isOpenTrafficValidation":false})");

  // Through the callback receiver, as the phone sends them: the close first, then the decision.
  clay::Object* receiver = clay::Object::Create("NativePluginEventHandler");
  receiver->AddComponent<NativePluginEventHandler>();
  receiver->SendMessage("REWARD_CALLBACK_CLOSE_NAME", clay::Box(std::string("whatever")));
  // The close does not use up the reward callback: a decision that comes after it still counts.
  // The text "1" is the one that means earned.
  receiver->SendMessage("REWARD_INCENTIVE_VIDEO_BACK", clay::Box(std::string("1")));
  receiver->SendMessage("REWARD_INCENTIVE_VIDEO_BACK", clay::Box(std::string("1")));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"closed", "reward"})) << "a second decision does nothing";

  // Show is called anew in each pass because a decision is good for one showing only. Any text but
  // "1" tried here, the empty one included, gives no reward.
  for (const char* text : {"0", "", "2"}) {
    outcomes.clear();
    Show();
    PluginRewardVideo::NativeCallback(text);
    EXPECT_EQ(outcomes, std::vector<std::string>{"no reward"}) << "'" << text << "'";
  }
}

TEST_F(RewardVideoTest, TheQueriesAskThePhoneOnlyOnADevice) {
  EXPECT_FALSE(PluginRewardVideo::IsEnabled()) << "no data is no";
  phone->replies["business/isInspireOpen"] = [](auto&) { return FakePhone::Reply(1, true); };
  phone->replies["business/isPlayInspireVideo"] = [](auto&) { return FakePhone::Reply(1, true); };
  EXPECT_TRUE(PluginRewardVideo::IsEnabled());
  EXPECT_TRUE(PluginRewardVideo::IsVideoADLoaded("shop"));
  // The data is still true and only the first value drops from 1 to 0, so the no comes from the
  // request's status.
  phone->replies["business/isPlayInspireVideo"] = [](auto&) { return FakePhone::Reply(0, true); };
  EXPECT_FALSE(PluginRewardVideo::IsVideoADLoaded("shop")) << "a failed request is no";
  PluginRewardVideo::ReportAdAllow("shop");
  PluginRewardVideo::ReportAdRejected("shop");
  EXPECT_EQ(phone->Requests("business/allowInspireVideo").size(), 1u);
  EXPECT_EQ(phone->Requests("business/rejectedInspireVideo").size(), 1u);

  // The phone's yes to isInspireOpen is still set up, so the answer below turns to no because of
  // the platform alone.
  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  size_t before = phone->protocols.size();
  EXPECT_FALSE(PluginRewardVideo::IsEnabled());
  Show();
  // Show kept no callbacks here, so even the earning text has nobody to reach.
  PluginRewardVideo::NativeCallback("1");
  EXPECT_EQ(phone->protocols.size(), before);
  EXPECT_TRUE(outcomes.empty()) << "outside a device nothing is kept";
}

/// A video button in the middle of an overlay canvas of 1366 x 768 on a screen of the same size.
class MVButtonTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    // The switch and the phone's answer are set before the button is added, since a button that
    // finds itself switched off removes its object.
    Config("enable_mv_button = true");
    phone->methods["getStringForKey"] = [](auto&) { return NativeValue(std::string("1")); };
    clay::Input::Install();
    clay::Input::Reset();
    clay::InstallUI();
    clay::Screen::SetSize(1366, 768);
    clay::Object* canvas = clay::Object::Create("Canvas");
    canvas->AddComponent<clay::Canvas>();
    clay::Object* o = clay::Object::Create("MV", canvas);
    auto* rect = o->AddComponent<clay::RectTransform>();
    rect->SetSizeDelta({200, 200});
    o->AddComponent<clay::Image>();
    button = o->AddComponent<MVButton>();
    button->OnButtonDown.Add([this] { ++downs; });
    button->OnButtonUp.Add([this] { ++ups; });
    Frames(1);
  }
  void TearDown() override {
    // Input state is shared by the whole program; the reset keeps a finger left down from reaching
    // into the next test.
    clay::Input::Reset();
    ProductTest::TearDown();
  }
  static void Touch(clay::TouchPhase phase, float x, float y) {
    // One frame runs for each phase, so a press and its release are never handled in the same
    // frame. The finger is number 0 throughout, which makes the calls one continuous touch.
    clay::Input::QueueTouch(0, phase, x, y);
    Frames(1);
  }
  size_t Opened() const { return phone->Calls("playYouTuBeList").size(); }

  MVButton* button = nullptr;
  int downs = 0, ups = 0;
};

TEST_F(MVButtonTest, OnlyAPressThatStaysOnTheButtonOpensTheVideos) {
  ASSERT_NE(clay::Object::Find("Canvas/MV"), nullptr) << "the switch is on";
  // The centre is half of 1366 x 768. The 200-wide button spans x 583 to 783 and y 284 to 484, so
  // (50, 50) lies well outside.
  const float cx = 683, cy = 384, off = 50;
  Touch(clay::TouchPhase::Began, off, off);
  Touch(clay::TouchPhase::Ended, cx, cy);
  EXPECT_EQ(downs, 0) << "a press that starts off the button";
  Frames(60);
  EXPECT_EQ(Opened(), 0u);

  Touch(clay::TouchPhase::Began, cx, cy);
  EXPECT_EQ(downs, 1);
  Touch(clay::TouchPhase::Moved, off, off);
  EXPECT_EQ(ups, 1) << "sliding off ends the press at once";
  // The finger is back on the button when it lifts, yet the press that ended on sliding off does
  // not revive.
  Touch(clay::TouchPhase::Ended, cx, cy);
  Frames(60);
  EXPECT_EQ(Opened(), 0u);

  Touch(clay::TouchPhase::Began, cx, cy);
  Touch(clay::TouchPhase::Ended, cx, cy);
  // Two frames are enough for a good press to open the videos, so the 60-frame waits above would
  // have caught a late opening.
  Frames(2);
  EXPECT_EQ(Opened(), 1u) << "international: the video web view";
}

TEST_F(MVButtonTest, ASecondActivationInsideTheGuardTimeIsIgnored) {
  // With a delay of 1 s, each wait of 90 frames (1.5 s) is long enough for an accepted activation
  // to open. A count that stays at 1 therefore means ignored, not still pending.
  button->activateDelay = 1;
  button->TriggerMVButton();
  Frames(90);
  EXPECT_EQ(Opened(), 1u) << "after its delay";
  button->TriggerMVButton();  // 1.5 s after the first
  Frames(90);
  EXPECT_EQ(Opened(), 1u);
  Frames(30);
  button->TriggerMVButton();  // 3 s after the first
  Frames(90);
  EXPECT_EQ(Opened(), 2u);
}

TEST_F(MVButtonTest, TheButtonRemovesItselfWhereTheSwitchIsOff) {
  // The enable line from the set-up still stands, so it is the channel that switches this button
  // off. The whole object goes, not just the component, and one frame is enough for it.
  phone->channel = "A024";
  clay::Object* o = clay::Object::Create("Other");
  o->AddComponent<MVButton>();
  Frames(1);
  EXPECT_EQ(clay::Object::Find("Other"), nullptr);
}

}  // namespace
}  // namespace Tovaro::Product
