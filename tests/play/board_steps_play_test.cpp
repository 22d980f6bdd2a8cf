// The cutting board's steps played through the driver as a player would: each step is started at the
// board by the kitchen, worked by touches alone (swipes, circles, drags, taps) until its work is done,
// and ended with the bar's Done, which must score the green at the end of the bar.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>

#include "driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/swipe_controls.h"
#include "host/runtime.h"

using nlohmann::json;
using namespace Pantrovia::Cook;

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

using Point = std::pair<int, int>;

class BoardSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path content = BakedContent();
    ASSERT_FALSE(content.empty()) << "no baked kitchen: build and bake with scripts/build release first";
    auto data = std::filesystem::temp_directory_path() / "pantrovia-board-steps-play";
    std::filesystem::remove_all(data);
    clay::SceneManager::ResetRegistry();
    Pantrovia::Host::Options options;
    options.contentDir = content.string();
    options.dataDir = data.string();
    driver = std::make_unique<Pantrovia::Drive::Driver>(options);
    std::string error;
    ASSERT_TRUE(driver->Start(error)) << error;
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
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
  void Step(int frames) { Run(fmt::format("step {}", frames)); }
  /// The middle of the first touch target whose path ends with `suffix`.
  std::optional<Point> Target(const std::string& suffix) {
    json all = Run("targets");
    for (auto& t : all["targets"])
      if (t["path"].get<std::string>().ends_with(suffix))
        return Point{int(t["x"].get<double>() + t["w"].get<double>() / 2),
                     int(t["y"].get<double>() + t["h"].get<double>() / 2)};
    return std::nullopt;
  }
  void Shot(const std::string& name) {
    if (const char* shots = std::getenv("PANTROVIA_SHOTS")) Run(fmt::format("shot {}/{}.png", shots, name));
  }
  void Tap(Point at) {
    Run(fmt::format("down 1 {} {}", at.first, at.second));
    Step(2);
    Run(fmt::format("up 1 {} {}", at.first, at.second));
    Step(2);
  }
  /// A stroke of `dx`, `dy` pixels from `at`, in four moves, then a rest of `rest` frames.
  void Swipe(Point at, int dx, int dy, int rest = 12) {
    Run(fmt::format("down 1 {} {}", at.first - dx / 2, at.second - dy / 2));
    Step(1);
    for (int i = 1; i <= 4; ++i) {
      Run(fmt::format("move 1 {} {}", at.first - dx / 2 + dx * i / 4, at.second - dy / 2 + dy * i / 4));
      Step(1);
    }
    Run(fmt::format("up 1 {} {}", at.first + dx / 2, at.second + dy / 2));
    Step(rest);
  }

  /// Opens the Kitchen scene afresh and has the kitchen start `name` at the board, as a tap on its card
  /// would; returns its control once the camera has arrived and the step has set up.
  CookStepControlBase* Open(const std::string& name, const std::string& id) {
    clay::SceneManager::LoadScene("Kitchen");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "Kitchen";) ++i;
    Step(30);
    auto* kitchen = CookManager::Current();
    auto* tryOut = static_cast<KitchenTryOut*>(clay::Object::FindObjectOfType(clay::TypeOf<KitchenTryOut>()));
    if (!kitchen || !tryOut || !tryOut->Slip()) return nullptr;
    auto step = std::make_shared<CookStep>();
    step->StepName = name;
    step->ID = id;
    step->StepCookType = Pantrovia::CookType::切;
    step->BarDirection = ProgressBarDirection::竖;
    clay::Object* card = clay::Object::Create("Card " + name, &tryOut->GetObject());
    auto* item = card->AddComponent<CookStepItem>();
    item->SetCookStep(step);
    kitchen->ChooseCookStep(tryOut->Slip(), item);
    Step(90);
    for (auto& info : kitchen->StepInfos())
      if (info->CookStepControl && info->CookStepControl->StepName() == name)
        return info->CookStepControl.Get();
    return nullptr;
  }
  /// Presses the bar's Done and returns the step's score.
  std::optional<float> Done() {
    auto done = Target("DoneBody/Done");
    if (!done) return std::nullopt;
    Tap(*done);
    Step(30);
    for (auto& info : CookManager::Current()->StepInfos())
      if (info->result) return info->result->Score;
    return std::nullopt;
  }
  std::unique_ptr<Pantrovia::Drive::Driver> driver;
};

// The work of one step: what it asks of the player and how many times.
struct Row {
  const char* step;
  const char* id;
  std::function<int(CookStepControlBase&)> count;  // actions that fill the bar
  std::function<int(CookStepControlBase&)> done;   // actions the step has counted
  int dx, dy;                                      // the stroke
  const char* area = "Touch";
};

template <typename T>
T& As(CookStepControlBase& c) {
  return dynamic_cast<T&>(c);
}

TEST_F(BoardSteps, EveryBoardStepIsWorkedByTouchesAloneAndScoresGreenAtTheEnd) {
  const Row rows[] = {
      {"切萝卜", "C03", [](auto& c) { return As<ChopControl>(c).ChopCount; },
       [](auto& c) { return As<ChopControl>(c).CutTime(); }, 0, 120},
      {"切土豆", "C03", [](auto& c) { return As<ChopControl>(c).ChopCount; },
       [](auto& c) { return As<ChopControl>(c).CutTime(); }, 0, 120},
      {"切洋葱", "C03", [](auto& c) { return As<ChopControl>(c).ChopCount; },
       [](auto& c) { return As<ChopControl>(c).CutTime(); }, 0, 120},
      {"切草莓", "C04", [](auto& c) { return As<ChopControl>(c).ChopCount; },
       [](auto& c) { return As<ChopControl>(c).CutTime(); }, 0, 120},
      {"剥生菜", "C02", [](auto&) { return PeelLettuceControl::kPeelCount; },
       [](auto& c) { return As<PeelLettuceControl>(c).PeelTime(); }, 160, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    CookStepControlBase* control = Open(row.step, row.id);
    ASSERT_TRUE(control) << "the kitchen starts " << row.step << " at the board";
    auto* board = dynamic_cast<BoardStepControl*>(control);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->IsFoodReady()) << "the food has come onto the board";
    EXPECT_TRUE(board->IsHintShown()) << "the step offers its hint once the food is ready";
    Shot(fmt::format("board_{}_0", row.step));
    auto area = Target(row.area);
    ASSERT_TRUE(area) << "the step's touch area is a touch target";
    int n = row.count(*control);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
      Swipe(*area, row.dx, row.dy, 40);
      if (i == n / 2) Shot(fmt::format("board_{}_1", row.step));
    }
    EXPECT_EQ(row.done(*control), n) << "one action a stroke";
    EXPECT_TRUE(board->IsFinished());
    EXPECT_FALSE(board->IsHintShown()) << "no hint once the work is done";
    // A stroke after the last one counts nothing.
    Swipe(*area, row.dx, row.dy, 40);
    EXPECT_EQ(row.done(*control), n);
    Step(40);
    Shot(fmt::format("board_{}_2", row.step));
    auto score = Done();
    ASSERT_TRUE(score) << "the bar's Done ends the step";
    EXPECT_EQ(*score, 10) << "the last action leaves the marker in green";
  }
  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
}

}  // namespace
