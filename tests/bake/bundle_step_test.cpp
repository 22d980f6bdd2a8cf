// The bundles step: baked folders become built-in and package bundles with the tables the game reads,
// packed package bundles unpack to the bytes their digests name, and a second bake rewrites nothing.
#include "bundles/bundle_step.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/assets/bundle.h"
#include "engine/codec/lzma.h"
#include "engine/codec/md5.h"
#include "framework/content/resources_manifest.h"
#include "framework/content/resources_packages.h"

namespace bake {
namespace {

// One entry for each route: a plain native bundle, a native one split by language and read from
// another folder, a package bundle, and a package bundle whose folder holds nothing.
constexpr const char* kTable = R"(
return {
  version = 4,
  bundles = {
    { name = "audio_master/p/bgm", folders = { "audio/BGM" }, native = true, permanent = true },
    { name = "audio_master/p/$voice", from = "scratch/clips", folders = { "audio/Voice" }, per_language = true,
      native = true },
    { name = "pkg/things", folders = { "pkg" }, prefix = "Assets/Yumbria/", package = "littlegame" },
    { name = "pkg/nothing", folders = { "not/baked/yet" }, prefix = "Assets/Yumbria/", package = "japaneserestaurant" },
  },
  packages = { "littlegame", "japaneserestaurant" },
})";

// Plants small stand-alone files where baked output would lie, so the bundles step runs without
// baking any content first.
class BundleStepTest : public testing::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Write("bundles/bundles.lua", kTable);
    Baked("audio/BGM/Tune.ogg", "music");
    Baked("scratch/clips/audio/Voice/en/v1.ogg", "hello");
    Baked("scratch/clips/audio/Voice/zh/v1.ogg", "ni hao");
    // A long run of one letter, which packs to far fewer bytes than it holds.
    Baked("pkg/Cat.tpl", std::string(2000, 'c'));
    // The scene's name differs from its file name, so a lookup by scene name cannot succeed
    // through the path.
    Baked("pkg/rooms/tea.scene", R"({"name": "TeaRoom", "roots": []})");
  }
  void Baked(const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories((Out() / relative).parent_path());
    std::ofstream(Out() / relative, std::ios::binary) << bytes;
  }
  BundleBakeResult Bake() {
    // Reads the table afresh on each call, as the tests change files between bakes.
    return BakeBundles(ReadBundleTable(Content() / "bundles/bundles.lua", Content()), Out());
  }
  // Loaded from disk each time, so the checks see what was written and not what the step holds in
  // memory.
  Tovaro::Orn::ResourcesManifest Manifest() {
    Tovaro::Orn::ResourcesManifest m;
    EXPECT_TRUE(m.Load((Out() / kBuiltinBundleFolder / "ResourcesManifest.cfg").string()));
    return m;
  }
};

TEST_F(BundleStepTest, BakedFoldersBecomeTheBundlesTheGameReads) {
  auto result = Bake();
  EXPECT_TRUE(result.errors.empty());
  // The music, two voice languages and the package; the entry with an empty folder adds nothing.
  EXPECT_EQ(result.written, 4);
  auto m = Manifest();
  EXPECT_EQ(m.Data.Version, 4);
  std::vector<std::string> names;
  for (auto& [name, b] : m.Data.AssetBundles) names.push_back(name);
  // The entry split by language appears once for each language folder, with the folder's name
  // added to its own.
  EXPECT_EQ(names, (std::vector<std::string>{"audio_master/p/bgm", "audio_master/p/$voice/en",
                                             "audio_master/p/$voice/zh", "pkg/things"}))
      << "a folder with nothing baked gives no bundle";

  auto* bgm = m.Find("audio_master/p/bgm");
  ASSERT_NE(bgm, nullptr);
  EXPECT_TRUE(bgm->IsNative && bgm->IsPermanent && !bgm->IsCompress);
  // Asset names are lower case even where the baked file's name is not.
  EXPECT_EQ(bgm->Assets, std::vector<std::string>{"audio/bgm/tune.ogg"});
  // The file is found through the name the manifest gives, which is more than the plain bundle
  // name.
  auto bgmFile = Out() / kBuiltinBundleFolder / bgm->AssetBundleNameWithVersion();
  auto bundle = clay::Bundle::Open(bgmFile);
  auto music = bundle->Read("audio/bgm/tune.ogg");
  EXPECT_EQ(std::string(music.begin(), music.end()), "music");
  // A bundle's folders found below `from` are named by their paths below it.
  auto* chinese = m.Find("audio_master/p/$voice/zh");
  ASSERT_NE(chinese, nullptr);
  // The file lies at scratch/clips/audio/Voice/zh/v1.ogg; the part up to `from` is dropped and the
  // rest lowered.
  EXPECT_EQ(chinese->Assets, std::vector<std::string>{"audio/voice/zh/v1.ogg"});
  auto voice = clay::Bundle::Open(Out() / kBuiltinBundleFolder / chinese->AssetBundleNameWithVersion())
                   ->Read("audio/voice/zh/v1.ogg");
  EXPECT_EQ(std::string(voice.begin(), voice.end()), "ni hao");

  // The package bundle is packed for download; unpacked it is the bundle its size and digest name.
  auto* things = m.Find("pkg/things");
  ASSERT_NE(things, nullptr);
  EXPECT_TRUE(things->IsCompress && !things->IsNative);
  // Here the entry's prefix goes in front of the path, and is lowered with it. Scenes are kept out
  // of this list and have their own.
  EXPECT_EQ(things->Assets, std::vector<std::string>{"assets/yumbria/pkg/cat.tpl"});
  EXPECT_EQ(things->Scenes, std::vector<std::string>{"assets/yumbria/pkg/rooms/tea.scene"});
  EXPECT_EQ(m.GetAssetBundleNameBySceneLevelName("TeaRoom"), "pkg/things");
  auto packedFile = Out() / kPackageBundleFolder / (things->AssetBundleNameWithVersion() + ".7z");
  ASSERT_TRUE(std::filesystem::exists(packedFile));
  // CompressSize describes the packed file, while Size and Md5 below describe the bytes after
  // unpacking.
  EXPECT_EQ(int64_t(std::filesystem::file_size(packedFile)), things->CompressSize);
  std::string packed = Read(packedFile);
  auto plain =
      clay::LzmaDecompress(clay::ByteSpan(reinterpret_cast<const uint8_t*>(packed.data()), packed.size()));
  EXPECT_EQ(int64_t(plain.size()), things->Size);
  std::string upper = clay::Md5Hex(plain);
  // The manifest's digest is in upper case. The cast matters because toupper is undefined for
  // negative char values.
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(upper, things->Md5);
  // The unpacked bytes must also open as a bundle, not merely match the digest.
  EXPECT_TRUE(clay::Bundle::FromBytes("pkg/things", plain)->Contains("assets/yumbria/pkg/cat.tpl"));
  EXPECT_FALSE(std::filesystem::exists(Out() / kPackageBundleFolder / things->AssetBundleNameWithVersion()))
      << "only the packed form is served";

  Tovaro::Orn::ResourcesPackages p;
  ASSERT_TRUE(p.Load((Out() / kBuiltinBundleFolder / "ResourcesPackage.cfg").string()));
  // Resolving a package needs the manifest as well, which supplies the versioned file name and the
  // packed flag.
  auto items = p.FindDownloadFullNames("littlegame", &m);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Name, things->AssetBundleNameWithVersion());
  EXPECT_TRUE(items[0].IsCompress);
  ASSERT_NE(p.Find("japaneserestaurant"), nullptr) << "a package is listed while it holds nothing";
  EXPECT_TRUE(p.FindDownloadFullNames("japaneserestaurant", &m).empty());
  // The folders that feed only packages are listed with where their files lie in the package, so they do
  // not ship and the game reads them from there; the built-in ones are not.
  EXPECT_EQ(Read(Out() / kPackageSourcesFile),
            "not/baked/yet\tAssets/Yumbria/not/baked/yet\npkg\tAssets/Yumbria/pkg\n");
}

