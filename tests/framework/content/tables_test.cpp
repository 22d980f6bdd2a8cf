// The bundle manifest and package tables: reading (plain, gzip, damaged), the derived lookups and the
// package-to-files lists the downloader works from.
#include <gtest/gtest.h>

#include "engine/codec/gzip.h"
#include "engine/reflect/registry.h"
#include "framework/content/asset_bundle_json.h"
#include "framework/content/download_cache.h"
#include "framework/content/resources_manifest.h"
#include "framework/content/resources_packages.h"
#include "framework/core/console_capture.h"
#include "framework/core/scratch_folder.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

// Built around its overlaps: shared.png is in ui/map and shared, map.scene is in ui/map and late,
// and the Orphan record points to a path no bundle lists. UnknownKey must be passed over without
// failing the read.
constexpr std::string_view kManifest = R"({"Version": 7,
 "AssetBundles": {
  "ui/map": {"AssetBundleName": "ui/map", "Assets": ["assets/yumbria/ui/map.tpl", "assets/yumbria/shared.png"],
             "Scenes": ["assets/yumbria/scenes/map.scene"], "Dependencies": ["shared"], "VersionCode": 12,
             "Size": 1000, "CompressSize": 400, "IsCompress": true, "Md5": "ABC"},
  "shared": {"AssetBundleName": "shared", "Assets": ["assets/yumbria/shared.png"], "VersionCode": 3,
             "Size": 50, "IsNative": true, "IsPermanent": true},
  "late": {"AssetBundleName": "late", "Scenes": ["assets/yumbria/scenes/map.scene", "assets/yumbria/scenes/late.scene"],
           "VersionCode": 1, "Size": 20, "UnknownKey": [1, 2]}},
 "Scenes": {
  "Map": {"SceneLevelName": "Map", "ScenePath": "assets/yumbria/scenes/map.scene"},
  "Orphan": {"SceneLevelName": "Orphan", "ScenePath": "assets/yumbria/scenes/none.scene"}}})";

// One member for each way a package can name content: a bundle, a scene, an asset inside bundles,
// a bundle the manifest does not have, and a plain file with its own size. The second package
// holds only an asset that no bundle lists.
constexpr std::string_view kPackages = R"({"Packages": {
 "japaneserestaurant": {"Name": "japaneserestaurant", "AssetsAndBundles": {
   "ui/map": {"Name": "ui/map", "IsAssetBundle": true, "AssetType": 0},
   "assets/yumbria/scenes/map.scene": {"Name": "assets/yumbria/scenes/map.scene", "IsScene": true, "AssetType": 2},
   "assets/yumbria/shared.png": {"Name": "assets/yumbria/shared.png", "AssetType": 2},
   "ghost": {"Name": "ghost", "IsAssetBundle": true},
   "japaneserestaurant/Icon.png": {"Name": "japaneserestaurant/Icon.png", "AssetType": 1, "Size": 77}}},
 "empty": {"Name": "empty", "AssetsAndBundles": {"assets/yumbria/nothing.png": {"Name": "x", "AssetType": 2}}}}})";

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Parses the text afresh on each call, so a test may change or damage its table freely. It uses
// EXPECT because the ASSERT macros return without a value and do not compile in a function that
// returns one.
ResourcesManifest Loaded() {
  ResourcesManifest m;
  EXPECT_TRUE(m.LoadFromBytes(Bytes(kManifest)));
  return m;
}

TEST(ContentTables, ManifestLookupsFollowManifestOrder) {
  auto m = Loaded();
  EXPECT_EQ(m.Data.Version, 7);
  ASSERT_NE(m.Find("ui/map"), nullptr);
  // The bundle name and its VersionCode joined by an underscore; downloads use this form as well.
  EXPECT_EQ(m.Find("ui/map")->AssetBundleNameWithVersion(), "ui/map_12");
  // An asset in two bundles maps to both, in manifest order; a scene in two maps to the first.
  EXPECT_EQ(m.GetAllAssetBundleName("assets/yumbria/shared.png"),
            (std::vector<std::string>{"ui/map", "shared"}));
  EXPECT_TRUE(m.GetAllAssetBundleName("Assets/Yumbria/shared.png").empty()) << "lookups are case-sensitive";
  EXPECT_EQ(m.GetAssetBundleNameBySceneLevelName("Map"), "ui/map");
  EXPECT_EQ(m.GetAssetBundleNameByScene("assets/yumbria/scenes/late.scene"), "late");
  EXPECT_EQ(m.GetAssetBundleNameBySceneLevelName("Orphan"), "") << "a scene record no bundle lists";
  EXPECT_TRUE(m.GetAllDependencies("nobody").empty());
  EXPECT_TRUE(m.IsPermanent("shared"));
  EXPECT_FALSE(m.IsPermanent("ui/map"));
  EXPECT_EQ(m.GetAssetBundleCompressSize("ui/map"), 400);
  EXPECT_EQ(m.GetAssetBundleSize("nobody"), 0);
  // The table's own digest of 32 characters, not the "ABC" that the text gives for the bundle
  // ui/map.
  EXPECT_EQ(m.Md5String.size(), 32u);
}

