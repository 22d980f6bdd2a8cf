// Escape is the phone's back key. On the default international channel a first press in build scene 1
// shows the tip as a toast, and a second within two seconds closes the game; on a domestic channel the
// phone's exit dialog opens.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "driver.h"

using nlohmann::json;

namespace {

class BackKeyPlay : public ::testing::Test {
 protected:
  void Start(const std::string& channel) {
    dataDir = std::filesystem::temp_directory_path() /
              ("pantrovia-back-key-" + std::to_string(::getpid()) + "-" + channel);
    std::filesystem::remove_all(dataDir);
    Pantrovia::Host::Options options;
    options.dataDir = dataDir.string();
    options.network = "none";
    options.language = "en";
    options.channel = channel;
    Pantrovia::Host::ResolveDefaults(options, "pantrovia-tests-play");
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(options.contentDir) / "startup"))
        << "no baked start scene in " << options.contentDir << "; run ./play or ./check to bake";
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
    // A new player's first start rests on the welcome scene.
    for (int i = 0; i < 900 && Run("step 1")["scene"] != "欢迎场景"; ++i) Run("events");
    ASSERT_EQ(Run("step 1")["scene"], "欢迎场景");
    Run("events");
  }
  void TearDown() override {
    driver.reset();
    std::filesystem::remove_all(dataDir);
  }
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }
  /// Presses Escape, lets two frames pass and gives the native calls made meanwhile.
  std::vector<json> Press() {
    EXPECT_TRUE(Run("key Escape")["ok"]);
    Run("step 2");
    std::vector<json> natives;
    json drained = Run("events");
    for (auto& e : drained["events"])
      if (e["kind"] == "native") natives.push_back(e);
    return natives;
  }
  static bool Has(const std::vector<json>& natives, const std::string& method, const json& args) {
    for (auto& n : natives)
      if (n["method"] == method && n["args"] == args) return true;
    return false;
  }

  std::filesystem::path dataDir;
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

// Build scene 1 only decides where the player begins, so the double press that exits there is the
// product's own test; away from it the international back key goes back to the world map.
TEST_F(BackKeyPlay, InternationalBackKeyLeavesTheWelcomeSceneForTheMap) {
  Start("A030");
  Run("step 1");
  auto first = Press();
  EXPECT_FALSE(Has(first, "openProtocol", json::array({"tovaro://base/exit"})));
  std::string scene;
  for (int i = 0; i < 900 && scene != "Pantrovia欢迎场景"; ++i) scene = Run("step 1")["scene"];
  EXPECT_EQ(scene, "Pantrovia欢迎场景") << "the back key did not lead to the world map";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

TEST_F(BackKeyPlay, DomesticChannelOpensThePhonesExitDialog) {
  Start("A001");
  auto natives = Press();
  EXPECT_TRUE(Has(natives, "showExitGameDialog", json::array())) << json(natives).dump();
  EXPECT_EQ(Run("step 1")["faults"], 0);
  EXPECT_TRUE(Run("step 1")["ok"]) << "the dialog is the phone's; the game goes on";
}

}  // namespace
