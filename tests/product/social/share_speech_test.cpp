/*
 * Checks both directions of the traffic between the game and the phone for sharing, authorisation,
 * update checks and speech evaluation. Sharing and updates hand the phone a listener, which the
 * tests take out of the call's arguments and invoke themselves. Speech answers arrive as text
 * messages to a scene object named "NativePluginEventHandler". No later answer comes by itself, so
 * the order of events is the test's to decide. Speech also has an order of its own: Initialize,
 * then the ready message, then Start, with Destroy leading back to the beginning.
 */
#include <gtest/gtest.h>

#include "engine/base/fault.h"
#include "engine/scene/object.h"
#include "framework/core/thread/thread_helper.h"
#include "product/callback/native_plugin_event_handler.h"
#include "product/product_fixture.h"
#include "product/social/app_update_plugin.h"
#include "product/social/social.h"
#include "product/speech/speech_eval.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::FakePhone;
using ProductTesting::ProductTest;
using SpeechEvaluation::EvalType;
using SpeechEvaluation::SpeechEval;

class ShareTest : public ProductTest {
 protected:
  /// The listener the last share call handed to the phone.
  std::shared_ptr<NativeListener> listener;
  void SetUp() override {
    ProductTest::SetUp();
    // Both share calls pass their listener as the last argument, so one handler serves the two.
    // Keeping it here lets a test answer the share later, as the phone would.
    for (const char* m : {"directShare", "openShareWithImagePath"})
      phone->methods[m] = [this](const NativeArgs& args) {
        listener = std::get<std::shared_ptr<NativeListener>>(args.back());
        return NativeValue{};
      };
  }
};

TEST_F(ShareTest, ADefaultShareOnlyLogsSuccessAndAlertsAFailure) {
  // The null callback selects the default handling, which the checks below observe through the
  // alert calls.
  Social::DirectShare(Social::Platform::WEIXIN, "text", "/pic.png", "title", "https://x", nullptr);
  ASSERT_TRUE(listener);
  // The platform crosses to the phone as its number, 22 for WEIXIN, and the listener gets the same
  // number back.
  EXPECT_EQ(phone->Calls("directShare")[0].args[4], 22);
  // A share answer is the platform, a code and a message. 200 counts as success, so no alert
  // follows, while the 500 below raises one with the phone's message.
  listener->Invoke("onShare", {int32_t(22), int32_t(200), std::string()});
  EXPECT_TRUE(phone->Calls("showAlertDialog").empty());
  listener->Invoke("onShare", {int32_t(22), int32_t(500), std::string("no network")});
  auto alerts = phone->Calls("showAlertDialog");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].texts, (std::vector<std::string>{"", "no network", "确定", ""}));

  // The listener of the first share must go, or the check after the next call would see it and not
  // notice that nothing was sent.
  listener.reset();
  Social::OpenShareWithImagePath(nullptr, "t", "i", "ti", "u", nullptr);
  EXPECT_FALSE(listener) << "no platforms, no share";
  std::vector<Social::Platform> platforms{Social::Platform::QQ, Social::Platform::SINA};
  std::vector<std::string> got;
  Social::OpenShareWithImagePath(&platforms, "t", "i", "ti", "u",
                                 [&](Social::Platform p, int code, const std::string&) {
                                   got.push_back(std::to_string(int(p)) + ":" + std::to_string(code));
                                 });
  ASSERT_TRUE(listener);
  // The answer names one platform out of the two requested, 24 for QQ, and the caller's callback
  // gets that platform with its code.
  listener->Invoke("onShare", {int32_t(24), int32_t(200), std::string()});
  EXPECT_EQ(got, std::vector<std::string>{"24:200"});
  EXPECT_FALSE(Social::IsAuthorized(Social::Platform::QQ));
}

TEST(ShareAuth, KeysPairWithValuesAsFarAsBothGo) {
  using Map = std::map<std::string, std::string>;
  // Keys and values come as two comma-separated texts and are paired by position. In the second
  // check three keys meet one value, and the two left over are dropped instead of being given
  // empty values.
  EXPECT_EQ(Social::PairKeys("uid,token", "7,abc"), (Map{{"uid", "7"}, {"token", "abc"}}));
  EXPECT_EQ(Social::PairKeys("uid,token,name", "7"), (Map{{"uid", "7"}})) << "never past the values' end";
  AndroidAuthListener auth([](Social::Platform p, int code, const Map& m) {
    EXPECT_EQ(p, Social::Platform::QQ);
    EXPECT_EQ(code, 200);
    EXPECT_EQ(m.size(), 2u);
  });
  // The arguments are the platform, the code, the keys and the values. The last two reach the
  // callback already paired into one map.
  auth.Invoke("onAuth", {int32_t(24), int32_t(200), std::string("a,b"), std::string("1,2")});
}

