// A fresh profile starts as on a phone: the splash shows, the initializers run in their order, the
// splash ends and build scene 1 becomes active; with no network too.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "driven_scene.h"
#include "driver.h"
#include "engine/render/texture_census.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

using nlohmann::json;

namespace {

class StartupPlay : public DrivenFixture<::testing::TestWithParam<const char*>> {
 protected:
  void SetUp() override {
    Start("startup", "startup", [](Pantrovia::Host::Options& o) {
      o.network = GetParam();
      o.language = "en";
    });
  }
  // This play reads every answer itself: a refused line is no failure here.
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }
  /// Steps until the active scene is `scene` or `limit` frames have passed; the events on the way.
  json StepUntil(const std::string& scene, int limit, std::function<void()> everyFrame = {}) {
    json events = json::array();
    for (int i = 0; i < limit; ++i) {
      auto a = Run("step 1");
      if (everyFrame) everyFrame();
      auto drained = Run("events");
      for (auto& e : drained["events"]) events.push_back(e);
      if (a["scene"] == scene) break;
    }
    return events;
  }
};

TEST_P(StartupPlay, InitializersRunInOrderAndTheSplashGatesSceneOne) {
  // The splash shows the game's own logo, not a stand-in shape.
  int splashFrames = 0;
  json events = StepUntil("InitializeProject", 900, [&] {
    if (!clay::Object::Find("[Phone]/Splash")) return;
    ++splashFrames;
    clay::Object* logo = clay::Object::Find("[Phone]/Splash/Logo");
    ASSERT_TRUE(logo) << "the splash has no logo";
    auto* image = logo->GetComponent<clay::Image>();
    ASSERT_TRUE(image && image->sprite) << "the splash's logo has no picture";
    EXPECT_EQ(image->sprite->path, "frontend/splash/logo");
  });
  EXPECT_GT(splashFrames, 0) << "the splash never showed";
  auto answer = Run("step 1");
  ASSERT_NE(answer["scene"], "Startup") << "build scene 1 was never activated";
  EXPECT_EQ(answer["faults"], 0);

  std::vector<std::string> initializers;
  int splashAsked = -1, splashEnded = -1, launched = -1, prepared = -1, activated = -1;
  const std::string prefix = "项目初始化Initializer: ";
  for (auto& e : events) {
    if (e["kind"] == "native" && e["method"] == "startSplash") splashAsked = e["frame"];
    if (e["kind"] != "log") continue;
    std::string text = e["text"];
    if (text.starts_with(prefix) && text.find("消耗") == std::string::npos)
      initializers.push_back(text.substr(prefix.size()));
    if (text == "END_SPLASH") splashEnded = e["frame"];
    // The asset-bundle manager's launch runs on a worker and reports once it is done.
    if (text.starts_with("项目初始化AysncInit： AssetBundleManagerInitializer")) launched = e["frame"];
    if (text == "Scene Preparation Complete") prepared = e["frame"];
    if (text == "AppInitalizer is Completed, Changing to Next Scene") activated = e["frame"];
    EXPECT_NE(e["level"], "exception") << text;
  }
  EXPECT_EQ(initializers, (std::vector<std::string>{
                              "KQProductIntializerInternal", "ThreadHelperInitializer",
                              "AudioMasterInitializer", "NativeMesasgeHandlerInitializer",
                              "PluginGameCenterExtInitializer", "SubPackageHandler", "SelfADInitializer"}));
  ASSERT_GE(splashAsked, 0) << "the start scene never asked for the splash";
  ASSERT_GT(splashEnded, splashAsked) << "the phone never ended the splash";
  EXPECT_GE(activated, splashEnded) << "scene 1 was let in before the splash ended";
  ASSERT_GE(launched, 0) << "the asset-bundle manager's launch never finished";
  EXPECT_GE(activated, launched) << "scene 1 was let in before start-up was done";
  // The desktop's splash holds the start no longer than start-up takes.
  EXPECT_LE(activated - std::max(launched, prepared), 1) << "the splash outlasted the start-up";
}

// Under the splash the start reads ahead the scene a new player goes to, the title, and draws its
// pictures; not the returning player's map, whose pages would stand beside the title's at the start's
// peak.
TEST_P(StartupPlay, TheStartReadsAheadTheTitleOfANewPlayerAndNotTheMap) {
  std::set<std::string> uploaded;
  StepUntil("InitializeProject", 900, [&] {
    for (const auto& t : clay::render::AliveTextures()) uploaded.insert(t.name);
  });
  EXPECT_TRUE(uploaded.contains("frontend/ui")) << "the title's page was not drawn ahead";
  EXPECT_FALSE(uploaded.contains("frontend/select")) << "the map's page was read ahead for a new player";
}

TEST_P(StartupPlay, TheCallbackReceiverIsTheOnlyOneAndSurvivesTheSceneChange) {
  StepUntil("InitializeProject", 900);
  auto found = Run("find NativePluginEventHandler")["objects"];
  ASSERT_EQ(found.size(), 1u) << found.dump();
  EXPECT_EQ(found[0]["path"], "[KQProductGlobal]/NativePluginEventHandler");
  // A message typed at the driver reaches it before the next frame, not inside the command.
  Run("events");
  Run("native END_SPLASH");
  auto before = Run("events");
  Run("step 1");
  auto after = Run("events");
  auto logged = [](const json& answer) {
    for (auto& e : answer["events"])
      if (e["kind"] == "log" && e["text"] == "KQInitScene object is null") return true;
    return false;
  };
  EXPECT_FALSE(logged(before));
  EXPECT_TRUE(logged(after)) << after.dump();
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

TEST_P(StartupPlay, TheTitleClosesTheSplashAndSetsUpTheHomePageAndItsAds) {
  json events = StepUntil("欢迎场景", 3000);
  auto more = StepUntil("never", 120);
  events.insert(events.end(), more.begin(), more.end());
  int intoGame = 0, homePage = 0;
  for (auto& e : events) {
    if (e["kind"] != "native") continue;
    intoGame += e["method"] == "intoGame";
    homePage += e["method"] == "initHomePage";
  }
  EXPECT_EQ(intoGame, 1) << "the title closes the splash once";
  EXPECT_EQ(homePage, 1) << "the first title visit sets up the phone's home page";
  for (const char* ad : {"[ShowInsertADV2]", "[ShowNativeAD]"})
    EXPECT_FALSE(Run(std::string("find ") + ad)["objects"].empty()) << ad << " was never made";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Networks, StartupPlay, ::testing::Values("wifi", "none"));

}  // namespace