TEST_F(BundleStepTest, UnchangedInputsRewriteNothingAndChangedOnesGetANewName) {
  Bake();
  auto before = Manifest();
  std::string oldFile = before.Find("pkg/things")->AssetBundleNameWithVersion() + ".7z";
  // The time stamp exposes a rewrite even if the new bytes were the same as the old.
  auto stamp = std::filesystem::last_write_time(Out() / kPackageBundleFolder / oldFile);
  auto again = Bake();
  EXPECT_EQ(again.written, 0);
  // The same four bundles as in the first bake, now all counted as current.
  EXPECT_EQ(again.upToDate, 4);
  EXPECT_EQ(std::filesystem::last_write_time(Out() / kPackageBundleFolder / oldFile), stamp);

  Baked("pkg/Cat.tpl", "a changed cat");
  auto changed = Bake();
  // One file of one bundle changed, so the other three must not be written again.
  EXPECT_EQ(changed.written, 1);
  auto after = Manifest();
  std::string newFile = after.Find("pkg/things")->AssetBundleNameWithVersion() + ".7z";
  EXPECT_NE(newFile, oldFile) << "a changed bundle must download again";
  EXPECT_TRUE(std::filesystem::exists(Out() / kPackageBundleFolder / newFile));
  EXPECT_FALSE(std::filesystem::exists(Out() / kPackageBundleFolder / oldFile)) << "the old file goes";

  // Takes away a whole language, so its bundle has to leave both the manifest and the folder.
  std::filesystem::remove_all(Out() / "scratch/clips/audio/Voice/zh");
  Bake();
  EXPECT_EQ(Manifest().Find("audio_master/p/$voice/zh"), nullptr);
  // The file name comes from the manifest loaded before, since the new one no longer has the
  // entry.
  EXPECT_FALSE(std::filesystem::exists(
      Out() / kBuiltinBundleFolder / before.Find("audio_master/p/$voice/zh")->AssetBundleNameWithVersion()));
}

TEST_F(BundleStepTest, TableMistakesNameTheEntry) {
  // Each pair holds a table with a single mistake and a piece of the message it must raise, so no
  // other error can hide the one under test.
  const std::pair<const char*, const char*> cases[] = {
      {"return { bundles = { { name = 'a', folders = { 'x' }, native = true, colour = 1 } } }",
       "unknown key 'colour'"},
      {"return { bundles = { { name = 'a', folders = { 'x' } } } }", "either native or in a package"},
      {"return { bundles = { { name = 'a', folders = { 'x' }, package = 'p' } } }",
       "which 'packages' does not list"},
      {"return { bundles = { { name = 'a', native = true } } }", "names no folder"},
      {"return { bundles = { { name = 'a', from = '../up', folders = { 'x' }, native = true } } }",
       "below the bake's output"},
      {"return { bundles = { { name = 'a', folders = { 'x' }, native = true }, { name = 'a', folders = { 'y' "
       "}, "
       "native = true } } }",
       "listed twice"},
  };
  for (auto [text, message] : cases) {
    Write("bundles/bundles.lua", text);
    try {
      // Only the table is read and nothing is bundled: the mistakes have to surface before any
      // output is touched.
      ReadBundleTable(Content() / "bundles/bundles.lua", Content());
      // Reached only when nothing was thrown, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      // The message must name the table's file too, so that the mistake can be found.
      EXPECT_NE(std::string(e.what()).find("bundles.lua"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace bake