TEST(ContentTables, GzipManifestReadsAsItsText) {
  auto packed = clay::GzipCompress(Bytes(kManifest));
  ResourcesManifest m;
  // The same call takes packed and plain bytes. No flag tells them apart, so the reader has to go
  // by the content.
  ASSERT_TRUE(m.LoadFromBytes(packed));
  EXPECT_EQ(m.GetAllAssetBundleName("assets/yumbria/shared.png").size(), 2u);
  // Exactly the two signature bytes are text, not gzip, and no JSON.
  ResourcesManifest two;
  const uint8_t sig[] = {0x1f, 0x8b};
  EXPECT_FALSE(two.LoadFromBytes(sig));
}

// A damaged table must read as unreadable, with the table left as it was: never as a smaller table and
// never as an exception that ends its caller.
TEST(ContentTables, DamagedManifestIsRefusedAndLeavesTheTable) {
  // Each pair is a text and the reason it must fail. Between them they break the syntax, the kind
  // of a value, the shape of a container and the range of a number: 99999999999 does not fit in 32
  // bits.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "empty"},
      {"not json at all", "no value"},
      {R"({"Version": 1, "AssetBundles": {"a": {"AssetBundleName": "a")", "cut short"},
      {R"({"AssetBundles": {"a": {"VersionCode": "twelve"}}})", "wrong kind"},
      {R"({"AssetBundles": {"a": {"Assets": "x"}}})", "list expected"},
      {R"({"AssetBundles": [1, 2]})", "object expected"},
      {R"({"AssetBundles": {"a": {"VersionCode": 99999999999}}})", "out of range"},
      {R"([1, 2, 3])", "not an object"},
  };
  for (auto [text, what] : cases) {
    // A new capture for each case, so that an error logged by an earlier one cannot satisfy the
    // check below.
    ConsoleCapture console;
    // Starts from a good table, so that both the records and the lookups derived from them can be
    // seen to survive the refused read.
    auto m = Loaded();
    EXPECT_FALSE(m.LoadFromBytes(Bytes(text))) << what;
    EXPECT_NE(m.Find("ui/map"), nullptr) << what << ": the old table stays";
    EXPECT_EQ(m.GetAllAssetBundleName("assets/yumbria/shared.png").size(), 2u) << what;
    // The empty text must be refused too, but no logged error is required of it.
    if (!text.empty()) {
      EXPECT_FALSE(console.At(clay::LogLevel::Error).empty()) << what << ": says why";
    }
  }
  ConsoleCapture console;
  ResourcesPackages p;
  EXPECT_FALSE(
      p.LoadFromBytes(Bytes(R"({"Packages": {"x": {"AssetsAndBundles": {"k": {"AssetType": 9}}}}})")));
  // The value 9 is refused for AssetType, and the message has to name the key so that the damaged
  // entry can be found.
  EXPECT_TRUE(console.Contains("AssetType"));
}

TEST(ContentTables, AbsentKeysKeepDefaults) {
  ResourcesManifest m;
  // Only Version is given, so the lookups below run on empty tables and must answer with empty
  // results, not fail.
  ASSERT_TRUE(m.LoadFromBytes(Bytes(R"({"Version": 2})")));
  EXPECT_EQ(m.Data.Version, 2);
  EXPECT_TRUE(m.Data.AssetBundles.empty());
  EXPECT_TRUE(m.GetAllAssetBundleName("a").empty());
  EXPECT_EQ(m.GetAssetBundleNameBySceneLevelName("Map"), "");
}

