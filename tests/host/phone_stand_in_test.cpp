// The desktop's phone: it answers by class and method, records every call, keeps its own state in the
// data folder, and reaches the game only between frames.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "framework/core/console_capture.h"
#include "framework/core/scratch_folder.h"
#include "host/phone/phone_pages.h"
#include "host/phone/phone_stand_in.h"
#include "host/runtime.h"
#include "product/callback/kq_native_event.h"
#include "product/callback/native_plugin_event_handler.h"

namespace Pantrovia::Host {
namespace {

using Tovaro::Product::NativeArgs;
using Tovaro::Product::NativeBytes;
using Tovaro::Product::NativeError;
using Tovaro::Product::NativeType;
using Tovaro::Product::NativeValue;
constexpr const char* kSystem = "com.tovaro.kqmodule.system.jni.PlatformSystem";

using Tovaro::Product::NativePluginEventHandler;

// Fixture with a phone over a scratch folder. Tests call the phone as the game would, through Call
// or Protocol, and pass time with Frame, which gives the phone its turn before the engine's frame.
class PhoneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterAllTypes();
    clay::InstallUI();
    phone = Make();
  }
  // Every phone made in one test shares the same folders, so a second one finds what the first one
  // stored. The recorder is added to each, and all of them append to the same list.
  std::unique_ptr<PhoneStandIn> Make(const std::string& language = "en") {
    PhoneStandIn::Settings s;
    s.language = language;
    s.dataDir = folder.Path() / "data";
    s.assetsDir = folder.Path() / "assets";
    auto p = std::make_unique<PhoneStandIn>(s);
    p->Calls().Add([this](const std::string& method, const nlohmann::json& args) {
      // Stores the method, a space and the arguments as JSON, so showToast with "hi" reads:
      // showToast ["hi"].
      recorded.push_back(method + " " + args.dump());
    });
    return p;
  }
  NativeValue Call(const std::string& method, NativeArgs args = {}, NativeType type = NativeType::Void) {
    return phone->CallStatic(kSystem, method, args, type);
  }
  // The reply is JSON whose Data field is itself JSON in a string, so it is parsed twice: the text
  // "false" becomes the boolean false. An empty Data becomes null, because parsing an empty text
  // would throw.
  nlohmann::json Protocol(const std::string& request) {
    auto reply =
        nlohmann::json::parse(std::get<std::string>(Call("openProtocol", {request}, NativeType::Text)));
    std::string data = reply["Data"];
    return {{"status", reply["Status"]},
            {"data", data.empty() ? nlohmann::json() : nlohmann::json::parse(data)}};
  }
  // The phone goes first, as its queued messages and its clock move only in BeforeFrame. One call
  // stands for a sixtieth of a second.
  void Frame() {
    phone->BeforeFrame(1.0 / 60);
    Frames(1);
  }
  // Declared before the phone and so destroyed after it: the folder lasts as long as the phone
  // that uses it.
  ScratchFolder folder;
  ConsoleCapture console;
  std::unique_ptr<PhoneStandIn> phone;
  std::vector<std::string> recorded;
};

TEST_F(PhoneTest, EveryCallIsRecordedAndTestsCanScriptTheAnswer) {
  Call("showToast", {std::string("hi")});
  Call("addAd", {int32_t(5)});
  // Compared before the next calls, which would add entries of their own.
  EXPECT_EQ(recorded, (std::vector<std::string>{R"(showToast ["hi"])", "addAd [5]"}));
  EXPECT_EQ(std::get<bool>(Call("adIsReady", {}, NativeType::Bool)), false);
  // A script replaces the built-in answer for that method from the next call on.
  phone->Script("adIsReady", [](const NativeArgs&) { return NativeValue(true); });
  EXPECT_EQ(std::get<bool>(Call("adIsReady", {}, NativeType::Bool)), true);
  // An unknown class throws instead of giving an empty answer, so a misspelt class name shows up
  // at once.
  EXPECT_THROW(phone->CallStatic("com.example.Missing", "x", {}, NativeType::Void), NativeError);
  EXPECT_EQ(Protocol("tovaro://business/isInspireOpen")["data"], false) << "no reward video unless scripted";
}

