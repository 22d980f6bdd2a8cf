// Escape is the phone's back key. On the default international channel a first press in build scene 1
// shows the tip as a toast, and a second within two seconds closes the game; on a domestic channel the
// phone's exit dialog opens.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "driven_scene.h"
#include "driver.h"

using nlohmann::json;

namespace {

class BackKeyPlay : public DrivenScene {
 protected:
  /// A new player's start on `channel` without a network, in English, resting on the welcome scene.
  void StartOn(const std::string& channel) {
    Start("startup", "back-key", [&](Pantrovia::Host::Options& o) {
      o.network = "none";
      o.language = "en";
      o.channel = channel;
    });
    if (HasFatalFailure()) return;
    for (int i = 0; i < 900 && Run("step 1")["scene"] != "欢迎场景"; ++i) Run("events");
    ASSERT_EQ(Run("step 1")["scene"], "欢迎场景");
    Run("events");
  }
  // This play reads every answer itself: a refused line is no failure here.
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
};

// Build scene 1 only decides where the player begins, so the double press that exits there is the
// product's own test; away from it the international back key goes back to the world map.
TEST_F(BackKeyPlay, InternationalBackKeyLeavesTheWelcomeSceneForTheMap) {
  StartOn("A030");
  Run("step 1");
  auto first = Press();
  EXPECT_FALSE(Has(first, "openProtocol", json::array({"tovaro://base/exit"})));
  std::string scene;
  for (int i = 0; i < 900 && scene != "Pantrovia欢迎场景"; ++i) scene = Run("step 1")["scene"];
  EXPECT_EQ(scene, "Pantrovia欢迎场景") << "the back key did not lead to the world map";
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

TEST_F(BackKeyPlay, DomesticChannelOpensThePhonesExitDialog) {
  StartOn("A001");
  auto natives = Press();
  EXPECT_TRUE(Has(natives, "showExitGameDialog", json::array())) << json(natives).dump();
  EXPECT_EQ(Run("step 1")["faults"], 0);
  EXPECT_TRUE(Run("step 1")["ok"]) << "the dialog is the phone's; the game goes on";
}

}  // namespace