TEST(ContentTables, PackageListsItsBundlesAndFiles) {
  auto m = Loaded();
  ResourcesPackages p;
  ConsoleCapture console;
  ASSERT_TRUE(p.LoadFromBytes(Bytes(kPackages)));
  // The scene's bundle is listed again after the bundle member; the asset adds its other bundle.
  EXPECT_EQ(p.FindAssetBundles("japaneserestaurant", &m),
            (std::vector<std::string>{"ui/map", "ui/map", "shared", "ghost"}));
  // Two ways to an empty list: a package whose asset no bundle lists, and a package that does not
  // exist.
  EXPECT_TRUE(p.FindAssetBundles("empty", &m).empty());
  EXPECT_TRUE(p.FindAssetBundles("unknown", &m).empty());

  // Starts from the same four bundle names, which shrink to one download here, and then adds the
  // package's plain file. The file keeps its name without a version suffix and brings its size,
  // 77, from the package table, as the manifest has no record of it.
  auto items = p.FindDownloadFullNames("japaneserestaurant", &m);
  ASSERT_EQ(items.size(), 2u) << "native 'shared' and missing 'ghost' are left out, 'ui/map' once";
  EXPECT_EQ(items[0].Name, "ui/map_12");
  EXPECT_EQ(items[0].Size, 400) << "a packed bundle downloads its packed size";
  EXPECT_TRUE(items[0].IsCompress);
  EXPECT_EQ(items[1].Name, "japaneserestaurant/Icon.png");
  EXPECT_EQ(items[1].Size, 77);
  EXPECT_FALSE(items[1].IsCompress);
  // The logged text says that the asset bundle ghost does not exist: a missing bundle is reported
  // and skipped, and the rest of the list is still returned.
  EXPECT_TRUE(console.Contains("ghost ---该assetbundle 不存在"));
  EXPECT_TRUE(p.FindDownloadFullNames("unknown", &m).empty());
}

TEST(ContentTables, DataAssetFormsBuildTheSameTables) {
  AssetBundleDataAsset manifestAsset;
  manifestAsset.Version = 7;
  manifestAsset.MD5 = "ABC";
  ResourcesManifestBundle food{
      .AssetBundleName = "food", .Assets = {"a/tomato", "a/bun"}, .Scenes = {"s/kitchen"}};
  ResourcesManifestBundle food2 = food;
  food2.Assets = {"a/tomato"};  // the later record of a name replaces the earlier one
  ResourcesManifestBundle room{.AssetBundleName = "room", .Assets = {"a/tomato"}, .Scenes = {"s/kitchen"}};
  // food2 takes over the place of food, ahead of room, so a/tomato gives food and then room. a/bun
  // was only in the replaced record and is no longer found. s/kitchen is in both remaining bundles
  // and goes to food, the first.
  manifestAsset.AssetBundleContents = {food, room, food2};
  manifestAsset.SceneContaents = {{"Kitchen", "s/kitchen", false}};

  ResourcesManifest manifest;
  ASSERT_TRUE(manifest.LoadFromDataAsset(&manifestAsset));
  EXPECT_EQ(manifest.Data.Version, 7);
  // Here the digest is the one the asset carries, taken over as it stands.
  EXPECT_EQ(manifest.Md5String, "ABC");
  EXPECT_EQ(manifest.GetAllAssetBundleName("a/tomato"), (std::vector<std::string>{"food", "room"}));
  EXPECT_TRUE(manifest.GetAllAssetBundleName("a/bun").empty());
  EXPECT_EQ(manifest.GetAssetBundleNameBySceneLevelName("Kitchen"), "food");
  // Unlike a damaged text, which leaves the table as it was, a null asset also clears it. Callers
  // cannot count on the old records after this failure.
  EXPECT_FALSE(manifest.LoadFromDataAsset(nullptr));
  EXPECT_EQ(manifest.Find("food"), nullptr) << "a missing asset empties the table";
  // An asset without bundles is refused, whereas a packages asset without contents, further down,
  // is accepted.
  const AssetBundleDataAsset noBundles;
  EXPECT_FALSE(manifest.LoadFromDataAsset(&noBundles)) << "no bundles";

  AssetPackagesDataAsset packagesAsset;
  packagesAsset.MD5 = "DEF";
  AssetPackagesDataAsset::PackageData littlegame;
  littlegame.PackageName = "littlegame";
  littlegame.IsExternalPackage = true;
  littlegame.AssetDataContents = {{.Name = "food", .IsAssetBundle = true},
                                  {.Name = "s/kitchen", .IsScene = true}};
  packagesAsset.Contents = {littlegame};
  ResourcesPackages packages;
  ASSERT_TRUE(packages.LoadFromDataAsset(&packagesAsset));
  EXPECT_EQ(packages.Md5String, "DEF");
  ASSERT_NE(packages.Find("littlegame"), nullptr);
  EXPECT_TRUE(packages.Find("littlegame")->IsExternalPackage);
  // food is listed from the package member itself, without a record in the manifest. s/kitchen
  // needs the manifest to lead to its bundle.
  EXPECT_EQ(packages.FindAssetBundles("littlegame", &manifest), (std::vector<std::string>{"food"}))
      << "the manifest has no bundles now, so the scene adds none";
  // With the manifest filled again the scene resolves to food as well, so the name appears twice:
  // once for the bundle member and once for the scene. FindAssetBundles does not remove such
  // repeats.
  ASSERT_TRUE(manifest.LoadFromDataAsset(&manifestAsset));
  EXPECT_EQ(packages.FindAssetBundles("littlegame", &manifest), (std::vector<std::string>{"food", "food"}));
  const AssetPackagesDataAsset noPackages;
  EXPECT_TRUE(packages.LoadFromDataAsset(&noPackages)) << "empty contents";
  EXPECT_FALSE(packages.LoadFromDataAsset(nullptr));
}

