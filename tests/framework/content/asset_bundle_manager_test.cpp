// The bundle manager: its launch over good and bad tables, loading from built-in and downloaded bundles,
// the three bundle sets, remembered failures, dependencies and bundle scenes.
#include "framework/content/asset_bundle_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/scene/object.h"
#include "framework/content/content_fixture.h"
#include "framework/core/console_capture.h"

namespace Tovaro::Orn::testing_content {
namespace {

// Each test writes its tables to disk before Launch, because the manager reads them from the
// built-in folder and never sees the fixture's in-memory copies.
class AssetBundleManagerTest : public ContentTest {
 protected:
  /// The standard content: a built-in permanent bundle, a built-in one, and a downloaded one that needs
  /// both (its file is written on demand).
  void StandardContent(bool downloaded) {
    // Only this dependency is flagged permanent. Loading the cat therefore brings in two
    // dependencies that end up in different sets, which the set test relies on.
    AddBundle("shared", {{"assets/yumbria/shared/hello.txt", "hello"}}, true, true);
    AddBundle("ui/map", {{"assets/yumbria/ui/map.txt", "map"}}, true);
    auto& pkg =
        AddBundle("japanese/customers", {{"assets/yumbria/cast/cat.txt", "cat"}}, false, false, downloaded);
    // AddBundle returns a reference into manifest.Data, so this edit reaches the file as long as
    // it is made before WriteTables.
    pkg.Dependencies = {"shared", "ui/map"};
    manifest.Data.Version = 5;
    ResourcesPackage p;
    p.Name = "japaneserestaurant";
    p.AssetsAndBundles.Set("japanese/customers",
                           {"japanese/customers", true, false, emPackAssetType::AssetBundle, 0});
    packages.Data.Packages.Set(p.Name, p);
    WriteTables();
  }
};

TEST_F(AssetBundleManagerTest, LaunchReadsTheTablesAndLoadsAssetsInAnyCase) {
  StandardContent(true);
  ConsoleCapture console;
  auto* m = Launch();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsReady());
  EXPECT_EQ(m->Version, 5);
  EXPECT_EQ(m->GetObject().Name(), "[AssetBundleManager]");
  EXPECT_TRUE(console.Contains("数据量：3"));
  // The bundle lists its asset in lower case, so the mixed-case path is found only because
  // LoadAsset lowers it first.
  auto note = m->LoadAsset<Note>("Assets/Yumbria/Cast/Cat.txt", true, false);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "cat");
  EXPECT_TRUE(m->IsExistPackage("japaneserestaurant"));
  EXPECT_EQ(m->FindAllAssetBundleFilesNameByPackage("japaneserestaurant"),
            std::vector<std::string>{"japanese/customers"});
  EXPECT_FALSE(m->IsAssetExist("Assets/Yumbria/Cast/Cat.txt")) << "the existence test does not lower-case";
  EXPECT_TRUE(m->IsAssetExist("assets/yumbria/cast/cat.txt"));
}

TEST_F(AssetBundleManagerTest, BothPlatformBranchesLaunch) {
  // The downloaded bundle's file is left unwritten here. The launch is still ready and still
  // counts three bundles, as it depends on the table and not on the bundle files.
  StandardContent(false);
  clay::Platform::SetCurrent(clay::RuntimePlatform::Desktop);
  auto* m = Launch();
  EXPECT_TRUE(m->IsReady());
  EXPECT_EQ(m->ResourcesManifest()->Data.AssetBundles.size(), 3u);
}

