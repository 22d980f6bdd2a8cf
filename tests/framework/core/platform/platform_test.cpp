/*
 * Checks answers about channel, language, screen and permissions against a fake phone. The channel
 * comes from the host's manifest data and the language from the installed localizer, and together
 * they decide the regional answers; permission calls are filtered before they reach the host.
 * Host, localizer, platform settings and configuration are shared by the process, so the fixture
 * installs a new host before each test and resets the shared state afterwards. A test changes the
 * fake's fields and then asks the static functions, which must see the change without a new host
 * being installed.
 */
#include <gtest/gtest.h>

#include "engine/base/platform.h"
#include "engine/input/screen.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/console_capture.h"
#include "framework/core/platform/android_host.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/platform/localizer.h"
#include "framework/core/scratch_folder.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

using Internal::NiloChannel;

/// A phone whose manifest and permissions the test writes.
struct FakeHost : Internal::IAndroidHost {
  std::map<std::string, std::string> metaData;
  // High enough for permission requests to reach the host; a test lowers it to 22 to get the older
  // behaviour.
  int sdk = 30;
  std::set<std::string> granted;
  // One entry for each call, holding the permissions asked for in it; the request code is not
  // kept.
  std::vector<std::vector<std::string>> requests;
  // A missing key gives no value rather than an empty text, so the caller can tell the two apart
  // and use its default.
  std::optional<std::string> MetaData(const std::string& key) override {
    auto it = metaData.find(key);
    return it == metaData.end() ? std::nullopt : std::optional(it->second);
  }
  int SdkVersion() override { return sdk; }
  int CheckSelfPermission(const std::string& p) override {
    return granted.contains(p) ? Internal::PackageManager::PERMISSION_GRANTED
                               : Internal::PackageManager::PERMISSION_DENIED;
  }
  void RequestPermissions(const std::vector<std::string>& p, int) override { requests.push_back(p); }
  // Runs the action at once on the calling thread, so a test has no UI loop to wait for.
  void RunOnUiThread(std::function<void()> action) override { action(); }
  void OnBackPressed() override {}
  void StartActivity(const std::string&, std::optional<int>) override {}
};

/// A language source that answers what the test sets.
struct FixedLanguage : ILocalization {
  std::string code;
  explicit FixedLanguage(std::string c) : code(std::move(c)) {}
  std::string GetLanguageString() override { return code; }
  bool IsLanguageSupported(const std::string& lang) override { return lang == code; }
};

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkTypes();
    host = std::make_shared<FakeHost>();
    Internal::AndroidHost::Set(host);
    // The configuration is read from this folder, so a test can supply its own orn.cfg there.
    clay::AppFolders::SetStreamingAssetsPath(folder.Path().string());
  }
  void TearDown() override {
    Internal::AndroidHost::Set(nullptr);
    clay::Platform::Reset();
    Localizer::Reset();
    BasicEntryInternalExt::Reset();
    OrnCfg::Reload();
  }
  // Sets both inputs of the regional answers. It writes into the host already installed, so the
  // next question sees the new channel.
  void Channel(const char* name, const char* language) {
    host->metaData["UMENG_CHANNEL"] = name;
    Localizer::SetLocalier(std::make_shared<FixedLanguage>(language));
  }

  ScratchFolder folder;
  // The test's own share keeps the fake alive while none is installed, so it can be put back
  // later.
  std::shared_ptr<FakeHost> host;
};

TEST_F(PlatformTest, ChannelGroupsDecideTheInternationalBranches) {
  struct Case {
    const char* channel;
    const char* language;
    bool international, chineseInternational, simplifiedOnly;
  };
  // A004 shows that language can matter: with "en" it counts as Chinese international, with "zh"
  // it does not. A030 is international even with "zh".
  const Case cases[] = {
      {"a005", "en", true, false, false},  // letter case does not matter
      {"A004", "en", false, true, false}, {"A004", "zh", false, false, false},
      {"A000", "zh", false, false, true}, {"A030", "zh", true, false, false},
  };
  for (auto& c : cases) {
    Channel(c.channel, c.language);
    EXPECT_EQ(BasicEntryInternalExt::IsChannelInternational(), c.international)
        << c.channel << " " << c.language;
    EXPECT_EQ(BasicEntryInternalExt::IsChineseInternational(), c.chineseInternational) << c.channel;
    // This answer is true when either of the two above is: A004 gives true with "en" and false
    // with "zh".
    EXPECT_EQ(BasicEntryInternalExt::IsKindofInternational(), c.international || c.chineseInternational);
    EXPECT_EQ(BasicEntryInternalExt::IsSimplifiedChineseOnly(), c.simplifiedOnly) << c.channel;
  }
  EXPECT_TRUE(
      Internal::NiloChannelHelper::IsPurePackeageChannel(Internal::NiloChannelHelper::FromString("A000")));
  Channel("A005", "en");
  EXPECT_EQ(BasicEntryInternalExt::ChannelString(), "A005");
  // A manifest without a channel fails every question built on it.
  host->metaData.clear();
  EXPECT_THROW(BasicEntryInternalExt::IsChannelInternational(), std::invalid_argument);
}