TEST(ContentTables, TablesWriteAndReadBack) {
  ScratchFolder folder;
  auto m = Loaded();
  // The sub folder is not made by the test, so Save has to create it.
  ASSERT_TRUE(m.Save(folder / "sub/ResourcesManifest.cfg"));
  ResourcesManifest again;
  ASSERT_TRUE(again.Load(folder / "sub/ResourcesManifest.cfg"));
  EXPECT_EQ(again.Data.AssetBundles.size(), 3u);
  EXPECT_EQ(again.Find("ui/map")->Dependencies, std::vector<std::string>{"shared"});
  // Shows that the derived lookups are rebuilt on reading, beyond the records themselves.
  EXPECT_EQ(again.GetAssetBundleNameBySceneLevelName("Map"), "ui/map");
  // The keys come back in the file's order.
  std::vector<std::string> order;
  for (auto& [name, b] : again.Data.AssetBundles) order.push_back(name);
  // The order carries meaning, because a scene in several bundles goes to the first. Sorted by
  // name, late would come before ui/map and the scene Map would resolve to late.
  EXPECT_EQ(order, (std::vector<std::string>{"ui/map", "shared", "late"}));

  DownloadCache cache;
  cache.Data.AssetBundles.Set("ui/map", {"ui/map", "H1"});
  ASSERT_TRUE(cache.Save(folder / "Cache/DownloadCache.cfg"));
  DownloadCache read;
  ASSERT_TRUE(read.Load(folder / "Cache/DownloadCache.cfg"));
  EXPECT_EQ(read.GetHash("ui/map"), "H1");
  // A bundle without a record gives an empty hash, not an error.
  EXPECT_EQ(read.GetHash("other"), "");

  ResourcesManifest missing;
  // A file that is not there fails the read and leaves the digest empty.
  EXPECT_FALSE(missing.Load(folder / "nothing.cfg"));
  EXPECT_EQ(missing.Md5String, "");
}

// Counts the reads and passes the text on to KQJson, so tables still load properly through it. The
// counter is static because the test never holds the reader instance that is used.
struct ProbeReader : IAssetBundleJsonReader {
  static inline int reads = 0;
  KQJsonPtr Read(std::string_view str) override {
    ++reads;
    return KQJson::Deserialize(str);
  }
};

TEST(ContentTables, AnotherReaderReplacesTheDefault) {
  RegisterFrameworkTypes();
  auto& m = clay::TypeRegistry::Module("app-main");
  clay::Register<ProbeReader>(m, "Tests.ProbeReader").Interface<IAssetBundleJsonReader>();
  // Has to follow the registration: the reset makes the reader be chosen again. Without it a
  // reader picked by an earlier test could stay in use, and reads would remain 0.
  AssetBundleJsonReader::ResetReader();
  ProbeReader::reads = 0;
  Loaded();
  EXPECT_EQ(ProbeReader::reads, 1);
  AssetBundleJsonReader::ResetReader();
}

}  // namespace
}  // namespace Tovaro::Orn