TEST_F(PhoneTest, MessagesReachTheReceiverBetweenFramesNeverInsideTheCall) {
  clay::Object::Create("NativePluginEventHandler")->AddComponent<NativePluginEventHandler>();
  // The flag is static and keeps its value between tests, so it is cleared before the message is
  // sent.
  Tovaro::Product::NativePluginEventHandler::IsCloseAdPlane = false;
  phone->Send("CloseAdPlane", "x");
  // Still false straight after Send: the message only waits in the phone until the next frame.
  EXPECT_FALSE(Tovaro::Product::NativePluginEventHandler::IsCloseAdPlane);
  Frame();
  EXPECT_TRUE(Tovaro::Product::NativePluginEventHandler::IsCloseAdPlane);
  // A message the receiver does not know is reported on the console and does not stop the frame.
  phone->Send("NoSuchMessage");
  Frame();
  EXPECT_TRUE(console.Contains("has no message NoSuchMessage"));
}

TEST_F(PhoneTest, TheSplashEndsAfterItsTimeAndItsViewCoversTheGame) {
  Call("startSplash");
  int frames = 0;
  // The bound of 200 frames keeps a splash that never ends from hanging the test. It also means
  // that kSplashSeconds cannot go above 200 / 60, about 3.3 seconds, without raising the bound.
  while (!phone->SplashEnded() && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, int(PhoneStandIn::kSplashSeconds * 60));
  // The end of the splash and the removal of its view are separate steps: the view covers the game
  // until the game calls removeSplashView.
  EXPECT_TRUE(phone->Views().SplashShown());
  Call("removeSplashView");
  Frame();
  EXPECT_FALSE(phone->Views().SplashShown());
}

TEST_F(PhoneTest, GivenTheStartUpsEndTheSplashEndsInItsFirstFrameNotOnTheClock) {
  bool finished = false;
  int asked = 0;
  // Once this callback is set, its answer decides the end instead of the clock. It is asked once
  // per frame while the splash runs.
  phone->startupFinished = [&] {
    ++asked;
    return finished;
  };
  Call("startSplash");
  // Long enough to outlast the clock, which the test above shows running out within 200 frames.
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_FALSE(phone->SplashEnded()) << "the clock ended a splash whose start-up was still running";
  EXPECT_EQ(asked, 200);
  finished = true;
  Frame();
  EXPECT_TRUE(phone->SplashEnded());
  Frame();
  // 200 frames answered no and one answered yes; the frame after that must not ask again.
  EXPECT_EQ(asked, 201) << "asked again after the splash ended";
}

TEST_F(PhoneTest, PreferencesAndTheKeyStoreOutliveThePhone) {
  // Status 0 means the key has no entry. It is checked before the first write, to show that the
  // store starts empty.
  EXPECT_EQ(Protocol(R"(tovaro://base/getKeyChain?{"key":"nickname"})")["status"], 0);
  Protocol(R"(tovaro://base/setKeyChain?{"key":"nickname","value":"Mimi"})");
  Protocol(R"(tovaro://base/setSharedPreferences?{"key":"child_package_list","value":"[]"})");
  // The new phone is built before the old one is destroyed, so the values must already be in the
  // data folder by then.
  phone = Make();
  EXPECT_EQ(Protocol(R"(tovaro://base/getKeyChain?{"key":"nickname"})")["data"], "Mimi");
  EXPECT_EQ(Protocol(R"(tovaro://base/getSharedPreferences?{"key":"child_package_list"})")["data"], "[]");
  // Deleting an existing key reports 1, and the read after it gives 0 again, as before the first
  // write.
  EXPECT_EQ(Protocol(R"(tovaro://base/deleteKeyChain?{"key":"nickname"})")["status"], 1);
  EXPECT_EQ(Protocol(R"(tovaro://base/getKeyChain?{"key":"nickname"})")["status"], 0);
}

