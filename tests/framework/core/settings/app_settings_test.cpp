#include "framework/core/settings/app_settings.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/codec/nrbf.h"
#include "engine/reflect/registry.h"
#include "framework/core/console_capture.h"
#include "framework/core/scratch_folder.h"
#include "framework/core/settings/app_settings_kalapi.h"
#include "framework/core/settings/binary_data_storage.h"
#include "framework/core/settings/engine_prefs_data_storage.h"
#include "framework/core/settings/json_data_storage.h"

namespace Tovaro::Orn {
namespace {

class AppSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { AppSettings::Reset(); }
  void TearDown() override { AppSettings::Reset(); }
  /// A new process: the store is created and loaded again from the files.
  static IAppSettingsProvider& Restart() {
    auto type = &AppSettings::DefaultAppSettingsProviderType();
    auto persist = AppSettings::PersistProvider();
    AppSettings::Reset();
    AppSettings::SetDefaultAppSettingsProviderType(*type);
    AppSettings::SetPersistProvider(persist);
    return AppSettings::Current();
  }
  std::string Main() const { return ScratchFolder::Read(folder / ".appsettings"); }
  std::string Backup() const { return ScratchFolder::Read(folder / ".appsettings.bak"); }
  clay::NrbfDictionaryPtr MainGraph() const {
    auto text = Main();
    return *clay::NrbfRead(clay::AsBytes(text)).If<clay::NrbfDictionaryPtr>();
  }