// The issue's first demand: a missing or damaged manifest is logged, the launch ends with its code, and
// the start-up goes on; everything that needs the manifest answers no.
TEST_F(AssetBundleManagerTest, MissingOrDamagedManifestFailsWithItsCodeAndTheStartUpGoesOn) {
  const std::pair<const char*, std::string_view> cases[] = {
      {"missing", ""},
      {"garbage", "\x01\x02 no json"},
      {"cut", R"({"Version": 3, "AssetBundles": {"a": {)"},
      {"wrong shape", R"({"AssetBundles": {"a": {"IsNative": "yes"}}})"}};
  for (auto platform : {clay::RuntimePlatform::Android, clay::RuntimePlatform::Desktop}) {
    for (auto [what, text] : cases) {
      SCOPED_TRACE(what);
      // An initializer that finds a manager launches nothing, so each combination of platform and
      // case has to start from a fresh engine.
      clay::Engine::Reset();
      clay::Platform::SetCurrent(platform);
      std::filesystem::create_directories(Common::INITIAL_PATH());
      std::string path = Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME);
      // The previous case's file goes first, so a case that writes no text really runs without a
      // manifest.
      std::filesystem::remove(path);
      if (!text.empty()) ScratchFolder::Write(path, text);
      ConsoleCapture console;
      auto* m = Launch();
      ASSERT_NE(m, nullptr);
      EXPECT_FALSE(m->IsReady());
      EXPECT_TRUE(m->IsFailed());
      EXPECT_EQ(m->ErrorCode(), emErrorCode::LoadResourcesManiFestFailed);
      EXPECT_TRUE(console.Contains("[AssetBundleError] - LoadResourcesManiFestFailed\n加载主配置文件失败"));
      // With no manifest the lookups answer false or null instead of raising a fault, which
      // TearDown checks by the fault count.
      EXPECT_FALSE(m->IsExist("shared"));
      EXPECT_EQ(m->LoadAsset<Note>("assets/yumbria/shared/hello.txt", true, false), nullptr);
      EXPECT_EQ(m->LoadSceneAsync("Any", clay::LoadSceneMode::Single), nullptr);
    }
  }
}

// Unlike the manifest, the package table is optional. When it is missing or has the wrong shape,
// the launch still succeeds and a package without an entry counts as present with an empty file
// list.
TEST_F(AssetBundleManagerTest, MissingOrDamagedPackageTableLeavesTheManagerReady) {
  AddBundle("shared", {{"assets/yumbria/shared/hello.txt", "hello"}}, true);
  WriteTables();
  for (std::string_view text : {std::string_view(), std::string_view("{\"Packages\": 5}")}) {
    clay::Engine::Reset();
    std::string path = Common::GetInitialFileFullName(Common::RESOURCES_PACKAGE_FILE_NAME);
    std::filesystem::remove(path);
    if (!text.empty()) ScratchFolder::Write(path, text);
    auto* m = Launch();
    EXPECT_TRUE(m->IsReady());
    EXPECT_TRUE(m->IsExistPackage("littlegame")) << "an unknown package needs no files";
    EXPECT_TRUE(m->FindAllAssetBundleFilesNameByPackage("littlegame").empty());
  }
}

TEST_F(AssetBundleManagerTest, LoadedBundlesMoveBetweenTheSetsAsAsked) {
  StandardContent(true);
  auto* m = Launch();
  bool loaded = false;
  // The second argument decides what happens to the bundle after the asset is read: false keeps it
  // in the cache set, true unloads it again.
  ASSERT_TRUE(m->LoadAsset<Note>("assets/yumbria/cast/cat.txt", false, false));
  EXPECT_EQ(m->SetOf("japanese/customers"), "cache") << "kept loaded for the next asset";
  EXPECT_EQ(m->SetOf("ui/map"), "cache");
  // The permanent flag wins over the way of loading: this bundle came in as a dependency of a
  // cached load, yet it is not filed in the cache.
  EXPECT_EQ(m->SetOf("shared", &loaded), "permanent");
  EXPECT_TRUE(loaded);
  // The cache is emptied first so that the next load brings the bundle in anew. Otherwise the
  // entry cached above could hide what the unload argument does.
  m->UnloadAssetBundleCache(false);
  ASSERT_TRUE(m->LoadAsset<Note>("assets/yumbria/cast/cat.txt", true, false));
  EXPECT_EQ(m->SetOf("japanese/customers"), "") << "unloaded after the asset load";
  EXPECT_EQ(m->SetOf("shared"), "permanent");

  // Listing the asset names needs the bundle itself, so this call loads it and files it as
  // temporary.
  EXPECT_FALSE(m->FindAllAssetNames("ui/map").empty());
  EXPECT_EQ(m->SetOf("ui/map"), "temporary");
  // This empties even the permanent set, while the temporary one keeps its bundles.
  m->UnloadAllAssetBundle(false);
  EXPECT_EQ(m->SetOf("ui/map"), "temporary") << "a whole-set unload leaves the temporary set";
  EXPECT_EQ(m->SetOf("shared"), "");
}

