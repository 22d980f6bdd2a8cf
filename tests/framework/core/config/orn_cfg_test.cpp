/*
 * Runs the orn.cfg reader against files written into a scratch folder. The fixture points the
 * streaming asset path at that folder, and Use writes a file and reloads, after which the typed
 * getters, the facade modules and the raw map are compared with the text. Parsed settings live in
 * static state, so a changed file has no guaranteed effect until a Reload. Failures are judged by
 * the returned defaults and by the lines the console capture collected.
 */
#include "framework/core/config/orn_cfg.h"

#include <gtest/gtest.h>

#include "engine/assets/app_folders.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/config/orn_cfg_loaders.h"
#include "framework/core/config/orn_cfg_modules.h"
#include "framework/core/console_capture.h"
#include "framework/core/kalapi/kalapi_attributes.h"
#include "framework/core/scratch_folder.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

/// The application's assets are a scratch folder holding the given orn.cfg.
class OrnCfgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkTypes();
    clay::AppFolders::SetStreamingAssetsPath(folder.Path().string());
  }
  // Drops the settings parsed from this test's file, so the next test does not start with them.
  void TearDown() override { OrnCfg::Reload(); }
  // The file must be written before the reload, or the reload would see the previous text.
  void Use(std::string_view text) {
    ScratchFolder::Write(folder / "orn.cfg", text);
    OrnCfg::Reload();
  }

  ScratchFolder folder;
  // Being a member, it is built before SetUp runs and so records messages logged there as well.
  ConsoleCapture console;
};

TEST_F(OrnCfgTest, AppSwitchesReadThroughTheirTypedGetters) {
  Use("[app]\nhas_ad = True\nis_for_kids=false\ncode_name=(placeholder)\nloading_scene_name=\n"
      "count = -12\nratio = 0.5\nbad_bool = 1\n[other]\nhubora = true\n");
  auto& app = OrnCfg::App();
  EXPECT_TRUE(OrnConfExtTovaroEntry::HasAd(app));
  EXPECT_FALSE(OrnConfExtTovaroEntry::IsForKids(app));
  EXPECT_FALSE(OrnConfExtTovaroEntry::IsHubora(app)) << "only [app] counts";
  EXPECT_FALSE(OrnConfExtTovaroEntry::IsCodeNameValid(app));
  // A key that is present but empty falls back to the default name, just as a missing one would
  // have no name to give.
  EXPECT_EQ(OrnCfgExtOrnSceneLoaderEntry::LoadingSceneName(app), "loading");
  EXPECT_EQ(app.GetInt("count"), -12);
  EXPECT_EQ(app.GetFloat("ratio"), 0.5f);
  // A missing key is no error: numbers read as 0 and strings as nullopt, so only GetString can
  // tell absent from present.
  EXPECT_EQ(app.GetInt("absent"), 0);
  EXPECT_EQ(app.GetString("absent"), std::nullopt);
  // A value of the wrong form fails at every read.
  EXPECT_THROW(app.GetBool("bad_bool"), std::invalid_argument);
  EXPECT_THROW(app.GetBool("bad_bool"), std::invalid_argument);
  // 0.5 is refused as an integer rather than cut down to 0.
  EXPECT_THROW(app.GetInt("ratio"), std::invalid_argument);
  EXPECT_TRUE(console.Contains("entries:7"));

  // The calls after this reload fetch the section themselves; app was obtained before it and is
  // not used again.
  Use("[app]\ncode_name = chef\nmanual_initialize = TRUE\n");
  EXPECT_TRUE(OrnConfExtTovaroEntry::IsCodeNameValid());
  EXPECT_TRUE(OrnCfgAppIntiailzierExt::ManualInitialize()) << "Reload picks up the changed file";
}

