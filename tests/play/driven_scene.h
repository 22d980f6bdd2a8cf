#pragma once
// The driver over the baked content, started afresh for each test in a data folder of the test's own (so
// tests run side by side), with the commands the scene plays use: run a line, take a named picture when
// PANTROVIA_SHOTS names a folder, find a touch target and tap it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "driver.h"
#include "engine/scene/scene.h"
#include "host/runtime.h"

class DrivenScene : public ::testing::Test {
 protected:
  using json = nlohmann::json;

  /// Baked content holding `marker` (a baked file's path below the content), found from the source
  /// folder or any folder above the working one; empty when there is none.
  static std::filesystem::path BakedContent(const std::string& marker) {
    std::vector<std::filesystem::path> roots;
    if (const char* s = std::getenv("PANTROVIA_SOURCE")) roots.push_back(s);
    for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
      roots.push_back(p);
    for (const auto& r : roots)
      if (std::filesystem::exists(r / "build/baked" / marker)) return r / "build/baked";
    return {};
  }
  /// Starts the driver; `name` names the pictures and the data folder.
  void Start(const std::string& marker, const std::string& name) {
    _name = name;
    std::filesystem::path content = BakedContent(marker);
    ASSERT_FALSE(content.empty()) << "no baked " << marker
                                  << ": build and bake with scripts/build release first";
    auto data =
        std::filesystem::temp_directory_path() /
        ("pantrovia-" + name + "-play-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data);
    clay::SceneManager::ResetRegistry();
    Pantrovia::Host::Options options;
    options.contentDir = content.string();
    options.dataDir = data.string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
  }
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
  json Run(const std::string& line) {
    json a = json::parse(driver->Execute(line));
    EXPECT_TRUE(a["ok"]) << line << ": " << a.dump();
    return a;
  }
  void Shot(const std::string& picture) {
    if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
      Run(fmt::format("shot {}/{}_{}.png", shots, _name, picture));
  }
  /// The middle of the first touch target whose path ends with `suffix`.
  std::optional<std::pair<int, int>> Target(const std::string& suffix) {
    json all = Run("targets");
    for (auto& t : all["targets"])
      if (t["path"].get<std::string>().ends_with(suffix))
        return std::pair{int(t["x"].get<double>() + t["w"].get<double>() / 2),
                         int(t["y"].get<double>() + t["h"].get<double>() / 2)};
    return std::nullopt;
  }
  void Tap(std::pair<int, int> at, int after = 20) {
    Run(fmt::format("down 1 {} {}", at.first, at.second));
    Run("step 2");
    Run(fmt::format("up 1 {} {}", at.first, at.second));
    Run(fmt::format("step {}", after));
  }
  /// Waits for the title scene, then loads `scene` and waits until it is active.
  void LoadScene(const std::string& scene) {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    clay::SceneManager::LoadScene(scene);
    for (int i = 0; i < 60 && Run("step 1")["scene"] != scene;) ++i;
    EXPECT_EQ(Run("step 1")["scene"], scene);
  }

  std::unique_ptr<Pantrovia::Drive::Driver> driver;

 private:
  std::string _name;
};