TEST_F(PhoneTest, PrivateFilesStayInTheirFolder) {
  Call("writeToFilesDir", {std::string(".appsettings"), NativeBytes{1, 2, 3}});
  EXPECT_TRUE(std::get<bool>(Call("checkFileInFilesDir", {std::string(".appsettings")}, NativeType::Bool)));
  EXPECT_EQ(std::get<NativeBytes>(Call("readFromFilesDir", {std::string(".appsettings")}, NativeType::Bytes)),
            (NativeBytes{1, 2, 3}));
  // Three ways out of the folder: straight up, an absolute path, and one that first goes down,
  // since a/../../b ends one level above the start. Reading gives an empty value and writing
  // throws.
  for (const char* bad : {"../escape", "/etc/passwd", "a/../../b"}) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        Call("readFromFilesDir", {std::string(bad)}, NativeType::Bytes)))
        << bad;
    EXPECT_THROW(Call("writeToFilesDir", {std::string(bad), NativeBytes{1}}), NativeError) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data" / "escape"));
}

TEST_F(PhoneTest, FreeSpaceAndLanguageAreTheMachines) {
  auto free = Protocol("tovaro://util/getSDAvailableSizeByte")["data"];
  // An ASSERT, because get<int64_t> below needs a number. The total is compared with this first
  // reading.
  ASSERT_TRUE(free.is_number_integer());
  EXPECT_GT(free.get<int64_t>(), 0);
  EXPECT_GE(Protocol("tovaro://util/getSDTotalSizeByte")["data"].get<int64_t>(), free.get<int64_t>());
  EXPECT_EQ(Protocol("tovaro://base/getLanguage")["data"], "en");
  // The fixture sets no channel, so this is the value the phone's settings start with.
  EXPECT_EQ(phone->MetaData("UMENG_CHANNEL"), "A030");
}

TEST_F(PhoneTest, ThePhonesPagesSpeakThePhonesLanguage) {
  auto text = [](const std::string& path) {
    // A missing object or one without a Text gives "(none)", so the comparisons with the table
    // fail with a readable value instead of a crash on a null pointer.
    auto* o = clay::Object::Find(path);
    return o && o->GetComponent<clay::Text>() ? o->GetComponent<clay::Text>()->text : std::string("(none)");
  };
  // Every language the game has reads its own words; the phone's other ways of naming a language too.
  for (const char* code : {"zh", "zht", "ja", "ko", "fr", "es", "pt", "ru", "ar", "th", "vi", "in", "de",
                           "it", "tr", "ge", "tu", "id"}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(HasPhonePageTexts(code));
    phone = Make(code);
    Protocol("tovaro://business/showWebPrivacyAgreement");
    Protocol("tovaro://business/showParentCenter");
    Call("showVerify", {int32_t(1), std::string()});
    Frame();
    // The shown texts are compared with the table itself, so a change of wording there needs no
    // change here.
    const PhonePageTexts& words = PhonePageTextsFor(code);
    EXPECT_EQ(text("[Phone]/Privacy/Card/Title"), words.privacyTitle);
    EXPECT_EQ(text("[Phone]/ParentCenter/Card/Line"), words.parentLine);
    EXPECT_EQ(text("[Phone]/Gate/Card/Line"), words.gateLine);
    // These lines are not compared with the table but with their English wording, which catches a
    // text that was left untranslated.
    for (auto [page, english] :
         {std::pair{"[Phone]/Privacy/Card/Line", "Everything you make stays on this device."},
          {"[Phone]/ParentCenter/Card/Title", "Parent centre"},
          {"[Phone]/Gate/Card/Title", "For grown-ups"}})
      EXPECT_NE(text(page), english) << page << " stays English";
    // One Back for each of the three open panels, so the next language starts with none of them
    // up.
    phone->Views().Back();
    phone->Views().Back();
    phone->Views().Back();
    Frame();
  }
  // A language the table lacks reads English rather than nothing.
  EXPECT_FALSE(HasPhonePageTexts("xx"));
  // An unknown code still gives a usable entry, so callers that need to know whether a language is
  // covered ask HasPhonePageTexts.
  EXPECT_STREQ(PhonePageTextsFor("xx").privacyTitle, "Privacy");
}

