#include <gtest/gtest.h>

#include <filesystem>

#include "audio_fixture.h"
#include "engine/assets/app_folders.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_bundle_catalog.h"
#include "framework/audio/audio_dataset.h"
#include "framework/audio/audio_manifest_v2.h"
#include "framework/audio/audio_master_initializer.h"
#include "framework/audio/nilo_audio_loaders.h"
#include "framework/audio/pre_config_audio_loader.h"
#include "framework/audio/resource_audio_loader.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/console_capture.h"
#include "framework/core/scratch_folder.h"

namespace Tovaro::Orn::testing {
namespace {

using Internal::NiloAssetBundleAudioLoader;

/// A bundle manifest given as names and asset paths; a clip per asset path, named after it.
class FakeCatalog : public IAudioBundleCatalog {
 public:
  // Bundle names keep their order of adding, which decides between two bundles that claim one
  // name.
  void Add(std::string name, std::vector<std::string> assets) {
    names.push_back(name);
    assets_[name] = std::move(assets);
  }
  bool IsReady() override { return ready; }
  std::vector<std::string> BundleNames() override { return names; }
  std::optional<std::vector<std::string>> Assets(const std::string& name) override {
    auto it = assets_.find(name);
    return it == assets_.end() ? std::nullopt : std::optional(it->second);
  }
  AudioClipPtr LoadClip(const std::string& path) override {
    return clay::AudioClip::FromSamples(path, std::vector<float>(800, 0.f), 1, 8000);
  }
  bool ready = true;
  std::vector<std::string> names;
  std::map<std::string, std::vector<std::string>> assets_;
};

class AudioLoadersTest : public AudioTest {
 protected:
  // The base set-up runs first; the catalog goes in empty and is filled later through the shared
  // pointer, which works since nothing is indexed until a lookup.
  void SetUp() override {
    AudioTest::SetUp();
    catalog = std::make_shared<FakeCatalog>();
    AudioManifestManagerV2::Ins().SetCatalog(catalog);
  }
  void TearDown() override {
    AudioManifestManagerV2::Reset();
    AudioTest::TearDown();
  }
  /// The asset path a key resolves to through the default loader, or "" when it does not.
  static std::string Resolve(IAudioLoader& loader, const std::string& key, const std::string& lang) {
    auto clip = loader.Load(key, lang);
    // The clip is named by its whole path, yet the tests expect the short form here:
    // Assets/voice/v01002.ogg gives v01002.
    return clip ? clip->SoundName() : "";
  }
  std::shared_ptr<FakeCatalog> catalog;
  ConsoleCapture console;
};

TEST_F(AudioLoadersTest, KeysResolveThroughTheIndexWhateverTheirLetterCase) {
  // After audio_master come the code name and the bundle, and the asset's file name without folder
  // and extension is the last part of the key.
  catalog->Add("audio_master/pantrovia/voice", {"Assets/voice/v01002.ogg"});
  catalog->Add("audio_master/effect", {"Assets/fx/ctxs13001.ogg"});
  catalog->Add("audio_master/__exclude__", {"Assets/x/hidden.ogg"});
  catalog->Add("audio_master/a/b/c", {"Assets/x/deep.ogg"});
  NiloAssetBundleAudioLoader loader;
  EXPECT_EQ(Resolve(loader, "am://pantrovia/Voice/v01002", "en"), "v01002");
  EXPECT_EQ(Resolve(loader, "am://PANTROVIA/voice/V01002", "en"), "v01002");
  EXPECT_EQ(Resolve(loader, "am://Effect/ctxs13001", "en"), "ctxs13001") << "no code name, no code segment";
  // Voice is registered under pantrovia, and this loader has no code name to add, so the short key
  // finds nothing.
  EXPECT_EQ(Resolve(loader, "am://Voice/v01002", "en"), "");
  EXPECT_EQ(Resolve(loader, "am:///__exclude__/hidden", "en"), "");
  NiloAssetBundleAudioLoader product("pantrovia");
  EXPECT_EQ(Resolve(product, "am://Voice/v01002", "en"), "v01002") << "the loader's code name fills in";
  EXPECT_THROW(loader.Load("Sounds/old/path", "en"), std::invalid_argument);
  EXPECT_EQ(loader.Load("", "en"), nullptr);
  EXPECT_EQ(loader.InnerLoader().Load("", "en"), nullptr);
  EXPECT_TRUE(console.Contains("参数key为空"));
  EXPECT_FALSE(console.Contains("deep")) << "a name of three segments is skipped silently";
}

TEST_F(AudioLoadersTest, FirstReadingOfABundleNameWins) {
  for (bool localizedFirst : {true, false}) {
    AudioManifestManagerV2::Ins().SetCatalog(catalog = std::make_shared<FakeCatalog>());
    // The plain bundle goes in before or after the two localized ones, so each kind gets to be
    // first once.
    if (!localizedFirst) catalog->Add("audio_master/p/voice", {"a/plain.ogg"});
    catalog->Add("audio_master/p/$voice/zh", {"a/zh.ogg"});
    catalog->Add("audio_master/p/$voice/en", {"a/en.ogg"});
    if (localizedFirst) catalog->Add("audio_master/p/voice", {"a/plain.ogg"});
    console.lines.clear();
    AudioManifestManagerV2::Ins().LoadAudioManifest();
    auto* bundle =
        AudioManifestManagerV2::Ins().Mainfest()->ManifestDataList.at(0).GetAssetBundleByName("voice");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->IsLocalized, localizedFirst);
    // $voice/zh and $voice/en merge into one bundle called voice with a file table per language,
    // hence 2. If the plain bundle came first, both are dropped and the count is 0.
    EXPECT_EQ(bundle->LocalizedFiles.size(), localizedFirst ? 2u : 0u);
    EXPECT_EQ(console.Contains("已经存在，放弃重复的assetbundle"), localizedFirst);
    EXPECT_EQ(console.Contains("找到相同Assetbundle Name却不是多语言AssetBundle: voice"), !localizedFirst);
  }
}

TEST_F(AudioLoadersTest, LocalizedKeysFallBackToChineseThenEnglishOnInternationalChannels) {
  catalog->Add("audio_master/p/$voice/zh", {"a/zh/v1.ogg"});
  catalog->Add("audio_master/p/$voice/en", {"a/en/v1.ogg", "a/en/v2.ogg"});
  catalog->Add("audio_master/p/effect", {"a/fx1.ogg"});
  auto international = true;
  // Captures the local by reference, so the loop switches the channel kind by assigning the
  // variable.
  AudioEnvironment::Current().isChannelInternational = [&] { return international; };
  struct Case {
    const char* key;
    const char* lang;
    bool international;
    const char* path;
  };
  // Second row traced: zht falls back to zh, which holds just v1, so v2 is retried in en and
  // found; the third row is the same key without the international retry. The effect bundle has no
  // languages, so fr does not matter there.
  const Case cases[] = {
      {"am://p/voice/v1", "zht", true, "a/zh/v1.ogg"},
      {"am://p/voice/v2", "zht", true, "a/en/v2.ogg"},
      {"am://p/voice/v2", "zht", false, ""},
      {"am://p/voice/v1", "fr", true, "a/en/v1.ogg"},
      {"am://p/voice/v1", "fr", false, ""},
      {"am://p/effect/fx1", "fr", false, "a/fx1.ogg"},
  };
  NiloAssetBundleAudioLoader loader;
  for (const auto& c : cases) {
    international = c.international;
    auto clip = loader.Load(c.key, c.lang);
    // Compares whole paths, because the zh and en files share the short name v1.
    EXPECT_EQ(clip ? clip->Name() : "", c.path) << c.key << " in " << c.lang;
  }
}

TEST_F(AudioLoadersTest, IndexWaitsForTheBundleManifestAndLocalizedTestNeverBuildsIt) {
  catalog->ready = false;
  catalog->Add("audio_master/p/$voice/en", {"a/v1.ogg"});
  Internal::NiloAssetBundleAudioLoader loader;
  EXPECT_FALSE(loader.CheckIsLocalizedAudio("am://p/voice/v1"));
  EXPECT_EQ(loader.Load("am://p/voice/v1", "en"), nullptr);
  EXPECT_TRUE(console.Contains("1. 过早执行加载行为."));
  catalog->ready = true;
  // A ready catalog is not enough: this check looks at the existing index and leaves it unbuilt,
  // as the null manifest below confirms.
  EXPECT_FALSE(loader.CheckIsLocalizedAudio("am://p/voice/v1"));
  EXPECT_EQ(AudioManifestManagerV2::Ins().Mainfest(), nullptr);
  EXPECT_NE(loader.Load("am://p/voice/v1", "en"), nullptr) << "the next lookup builds it";
  EXPECT_TRUE(loader.CheckIsLocalizedAudio("am://p/voice/v1"));
}

TEST_F(AudioLoadersTest, CustomLoaderBuildsItsPathFromTheRootAndTheKey) {
  CustomAudioLoader plain("sounds\\", false, {});
  CustomAudioLoader localized("sounds", true, {".ogg"});
  // The code name pantrovia is dropped from the path, and the root's trailing backslash becomes a
  // single slash.
  EXPECT_EQ(plain.PathOf("am://pantrovia/Effect/ctxs13001", "en"), "sounds/Effect/ctxs13001");
  EXPECT_EQ(localized.PathOf("am://pantrovia/Effect/ctxs13001", "en"), "sounds/en/Effect/ctxs13001");
  EXPECT_THROW(plain.Load("plain/path", "en"), std::invalid_argument);
  EXPECT_THROW(plain.Load("am://single", "en"), std::invalid_argument);
  EXPECT_EQ(plain.Load("am://pantrovia/Effect/ctxs13001", "en"), nullptr);
  EXPECT_TRUE(console.Contains("没有找到名为: Effect/ctxs13001的音频资源."));
  Internal::ResourceAudioLoader resources;
  // Three ways out of the root: climbing at once, going down one folder and up two, and an
  // absolute path.
  for (const char* escaping : {"../secret/clip", "audio/../../clip", "/etc/clip"}) {
    console.lines.clear();
    EXPECT_EQ(resources.Load(escaping, "en"), nullptr) << escaping;
    EXPECT_TRUE(console.Contains("leaves the built-in resources")) << escaping;
  }
  // The language is a path segment too, as in sounds/en/Effect, so ../.. would climb out through
  // it.
  EXPECT_EQ(localized.Load("am://p/Effect/x", "../.."), nullptr) << "nor may a language";
}

/// orn.cfg in the application's assets, read afresh.
void UseConfig(const ScratchFolder& folder, std::string_view text) {
  // The folder and the file have to be in place before Reload, which reads them.
  clay::AppFolders::SetStreamingAssetsPath(folder.Path().string());
  ScratchFolder::Write(folder / "orn.cfg", text);
  OrnCfg::Reload();
}

TEST_F(AudioLoadersTest, StartUpInstallsTheLoaderTheSwitchesChooseAndAlwaysALanguage) {
  ScratchFolder folder;
  struct Case {
    const char* cfg;
    bool resources;
    bool throws;
  };
  // True is accepted with a capital, whereas yes is not a boolean and makes Initialize throw.
  const Case cases[] = {
      {"[app]\n", false, false},
      {"[app]\nam_resources_mode = True\n", true, false},
      {"[app]\nam_resources_mode = yes\n", false, true},
  };
  for (const auto& c : cases) {
    AudioMaster::Reset();
    UseConfig(folder, c.cfg);
    Internal::AudioMasterInitializer init;
    if (c.throws)
      EXPECT_THROW(init.Initialize(), std::invalid_argument) << c.cfg;
    else
      init.Initialize();
    // These checks also run after a throw: with the bad value the bundle loader and the language
    // en are still installed.
    auto* loader = AudioMaster::DefaultAudioLoader().get();
    EXPECT_EQ(dynamic_cast<Internal::ResourceAudioLoader*>(loader) != nullptr, c.resources) << c.cfg;
    EXPECT_EQ(dynamic_cast<Internal::NiloAssetBundleAudioLoader*>(loader) != nullptr, !c.resources) << c.cfg;
    ASSERT_NE(AudioMaster::LocalizedKey(), nullptr) << c.cfg;
    EXPECT_EQ(AudioMaster::LocalizedKey()->GetKey(), "en");
  }
  UseConfig(folder, "[app]\ncode_name = pantrovia\n");
  auto ch = Internal::AudioChannelHelper::CreateAssetBundleChannel("EffectSound", AudioPlayMode::Multiple, "",
                                                                   nullptr);
  EXPECT_EQ(ch->ID(), "pantrovia.EffectSound");
  // The ID pantrovia.EffectSound is taken by the channel above, so a second one is refused.
  EXPECT_THROW(Internal::AudioChannelHelper::CreateAssetBundleChannel("EffectSound", AudioPlayMode::Multiple,
                                                                      "", nullptr),
               std::invalid_argument);
  // Clears code_name from the loaded configuration, which outlives this test.
  UseConfig(folder, "");
}

}  // namespace
}  // namespace Tovaro::Orn::testing

