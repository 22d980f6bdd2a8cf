#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

using nlohmann::json;

namespace {

class DriverProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() / "pantrovia-driver-test";
    std::filesystem::create_directories(dir);
    clay::SceneManager::ResetRegistry();
    clay::SceneManager::RegisterScene("Boot", 0, [](clay::Scene&) {
      clay::Object* root = clay::Object::Create("Canvas");
      clay::Object::Create("StartButton", root);
    });
    Pantrovia::Host::Options options;
    options.contentDir = dir.string();
    options.dataDir = (dir / "data").string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
  }
  void TearDown() override {
    driver.reset();
    clay::SceneManager::ResetRegistry();
  }
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_F(DriverProtocol, EveryAnswerCarriesTheCommonFields) {
  auto a = Run("step 2");
  EXPECT_TRUE(a["ok"]);
  EXPECT_EQ(a["frame"], 2);
  EXPECT_EQ(a["scene"], "Boot");
  EXPECT_EQ(a["faults"], 0);
  for (const char* bad : {"", "fly 3", "step x", "step -1", "get Canvas"}) {
    auto r = Run(bad);
    EXPECT_FALSE(r["ok"]) << bad;
    EXPECT_TRUE(r.contains("error")) << bad;
    EXPECT_TRUE(r.contains("frame") && r.contains("scene") && r.contains("faults")) << bad;
  }
}

TEST_F(DriverProtocol, FindAndGetReadTheScene) {
  Run("step 1");
  auto f = Run("find Start");
  ASSERT_EQ(f["objects"].size(), 1u);
  EXPECT_EQ(f["objects"][0]["path"], "Canvas/StartButton");
  EXPECT_EQ(f["objects"][0]["components"][0], "Transform");
  auto g = Run("get Canvas/StartButton Transform");
  EXPECT_TRUE(g["ok"]) << g.dump();
  EXPECT_FALSE(Run("get Canvas/Nothing Transform")["ok"]);
}

TEST_F(DriverProtocol, EventsDrainOnceAndQuitEndsTheRun) {
  Run("step 1");
  auto e = Run("events");
  ASSERT_TRUE(e["events"].is_array());
  bool sawStart = false;
  for (auto& ev : e["events"]) sawStart |= ev["kind"] == "log";
  EXPECT_TRUE(sawStart);
  EXPECT_TRUE(Run("events")["events"].empty());
  EXPECT_TRUE(Run("quit")["ok"]);
  EXPECT_TRUE(driver->QuitRequested());
}

}  // namespace
