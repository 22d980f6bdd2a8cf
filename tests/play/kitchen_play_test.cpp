// The kitchen played through the driver as a player would: a tap on the tomato step's card moves the
// camera to the board, downward swipes cut the tomatoes into pieces, and Done scores the step from the
// colour under its bar's marker.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>

#include "driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/steps/chop_control.h"

using nlohmann::json;

namespace {

std::filesystem::path BakedContent() {
  std::vector<std::filesystem::path> roots;
  if (const char* s = std::getenv("PANTROVIA_SOURCE")) roots.push_back(s);
  for (auto p = std::filesystem::current_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
    roots.push_back(p);
  for (const auto& r : roots)
    if (std::filesystem::exists(r / "build/baked/kitchen/kitchen.scene")) return r / "build/baked";
  return {};
}

class KitchenPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path content = BakedContent();
    ASSERT_FALSE(content.empty()) << "no baked kitchen: build and bake with scripts/build release first";
    auto data = std::filesystem::temp_directory_path() / "pantrovia-kitchen-play";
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
  /// The middle of the first touch target whose path ends with `suffix`.
  std::optional<std::pair<int, int>> Target(const std::string& suffix) {
    json all = Run("targets");  // kept: a range over a temporary's member would dangle
    for (auto& t : all["targets"])
      if (t["path"].get<std::string>().ends_with(suffix))
        return std::pair{int(t["x"].get<double>() + t["w"].get<double>() / 2),
                         int(t["y"].get<double>() + t["h"].get<double>() / 2)};
    return std::nullopt;
  }
  void Tap(std::pair<int, int> at) {
    Run(fmt::format("down 1 {} {}", at.first, at.second));
    Run("step 2");
    Run(fmt::format("up 1 {} {}", at.first, at.second));
    Run("step 2");
  }
  /// A downward swipe of 120 pixels in four moves.
  void SwipeDown(std::pair<int, int> at) {
    Run(fmt::format("down 1 {} {}", at.first, at.second - 60));
    Run("step 1");
    for (int i = 1; i <= 4; ++i) {
      Run(fmt::format("move 1 {} {}", at.first, at.second - 60 + i * 30));
      Run("step 1");
    }
    Run(fmt::format("up 1 {} {}", at.first, at.second + 60));
    Run("step 12");
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

TEST_F(KitchenPlay, TheTomatoIsCutByHandIntoPiecesAndScoredGreenAtTheEnd) {
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  clay::SceneManager::LoadScene("Kitchen");
  for (int i = 0; i < 60 && Run("step 1")["scene"] != "Kitchen";) ++i;
  ASSERT_EQ(Run("step 30")["scene"], "Kitchen");
  Run("events");
  if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
    Run(fmt::format("shot {}/kitchen_0_line.png", shots));

  // The step line shows the burger's four steps; the tomato's card starts the step at the board.
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  ASSERT_TRUE(kitchen);
  auto card = Target("Steps/切番茄");
  ASSERT_TRUE(card) << "no card for the tomato step among " << Run("targets")["targets"].dump();
  Tap(*card);
  Run("step 60");
  ASSERT_EQ(kitchen->StepInfos().size(), 1u);
  auto* chop =
      dynamic_cast<Pantrovia::Cook::ChopTomatoControl*>(kitchen->StepInfos()[0]->CookStepControl.Get());
  ASSERT_TRUE(chop) << "the tomato step runs";
  EXPECT_TRUE(chop->IsFoodReady()) << "the tomatoes have dropped onto the board";
  if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
    Run(fmt::format("shot {}/kitchen_1_board.png", shots));

  auto area = Target("Touch");
  ASSERT_TRUE(area) << "the board's swipe area is a touch target";
  clay::Object* tomatoes = clay::Object::Find("Kitchen/Board/切番茄(Clone)/Tomatoes");
  ASSERT_TRUE(tomatoes);
  for (int cut = 0; cut < chop->ChopCount; ++cut) SwipeDown(*area);
  EXPECT_EQ(chop->CutTime(), chop->ChopCount) << "one cut a swipe";
  EXPECT_TRUE(chop->IsFinished());
  EXPECT_GT(tomatoes->ChildCount(), size_t(chop->ChopCount)) << "the tomatoes are in pieces";
  Run("step 60");
  if (const char* shots = std::getenv("PANTROVIA_SHOTS")) {
    Run(fmt::format("shot {}/kitchen_2_cut.png", shots));
    // A close look at the pieces, for whoever checks the cut faces.
    clay::Transform& cam = clay::Object::Find("Main Camera")->GetTransform();
    glm::vec3 keep = cam.Position();
    cam.SetPosition(tomatoes->GetTransform().Position() + glm::vec3(0, .33f, .42f));
    Run(fmt::format("shot {}/kitchen_3_close.png", shots));
    cam.SetPosition(keep);
  }

  auto done = Target("DoneBody/Done");
  ASSERT_TRUE(done) << "the bar's Done button is a touch target";
  Tap(*done);
  Run("step 30");
  ASSERT_EQ(kitchen->StepInfos().size(), 1u);
  ASSERT_TRUE(kitchen->StepInfos()[0]->result);
  EXPECT_EQ(kitchen->StepInfos()[0]->result->Score, 10) << "the last cut leaves the marker in green";
  if (const char* shots = std::getenv("PANTROVIA_SHOTS"))
    Run(fmt::format("shot {}/kitchen_4_done.png", shots));

  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
}

}  // namespace