TEST_F(PhoneTest, TheGateShowsAndEveryWayOutAnswersTheGame) {
  clay::Object::Create("NativePluginEventHandler")->AddComponent<NativePluginEventHandler>();
  std::vector<std::string> results;
  Tovaro::Product::KQNativeEvent::Ins()->VerifyCallback.Add(
      [&](const std::string& r) { results.push_back(r); });
  // Choice7 gives "1"; Choice3 and ChoiceX both give "0". The game therefore gets an answer
  // however the gate is left.
  for (auto [choice, answer] : {std::pair{"7", "1"}, {"3", "0"}, {"X", "0"}}) {
    results.clear();
    Call("showVerify", {int32_t(1), std::string()});
    Frame();
    ASSERT_TRUE(phone->Views().PanelShown("Gate"));
    auto* button = clay::Object::Find(std::string("[Phone]/Gate/Card/Choice") + choice);
    // An ASSERT, because the next line goes through the pointer.
    ASSERT_NE(button, nullptr) << choice;
    button->GetComponent<clay::Button>()->Press();
    Frame();
    EXPECT_FALSE(phone->Views().PanelShown("Gate"));
    Frame();  // the gate's queue hands the result on a frame later
    // Compares the whole list, so a second answer to one press would fail too.
    EXPECT_EQ(results, std::vector<std::string>{answer}) << choice;
  }
  // With an answer set in advance the gate never opens, so later calls need no press.
  phone->SetGateAnswer("1");
  Call("showVerify", {int32_t(1), std::string()});
  Frame();
  EXPECT_FALSE(phone->Views().PanelShown("Gate")) << "a scripted answer shows nothing";
}

TEST_F(PhoneTest, TheBackKeyClosesThePhonesPanelAndNeverReachesTheGame) {
  clay::Object::Create("NativePluginEventHandler")->AddComponent<NativePluginEventHandler>();
  std::vector<std::string> results;
  Tovaro::Product::KQNativeEvent::Ins()->VerifyCallback.Add(
      [&](const std::string& r) { results.push_back(r); });
  bool quit = false;
  phone->onQuit = [&] { quit = true; };
  struct Case {
    const char* panel;
    std::function<void()> open;
  };
  // Each entry pairs a panel's name with the call that opens it, so all of them go through the
  // same steps.
  for (const Case& c : std::vector<Case>{
           {"ExitDialog", [&] { Call("showExitGameDialog"); }},
           {"Gate",
            [&] {
              Call("showVerify", {int32_t(1), std::string()});
            }},
           {"Privacy", [&] { Protocol("tovaro://business/showWebPrivacyAgreement"); }},
       }) {
    c.open();
    Frame();
    ASSERT_TRUE(phone->Views().PanelShown(c.panel)) << c.panel;
    // Queued before the frame, so the phone meets the key in BeforeFrame, ahead of the game.
    clay::Input::QueueKey("Escape");
    Frame();
    EXPECT_FALSE(phone->Views().PanelShown(c.panel)) << c.panel << " stays open over the back key";
    // Starts the game's input frame. A key still in the queue would count as pressed now, so a
    // false answer shows that the phone took it out.
    clay::Input::BeginFrame();
    EXPECT_FALSE(clay::Input::GetKeyDown("Escape")) << "the game saw the back key over " << c.panel;
    Frame();
  }
  // Checked after the loop, so it covers every panel: none of the back keys may quit the game, and
  // only the gate may send a result.
  EXPECT_FALSE(quit) << "the back key over the exit dialog stays in the game";
  EXPECT_EQ(results, std::vector<std::string>{"0"}) << "the gate answers no";
  // With no panel up, the back key is the game's.
  clay::Input::QueueKey("Escape");
  Frame();
  clay::Input::BeginFrame();
  EXPECT_TRUE(clay::Input::GetKeyDown("Escape"));
}

}  // namespace
}  // namespace Pantrovia::Host