TEST_F(ShareTest, AnUpdateCheckAnswersThroughItsListenerAndIsSkippedWhereItDoesNotApply) {
  std::vector<std::string> answers;
  std::shared_ptr<NativeListener> updateListener;
  // Here the listener is the third argument, after the package name and the version number, so it
  // is taken by position.
  phone->methods["getUpdateInfo"] = [&](const NativeArgs& args) {
    updateListener = std::get<std::shared_ptr<NativeListener>>(args.at(2));
    return NativeValue{};
  };
  AppUpdatePlugin::GetUpdateInfo("com.example.game", 12,
                                 [&](const std::string& url) { answers.push_back(url); });
  ASSERT_TRUE(updateListener);
  EXPECT_EQ(phone->Calls("getUpdateInfo")[0].args[1], 12);
  updateListener->Invoke("onCheckComplete", {std::string("https://example/new.apk")});
  EXPECT_EQ(answers, std::vector<std::string>{"https://example/new.apk"});
  AppUpdatePlugin::SelfUpdate(true);
  EXPECT_EQ(phone->Calls("selfUpdate").size(), 1u);

  // Chinese international: an empty answer at once, no update.
  phone->channel = "A004";
  // The channel and the language together make the case. The answer is then given without the
  // phone, so the list grows by an empty text with no listener invoked.
  language->code = "en";
  AppUpdatePlugin::GetUpdateInfo("com.example.game", 12,
                                 [&](const std::string& url) { answers.push_back(url); });
  AppUpdatePlugin::SelfUpdate(true);
  EXPECT_EQ(answers, (std::vector<std::string>{"https://example/new.apk", ""}));
  // The count is still the 1 from the earlier call, which shows that this SelfUpdate never reached
  // the phone.
  EXPECT_EQ(phone->Calls("selfUpdate").size(), 1u);

  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  AppUpdatePlugin::GetUpdateInfo("com.example.game", 12,
                                 [&](const std::string& url) { answers.push_back(url); });
  EXPECT_EQ(answers.size(), 2u) << "the editor never answers";
}

