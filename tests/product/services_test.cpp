// The language, the settings file on the phone, the language packages, switches and the account identity.
#include <filesystem>

#include "framework/core/console_capture.h"
#include "framework/core/io/kq_file_util.h"
#include "product/native_fixture.h"
#include "product/parent/plugin_game_center_ext.h"
#include "product/services/google_voice_download.h"
#include "product/services/nilo_localizer.h"
#include "product/settings/product_settings_provider.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product::Testing {
namespace {

namespace fs = std::filesystem;

class ServicesTest : public ProductTest {
 protected:
  // The code is captured by value because the phone calls the handler long after this parameter is
  // gone.
  void PhoneLanguage(std::string code) {
    phone->methods["getLanguage"] = [code](const NativeArgs&) { return NativeValue(code); };
  }
  ConsoleCapture console;
};

TEST_F(ServicesTest, TheLanguageIsThePhonesWhenSupportedElseEnglishElseChinese) {
  struct Case {
    const char* supported;
    const char* phoneLanguage;
    const char* channel;
    const char* language;
  };
  // The first row shows that blanks and empty entries in the list do no harm, and that the phone's
  // "id" is reported as "in". An unsupported "fr" falls back to "en" if listed, else to "zh",
  // while an empty list restricts nothing. Channel A001 gives "zh" even though its list holds
  // "fr".
  for (auto c : {Case{" en, zh ,,id", "id", "A030", "in"}, Case{"en,zh", "fr", "A030", "en"},
                 Case{"zh,zht", "fr", "A030", "zh"}, Case{"", "fr", "A030", "fr"},
                 Case{"en,fr", "fr", "A001", "zh"}}) {
    SCOPED_TRACE(std::string(c.supported) + " / " + c.phoneLanguage + " / " + c.channel);
    WriteConfig(std::string("[app]\nsupported_languages = ") + c.supported + "\n");
    PhoneLanguage(c.phoneLanguage);
    phone->channel = c.channel;
    EXPECT_EQ(NiloLocalizer().GetLanguageString(), c.language);
  }
}

TEST_F(ServicesTest, TheSettingsFileFallsThroughWhenThePhoneDoesNotKeepIt) {
  // This map plays the phone's private folder, and the three handlers below are the provider's
  // only way to it.
  std::map<std::string, NativeBytes> files;
  bool writable = true;
  phone->methods["checkFileInFilesDir"] = [&](const NativeArgs& a) {
    return NativeValue(files.count(std::get<std::string>(a[0])) > 0);
  };
  phone->methods["readFromFilesDir"] = [&](const NativeArgs& a) {
    auto it = files.find(std::get<std::string>(a[0]));
    return it == files.end() ? NativeValue() : NativeValue(it->second);
  };
  // The phone answers a write the same way whether it kept the bytes or not, so the reply cannot
  // tell the provider that a write was lost.
  phone->methods["writeToFilesDir"] = [&](const NativeArgs& a) {
    if (writable) files[std::get<std::string>(a[0])] = std::get<NativeBytes>(a[1]);
    return NativeValue();
  };
  KQProductAppSettingsPersistantProvider provider;
  EXPECT_EQ(provider.FilePaths().front(), ".appsettings");
  clay::Bytes first{1, 2}, second{3};
  EXPECT_TRUE(provider.Save(".appsettings", &first, true));
  EXPECT_FALSE(files.count(".appsettings.bak")) << "nothing to keep on the first save";
  EXPECT_TRUE(provider.Save(".appsettings", &second, true));
  // The second save moved the earlier content, {1, 2}, into the backup before writing {3}.
  EXPECT_EQ(files.at(".appsettings.bak"), first);
  EXPECT_EQ(provider.Load(".appsettings", false), second);
  // From here writes are dropped silently. Save has to return false by finding that the file does
  // not hold the new bytes.
  writable = false;
  clay::Bytes third{9};
  EXPECT_FALSE(provider.Save(".appsettings", &third, true)) << "a write the phone did not keep is no save";
}

TEST_F(ServicesTest, LanguagePackagesCopyTheirListedFilesAndRefuseEntriesThatLeaveTheirFolder) {
  fs::path package = folder.Path() / "packs" / "lang_en";
  fs::create_directories(package);
  ScratchFolder::Write((package / "voice.bundle").string(), "voice");
  // Four entries, one good. The second names a file that is absent. The third climbs from
  // packs/lang_en to the parent of the test's folder. The fourth has a valid name, but its
  // destination climbs three levels from AssetBundle/Android/audio_master, which would land in
  // "out" in the test's folder.
  ScratchFolder::Write(
      (package / "config.json").string(),
      R"([{"name":"voice.bundle","dest":"pantrovia/voice"},{"name":"missing.bundle","dest":"x"},
                           {"name":"../../../evil","dest":"x"},{"name":"voice.bundle","dest":"../../../out"}])");
  // The path is put in quotes because the reply's data is itself JSON text.
  phone->Reply("business/getSoundPath", "\"" + package.string() + "\"");
  std::vector<std::string> marked;
  GoogleVoiceDownload::MarkDownloaded = [&](const std::string& name) { marked.push_back(name); };
  GoogleVoiceDownload::GetVoiceBundle();
  // The hook is static and refers to the local list, so it must be cleared before this test ends.
  GoogleVoiceDownload::MarkDownloaded = nullptr;
  EXPECT_EQ(ScratchFolder::Read(folder / "AssetBundle/Android/audio_master/pantrovia/voice/voice.bundle"),
            "voice");
  // The package is marked once, under the good entry's destination followed by the package
  // folder's name. The three rejected entries leave no mark.
  EXPECT_EQ(marked, std::vector<std::string>{"audio_master/pantrovia/voice/lang_en"});
  EXPECT_TRUE(console.Contains("国际化语言包不存在于:" + (package / "missing.bundle").string()));
  EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "evil"));
  EXPECT_FALSE(fs::exists(folder.Path() / "out"));
}

