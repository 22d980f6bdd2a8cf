/*
 * Tests the first manifest version end to end: a JSON file names groups, groups point to bundle
 * files, and loaders open those bundles to get clips. The fixture writes two bundles into a
 * scratch folder, while a test writes its own manifest before a manager reads it. Clip contents
 * equal their paths, so a returned name shows which entry was read. The start-up test drives the
 * same chain through orn.cfg switches.
 */
#include "framework/audio/audio_manifest_v1.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio_fixture.h"
#include "engine/assets/app_folders.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "framework/audio/audio_manifest_loader.h"
#include "framework/audio/audio_master_initializer.h"
#include "framework/audio/nilo_audio_loaders.h"
#include "framework/audio/resource_audio_loader.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/console_capture.h"
#include "framework/core/scratch_folder.h"

namespace Tovaro::Orn::testing {
namespace {

namespace fs = std::filesystem;

/// The application's assets in a scratch folder named like a package's, with the manifest's bundles
/// under app/audio/android. A bundle's clip holds its own name as bytes, read back by a test clip loader.
class AudioManifestV1Test : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    assets = folder.Path() / "pkg.apk!assets";
    // The folders have to exist before the Bundle calls below write into them.
    fs::create_directories(assets / "app/audio/android");
    clay::AppFolders::SetStreamingAssetsPath(assets.string());
    clay::Resources::RegisterLoader<clay::AudioClip>(
        {".ogg"}, [](std::span<const uint8_t> bytes, const std::string&) {
          return clay::AudioClip::FromSamples(std::string(bytes.begin(), bytes.end()),
                                              std::vector<float>(800, 0.f), 1, 8000);
        });
    Bundle("effect.bundle", {"assets/fx/ctxs13001.ogg", "assets/fx/ctxs13002.ogg"});
    Bundle("voice_zh.bundle", {"assets/vo/v01.ogg"});
  }
  void TearDown() override {
    clay::Resources::Reset();
    // The file read here is the one a test left behind, so a test that sets switches blanks
    // orn.cfg at its end.
    OrnCfg::Reload();
    AudioTest::TearDown();
  }
  void Bundle(const std::string& file, const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
    for (auto& p : paths) entries.push_back({p, std::vector<uint8_t>(p.begin(), p.end())});
    clay::WriteBundle(assets / "app/audio/android" / file, entries);
  }
  void Manifest(const std::string& json) {
    ScratchFolder::Write((assets / "app/audio/audiomanifest.bin").string(), json);
  }
  // baseUrl points elsewhere, yet the expected clips come from the local folder. Voice has zh as
  // its single language, which the fallback checks rely on.
  static constexpr const char* kManifest = R"({"prefix": "Pantrovia", "baseUrl": "http://elsewhere",
    "dataList": [
      {"name": "Effect", "isLocalizedData": false, "subDataList": [{"assetBundleUrl": "effect.bundle"}]},
      {"name": "Voice", "isLocalizedData": true, "subDataList": [{"key": "zh", "assetBundleUrl": "voice_zh.bundle"}]}
    ]})";
  static std::string Clip(IAudioLoader& loader, const std::string& key, const std::string& lang) {
    auto clip = loader.Load(key, lang);
    return clip ? clip->Name() : "";
  }

  ScratchFolder folder;
  fs::path assets;
  ConsoleCapture console;
};

