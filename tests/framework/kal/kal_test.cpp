// The facade's entry points with no target registered, as in a process that never loaded the modules:
// each gives its table default, the two special rows keep to their own rules, and the exchange records
// start as declared.
#include <gtest/gtest.h>

#include "engine/base/platform.h"
#include "engine/reflect/registry.h"
#include "framework/core/console_capture.h"
#include "framework/kal/kal.h"

namespace Tovaro::KAL {
namespace {

using clay::Box;
using namespace Orn::Kalapi::DataConvert;

// The debug switch belongs to the whole process, so it is turned off before a test and again after
// it. One test below turns it on, and TearDown runs even when an assertion ends that test early,
// so the next test still starts from a release build.
class KalWithoutTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    clay::RegisterBuiltinTypes();
    clay::Platform::SetDebugBuild(false);
  }
  void TearDown() override { clay::Platform::SetDebugBuild(false); }
};

TEST_F(KalWithoutTargets, EveryEntryPointGivesItsDefaultAndTheTypedOnesTheirTableValues) {
  // Families are counted by change of name from one entry to the next, so 20 holds only while the
  // entries of one family stand together. A family split into two runs would count twice.
  size_t families = 0;
  std::string last;
  for (const Entry& e : Entries()) {
    SCOPED_TRACE(e.FullName());
    if (e.family != last) ++families, last = e.family;
    std::vector<Box> args(e.paramTypes.size());
    // Both sides get int as the type argument, because the table default is itself asked for by
    // type. They are compared through their JSON text.
    EXPECT_EQ(e.call(args, &clay::TypeOf<int>()).ToJson(), e.missed(&clay::TypeOf<int>()).ToJson());
  }
  EXPECT_EQ(families, 20u);
  EXPECT_EQ(Entries().size(), 269u);

  EXPECT_EQ(Global::GetLanguage(), "zh");
  EXPECT_EQ(Global::ChannelString(), "A000");
  EXPECT_EQ(Global::Channel(), Orn::Internal::NiloChannel::A000);
  EXPECT_EQ(Global::CodeName(), "");
  EXPECT_EQ(Global::KeyChainGet("k"), "");
  EXPECT_TRUE(Cfg::App::IsCodeNameValid());
  EXPECT_FALSE(Cfg::App::NoTovaroAtAll());
  EXPECT_FALSE(Cfg::App::IsHubora());
  EXPECT_EQ(AppSettings::GetInt("k"), 0);
  EXPECT_EQ(AppSettings::Get<int>("k"), 0);
  EXPECT_FALSE(Ads::BannerADIsShown());
  EXPECT_EQ(Native::GetFreeDiskSpaceInMB(), 0);
  EXPECT_EQ(SelfAD::ShowSelfAD(), nullptr);
  EXPECT_EQ(Util::DateTimeFromTimestamp(uint32_t(5)).CivilMilliseconds(), DateTime().CivilMilliseconds());
}

TEST_F(KalWithoutTargets, ShowAppStoreWithTwoTextsMakesNoCallAndACallbackOfAMissingTargetNeverRuns) {
  clay::Platform::SetDebugBuild(true);
  {
    ConsoleCapture console;
    Native::ShowAppStore("id", "key");
    EXPECT_TRUE(console.lines.empty());
  }
  {
    ConsoleCapture console;
    Native::ShowAppStore("key");
    EXPECT_TRUE(console.Contains(
        "正在使用Kalapi调用接口：app-main|Tovaro.Product.NativeKalapi|ShowAppStore|System.String"));
    EXPECT_TRUE(console.Contains("终端接口不存在，返回默认值:"));
  }
  // Success and failure callbacks set the same flag, so either kind running would fail the check.
  bool called = false;
  Ads::RewardVideoShow(
      "scene", [&](bool) { called = true; }, [&] { called = true; });
  GameCenter::VerifyShow([&] { called = true; }, [&] { called = true; });
  GameCenter::UploadGameData<int>(
      3, [&] { called = true; }, [&](std::string) { called = true; });
  EXPECT_FALSE(called);
}

TEST(KalRecords, ANewOutputIsTheDefaultOneUntilItHoldsAnIconOrAudioOrItsIconIsNone) {
  EXPECT_TRUE(SelfADOutputKalapiData{}.IsDefault());
  SelfADOutputKalapiData withIcon;
  withIcon.icon = "icon.png";
  SelfADOutputKalapiData withAudio;
  withAudio.audio->push_back({"hello", "url"});
  // An empty optional weighs differently in the two fields: a record without an icon value differs
  // from the declared one, while one without an audio value still counts as default.
  SelfADOutputKalapiData noIcon;
  noIcon.icon = std::nullopt;
  SelfADOutputKalapiData noAudio;
  noAudio.audio = std::nullopt;
  EXPECT_FALSE(withIcon.IsDefault());
  EXPECT_FALSE(withAudio.IsDefault());
  EXPECT_FALSE(noIcon.IsDefault());
  EXPECT_TRUE(noAudio.IsDefault());

  SelfADKalapiData data;
  EXPECT_EQ(data.holidayIndex, -1);
  EXPECT_TRUE(data.averagePlayTimes.empty());
}

}  // namespace
}  // namespace Tovaro::KAL
