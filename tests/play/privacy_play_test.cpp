// The privacy screens by touches, from a debug build's log console: the web view's first-read screen with
// the agreement page drawn by the phone within the frame's margins, accepted; read again and closed; the
// phone's own short agreement asked for once and its full page from the policy button; declining ends the
// app; the console's window is closed while the stage stands; and in the channel A005 the policy button does
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driven_scene.h"
#include "engine/assets/preferences.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "game/frontend/privacy/private_demo.h"
#include "host/phone/phone_stand_in.h"
#include "ui/logcat/log_cat.h"

using Pantrovia::PrivacyBench;
using Pantrovia::PrivateDemo;
using Tovaro::Orn::NativeUIFitHelper;
using Tovaro::Orn::WebViewManager;
using Tovaro::Orn::LogCat::LogProcessController;

namespace {

class PrivacyPlay : public DrivenScene {
 protected:
  void Open(const std::string& channel = "A030") {
    Start("startup/startup.scene", "privacy", [channel](Pantrovia::Host::Options& o) {
      o.debug = true;
      o.channel = channel;
    });
    WaitForTitle();
    _calls = Phone().Calls().Connect([this](const std::string& method, const nlohmann::json& args) {
      if (method == "openProtocol" && !args.empty()) protocols.push_back(args[0].get<std::string>());
    });
    Press("LogCat/Show");
    Press("LogCat/Privacy");
    Run("step 4");
  }
  Pantrovia::Host::PhoneStandIn& Phone() { return driver->GetRuntime().Phone(); }
  void Press(const std::string& suffix) {
    auto at = Target(suffix);
    ASSERT_TRUE(at) << suffix << " cannot be touched";
    Tap(*at, 4);
  }
  int Asked(const std::string& path) const {
    int n = 0;
    for (auto& p : protocols) n += p.find(path) != std::string::npos;
    return n;
  }
  /// The margins in pixels from the screen's edges to the frame's page area as the canvas draws it.
  static glm::ivec4 Expected(const clay::RectTransform& area) {
    auto* canvas = area.GetObject().GetComponentInParent<clay::Canvas>();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec3 corner : area.WorldCorners()) {
      glm::vec2 p = canvas->WorldToScreen(corner);
      lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
    return glm::ivec4(glm::round(glm::vec4(lo.x, h - hi.y, w - hi.x, lo.y)));
  }
  /// Each margin within a pixel (they are truncated, the area's edges are not).
  static void ExpectNear(glm::ivec4 shown, glm::ivec4 expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], expected[i], 1) << "margin " << i;
  }
  static glm::ivec4 Shown(const Pantrovia::Host::PhoneStandIn::WebViewState& v) {
    return {v.margins[0], v.margins[1], v.margins[2], v.margins[3]};
  }
  std::vector<std::string> protocols;
  clay::SignalConnection _calls;
};