// A bundle asked for before its download must load once the download is there.
TEST_F(AssetBundleManagerTest, FailedLoadIsRememberedUntilForgotten) {
  // The bundle is in the manifest, but its file is not written, as before a download.
  AddBundle("pkg", {{"assets/yumbria/pkg/a.txt", "a"}}, false, true, false);
  WriteTables();
  auto* m = Launch();
  ConsoleCapture console;
  EXPECT_EQ(m->LoadAsset<Note>("assets/yumbria/pkg/a.txt", true, false), nullptr);
  EXPECT_TRUE(console.Contains(" is error"));
  // It starts as true so that the false expected below must have been written by SetOf.
  bool loaded = true;
  // A failed load is filed in the set the bundle would have used, marked as not loaded. That entry
  // is what blocks the next attempt.
  EXPECT_EQ(m->SetOf("pkg", &loaded), "permanent");
  EXPECT_FALSE(loaded);

  // The tables are not written again. The name and version are the same, so the new file lands
  // exactly where the running manager looked before.
  AddBundle("pkg", {{"assets/yumbria/pkg/a.txt", "a"}}, false, true, true);  // the download arrives
  console.lines.clear();
  EXPECT_EQ(m->LoadAsset<Note>("assets/yumbria/pkg/a.txt", true, false), nullptr) << "remembered";
  EXPECT_FALSE(console.Contains(" is error")) << "the file is not touched again";
  // Dropping the remembered failures is what makes the manager open the file again, so it has to
  // follow a finished download.
  m->ForgetFailedLoads();
  auto note = m->LoadAsset<Note>("assets/yumbria/pkg/a.txt", true, false);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "a");
}

TEST_F(AssetBundleManagerTest, CutOrDamagedBundleIsAnErrorNotACrash) {
  auto& b = AddBundle("pkg", {{"assets/yumbria/pkg/a.txt", "aaaaaaaaaaaaaaaa"}}, false);
  WriteTables();
  std::string file = FileOf(b);
  // The intact bytes are kept in memory because the loop overwrites the file, and each cut is
  // taken from the full content.
  std::string bytes = ScratchFolder::Read(file);
  auto* m = Launch();
  // The cuts cover an empty file, two short beginnings and a file that lacks only its last three
  // bytes.
  for (size_t cut : {size_t(0), size_t(5), size_t(20), bytes.size() - 3}) {
    ScratchFolder::Write(file, bytes.substr(0, cut));
    ConsoleCapture console;
    // Without this, the second cut would be answered from the remembered failure of the first, and
    // no error would be logged.
    m->ForgetFailedLoads();
    EXPECT_EQ(m->LoadAsset<Note>("assets/yumbria/pkg/a.txt", true, false), nullptr) << "cut at " << cut;
    EXPECT_TRUE(console.Contains(" is error")) << "cut at " << cut;
  }
  ScratchFolder::Write(file, std::string(bytes.size(), '\xff'));
  EXPECT_EQ(m->LoadAsset<Note>("assets/yumbria/pkg/a.txt", true, false), nullptr);
}

TEST_F(AssetBundleManagerTest, MissingDependencyFailsTheLoadAndKeepsTheOnesBefore) {
  AddBundle("first", {{"assets/yumbria/first.txt", "1"}}, true);
  // This is the only one of the three without a file. Dependencies load in their listed order, so
  // "first" is in before "second" fails.
  AddBundle("second", {{"assets/yumbria/second.txt", "2"}}, false, false, false);
  AddBundle("main", {{"assets/yumbria/main.txt", "m"}}, true).Dependencies = {"first", "second"};
  WriteTables();
  auto* m = Launch();
  ConsoleCapture console;
  EXPECT_EQ(m->GetAssetBundleByName("main"), nullptr);
  EXPECT_TRUE(console.Contains("main's Dependencie AssetBundle can't find. Name is second!"));
  bool loaded = false;
  // The failure does not undo earlier work: "first" stays loaded in the temporary set although
  // "main" never came.
  EXPECT_EQ(m->SetOf("first", &loaded), "temporary");
  EXPECT_TRUE(loaded);
}

