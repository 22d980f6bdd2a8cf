// The built-in audio catalog reads the sounds from the audio bundles that ship in the built-in bundle
// folder, by the folder's manifest, with or without the bundle manager.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "framework/audio/audio_bundle_catalog.h"
#include "framework/content/content_fixture.h"
#include "framework/core/console_capture.h"

namespace Tovaro::Orn::testing_content {
namespace {

class BuiltinAudioBundlesTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // A clip's bytes are its length in tenths of a second, so each clip tells which file it came from.
    clay::Resources::RegisterLoader<clay::AudioClip>(
        {".ogg"}, [](std::span<const uint8_t> bytes, const std::string& path) {
          int tenths = std::stoi(std::string(bytes.begin(), bytes.end()));
          return clay::AudioClip::FromSamples(path, std::vector<float>(size_t(tenths) * 800, 0.f), 1, 8000);
        });
  }
};

TEST_F(BuiltinAudioBundlesTest, ListsTheNativeAudioBundlesOfItsCodeAndLoadsEachClipOnce) {
  BuiltinAudioBundles bundles("Pantrovia");
  EXPECT_FALSE(bundles.IsReady()) << "no manifest yet: asked again at the next lookup";
  AddBundle("audio_master/pantrovia/effect",
            {{"audio/effect/ctxs13001.ogg", "3"}, {"audio/effect/ctxs13002.ogg", "5"}}, true, true);
  AddBundle("audio_master/pantrovia/$voice/en", {{"audio/voice/en/v01001.ogg", "12"}}, true, true);
  AddBundle("audio_master/other/effect", {{"audio/effect/x.ogg", "1"}}, true, true);
  AddBundle("audio_master/pantrovia/bgm", {{"audio/bgm/bgm09.ogg", "40"}}, false, false, false);
  AddBundle("ui/map", {{"assets/yumbria/ui/map.txt", "map"}}, true);
  WriteTables();
  ASSERT_TRUE(bundles.IsReady());
  EXPECT_EQ(bundles.BundleNames(),
            (std::vector<std::string>{"audio_master/pantrovia/effect", "audio_master/pantrovia/$voice/en"}))
      << "another product's bundles and downloaded ones are not built in for this one";
  EXPECT_EQ(bundles.Assets("audio_master/pantrovia/$voice/en"),
            std::vector<std::string>{"audio/voice/en/v01001.ogg"});
  EXPECT_FALSE(bundles.Assets("audio_master/pantrovia/bgm"));

  auto click = bundles.LoadClip("audio/effect/ctxs13001.ogg");
  ASSERT_TRUE(click);
  EXPECT_FLOAT_EQ(click->Length(), 0.3f);
  // The bundle file was read whole at the first clip: the next clip of it needs the file no more.
  ASSERT_TRUE(std::filesystem::remove(FileOf(*manifest.Find("audio_master/pantrovia/effect"))));
  auto second = bundles.LoadClip("audio/effect/ctxs13002.ogg");
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->Length(), 0.5f);
  EXPECT_EQ(bundles.LoadClip("audio/effect/ctxs13001.ogg"), click);
  EXPECT_EQ(bundles.CachedClips(), 2u);
  EXPECT_FALSE(bundles.LoadClip("audio/effect/x.ogg"));

  // The audio index over it finds a key's file, and the clip behind it.
  AudioManifestManagerV2::Ins().SetCatalog(std::make_shared<BuiltinAudioBundles>("pantrovia"));
  auto voice = AudioManifestManagerV2::Ins().GetFilePath("pantrovia", "Voice", "v01001", "en");
  ASSERT_TRUE(voice);
  EXPECT_EQ(*voice, "audio/voice/en/v01001.ogg");
  auto spoken = AudioManifestManagerV2::Ins().Catalog()->LoadClip(*voice);
  ASSERT_TRUE(spoken);
  EXPECT_FLOAT_EQ(spoken->Length(), 1.2f);
}

TEST_F(BuiltinAudioBundlesTest, AMissingBundleFileOrADamagedManifestIsSaidAndGivesNoClip) {
  AddBundle("audio_master/pantrovia/effect", {{"audio/effect/ctxs13001.ogg", "3"}}, true, true, false);
  WriteTables();
  ConsoleCapture console;
  BuiltinAudioBundles bundles("pantrovia");
  EXPECT_FALSE(bundles.LoadClip("audio/effect/ctxs13001.ogg"));
  EXPECT_TRUE(console.Contains("The built-in audio bundle 'audio_master/pantrovia/effect' cannot be read"));
  console.lines.clear();
  EXPECT_FALSE(bundles.LoadClip("audio/effect/ctxs13001.ogg"));
  EXPECT_FALSE(console.Contains("cannot be read")) << "said once, not at every play";

  ScratchFolder::Write(Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME),
                       R"({"Version": 1, "AssetBundles": {"audio_master/x": {)");
  BuiltinAudioBundles damaged("pantrovia");
  EXPECT_TRUE(damaged.IsReady());
  EXPECT_TRUE(damaged.BundleNames().empty());
  EXPECT_TRUE(console.Contains("cannot be read: the game has no sounds"));
}

}  // namespace
}  // namespace Tovaro::Orn::testing_content