TEST_F(PrivacyPlay, AcceptReadAgainThePhonesPagesAndClose) {
  Open();
  auto* bench = clay::Object::FindObjectOfType<PrivacyBench>();
  ASSERT_TRUE(bench) << "the console's privacy button opened no stage";
  auto* manager = bench->Manager.Get();
  ASSERT_TRUE(manager);
  // The console's window, open when its button was pressed, is closed while the stage stands.
  auto* console = clay::Object::FindObjectOfType<LogProcessController>();
  ASSERT_TRUE(console);
  EXPECT_FALSE(console->IsConsoleShown());
  EXPECT_FALSE(console->ViewRectTransform->GetObject().ActiveSelf()) << "the window lies over the stage";
  EXPECT_GT(bench->GetObject().GetComponent<clay::Canvas>()->sortingOrder,
            Tovaro::Orn::WindowDebug::kSortingOrder)
      << "the debug trail's lines lie over the accept and decline";
  Run("step 4");
  // The first-read screen: the phone's web view holds the page within the frame's page area.
  EXPECT_TRUE(manager->IsFirstRead);
  EXPECT_TRUE(manager->firstReadPrivacy->ActiveSelf());
  auto& view = Phone().WebView();
  EXPECT_EQ(view.url, "file:///android_asset/web/privacy_agreement.html");
  EXPECT_TRUE(view.shown && view.visible);
  EXPECT_TRUE(Phone().Views().WebViewShown());
  EXPECT_TRUE(manager->PageFinished()) << "the page tells its listener it is drawn";
  auto* helper = bench->GetObject().GetComponent<NativeUIFitHelper>();
  ExpectNear(Shown(view), Expected(*helper->firstRead));
  EXPECT_EQ(glm::ivec4(manager->screenRect), Shown(view));
  EXPECT_TRUE(Run("find WebView/Page/Block1")["objects"].size() == 1) << "the page's blocks are drawn";
  Shot("first_read");
  // A finger scrolls the page, which is longer than its frame.
  auto* sheet = clay::Object::Find("[Phone]/WebView/Page");
  ASSERT_TRUE(sheet);
  float before = clay::RectOf(*sheet)->AnchoredPosition().y;
  auto at = Target("[Phone]/WebView");
  ASSERT_TRUE(at);
  Run(fmt::format("down 1 {} {}", at->first, at->second + 60));
  for (int dy = 10; dy <= 120; dy += 10) {
    Run(fmt::format("move 1 {} {}", at->first, at->second + 60 - dy));
    Run("step 1");
  }
  Run(fmt::format("up 1 {} {}", at->first, at->second - 60));
  Run("step 30");
  EXPECT_GT(clay::RectOf(*sheet)->AnchoredPosition().y, before + 40) << "the page scrolled up";

  Press("First/Board/Accept");
  EXPECT_FALSE(Phone().Views().WebViewShown());
  EXPECT_FALSE(manager->firstReadPrivacy->ActiveSelf());
  EXPECT_FALSE(manager->IsFirstRead);
  ASSERT_TRUE(bench->Options->ActiveSelf()) << "accepting ran the stage's return action";
  // The policy board's first showing asked the phone for its short agreement, once per installation.
  EXPECT_EQ(Asked("business/showSmallPrivacyAgreement"), 1);
  EXPECT_EQ(clay::Preferences::Main()->GetInt(PrivateDemo::kReadKey), 1);
  Run("step 4");
  EXPECT_TRUE(Phone().Views().PanelShown("Privacy"));
  Shot("short_agreement");
  Press("ChoiceOK");

  // Read again: the re-read frame, with its own margins; a second load does not prepare again.
  Press("Options/Board/ReadAgain");
  EXPECT_TRUE(manager->peopleReadPrivacy->ActiveSelf());
  EXPECT_TRUE(Phone().Views().WebViewShown());
  ExpectNear(Shown(view), Expected(*helper->secondRead));
  EXPECT_NE(Shown(view).w, Expected(*helper->firstRead).w) << "the re-read area is taller";
  Shot("read_again");
  Press("Again/Board/Close");
  EXPECT_FALSE(Phone().Views().WebViewShown());
  EXPECT_FALSE(manager->peopleReadPrivacy->ActiveSelf());
  EXPECT_TRUE(bench->Options->ActiveSelf());

  // The policy button asks for the phone's full agreement page.
  Press("Options/Board/Policy");
  EXPECT_EQ(Asked("business/showWebPrivacyAgreement"), 1);
  Run("step 4");
  EXPECT_TRUE(Phone().Views().PanelShown("Privacy"));
  Press("ChoiceOK");
  Press("Options/Board/Close");
  Run("step 2");
  EXPECT_FALSE(clay::Object::FindObjectOfType<PrivacyBench>());
  EXPECT_EQ(Asked("base/exit"), 0);
  EXPECT_TRUE(console->IsConsoleShown()) << "the stage gone, the console's window stands again";

  // Opened again, the stage's policy board asks for the short agreement no more.
  Press("LogCat/Privacy");
  Run("step 4");
  Press("First/Board/Accept");
  EXPECT_EQ(Asked("business/showSmallPrivacyAgreement"), 1);
}

TEST_F(PrivacyPlay, DecliningEndsTheApp) {
  Open();
  Press("First/Board/Decline");
  EXPECT_EQ(Asked("base/exit"), 1);
}

TEST_F(PrivacyPlay, InTheChannelA005ThePolicyButtonDoesNothing) {
  Open("A005");
  Press("First/Board/Accept");
  Run("step 4");
  EXPECT_FALSE(clay::Preferences::Main()->HasKey(PrivateDemo::kReadKey));
  Press("Options/Board/Policy");
  EXPECT_EQ(Asked("business/showSmallPrivacyAgreement"), 0);
  EXPECT_EQ(Asked("business/showWebPrivacyAgreement"), 0);
}

TEST(PrivacyMargins, TheFramesAreaBecomesPixelMarginsAtTheUIsScale) {
  const struct {
    glm::vec2 screen, area;
    float y, scale;
    glm::ivec4 margins;
  } cases[] = {
      {{1024, 768}, {600, 500}, 0, 1, {212, 134, 212, 134}},        // one unit a pixel
      {{2048, 1536}, {600, 500}, 10, 2, {424, 248, 424, 288}},      // twice as large, the area 10 units up
      {{1280, 720}, {680, 420}, 60, .9375f, {321, 106, 321, 219}},  // truncated towards zero
      {{1024, 768}, {600, 500}, 0, .75f, {287, 196, 287, 196}},     // a 4:3 canvas fitted to its width
  };
  for (auto& c : cases)
    EXPECT_EQ(glm::ivec4(NativeUIFitHelper::Margins(c.screen, c.area, c.y, c.scale)), c.margins)
        << c.screen.x;
}

}  // namespace