  ScratchFolder folder;
};

TEST_F(AppSettingsTest, AFirstUseWithoutAFileIsEmpty) {
  auto& s = AppSettings::Current();
  EXPECT_FALSE(s.HasKey("SELF_AD_PLAY_TIME"));
  EXPECT_EQ(s.GetInt("SELF_AD_PLAY_TIME", 0), 0);
  EXPECT_EQ(s.GetString("本地存储的域名", "https://cdn.example/"), "https://cdn.example/");
  EXPECT_FALSE(std::filesystem::exists(folder / ".appsettings")) << "reading writes nothing";
}

TEST_F(AppSettingsTest, EveryChangeIsWrittenAndTheStateBeforeItBackedUp) {
  auto& s = AppSettings::Current();
  s.SetValue("SELF_AD_PLAY_TIME", int32_t(42));
  std::string first = Main();
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(std::filesystem::exists(folder / ".appsettings.bak"));
  std::map<std::string, bool> played{{"western", true}, {"japanese", false}};
  s.SetValue("PlayDownComplete", played);
  EXPECT_EQ(Backup(), first);
  EXPECT_NE(Main(), first);

  auto& again = Restart();
  EXPECT_EQ(again.GetInt("SELF_AD_PLAY_TIME"), 42);
  EXPECT_EQ((again.GetObject<std::map<std::string, bool>>("PlayDownComplete", {})), played);
  // The file is the platform's dictionary graph, so other readers of the format take it.
  auto graph = MainGraph();
  EXPECT_EQ(graph->key, clay::NrbfType::String);
  EXPECT_EQ(graph->value, clay::NrbfType::Object);
  ASSERT_TRUE(graph->Find(clay::NrbfValue("SELF_AD_PLAY_TIME")));
  EXPECT_TRUE(graph->Find(clay::NrbfValue("SELF_AD_PLAY_TIME"))->Is<int32_t>());
}

TEST_F(AppSettingsTest, ADamagedFileIsAnsweredFromItsBackupWhichTheNextSaveKeeps) {
  AppSettings::Current().SetValue("本地存储的域名", std::string("https://a.example/"));
  AppSettings::Current().SetValue("本地存储的域名", std::string("https://b.example/"));
  std::string good = Backup();  // the state with a.example
  // A stream that names a class of its own is refused like any damage: nothing is constructed from it.
  clay::NrbfValue foreign = std::make_shared<clay::NrbfList>();
  for (std::string damage : {std::string("\x00\x01\x02garbage", 10), std::string()}) {
    ScratchFolder::Write(folder / ".appsettings", damage);
    ConsoleCapture console;
    auto& s = Restart();
    EXPECT_EQ(s.GetString("本地存储的域名"), "https://a.example/")
        << "damage of " << damage.size() << " bytes";
    s.SetValue("SELF_AD_PLAY_TIME", int32_t(5));
    // The damaged bytes are kept beside the file the save wrote over (an empty file holds nothing).
    if (!damage.empty()) {
      EXPECT_EQ(ScratchFolder::Read(folder / ".appsettings.damaged-1"), damage);
    }
    EXPECT_EQ(Backup(), good) << "the damaged file must not replace the good backup";
    EXPECT_EQ(Restart().GetInt("SELF_AD_PLAY_TIME"), 5);
    // Once the file is good again, saves back it up as usual.
    Restart().SetValue("SELF_AD_PLAY_TIME", int32_t(6));
    EXPECT_NE(Backup(), good);
    // Put the pair back for the next kind of damage.
    ScratchFolder::Write(folder / ".appsettings.bak", good);
  }
  // A graph of another shape (a list, not the dictionary) is refused too.
  auto list = clay::NrbfWrite(foreign);
  ScratchFolder::Write(folder / ".appsettings", std::string(list.begin(), list.end()));
  ConsoleCapture console;
  EXPECT_EQ(Restart().GetString("本地存储的域名"), "https://a.example/");
  EXPECT_FALSE(console.At(clay::LogLevel::Exception).empty()) << "the refusal is reported";
}

TEST_F(AppSettingsTest, DeletingAnAbsentKeyStillRewritesTheFile) {
  AppSettings::Current().DeleteKey("never there");
  auto graph = MainGraph();
  EXPECT_TRUE(graph->entries.empty());
  EXPECT_EQ(graph->hashSize, 0) << "a dictionary that never held an entry has no buckets";
  AppSettings::Current().SetValue("k", std::string("v"));
  AppSettings::Current().DeleteKey("k");
  graph = MainGraph();
  EXPECT_TRUE(graph->entries.empty());
  EXPECT_NE(graph->hashSize, 0) << "one that lost its entries keeps its buckets";
}

TEST_F(AppSettingsTest, TheBinaryStoreRefusesAnotherTypeThanTheStoredOne) {
  auto& s = AppSettings::Current();
  s.SetValue("n", int32_t(3));
  EXPECT_THROW(s.GetFloat("n"), InvalidCastError);
  EXPECT_THROW(s.GetString("n"), InvalidCastError);
  EXPECT_EQ(s.GetObject("n", clay::TypeOf<int>(), clay::Box()), clay::Box(3));
  EXPECT_EQ(s.GetObject<clay::Box>("n", {}), clay::Box(3));
}

TEST_F(AppSettingsTest, AFailedWriteKeepsTheFileAndTheChangeInMemory) {
  struct Blocked : AppSettingsPersistantProvider {
    std::string path;
    std::vector<std::string> FilePaths() const override { return {path}; }
  };
  auto blocked = std::make_shared<Blocked>();
  ScratchFolder::Write(folder / "not-a-folder", "x");
  blocked->path = folder / "not-a-folder/.appsettings";
  AppSettings::SetPersistProvider(blocked);
  ConsoleCapture console;
  auto& s = AppSettings::Current();
  s.SetValue("k", int32_t(1));
  EXPECT_EQ(s.GetInt("k"), 1);
  EXPECT_FALSE(console.At(clay::LogLevel::Exception).empty());
  // A back end set later serves the following saves.
  AppSettings::SetPersistProvider(nullptr);
  s.SetValue("k", int32_t(2));
  EXPECT_EQ(Restart().GetInt("k"), 2);
}

TEST_F(AppSettingsTest, TheJsonStoreReadsBackWhatItWroteAndConvertsFreely) {
  AppSettings::SetDefaultAppSettingsProviderType(clay::TypeOf<JsonDataStorage>());
  auto& s = AppSettings::Current();
  s.SetValue("n", int32_t(3));
  s.SetValue("name", std::string("é"));
  s.SetValue("flags", std::map<std::string, bool>{{"a", true}});
  EXPECT_EQ(Main(), R"({"n":3,"name":"\u00e9","flags":{"a":true}})");
  auto& again = Restart();
  EXPECT_EQ(again.GetFloat("n"), 3.0f);
  EXPECT_EQ(again.GetString("n"), "3");
  EXPECT_EQ(again.GetString("name"), "é");
  // Load stops at the main file when it parses.
  ScratchFolder::Write(folder / ".appsettings.bak", R"({"n":99})");
  EXPECT_EQ(Restart().GetInt("n"), 3);
  ScratchFolder::Write(folder / ".appsettings", "{not json");
  ConsoleCapture console;
  EXPECT_EQ(Restart().GetInt("n"), 99);
}

TEST_F(AppSettingsTest, ThePreferencesStoreKeepsOnlyPlainValues) {
  AppSettings::SetDefaultAppSettingsProviderType(clay::TypeOf<EnginePrefsDataStorage>());
  auto& s = AppSettings::Current();
  EXPECT_EQ(s.GetInt("absent", 7), 7);
  s.SetValue("on", true);
  s.SetValue("n", int32_t(4));
  EXPECT_TRUE(s.GetBool("on"));
  EXPECT_EQ(s.GetString("on"), "True");
  EXPECT_EQ(s.GetInt("n"), 4);
  EXPECT_THROW(s.SetValue("list", std::vector<int32_t>{1}), std::invalid_argument);
  EXPECT_NE(ScratchFolder::Read(folder / "preferences.json").find("True"), std::string::npos);
}

TEST_F(AppSettingsTest, ADefaultTypeThatIsNoStoreIsAnInvalidCastAtEveryUse) {
  struct NotAStore {};
  AppSettings::SetDefaultAppSettingsProviderType(clay::TypeOf<NotAStore>());
  for (int i = 0; i < 2; ++i) {
    try {
      AppSettings::Current();
      FAIL() << "expected an invalid cast";
    } catch (const InvalidCastError& e) {
      EXPECT_STREQ(e.what(),
                   "DefaultAppSettingsProviderType is not assignable from \"IAppSettingsProvider\"");
    }
  }
}

struct OtherFolder : AppSettingsPersistantProvider {
  static inline std::string path;
  std::vector<std::string> FilePaths() const override { return {path}; }
};

TEST_F(AppSettingsTest, TheFacadeChangesTheBackEndOnlyToABackEnd) {
  auto& m = clay::TypeRegistry::Module("tests");
  clay::Register<OtherFolder>(m, "Tests.OtherFolder").Base<AppSettingsPersistantProvider>();
  struct NotABackEnd {};
  clay::Register<NotABackEnd>(m, "Tests.NotABackEnd");
  auto before = AppSettings::PersistProvider();
  ConsoleCapture console;
  AppSettingsKalapi::ChangePersistantProvider(clay::TypeOf<NotABackEnd>());
  EXPECT_EQ(AppSettings::PersistProvider(), before);
  EXPECT_EQ(console.At(clay::LogLevel::Error),
            std::vector<std::string>{"providerType不是有效的AppSettingsPersistantProvider"});
  OtherFolder::path = folder / "other.settings";
  AppSettingsKalapi::ChangePersistantProvider(clay::TypeOf<OtherFolder>());
  AppSettingsKalapi::Set("k", clay::Box(5));
  EXPECT_TRUE(std::filesystem::exists(folder / "other.settings"));
  EXPECT_EQ(AppSettingsKalapi::Get("k"), clay::Box(5));
  EXPECT_EQ(AppSettingsKalapi::GetString("absent"), std::nullopt);
}

}  // namespace
}  // namespace Tovaro::Orn
