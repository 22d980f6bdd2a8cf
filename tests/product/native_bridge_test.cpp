// The static bridge and the protocol: what reaches the phone, and what comes back when it is missing.
#include "engine/input/screen.h"
#include "framework/core/console_capture.h"
#include "product/native/nilo_android_expand.h"
#include "product/native/open_protocol.h"
#include "product/native_fixture.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product::Testing {
namespace {

using clay::RuntimePlatform;

class NativeBridgeTest : public ProductTest {
 protected:
  // gtest builds a fixture for each test, so every test has its own capture to search.
  ConsoleCapture console;
};

TEST_F(NativeBridgeTest, WrappersAnswerFixedValuesInTheEditorAndWithoutTheClass) {
  struct Case {
    RuntimePlatform platform;
    bool installed;
    int freeMiB;
    std::optional<std::string> androidId;
  };
  // The editor pretends to have 1048576 MiB, which is 1 TiB, and a fixed id. The other two rows
  // answer -1 and no id. The iPhone row keeps the native class installed to show that the platform
  // alone is enough to stop a call.
  for (auto c :
       {Case{RuntimePlatform::Editor, true, 1048576, "editor"},
        Case{RuntimePlatform::IPhonePlayer, true, -1, {}}, Case{RuntimePlatform::Android, false, -1, {}}}) {
    SCOPED_TRACE(int(c.platform));
    clay::Platform::SetCurrent(c.platform);
    NativePlatform::Set(c.installed ? phone : nullptr);
    phone->calls.clear();
    EXPECT_EQ(NiloAndroid::GetSDCardAvailableSizeInMB(), c.freeMiB);
    EXPECT_EQ(NiloAndroid::GetAndroidID(), c.androidId);
    EXPECT_FALSE(NiloAndroid::CallStaticBool("anything"));
    NiloAndroid::CallStatic("startSplash");
    EXPECT_TRUE(phone->calls.empty()) << "nothing reaches a phone that is not there";
  }
  // The toast's line is written with no native class at all.
  NiloAndroid::ShowToast("hello");
  EXPECT_TRUE(console.Contains("TOAST: hello"));
}

TEST_F(NativeBridgeTest, FreeSpaceComesFromTheByteCount) {
  // 3221225472 / 1048576 = 3072. The byte count is above the signed 32-bit limit of 2147483647, so
  // it has to be parsed in a wider type before the division.
  phone->Reply("util/getSDAvailableSizeByte", "3221225472");
  EXPECT_EQ(NiloAndroid::GetSDCardAvailableSizeInMB(), 3072);
  phone->protocol.erase("util/getSDAvailableSizeByte");
  EXPECT_EQ(NiloAndroid::GetSDCardAvailableSizeInMB(), -1) << "no reply";
}

TEST_F(NativeBridgeTest, ProtocolRequestsCarryTheSchemeOnceAndTheirArgumentsInOrder) {
  phone->Reply("base/getLanguage", "\"fr\"");
  auto a = OpenProtocol::InvokeDirectly("base/getLanguage");
  // The scheme is added only when it is missing, so both spellings reach the phone as the same
  // request.
  auto b = OpenProtocol::InvokeDirectly("tovaro://base/getLanguage");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->AsText(), "fr");
  OpenProtocol::Invoke("base/setKeyChain", ProtocolKeyValueArgs{"a", "b \"c\""});
  // Quotes inside a value are escaped, and the key comes before the value. The phone sees the
  // arguments as one JSON object after the question mark.
  EXPECT_EQ(phone->Requests(),
            (std::vector<std::string>{"tovaro://base/getLanguage", "tovaro://base/getLanguage",
                                      R"(tovaro://base/setKeyChain?{"key":"a","value":"b \"c\""})"}));
}

TEST_F(NativeBridgeTest, OnlyStatusOneSucceeds) {
  struct Case {
    const char* reply;
    bool ok;
    bool hasData;
  };
  // Success and data are separate answers: status 1 with empty data succeeds but leaves the
  // pointer null. Field names are accepted in both spellings. With status 0 the "5" is withheld,
  // and a reply that is empty, not JSON or an array counts as a failure.
  for (auto c : {Case{R"({"Status":1,"Message":"","Data":""})", true, false},
                 Case{R"({"status":1,"message":"","data":"[1,2]"})", true, true},
                 Case{R"({"Status":0,"Message":"no","Data":"5"})", false, false}, Case{"", false, false},
                 Case{"not json", false, false}, Case{"[1]", false, false}}) {
    SCOPED_TRACE(c.reply);
    phone->protocol["x/y"] = [&](const std::string&) { return std::string(c.reply); };
    Orn::KQJsonPtr data;
    EXPECT_EQ(OpenProtocol::Invoke("x/y", &data), c.ok);
    EXPECT_EQ(data != nullptr, c.hasData);
  }
  EXPECT_FALSE(OpenProtocol::Invoke(""));
  EXPECT_TRUE(console.Contains("url is empty"));
}

TEST_F(NativeBridgeTest, KeyStoreValuesNeverReachTheLog) {
  phone->Reply("base/getKeyChain", "\"2015-secret\"");
  phone->Reply("base/setKeyChain", "");
  EXPECT_EQ(NiloAndroid::GetKeyChain("PCData_Birthday"), "2015-secret");
  NiloAndroid::SetKeyChain("nickname", "Mimi-secret");
  EXPECT_TRUE(console.Contains("GetKeyChain:PCData_Birthday")) << "the key is named";
  EXPECT_TRUE(console.Contains("tovaro://base/setKeyChain?{\"key\":\"nickname\",\"value\":\"***\"}"));
  // The value read and the value written both contain this word, so one check covers both
  // directions.
  EXPECT_FALSE(console.Contains("secret"));
}

TEST_F(NativeBridgeTest, DeletingAKeyAnswersWhatTheStoreDid) {
  phone->Reply("base/deleteKeyChain", "", 1);
  EXPECT_TRUE(NiloAndroid::DeleteKeyChain("k"));
  phone->Reply("base/deleteKeyChain", "", 0);
  EXPECT_FALSE(NiloAndroid::DeleteKeyChain("k"));
  // With no handler left there is no status to read, and the result is the same false as for
  // status 0.
  phone->protocol.clear();
  EXPECT_FALSE(NiloAndroid::DeleteKeyChain("k")) << "no answer is no deletion";
}

TEST_F(NativeBridgeTest, AdSwitchAnswersAreNormalised) {
  struct Case {
    const char* key;
    std::optional<std::string> answer;
    const char* result;
  };
  // For welcome_re_state an empty or null answer becomes "2" and other values pass unchanged. For
  // other switches only "0" means off, so both an empty answer and "7" become "1".
  for (auto c : {Case{"welcome_re_state", "", "2"}, Case{"welcome_re_state", std::nullopt, "2"},
                 Case{"welcome_re_state", "0", "0"}, Case{"welcome_re_state", "3", "3"},
                 Case{"banner", "", "1"}, Case{"banner", "0", "0"}, Case{"banner", "7", "1"}}) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.answer.value_or("null"));
    phone->methods["getStringForKey"] = [&](const NativeArgs&) { return NativeText(c.answer); };
    EXPECT_EQ(NiloAndroid::GetStringForKey(c.key), c.result);
  }
  // The exception must not escape the wrapper. It is treated as an empty answer, which for this
  // key gives "1".
  phone->methods["getStringForKey"] = [](const NativeArgs&) -> NativeValue { throw NativeError("boom"); };
  EXPECT_EQ(NiloAndroid::GetStringForKey("banner"), "1") << "a native error is an empty answer";
  clay::Platform::SetCurrent(RuntimePlatform::Editor);
  EXPECT_EQ(NiloAndroid::GetStringForKey("banner"), "0");
  // The raw text is "0" here, yet the state reads on, so SharedPreferences must decide by platform
  // and not pass that text through.
  EXPECT_TRUE(SharedPreferences::GetBannerState()) << "off Android every switch reads on";
}

TEST_F(NativeBridgeTest, FullScreenIsALongSideOfAtLeastOnePointNineShortSides) {
  // 1900 / 1000 is exactly 1.9 and counts as full screen, so the limit is inclusive; 1920 / 1080
  // is about 1.78 and falls short.
  for (auto [w, h, full] : {std::tuple{2160, 1080, true}, {1920, 1080, false}, {1900, 1000, true}}) {
    clay::Screen::SetSize(w, h);
    EXPECT_EQ(NiloAndroidExpand::IsFullScreenSize(), full) << w << "x" << h;
  }
}

}  // namespace
}  // namespace Tovaro::Product::Testing