class SpeechTest : public ProductTest {
 protected:
  // Takes speech evaluation to its ready state: Initialize sends the request, and the message to
  // the receiver plays the phone's answer. The object must carry this name, because a test looks
  // it up again by name to send further messages.
  void Ready() {
    SpeechEval::Initialize();
    clay::Object* receiver = clay::Object::Create("NativePluginEventHandler");
    receiver->AddComponent<NativePluginEventHandler>();
    receiver->SendMessage("SOUNDEVALUATION_CALLBACK_ONREADY", clay::Box(std::string()));
  }
  // Fixes every argument except the type and the two optional texts. The switches alternate on
  // purpose: true, false, true, false, true must come out as symbol 1, phdet 0, feedback 1,
  // syllable 0 and syldet 1, so two neighbours swapped by mistake would show.
  void StartPlain(EvalType type, const std::string& phones = "", const std::string& stdAudio = "") {
    SpeechEval::Start(type, "apple", 100, true, 0.5f, 1.0f, 3, false, true, false, true, phones, true, 1,
                      stdAudio);
  }
  // Returns the text of the not-ready exception, or "" when the call went through. Another kind of
  // exception passes on and fails the test.
  static std::string Message(const std::function<void()>& guarded) {
    try {
      guarded();
    } catch (const SpeechEvaluation::SpeechEvalNotReady& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(SpeechTest, StartSendsItsMembersInOrderAndTheOptionalOnesOnlyWhenGiven) {
  Ready();
  EXPECT_TRUE(SpeechEval::IsReady());
  StartPlain(EvalType::EnglishSentence);
  auto starts = phone->Requests("soundevaluation/start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args.size(), 12u);
  EXPECT_EQ(starts[0].args["coreType"], "es");
  // The raw text is compared because the parsed object sorts its members and would hide their
  // order. Most switches are sent as 0 or 1, but outputPhones stays a JSON boolean.
  EXPECT_EQ(starts[0].raw,
            R"({"coreType":"es","refText":"apple","rank":100,"symbol":1,"precision":0.5,"rateScale":1.0,)"
            R"("typeThres":3,"phdet":0,"feedback":1,"syllable":0,"syldet":1,"outputPhones":true})");
  StartPlain(EvalType::ChineseWord, "a p", "https://x/std.mp3");
  auto full = phone->Requests("soundevaluation/start").back().args;
  // The phones and the standard audio add three members to the 12, enableCompareAudio among them.
  EXPECT_EQ(full.size(), 15u);
  EXPECT_EQ(full["enableCompareAudio"], 1);
}

TEST_F(SpeechTest, TheLifecycleGuardsItsOperationsAndFollowsThePhone) {
  // The guard tells two states apart: before Initialize it reports "not initialised", and after
  // it, until the phone's ready message, "not ready".
  EXPECT_EQ(Message([] { SpeechEval::IsEvaluating(); }), SpeechEval::kNotInitialised);
  SpeechEval::Initialize();
  EXPECT_EQ(Message([] { SpeechEval::IsEvaluating(); }), SpeechEval::kNotReady);
  SpeechEval::Initialize();
  EXPECT_EQ(phone->Requests("soundevaluation/init").size(), 1u) << "a second Initialize sends nothing";
  Ready();
  SpeechEval::Stop();
  EXPECT_TRUE(phone->Requests("soundevaluation/stop").empty()) << "not evaluating";

  // A refused start is no evaluation.
  phone->replies["soundevaluation/start"] = [](auto&) { return FakePhone::Reply(0); };
  StartPlain(EvalType::EnglishWord);
  EXPECT_FALSE(SpeechEval::IsEvaluating());
  phone->replies.erase("soundevaluation/start");
  StartPlain(EvalType::EnglishWord);
  EXPECT_TRUE(SpeechEval::IsEvaluating());

  std::vector<std::string> fired;
  SpeechEval::onRecourdTimeout.Add([&] { fired.push_back("timeout"); });
  SpeechEval::onEnd.Add(
      [&](int code, const std::string& msg) { fired.push_back(std::to_string(code) + msg); });
  auto* receiver = clay::Object::Find("NativePluginEventHandler");
  receiver->SendMessage("SOUNDEVALUATION_CALLBACK_ONRECORDLENGTHOUT", clay::Box(std::string()));
  // The end message has no code, so 999 stands in for it, and the listener records "999done".
  receiver->SendMessage("SOUNDEVALUATION_CALLBACK_ONEND", clay::Box(std::string(R"({"msg":"done"})")));
  EXPECT_EQ(fired, (std::vector<std::string>{"timeout", "999done"}));
  // Text that is no JSON object, or a code that is no number, still ends the evaluation, as a broken reply.
  fired.clear();
  int64_t faults = clay::Faults::Count();
  // The first two are broken JSON and JSON that is an array, and both give the fixed error text.
  // The third is an object, so only its unusable code is replaced by 999 and its message "x" is
  // kept.
  for (const char* text : {"{not json", "[1, 2]", R"({"code":"many","msg":"x"})"})
    receiver->SendMessage("SOUNDEVALUATION_CALLBACK_ONEND", clay::Box(std::string(text)));
  EXPECT_EQ(clay::Faults::Count(), faults) << "no fault for a malformed end";
  EXPECT_EQ(fired,
            (std::vector<std::string>{"999应用层返回错误的json信息", "999应用层返回错误的json信息", "999x"}));
  EXPECT_TRUE(SpeechEval::IsEvaluating()) << "the end of an evaluation does not stop it";
  // Unlike the end messages before it, an audio error does clear the evaluating state.
  receiver->SendMessage("SOUNDEVALUATION_CALLBACK_ONAUDIOERROR", clay::Box(std::string("mic")));
  EXPECT_FALSE(SpeechEval::IsEvaluating());

  bool granted = false;
  SpeechEval::RequestRecordPermission([&](bool ok) { granted = ok; });
  // The request only stores the callback's interest. The phone's decision comes as a message,
  // where "1" means granted.
  receiver->SendMessage("SOUNDEVALUATION_CALLBACK_REQUESTPERMISSION", clay::Box(std::string("1")));
  EXPECT_TRUE(granted);

  SpeechEval::Destroy();
  // After Destroy the guard gives the same answer as before the first Initialize. The timeout
  // event has lost its listener by then.
  EXPECT_EQ(Message([] { SpeechEval::IsEvaluating(); }), SpeechEval::kNotInitialised);
  EXPECT_EQ(SpeechEval::onRecourdTimeout.Count(), 0u);
  EXPECT_EQ(SpeechEval::onEnd.Count(), 1u) << "onEnd keeps its listeners";
}

TEST(SpeechCodes, CoreTypesGoBothWaysAndRefuseTheUnknown) {
  // Each pair is checked in both directions, so a code changed on one side only would fail here.
  for (auto [type, code] : {std::pair{EvalType::EnglishWord, "ew"},
                            {EvalType::ChineseWord, "cw"},
                            {EvalType::EnglishSentence, "es"},
                            {EvalType::ChineseSentence, "cs"}}) {
    EXPECT_EQ(SpeechEvaluation::SpeechEvalUtil::GetCoreType(type), code);
    EXPECT_EQ(SpeechEvaluation::SpeechEvalUtil::GetEvalType(code), type);
  }
  EXPECT_THROW(SpeechEvaluation::SpeechEvalUtil::GetEvalType("xx"), std::invalid_argument);
}

}  // namespace
}  // namespace Tovaro::Product