TEST_F(AudioManifestV1Test, KeysFindTheirGroupsBundlesUnderTheManifestsFolder) {
  Manifest(kManifest);
  AudioMaster::SetManifestManager(std::make_shared<AudioManifestManagerOld>());
  EXPECT_TRUE(console.Contains("AudioManifestLoaderInternal is running"))
      << "discovery prefers the internal reader";
  // A second manager is refused while one is installed.
  EXPECT_THROW(AudioMaster::SetManifestManager(std::make_shared<AudioManifestManagerOld>()),
               std::logic_error);
  LocalAudioAssetBundleLoader anyProduct;
  EXPECT_EQ(Clip(anyProduct, "am://Effect/ctxs13001", "en"), "assets/fx/ctxs13001.ogg");
  EXPECT_EQ(Clip(anyProduct, "am://PANTROVIA/effect/ctxs13002", "en"), "assets/fx/ctxs13002.ogg");
  EXPECT_EQ(anyProduct.OpenBundles(), 1u) << "two keys of one group open its bundle once";
  EXPECT_EQ(Clip(anyProduct, "am://other/Effect/ctxs13001", "en"), "") << "another product's prefix";
  EXPECT_TRUE(console.Contains("找不到名为:Effect的音频配置组"));
  // This loader takes the language as given: Voice has zh but no zht, so nothing is found. The
  // next loader retries zht as zh.
  EXPECT_EQ(Clip(anyProduct, "am://Voice/v01", "zht"), "");
  EXPECT_TRUE(console.Contains("找不到音频配置组:Voice下名为:zht的subData"));
  Internal::NiloAssetBundleAudioLoaderOld old;
  EXPECT_EQ(Clip(old, "am://Voice/v01", "zht"), "assets/vo/v01.ogg") << "zht falls back to zh";
  EXPECT_EQ(Clip(old, "am://Voice/v01", "en"), "") << "no English retry in the first version";
  // Group names match in either letter case here too, and closing the bundle does not forget the
  // group: the next load opens it again.
  anyProduct.Unload("EFFECT");
  EXPECT_EQ(anyProduct.OpenBundles(), 0u);
  EXPECT_EQ(Clip(anyProduct, "am://Effect/ctxs13001", "en"), "assets/fx/ctxs13001.ogg");
  EXPECT_THROW(anyProduct.Load("old/path", "en"), std::invalid_argument);
}

TEST_F(AudioManifestV1Test, AnEmptyOrDamagedManifestAddsNothing) {
  // Valid JSON without groups is logged with the same message as broken JSON; an empty file gets
  // its own.
  for (const char* text : {R"({"prefix": "p", "dataList": []})", "{not json", ""}) {
    Manifest(text);
    console.lines.clear();
    AudioManifestManagerOld manager;
    EXPECT_TRUE(manager.Manifests().empty()) << text;
    // *text is zero just for the empty string, which selects the second message.
    EXPECT_TRUE(console.Contains(*text ? "读取到的manifest不是有效的json字符串"
                                       : "无法读取到有效的audio manifest v1内容。"))
        << text;
  }
}

TEST_F(AudioManifestV1Test, BundlePathsAndTheInternalReader) {
  EXPECT_THROW(AudioAssetBundleUtil::GetABPath("", "x.bundle"), std::invalid_argument);
  // The leading ~ stands for the streaming assets folder, and the android folder is inserted
  // before the file name.
  EXPECT_EQ(AudioAssetBundleUtil::GetABPath("~/app/audio", "x.bundle"),
            assets.string() + "/app/audio/android/x.bundle");
  Manifest(kManifest);
  Internal::AudioManifestLoaderInternal reader;
  auto inPackage = reader.Load(assets.string() + "/app/audio/audiomanifest.bin");
  EXPECT_EQ(std::string(inPackage.begin(), inPackage.end()), kManifest);
  // A missing file gives empty bytes and a log line, not an exception.
  EXPECT_TRUE(reader.Load((folder.Path() / "nowhere.bin").string()).empty());
  EXPECT_TRUE(console.Contains("找不到audio manifest文件"));
}

TEST_F(AudioManifestV1Test, SwitchesChooseTheFirstVersionAndResourcesModeWinsOverIt) {
  Manifest(kManifest);
  ScratchFolder::Write((assets / "orn.cfg").string(), "[app]\ndisable_audio_master_v2 = true\n");
  // The switch file is written after SetUp, so it takes effect through this reload.
  OrnCfg::Reload();
  Internal::AudioMasterInitializer().Initialize();
  EXPECT_NE(AudioMaster::ManifestManager(), nullptr);
  EXPECT_NE(dynamic_cast<Internal::NiloAssetBundleAudioLoaderOld*>(AudioMaster::DefaultAudioLoader().get()),
            nullptr);
  // Clears the manager and loader of the first round, so what follows comes from the second
  // configuration.
  AudioMaster::Reset();
  ScratchFolder::Write((assets / "orn.cfg").string(),
                       "[app]\ndisable_audio_master_v2 = true\nam_resources_mode = true\n");
  OrnCfg::Reload();
  Internal::AudioMasterInitializer().Initialize();
  // Resources mode installs no manifest manager, even with the first version switched on beside
  // it.
  EXPECT_EQ(AudioMaster::ManifestManager(), nullptr);
  EXPECT_NE(dynamic_cast<Internal::ResourceAudioLoader*>(AudioMaster::DefaultAudioLoader().get()), nullptr);
  ScratchFolder::Write((assets / "orn.cfg").string(), "");
}

}  // namespace
}  // namespace Tovaro::Orn::testing
