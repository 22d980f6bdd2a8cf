// The phone's messages, the gate's result a frame later, and the parental gate's one-at-a-time rule.
#include "engine/base/clock.h"
#include "framework/audio/audio_master.h"
#include "framework/core/console_capture.h"
#include "framework/core/time/date_time.h"
#include "product/callback/kq_native_event.h"
#include "product/callback/native_plugin_event_handler.h"
#include "product/native_fixture.h"
#include "product/parent/parent_center_data.h"
#include "product/parent/parent_verification.h"
#include "product/services/kq_audio.h"

namespace Tovaro::Product::Testing {
namespace {

class CallbacksTest : public ProductTest {
 protected:
  // The audio channels are shared by the whole process, so they are reset before and after each
  // test. The receiver sits on an object with the name the handler itself declares, and messages
  // reach it through that object.
  void SetUp() override {
    ProductTest::SetUp();
    Orn::AudioMaster::Reset();
    receiver =
        clay::Object::Create(NativePluginEventHandler::kObjectName)->AddComponent<NativePluginEventHandler>();
  }
  void TearDown() override {
    Orn::AudioMaster::Reset();
    // The pause test sets the time scale to zero. Restoring it here keeps a test that stops early
    // from freezing time for the next one.
    clay::Clock::SetTimeScale(1);
    ProductTest::TearDown();
  }
  // The text is boxed even when empty, so a message without an argument arrives as an empty
  // string. A failed assertion leaves only this helper, and the calling test goes on.
  void Send(const std::string& name, const std::string& text = {}) {
    ASSERT_TRUE(receiver->GetObject().SendMessage(name, clay::Box(text))) << name;
  }
  NativePluginEventHandler* receiver = nullptr;
  ConsoleCapture console;
};

TEST_F(CallbacksTest, PauseAndResumeStopTimeAndMuteAllButTheProductChannels) {
  KQAudio::Init(nullptr);
  // This channel stands for the ones that a pause mutes; the two channels set up by KQAudio must
  // keep sounding.
  auto music = Orn::AudioMaster::Create("Music", nullptr, Orn::AudioPlayMode::Interrupt);
  Send("pause");
  EXPECT_EQ(clay::Clock::TimeScale(), 0);
  EXPECT_TRUE(music->Mute());
  EXPECT_FALSE(KQAudio::Sfx()->Mute());
  EXPECT_FALSE(KQAudio::Voice()->Mute());
  Send("resume");
  EXPECT_EQ(clay::Clock::TimeScale(), 1);
  EXPECT_FALSE(music->Mute());
}

TEST_F(CallbacksTest, GateResultsReachListenersOnTheNextFrameNewestFirst) {
  auto* events = KQNativeEvent::Ins();
  Send("VERIFY_CALLBACK", "lost");  // nobody listens yet
  std::vector<std::string> heard;
  events->VerifyCallback.Add([&](const std::string& r) { heard.push_back(r); });
  // The listener was added before this frame, yet "lost" must not arrive: a result sent while
  // nobody listens is not kept.
  Frames(1);
  Send("VERIFY_CALLBACK", "0");
  Send("VERIFY_CALLBACK", "1");
  EXPECT_TRUE(heard.empty()) << "never inside the message";
  Frames(1);
  // Both results are delivered in the same frame, the later message first.
  EXPECT_EQ(heard, (std::vector<std::string>{"1", "0"}));
}

TEST_F(CallbacksTest, MessagesSetFlagsAndRunOnlyWhatTheirArgumentAsks) {
  int movies = 0;
  NativePluginEventHandler::OnMoviceComplete = [&] { ++movies; };
  for (const char* r : {"0", "1", "2", ""}) Send("PLAY_MOVIE_CALLBACK", r);
  // Four arguments were sent and two ran the action, so the text decides and not the message
  // alone.
  EXPECT_EQ(movies, 2);
  Send("CLS_NAD_IMG", "x");
  EXPECT_TRUE(NativePluginEventHandler::IsCloseVideoAd);
  Send("END_SPLASH");
  // Without the scene object the message is still handled, and the handler only logs.
  EXPECT_TRUE(console.Contains("KQInitScene object is null"));
  std::string baby;
  receiver->OnCloseUpdateBabyInfoDialog.Add([&](const std::string& t) { baby = t; });
  Send("CLOSE_UPDATEBABYINFODIALOG_CALLBACK", "(null)");
  // The text is passed on as it came; "(null)" is not turned into an empty one.
  EXPECT_EQ(baby, "(null)");
}

TEST_F(CallbacksTest, ASecondGateRequestIsCancelledAndTheFirstKeepsItsActions) {
  auto* gate = ParentVerification::Ins();
  std::string log;
  gate->Show([&] { log += "A+"; }, [&] { log += "A-"; });
  gate->Show([&] { log += "B+"; }, [&] { log += "B-"; });
  // The second request is cancelled inside its own Show call, before any frame runs, and opens no
  // second gate.
  EXPECT_EQ(log, "B-");
  ASSERT_EQ(phone->Of("showVerify").size(), 1u);
  EXPECT_EQ(std::get<int32_t>(phone->Of("showVerify")[0].args[0]), 1) << "a parent gate";
  Send("VERIFY_CALLBACK", "1");
  Frames(1);
  EXPECT_EQ(log, "B-A+");
  EXPECT_FALSE(gate->IsVerifyShow);
  // Of the results tried only "1" confirms; these three all cancel. Each round can open the gate
  // again because the previous result closed it, which gives the three minus signs in the log.
  for (const char* result : {"0", "", "cancel"}) {
    gate->Show([&] { log += "+"; }, [&] { log += "-"; });
    Send("VERIFY_CALLBACK", result);
    Frames(1);
  }
  EXPECT_EQ(log, "B-A+---");
}

TEST_F(CallbacksTest, WhereNoGateCanOpenTheRequestIsCancelled) {
  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  std::string log;
  ParentVerification::Ins()->Show([&] { log += "+"; }, [&] { log += "-"; });
  // The cancel action runs at once, and the flag stays false so that a later request is not held
  // back.
  EXPECT_EQ(log, "-");
  EXPECT_FALSE(ParentVerification::Ins()->IsVerifyShow);
}

TEST_F(CallbacksTest, AgeCountsWholeYearsByMonthBetweenZeroAndTen) {
  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);  // the key store is the settings store here
  struct Case {
    const char* birthday;
    DateTime today;
    int age;
  };
  // Days are ignored: a child born on 15 June 2015 is 5 on 31 May 2021 and already 6 on 1 June. A
  // birthday in the future gives 0, one in 1999 is capped at 10, and a text too short for a date
  // gives 0.
  for (auto c : {Case{"20150615", DateTime(2021, 5, 31), 5}, Case{"20150615", DateTime(2021, 6, 1), 6},
                 Case{"20150615", DateTime(2021, 6, 30), 6}, Case{"20300101", DateTime(2021, 6, 1), 0},
                 Case{"19990101", DateTime(2021, 6, 1), 10}, Case{"2015", DateTime(2021, 6, 1), 0}}) {
    ParentCenterData::SetBirthday(c.birthday);
    EXPECT_EQ(ParentCenterData::BabyAge(c.today), c.age) << c.birthday;
  }
  ParentCenterData::SetBirthday("");
  // Storing an empty text counts as having no birthday.
  EXPECT_FALSE(ParentCenterData::IsBirthdaySet());
}

}  // namespace
}  // namespace Tovaro::Product::Testing
