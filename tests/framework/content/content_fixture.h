#pragma once
// A built-in bundle folder and a persistent one of the test's own, with helpers that write bundles and
// tables into them, and the manager launched over them.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/app_folders.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/base/fault.h"
#include "engine/base/platform.h"
#include "engine/scene/scene_fixture.h"
#include "framework/audio/audio_manifest_v2.h"
#include "framework/content/asset_bundle_json.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/content/asset_bundle_manager_initializer.h"
#include "framework/content/common.h"
#include "framework/content/platform.h"
#include "framework/content/worker_thread_task.h"
#include "framework/core/scratch_folder.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn::testing_content {

/// The asset type of the tests: a text file.
struct Note {
  std::string text;
};

class ContentTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterFrameworkTypes();
    clay::Platform::Reset();
    clay::Resources::Reset();
    clay::Resources::RegisterLoader<Note>({".txt"}, [](std::span<const uint8_t> b, const std::string&) {
      return std::make_shared<Note>(Note{std::string(b.begin(), b.end())});
    });
    _folder = std::make_unique<ScratchFolder>();
    clay::AppFolders::SetStreamingAssetsPath((*_folder / "app_assets"));
    Platform::Init();
    WorkerThreadTask::SetAwaitWithinFrame(true);
    AssetBundleManager::EnableGoogleBundle = false;
  }
  void TearDown() override {
    EXPECT_EQ(clay::Faults::Count(), 0) << "a bad table or bundle must never raise a fault";
    SceneTest::TearDown();
    WorkerThreadTask::SetAwaitWithinFrame(false);
    AudioManifestManagerV2::Reset();
    clay::Resources::Reset();
    _folder.reset();
    Platform::Init();
  }

  /// Adds a bundle to the manifest and, unless `writeFile` is false, writes its file (built in when
  /// native, else in the persistent folder).
  ResourcesManifestBundle& AddBundle(const std::string& name,
                                     std::vector<std::pair<std::string, std::string>> files, bool native,
                                     bool permanent = false, bool writeFile = true) {
    ResourcesManifestBundle b;
    b.AssetBundleName = name;
    b.VersionCode = 1;
    b.IsNative = native;
    b.IsPermanent = permanent;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
    for (auto& [path, text] : files) {
      if (path.ends_with(".scene"))
        b.Scenes.push_back(path);
      else
        b.Assets.push_back(path);
      entries.emplace_back(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
    if (writeFile) {
      std::filesystem::path file = FileOf(b);
      std::filesystem::create_directories(file.parent_path());
      clay::WriteBundle(file, entries);
    }
    return manifest.Data.AssetBundles.Set(name, b);
  }
  std::string FileOf(const ResourcesManifestBundle& b) const {
    return (b.IsNative ? Common::INITIAL_PATH() : Common::PATH()) + "/" + b.AssetBundleNameWithVersion();
  }
  void WriteTables() {
    ASSERT_TRUE(manifest.Save(Common::GetInitialFileFullName(Common::RESOURCES_MANIFEST_FILE_NAME)));
    ASSERT_TRUE(packages.Save(Common::GetInitialFileFullName(Common::RESOURCES_PACKAGE_FILE_NAME)));
  }
  /// Runs the start-up's initializer until it reports done (a few frames; work is awaited in-frame).
  AssetBundleManager* Launch(bool expectDone = true) {
    initializer = std::make_shared<AssetBundleManagerInitializer>();
    initializer->Initialize();
    for (int i = 0; i < 20 && !initializer->Done(); ++i) Frames(1);
    if (expectDone) {
      EXPECT_TRUE(initializer->Done());
    }
    return AssetBundleManager::Ins();
  }

  ScratchFolder& Folder() { return *_folder; }

  Tovaro::Orn::ResourcesManifest manifest;
  Tovaro::Orn::ResourcesPackages packages;
  std::shared_ptr<AssetBundleManagerInitializer> initializer;

 private:
  std::unique_ptr<ScratchFolder> _folder;
};

}  // namespace Tovaro::Orn::testing_content
