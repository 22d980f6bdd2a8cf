/*
 * Drives the Android exit window through its baked template, with a fake phone and a loopback HTTP
 * server. InitEscape starts the fetch of a recommendation and its picture when channel, startup
 * switch and ad manager allow it, and EscapeHandler stands for a press of the back key. That press
 * opens HuboraEscapeWindow in mode 0 with a recommendation or in mode 1 as a plain confirmation,
 * and a later press closes it. Transfers need real time while fades need game frames, so the tests
 * wait for the two separately.
 */
#include "product/hubora/hubora_escape.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/assets/template_io.h"
#include "engine/net/http_server.h"
#include "engine/net/network.h"
#include "engine/render/png.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_types.h"
#include "framework/core/settings/app_settings.h"
#include "product/ads/banner_ad.h"
#include "product/product_fixture.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::FakePhone;
using ProductTesting::ProductTest;

// The baked content: PANTROVIA_SOURCE/build/baked when CTest runs us, else found upwards from here.
std::filesystem::path BakedContent() {
  std::vector<std::filesystem::path> roots;
  if (const char* s = std::getenv("PANTROVIA_SOURCE")) roots.push_back(s);
  // Climbs from the working directory and stops before the filesystem root. From /w/p/build it
  // tries /w/p/build, /w/p and /w, after the environment's path, which is first in the list and so
  // wins.
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    roots.push_back(p);
  for (const auto& r : roots)
    if (std::filesystem::exists(r / "build/baked/HuboraEscape/HuboraEscape.tpl")) return r / "build/baked";
  // An empty path makes the assertion in SetUp fail. The test body is then skipped, but TearDown
  // still runs.
  return {};
}

