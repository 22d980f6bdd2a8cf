// The game starts over its bundles: with the baked tables the bundle manager is ready and the sounds come
// from the audio bundles; with a missing or damaged manifest the failure is logged and the game starts
// all the same.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "driver.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

class BundlePlay : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Pantrovia::Host::Options options;
    Pantrovia::Host::ResolveDefaults(options, "pantrovia-tests-play");
    fs::path baked = options.contentDir;
    ASSERT_TRUE(fs::exists(baked / "app/AssetBundle/Android/ResourcesManifest.cfg"))
        << "no baked bundles in " << baked << "; run ./play or ./check to bake";
    root = fs::temp_directory_path() /
           ("pantrovia-bundle-play-" + std::to_string(::getpid()) + "-" + GetParam());
    fs::remove_all(root);
    // The baked content as it is, but for the built-in bundle folder, which each case makes its own. Scene
    // files are found by a walk that does not follow links, so the folders that may hold them are copied.
    fs::path content = root / "content";
    fs::create_directories(content);
    for (auto& entry : fs::directory_iterator(baked)) {
      std::string name = entry.path().filename().string();
      if (name == "app") continue;
      if (name == "audio" || name == "cache" || name == "fonts" || name == "server")
        fs::create_symlink(entry.path(), content / name);
      else
        fs::copy(entry.path(), content / name, fs::copy_options::recursive);
    }
    fs::path tables = content / "app/AssetBundle/Android";
    fs::create_directories(tables);
    std::string kind = GetParam();
    if (kind == "intact") {
      for (auto& entry : fs::directory_iterator(baked / "app/AssetBundle/Android"))
        fs::create_symlink(entry.path(), tables / entry.path().filename());
    } else if (kind == "damaged") {
      std::ofstream(tables / "ResourcesManifest.cfg")
          << R"({"Version": 1, "AssetBundles": {"audio_master/x": {)";
      fs::copy(baked / "app/AssetBundle/Android/ResourcesPackage.cfg", tables / "ResourcesPackage.cfg");
    }
    options.contentDir = content.string();
    options.dataDir = (root / "data").string();
    options.language = "en";
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
  }
  void TearDown() override {
    driver.reset();
    fs::remove_all(root);
  }
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }

  fs::path root;
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_P(BundlePlay, TheGameStartsAndSaysHowItsBundlesStand) {
  std::vector<json> logs;
  json answer;
  for (int i = 0; i < 900; ++i) {
    answer = Run("step 1");
    auto drained = Run("events");
    for (auto& e : drained["events"])
      if (e["kind"] == "log") logs.push_back(e);
    if (answer["scene"] == "欢迎场景") break;
  }
  ASSERT_EQ(answer["scene"], "欢迎场景") << "the start-up did not finish";
  EXPECT_EQ(answer["faults"], 0);
  auto logged = [&](std::string_view part, std::string_view level = "") {
    for (auto& e : logs)
      if (e["text"].get<std::string>().find(part) != std::string::npos &&
          (level.empty() || e["level"] == level))
        return true;
    return false;
  };
  if (std::string(GetParam()) == "intact") {
    EXPECT_FALSE(logged("[AssetBundleError]"));
    EXPECT_FALSE(logged("数据量：0"));
    EXPECT_TRUE(logged("Sounds now come from the audio bundles"));
  } else {
    EXPECT_TRUE(logged("[AssetBundleError] - LoadResourcesManiFestFailed", "error"));
    EXPECT_FALSE(logged("Sounds now come from the audio bundles")) << "the built-in catalog stays";
  }
}

INSTANTIATE_TEST_SUITE_P(Manifests, BundlePlay, ::testing::Values("intact", "missing", "damaged"));

}  // namespace