namespace Tovaro::Orn::testing {
namespace {

TEST_F(AudioLoadersTest, PreConfiguredLoaderReadsTheScenesDataSets) {
  auto* config = clay::Object::Create("Config")->AddComponent<AudioMasterConfigLoader>();
  auto clip = loader->Load("a");
  auto plain = std::make_shared<AudioDataset>(AudioDataset{"fx", false, {{"", "", {{"click", clip}}}}});
  auto voices = std::make_shared<AudioDataset>(AudioDataset{"vo", true, {{"", "zh", {{"hi", clip}}}}});
  config->datasets = {plain};
  Internal::Deprecated::PreConfigAudioLoader pre;
  EXPECT_EQ(pre.Load("click", "en"), clip) << "one data set: a key of one part";
  EXPECT_EQ(pre.Load("fx/click", "en"), clip);
  // The loader stays the same object while the sets change, so it has to read the component at
  // lookup and not keep a copy.
  config->datasets = {plain, voices};
  EXPECT_EQ(pre.Load("click", "en"), nullptr) << "two data sets: the part names no set";
  EXPECT_EQ(pre.Load("vo/hi", "zht"), clip) << "a localized set falls back from zht to zh";
  EXPECT_EQ(pre.Load("vo/hi", "en"), nullptr);
  EXPECT_THROW(pre.Load("vo/hi", [](AudioClipPtr) {}), AudioLoaderNotAsyncError);
}

}  // namespace
}  // namespace Tovaro::Orn::testing