/// The baked window template, a phone with the ad manager named, and the exit-image service on loopback.
class ExitWindowTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    baked = BakedContent();
    ASSERT_FALSE(baked.empty())
        << "no baked window template under build/baked; run ./play or ./check to bake";
    clay::RegisterUITypes();
    clay::Resources::SetBuiltinRoot(baked);
    clay::RegisterTemplateLoader();
    clay::Network::SetReachability(clay::Reachability::Wifi);
    // This channel, the "1" for every key and the non-empty metadata reply together let the
    // handler fetch. The plain-confirmation test takes them away one at a time.
    phone->channel = "A001";
    phone->methods["getStringForKey"] = [](auto&) { return NativeValue(std::string("1")); };
    phone->replies["base/getMetaData"] = [](auto&) { return FakePhone::Reply(1, "admanager"); };
    // The address is read when a request arrives, not at registration, because the server is
    // started only after both handlers are in place.
    server.Handle("POST", "/api.php/v4/getCloseImage", [this](const clay::HttpServerRequest&) {
      return clay::HttpReply::Json(
          R"({"status":1,"info":"ok","data":[{"image":")" + server.Url() +
          R"(/pic.png","app_name":"Box","app_key":"com.example.box","open_url":"u"}]})");
    });
    // Serves a 4 by 4 RGBA picture, 64 bytes of value 200 before encoding. The process id in the
    // file name keeps test processes running side by side from overwriting each other's picture.
    server.Handle("GET", "/pic.png", [](const clay::HttpServerRequest&) {
      std::string path = (std::filesystem::temp_directory_path() /
                          ("pantrovia-exit-pic-" + std::to_string(::getpid()) + ".png"))
                             .string();
      std::vector<uint8_t> rgba(4 * 4 * 4, 200);
      clay::render::WritePng(path, rgba, 4, 4);
      clay::HttpReply reply;
      reply.contentType = "image/png";
      reply.body = ScratchFolder::Read(path);
      return reply;
    });
    server.Start();
  }
  void TearDown() override {
    // Stopped first because a handler captures this fixture and must not run while the rest is
    // being taken down.
    server.Stop();
    clay::Network::SetReachability(clay::Reachability::Wifi);
    BannerAD::Reset();
    ProductTest::TearDown();
  }
  HuboraEscape* Handler() {
    clay::Object* o = clay::Object::Create("AndroidEscape");
    clay::Object::DontDestroyOnLoad(o);
    // The address is set before the handler wakes: it is added inactive and then switched on.
    o->SetActive(false);
    auto* h = o->AddComponent<HuboraEscape>();
    h->serverBaseUrl = server.Url();
    o->SetActive(true);
    h->InitEscape();
    return h;
  }
  /// Real time for the transfers, game time for the frames.
  static void Settle(const std::function<bool()>& done) {
    // Gives up silently after 3000 rounds, so callers have to assert the condition again before
    // they use its result.
    for (int i = 0; i < 3000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static void Fade() { Frames(30); }

  std::filesystem::path baked;
  clay::HttpServer server;
};

TEST_F(ExitWindowTest, TheChannelsAppKeyFallsBackToTheCommonOne) {
  HuboraEscapeData d;
  d.app_key = "common";
  d.app_a005_key = "store5";
  struct Case {
    const char* channel;
    const char* oppo;
    const char* key;
  };
  // A016 takes the oppo key only when it isn't empty, and A001 ignores that key even when it is
  // set.
  for (Case c : {Case{"A016", "", "common"}, Case{"A016", "oppo", "oppo"}, Case{"A005", "", "store5"},
                 Case{"A001", "oppo", "common"}}) {
    phone->channel = c.channel;
    d.oppo_app_key = c.oppo;
    EXPECT_EQ(d.AppKey(), c.key) << c.channel;
  }
}

TEST_F(ExitWindowTest, WithoutTheServiceTheWindowIsAPlainExitConfirmation) {
  for (const char* why : {"pure channel", "shutdown off", "no ad manager"}) {
    // Removes the handler and window of the previous pass. Clearing the protocol record next makes
    // the "no fetch" check count this pass alone.
    clay::Engine::Reset();
    phone->protocols.clear();
    phone->channel = std::string(why) == "pure channel" ? "A000" : "A001";
    phone->methods["getStringForKey"] = [why](auto&) {
      return NativeValue(std::string(std::string(why) == "shutdown off" ? "0" : "1"));
    };
    // The empty reply isn't undone, so this reason has to stay last in the list; placed earlier,
    // it would also hold for the passes after it.
    if (std::string(why) == "no ad manager")
      phone->replies["base/getMetaData"] = [](auto&) { return FakePhone::Reply(1, ""); };
    HuboraEscape* h = Handler();
    Frames(10);
    EXPECT_TRUE(phone->Requests("account/getHeaderInfo").empty()) << why << ": no fetch";
    h->EscapeHandler();
    HuboraEscapeWindow* w = HuboraEscapeWindow::Ins();
    ASSERT_NE(w, nullptr) << why;
    EXPECT_EQ(w->currentMode, 1);
    EXPECT_EQ(w->titleLabel->text, "确定要退出吗?");
    EXPECT_EQ(w->selfWin->SizeDelta(), glm::vec2(984, 500));
    Fade();
    // In mode 1 the confirm button means staying in the game, so it closes the window. In mode 0
    // the same method opens the recommended app.
    w->OnConfirm(*w->confirmBtn.Get());
    Fade();
    EXPECT_EQ(HuboraEscapeWindow::Ins(), nullptr) << why << ": 再玩玩 closes the window";
  }
}

TEST_F(ExitWindowTest, TheRecommendationIsFetchedKeptAndShownWithItsPicture) {
  Config("has_ad = true");
  HuboraEscape* h = Handler();
  // Data and picture come from two separate requests, so both are awaited.
  Settle([&] { return h->escapeData && h->escapeImage; });
  ASSERT_TRUE(h->escapeData);
  ASSERT_TRUE(h->escapeImage);
  EXPECT_EQ(h->escapeData->app_name, "Box");
  EXPECT_NE(Orn::AppSettings::Current().GetString(HuboraEscape::kSettingsKey).find("com.example.box"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(HuboraEscape::EscapeImagePath()));

  // The banner must be up before the window opens, or there would be nothing to suppress and bring
  // back.
  BannerAD::Show(ADPosition::BOTTOM_CENTER);
  h->EscapeHandler();
  HuboraEscapeWindow* w = HuboraEscapeWindow::Ins();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->currentMode, 0);
  EXPECT_EQ(w->titleLabel->text, "小帕猜你喜欢");
  EXPECT_EQ(w->selfWin->SizeDelta(), glm::vec2(1122, 900));
  EXPECT_TRUE(w->contentImg->GetObject().ActiveSelf());
  EXPECT_TRUE(BannerAD::IsSuppressed) << "no banner over the window";

  h->EscapeHandler();
  EXPECT_TRUE(HuboraEscapeWindow::IsOpen()) << "a press during the fade-in is refused";
  Fade();

  // Confirm: without network a toast and nothing opened; installed, the app opens; the window stays.
  clay::Network::SetReachability(clay::Reachability::None);
  w->OnConfirm(*w->confirmBtn.Get());
  EXPECT_EQ(phone->Calls("showToast").size(), 1u);
  EXPECT_TRUE(phone->Requests("apk/openLink").empty());
  clay::Network::SetReachability(clay::Reachability::Wifi);
  phone->methods["isAppInstalled"] = [](auto&) { return NativeValue(true); };
  // OnConfirm receives the clicked object, and a click on the picture has to open the app just as
  // the button does.
  w->OnConfirm(w->contentImg->GetObject());
  ASSERT_EQ(phone->Requests("apk/openLink").size(), 1u);
  EXPECT_EQ(phone->Requests("apk/openLink")[0].args["appKey"], "com.example.box");
  EXPECT_TRUE(HuboraEscapeWindow::IsOpen());

  h->EscapeHandler();
  Fade();
  EXPECT_EQ(HuboraEscapeWindow::Ins(), nullptr);
  EXPECT_FALSE(BannerAD::IsSuppressed);
  // One addAd comes from the Show above and the second from the closing window.
  EXPECT_EQ(phone->Calls("addAd").size(), 2u) << "the banner came back where it was";
}

TEST_F(ExitWindowTest, ExitAsksThePhoneToLeaveTheGame) {
  // The recommendation isn't awaited here, so OnExit is checked without regard to the window's
  // mode.
  HuboraEscape* h = Handler();
  h->EscapeHandler();
  Fade();
  HuboraEscapeWindow::Ins()->OnExit();
  EXPECT_EQ(phone->Requests("base/exitGameForHubora").size(), 1u);
}

}  // namespace
}  // namespace Tovaro::Product