TEST_F(ServicesTest, VideoSwitchesNeedThePhoneTheConfigurationAndTheChannel) {
  // Every key reads as "1", so the phone's side of each switch is on, and with both buttons
  // enabled in the configuration only the channel can turn one off.
  phone->methods["getStringForKey"] = [](const NativeArgs&) { return NativeValue(std::string("1")); };
  WriteConfig("[app]\nenable_mv_button = true\nenable_youtube_button = true\n");
  struct Case {
    const char* channel;
    bool mv, youtube;
  };
  for (auto c : {Case{"A030", true, true}, Case{"A005", false, true}, Case{"A001", true, false},
                 Case{"A000", false, false}}) {
    phone->channel = c.channel;
    // The switches are a shared instance. Resetting it makes each row start from its own channel,
    // not from state left by the row before.
    KQProductSwitches::Reset();
    EXPECT_EQ(KQProductSwitches::Ins().MVButtonEnabled(), c.mv) << c.channel;
    EXPECT_EQ(KQProductSwitches::Ins().YoutubeEntryEnabled(), c.youtube) << c.channel;
  }
  EXPECT_EQ(BasicEntryKQProductExt::BuildTarget(), Orn::Internal::KQBuildTarget::Tovaro);
  // The odd capitals show that the target's name is matched without regard to case. Without the
  // key, as above, the target is Tovaro.
  WriteConfig("[app]\nbuild_target = pURE\n");
  EXPECT_EQ(BasicEntryKQProductExt::BuildTarget(), Orn::Internal::KQBuildTarget::Pure);
}

TEST_F(ServicesTest, TheIdentityUnwrapsTextButNotNumbers) {
  WriteConfig("[app]\naccount_center_gameid = 42\n");
  struct Case {
    const char* data;
    const char* ident;
  };
  // Data is JSON text; an object inside a string inside a string is still found.
  for (auto c : {Case{R"({"ident":"u-7"})", "u-7"}, Case{R"("{\"ident\":\"u-8\"}")", "u-8"},
                 Case{R"("\"{\\\"ident\\\":\\\"u-9\\\"}\"")", "u-9"}, Case{"12", ""}, Case{"[1]", ""}}) {
    // Without the reset, "u-9" from the third row could still be there when the fourth expects an
    // empty identity.
    PluginGameCenterExt::Reset();
    phone->Reply("account/getUserInfo", c.data);
    PluginGameCenterExt::ReadLoginStat();
    EXPECT_EQ(PluginGameCenterExt::Ident(), c.ident) << c.data;
  }
  EXPECT_FALSE(console.Contains("u-7")) << "the identity is not logged";
}

}  // namespace
}  // namespace Tovaro::Product::Testing