TEST_F(OrnCfgTest, FacadeModulesReadTheAppSectionAndTheEditorAndBuildOnesHoldNothing) {
  Use("[app]\nhas_ad = true\ncount = 3\nratio = 0.25\nname = chef\n");
  EXPECT_TRUE(OrnCfgAppModuleClass::Has("has_ad"));
  EXPECT_TRUE(OrnCfgAppModuleClass::GetBool("has_ad"));
  EXPECT_EQ(OrnCfgAppModuleClass::GetInt("count"), 3);
  EXPECT_EQ(OrnCfgAppModuleClass::GetFloat("ratio"), 0.25f);
  EXPECT_EQ(OrnCfgAppModuleClass::GetString("name"), "chef");
  // The facade returns an empty string where the section's own getter returns nullopt.
  EXPECT_EQ(OrnCfgAppModuleClass::GetString("absent"), "");
  EXPECT_EQ(OrnCfgModuleClass::GetInt(OrnCfg::App(), "count"), 3);
  EXPECT_EQ(OrnCfgModuleClass::RawContent(),
            (std::map<std::string, std::string>{
                {"has_ad", "true"}, {"count", "3"}, {"ratio", "0.25"}, {"name", "chef"}}));
  EXPECT_FALSE(OrnCfgEditorModuleClass::Has("has_ad"));
  EXPECT_EQ(OrnCfgBuildModuleClass::GetString("name"), "");

  // Written without Use, so that the facade's own Reload is what brings in the new count.
  ScratchFolder::Write(folder / "orn.cfg", "[app]\ncount = 4\n");
  OrnCfgModuleClass::Reload();
  EXPECT_EQ(OrnCfgAppModuleClass::GetInt("count"), 4);
  // Every key of the file in one map: a key two sections share cannot be told apart.
  ScratchFolder::Write(folder / "orn.cfg", "top = 1\n[app]\ncount = 4\n[build]\nname = x\n");
  // Keys above the first section header are part of the raw map too, here top.
  OrnCfgModuleClass::Reload();
  EXPECT_EQ(OrnCfgModuleClass::RawContent(),
            (std::map<std::string, std::string>{{"top", "1"}, {"count", "4"}, {"name", "x"}}));
  ScratchFolder::Write(folder / "orn.cfg", "[app]\ncount = 4\n[build]\ncount = 5\n");
  OrnCfgModuleClass::Reload();
  EXPECT_THROW(OrnCfgModuleClass::RawContent(), std::invalid_argument);

  std::vector<std::string> names;
  for (auto& m : Kalapi::KalapiModules()) names.push_back(m.attribute.ModuleName);
  for (const char* module : {"Cfg", "Cfg.App", "Cfg.Editor", "Cfg.Build"})
    EXPECT_NE(std::find(names.begin(), names.end(), module), names.end()) << module;
}

TEST_F(OrnCfgTest, AFileThatDoesNotParseLeavesEveryKeyAbsent) {
  // A repeated key within one section spoils the whole file: neither the first nor the last value
  // wins.
  Use("[app]\nhas_ad = true\nhas_ad = false\n");
  EXPECT_FALSE(OrnCfg::App().Has("has_ad"));
  EXPECT_EQ(console.At(clay::LogLevel::Exception).size(), 1u);
  EXPECT_TRUE(console.Contains("no entries"));
}

TEST_F(OrnCfgTest, AMissingFileIsLoggedAndTheBuiltInCopyIsNotRead) {
  OrnCfg::Reload();
  // Comparing the whole list also proves that the error was logged just once.
  EXPECT_EQ(console.At(clay::LogLevel::Error), std::vector<std::string>{"无法读取orn.cfg"});
  EXPECT_TRUE(OrnCfg::RawFile().sections.empty());
  EXPECT_FALSE(OrnConfExtTovaroEntry::HasAd(OrnCfg::App()));
}

TEST_F(OrnCfgTest, PackagedFilesAreReadInsideTheAssetFolderOnly) {
  std::filesystem::create_directories(folder.Path() / "app");
  ScratchFolder::Write(folder / "app/list.txt", "abc");
  // The text up to and including "!assets/" is dropped, which leaves app/list.txt relative to the
  // asset folder.
  auto bytes = AndroidStreamingAssetSyncLoader::LoadFile("/data/app/base.apk!assets/app/list.txt");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
  // A missing file, a path that climbs out with ".." and an absolute path each give an empty
  // result, not an exception.
  EXPECT_FALSE(AndroidStreamingAssetSyncLoader::LoadFile("app/none.txt"));
  EXPECT_FALSE(AndroidStreamingAssetSyncLoader::LoadFile("../outside.txt"));
  EXPECT_FALSE(AndroidStreamingAssetSyncLoader::LoadFile("/etc/hostname"));
}

}  // namespace
}  // namespace Tovaro::Orn