TEST_F(AssetBundleManagerTest, AsyncBundleLoadSkipsLoadedDependencies) {
  AddBundle("dep", {{"assets/yumbria/dep.txt", "d"}}, true, true);
  AddBundle("other", {{"assets/yumbria/other.txt", "o"}}, true);
  AddBundle("main", {{"assets/yumbria/main.txt", "m"}}, true).Dependencies = {"dep", "other"};
  WriteTables();
  auto* m = Launch();
  // Loading "dep" beforehand gives the request one dependency to skip and one, "other", to load.
  ASSERT_TRUE(m->GetAssetBundleByName("dep"));  // loaded and permanent
  auto request = m->GetAssetBundleAsyncByName("main");
  ASSERT_TRUE(request) << "a dependency that is loaded already must not fail the load";
  // The request is never complete in the frame that made it, even for a small local file, so
  // callers have to poll it over later frames.
  EXPECT_FALSE(request->IsDone());
  Frames(2);
  EXPECT_TRUE(request->IsDone());
  ASSERT_TRUE(request->assetBundle);
  EXPECT_TRUE(request->assetBundle->Contains("assets/yumbria/main.txt"));
  EXPECT_EQ(m->SetOf("other"), "temporary") << "the loaded dependency is filed";
  EXPECT_EQ(m->SetOf("main"), "") << "the main bundle is the caller's to file";
}

TEST_F(AssetBundleManagerTest, ScenesLoadFromBundlesAndOnlyFromThem) {
  // AddBundle files a path ending in ".scene" under Scenes and not under Assets.
  AddBundle("scenes/tea",
            {{"assets/yumbria/scenes/tea.scene", R"({"name": "TeaRoom", "roots": [{"name": "Kettle"}]})"}},
            false);
  // Scenes are asked for by name, and this entry links the name to the path inside the bundle.
  manifest.Data.Scenes.Set("TeaRoom", {"TeaRoom", "assets/yumbria/scenes/tea.scene", false});
  WriteTables();
  auto* m = Launch();
  EXPECT_TRUE(m->IsSceneExist("TeaRoom"));
  EXPECT_FALSE(m->LoadScene("Elsewhere", clay::LoadSceneMode::Single, true, false))
      << "no bundle holds it: nothing was loaded";
  EXPECT_EQ(m->LoadSceneAsync("Elsewhere", clay::LoadSceneMode::Single), nullptr);
  auto load = m->LoadSceneAsync("TeaRoom", clay::LoadSceneMode::Single);
  ASSERT_TRUE(load);
  // An asset load in between unloads the temporary bundles; the scene load must survive it.
  m->UnloadAllAssetBundle(true);
  m->LoadAsset<Note>("assets/yumbria/none.txt", true, true);
  // The frame count is bounded so that a load that never ends fails the test instead of hanging
  // it.
  for (int i = 0; i < 10 && !load->IsDone(); ++i) Frames(1);
  ASSERT_TRUE(load->IsDone());
  Frames(1);
  ASSERT_NE(clay::SceneManager::ActiveScene(), nullptr);
  EXPECT_EQ(clay::SceneManager::ActiveScene()->Name(), "TeaRoom");
  EXPECT_NE(clay::Object::Find("Kettle"), nullptr);
}

TEST_F(AssetBundleManagerTest, OneManagerAndRelaunchOnlyAfterTheLaunch) {
  StandardContent(false);
  clay::Platform::SetCurrent(clay::RuntimePlatform::Desktop);
  // Worker tasks may now span several frames, so the launch can be observed while it is still
  // running.
  WorkerThreadTask::SetAwaitWithinFrame(false);
  // The fixture runs at most 20 frames, which may be too few here, so it is told not to expect
  // completion.
  auto* m = Launch(false);
  ASSERT_NE(m, nullptr);
  // Without in-frame waits the launch may still run; wait for it with a bound.
  for (int i = 0; i < 5000 && !initializer->Done(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(m->IsReady());
  AssetBundleManagerInitializer second;
  second.Initialize();
  EXPECT_TRUE(second.Done()) << "a manager exists: nothing to launch";
  EXPECT_EQ(clay::Object::FindObjectsOfType<AssetBundleManager>().size(), 1u);

  // A relaunch is accepted once the launch has ended, and it clears the ready state at once. A
  // second call is refused until the new launch ends too.
  ASSERT_TRUE(m->Relaunch());
  EXPECT_FALSE(m->IsReady());
  EXPECT_FALSE(m->Relaunch()) << "a launch is under way";
  WorkerThreadTask::SetAwaitWithinFrame(true);
  for (int i = 0; i < 5000 && !m->WaitForLaunch(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(m->IsReady());
}

}  // namespace
}  // namespace Tovaro::Orn::testing_content
