// Escape is the phone's back key. On the default international channel a first press in build scene 1
// shows the tip as a toast, and a second within two seconds closes the game; on a domestic channel the
// phone's exit dialog opens.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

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

// Over a panel that asks a grown-up (the game's own gate, the phone's privacy page), the back key closes
// that panel and the screen beneath stays: it used to leave the title for the map with the panel still
// open over it.
TEST_F(BackKeyPlay, TheBackKeyClosesTheGateOrThePhonesPageAndStaysOnTheTitle) {
  StartOn("A030");
  Run("step 300");  // the title has come in
  auto center = [&](const std::string& part) -> std::optional<Point> {
    json targets = Run("targets")["targets"];
    for (auto& t : targets)
      if (t["path"].get<std::string>().find(part) != std::string::npos)
        return Point{int(t["x"].get<double>() + t["w"].get<double>() / 2),
                     int(t["y"].get<double>() + t["h"].get<double>() / 2)};
    return std::nullopt;
  };
  for (auto [button, panel] : {std::pair{"Canvas/Parents", "乘法验证/Panel/Board/Close"},
                               {"Canvas/Agreement", "[Phone]/Privacy/Card/ChoiceOK"}}) {
    SCOPED_TRACE(button);
    auto at = center(button);
    ASSERT_TRUE(at) << "nothing to touch at " << button;
    Tap(*at, 30);
    ASSERT_TRUE(center(panel)) << "the panel did not open";
    auto natives = Press();
    Run("step 200");
    EXPECT_EQ(Run("step 1")["scene"], "欢迎场景") << "the back key left the title";
    EXPECT_FALSE(center(panel)) << "the panel stays open over the back key";
    EXPECT_TRUE(center(button)) << "the title takes touches again";
    EXPECT_FALSE(Has(natives, "showUserInfo", json::array())) << "the back key passed the gate";
  }
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

}  // namespace