// Without a host a read fails: it logs an exception and gives "" or false, even though the
// defaults passed are "dflt" and true. The default is used only when a host answers that the key
// is missing, as the last check shows.
TEST_F(PlatformTest, MetaDataWithoutAHostGivesTheFailureValueNotTheDefault) {
  Internal::AndroidHost::Set(nullptr);
  ConsoleCapture console;
  EXPECT_EQ(Internal::ApplicationMetaData::GetString("FIRST_PUBLISH", "dflt"), "");
  EXPECT_FALSE(Internal::ApplicationMetaData::GetBoolean("FIRST_PUBLISH", true));
  EXPECT_EQ(console.At(clay::LogLevel::Exception).size(), 2u);
  Internal::AndroidHost::Set(host);
  EXPECT_TRUE(Internal::ApplicationMetaData::GetBoolean("FIRST_PUBLISH", true))
      << "a missing key gives the default";
}

TEST_F(PlatformTest, ScreenAndPlatformFacts) {
  // TearDown does not restore the screen size, so it is saved here and put back at the end for
  // later tests.
  int width = clay::Screen::Width(), height = clay::Screen::Height();
  // The sides of the first size are in the ratio 4:3 (2048/1536 = 1.33) and count as a pad; 16:9
  // (1.78) does not, upright or lying.
  for (auto [w, h, pad] : {std::tuple{2048, 1536, true}, {1920, 1080, false}, {1080, 1920, false}}) {
    clay::Screen::SetSize(w, h);
    EXPECT_EQ(BasicEntry::Ins().IsPadSize(), pad) << w << "x" << h;
  }
  clay::Platform::SetCurrent(clay::RuntimePlatform::Editor);
  EXPECT_FALSE(BasicEntry::Ins().IsAndroidPlatform());
  EXPECT_FALSE(BasicEntry::Ins().IsIOSPlatform());
  EXPECT_EQ(BasicEntry::Ins().Identifier(), "(null)");
  // The loop left the screen at 1080x1920, so this shows that a tall screen alone does not make
  // the answer true.
  EXPECT_FALSE(BasicEntry::Ins().IsPortrait());
  clay::Screen::SetSize(width, height);
}

TEST_F(PlatformTest, TheDefaultLanguageFollowsTheDevice) {
  using L = clay::SystemLanguage;
  // The codes are the game's own and do not always follow ISO 639: German gives "ge" and Polish
  // "po". Plain Chinese gives "ch", apart from "zh" and "zht" for the two scripts.
  for (auto [language, code] : {std::pair{L::Estonian, "en"},
                                {L::Polish, "po"},
                                {L::ChineseSimplified, "zh"},
                                {L::ChineseTraditional, "zht"},
                                {L::Chinese, "ch"},
                                {L::German, "ge"},
                                {L::Portuguese, "pt"},
                                {L::Unknown, "un"}}) {
    clay::Platform::SetLanguage(language);
    EXPECT_EQ(Localizer::Current().GetLanguageString(), code) << clay::Platform::LanguageName(language);
  }
  // Null is refused, not taken as a return to the default; Localizer::Reset does that.
  EXPECT_THROW(Localizer::SetLocalier(nullptr), std::invalid_argument);
}

TEST_F(PlatformTest, SupportedLanguagesAreTrimmedAndMatchedExactly) {
  // The value splits at the commas into "en", "zh", an empty piece and "zht". The empty piece must
  // not make "" a supported language.
  ScratchFolder::Write(folder / "orn.cfg", "[app]\nsupported_languages = en , zh,, zht \n");
  // Needed after the file is written, since the configuration may already have been loaded without
  // it.
  OrnCfg::Reload();
  DefaultLocalization l;
  EXPECT_TRUE(l.IsLanguageSupported("en"));
  EXPECT_TRUE(l.IsLanguageSupported("zht"));
  EXPECT_FALSE(l.IsLanguageSupported("EN"));
  EXPECT_FALSE(l.IsLanguageSupported(""));
}

// Below level 23 a permission counts as granted without asking the host, whose `granted` set is
// empty here, and a request sends nothing. From 23 on, permissions already held are taken out of
// the request, and if none is left the host is not called: STORAGE alone sends nothing, STORAGE
// with CAMERA sends CAMERA.
TEST_F(PlatformTest, PermissionsAreAskedOnlyFromApiLevel23AndOnlyWhenMissing) {
  host->sdk = 22;
  EXPECT_EQ(Internal::Activity::CheckSelfPermission("CAMERA"), Internal::PackageManager::PERMISSION_GRANTED);
  Internal::Activity::RequestPermissions({"CAMERA"}, 1);
  EXPECT_TRUE(host->requests.empty());
  host->sdk = 30;
  host->granted = {"STORAGE"};
  Internal::Activity::RequestPermissions({"STORAGE"}, 1);
  EXPECT_TRUE(host->requests.empty());
  Internal::Activity::RequestPermissions({"STORAGE", "CAMERA"}, 1);
  EXPECT_EQ(host->requests, (std::vector<std::vector<std::string>>{{"CAMERA"}}));
}

}  // namespace
}  // namespace Tovaro::Orn
