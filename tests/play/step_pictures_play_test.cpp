// Every step of the Western menu in the middle of its work, as the player sees it: the station with its
// cooker, food and tools stands large inside the picture, below the step line across its top. Each dish is
// cooked by touches; while a step is worked its look is measured every few frames, and the middle measure
// taken while its bar runs is the one judged (an oven's bar shows only once the tray is in and the door
// shut); nothing of the station stands behind the step line's cards, and everything a finger may touch
// then (the bar's Done button, the drawer's tab) is on the screen and large enough, the Done disc drawn
// as large as its touch area; after each step the
// next card lights up and a hand taps on it. The dishes run at 16:9,
// and those with tall things at 21:9 and 4:3 too. With PANTROVIA_SHOTS set, that middle moment of every step
// is kept as "step_<name>.png"; PANTROVIA_SHOTS_SIZE=WxH draws them all at another screen size, and with
// PANTROVIA_SHOTS_ALL set every measured moment stays too, as ".mid-<dish>-<n>.png".
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "driven_scene.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "fingertip_check.h"
#include "game/cook/bars/cook_progress_bar_base.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_manager.h"
#include "hands/hands.h"

namespace {

using Pantrovia::Cook::CookStepControlBase;

/// Where the step's models stand on the screen (pixels, y down) at one moment: the middle of each.
struct Look {
  std::vector<glm::vec2> centres;
  std::string shot;
  /// What a touch could reach at that moment (the driver's targets).
  nlohmann::json targets;
  /// The step's bar was on the screen: the step was at work, not yet setting out or putting away.
  bool barShown = false;
  /// The highest pixel row of the station's models, and the lowest of the step line's cards.
  float top = 1e9f, lineBottom = 0;
  /// The pixel rows of the worktop's front edge, the strip along its whole length, where it crosses the
  /// screen; while none of it is seen the top stays below the bottom.
  float edgeTop = 1e9f, edgeBottom = -1e9f;
  bool Empty() const { return centres.empty(); }
  /// The median of the models' middles, so one stray piece cannot move it.
  glm::vec2 Centre() const {
    std::vector<float> xs, ys;
    for (auto c : centres) xs.push_back(c.x), ys.push_back(c.y);
    std::nth_element(xs.begin(), xs.begin() + long(xs.size() / 2), xs.end());
    std::nth_element(ys.begin(), ys.begin() + long(ys.size() / 2), ys.end());
    return {xs[xs.size() / 2], ys[ys.size() / 2]};
  }
  /// The share of the models whose middle is on a screen of `w` x `h`.
  float OnScreen(float w, float h) const {
    int in = 0;
    for (auto c : centres) in += c.x >= 0 && c.x <= w && c.y >= 0 && c.y <= h;
    return centres.empty() ? 0 : float(in) / float(centres.size());
  }
};

/// A dish, and the screen its pictures are taken on.
struct StepCase {
  const char* dish;
  int width = 1280, height = 720;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.dish << " at " << c.width << "x" << c.height; }

class StepPictures : public DrivenScene, public ::testing::WithParamInterface<StepCase> {
 protected:
  /// The fixture's driver as a pair of hands; while a step is watched, every tenth frame is measured.
  struct WatchingHands : Pantrovia::Drive::Hands {
    StepPictures* play = nullptr;
    json Run(const std::string& line) override {
      json answer = play->Run(line);
      if (play->_watched && line.rfind("step ", 0) == 0) {
        play->_frames += std::atoi(line.c_str() + 5);
        while (play->_frames >= 10) {
          play->_frames -= 10;
          play->Measure();
        }
      }
      return answer;
    }
    void Complain(const std::string& what) override { ADD_FAILURE() << what; }
  };

  void Measure() {
    CookStepControlBase* step = _watched.Get();
    if (!step) return;
    // The station the step works at, with its cooker and the step's own food and tools.
    clay::Object* station = &step->GetObject();
    if (auto* kitchen = Pantrovia::Cook::CookManager::Current())
      for (auto& info : kitchen->StepInfos())
        if (info->CookStepControl.Get() == step && info->CookPlace) station = &info->CookPlace->GetObject();
    Look look;
    look.barShown = step->Bar() && step->Bar()->IsShow;
    for (auto* r : station->GetComponentsInChildren<clay::MeshRenderer>()) {
      if (!r->IsActiveAndEnabled()) continue;
      clay::render::Bounds b = r->LocalBounds();
      clay::Transform& t = r->GetTransform();
      auto at = hands.ScreenOf(t.TransformPoint(b.Center()));
      look.centres.emplace_back(float(at.first), float(at.second));
      // A model shrunk to nothing (a piece scaled away once it is used up) is not seen.
      bool seen = glm::length(t.LossyScale()) > 1e-3f;
      if (auto mesh = r->GetMeshData(); mesh && seen)
        for (auto& v : mesh->positions)
          look.top = std::min(look.top, float(hands.ScreenOf(t.TransformPoint(v)).second));
    }
    if (auto* kitchen = Pantrovia::Cook::CookManager::Current())
      if (clay::Object* worktop = kitchen->GetObject().FindChild("Room/Worktop"))
        if (auto* r = worktop->GetComponent<clay::MeshRenderer>(); r && r->GetMeshData()) {
          // The edge is the worktop's front-most face; desks and ends stand behind it.
          const auto& vs = r->GetMeshData()->positions;
          float front = -1e9f;
          for (auto& v : vs) front = std::max(front, v.z);
          for (auto& v : vs) {
            if (v.z < front - .06f) continue;
            auto at = hands.ScreenOf(worktop->GetTransform().TransformPoint(v));
            if (at.first < 0 || at.first > clay::Screen::Width()) continue;
            look.edgeTop = std::min(look.edgeTop, float(at.second));
            look.edgeBottom = std::max(look.edgeBottom, float(at.second));
          }
        }
    json targets = Run("targets");  // kept: a range over a temporary's member would dangle
    look.targets = targets["targets"];
    FingertipCheck::AddDrawn(look.targets);
    for (auto& target : targets["targets"])
      if (target["path"].get<std::string>().find("/Line/Steps/") != std::string::npos)
        look.lineBottom = std::max(look.lineBottom, target["y"].get<float>() + target["h"].get<float>());
    if (_shots) {
      look.shot =
          (_shots->parent_path() / fmt::format(".mid-{}-{:03}.png", GetParam().dish, _shotCount++)).string();
      Run("shot " + look.shot);
    }
    _looks.push_back(std::move(look));
  }

  /// Works the step by hand, measuring it on the way; returns the middle look.
  Look WorkWatched(CookStepControlBase& step) {
    _looks.clear();
    _frames = 0;
    _watched = &step;
    bool worked = Pantrovia::Drive::WorkStep(hands, step);
    _watched = nullptr;
    EXPECT_TRUE(worked) << step.StepName() << " has no hands";
    if (_looks.empty()) return {};
    std::vector<size_t> working;
    for (size_t i = 0; i < _looks.size(); ++i)
      if (_looks[i].barShown) working.push_back(i);
    Look middle = working.empty() ? _looks[_looks.size() / 2] : _looks[working[working.size() / 2]];
    for (auto& l : _looks)
      if (!l.shot.empty() && l.shot != middle.shot && !_keepAll) std::filesystem::remove(l.shot);
    return middle;
  }

  void SetUp() override {
    if (const char* s = std::getenv("PANTROVIA_SHOTS")) _shots = std::filesystem::path(s) / "x";
    _keepAll = std::getenv("PANTROVIA_SHOTS_ALL") != nullptr;
  }

  WatchingHands hands;
  clay::Ref<CookStepControlBase> _watched;
  int _frames = 0;
  std::vector<Look> _looks;
  std::optional<std::filesystem::path> _shots;
  bool _keepAll = false;
  int _shotCount = 0;
};

TEST_P(StepPictures, EachStepOfTheDishStandsInThePictureWhileItIsWorked) {
  const std::string dish = GetParam().dish;
  Start("kitchen/kitchen.scene", "steps", [](Pantrovia::Host::Options& o) {
    o.width = GetParam().width;
    o.height = GetParam().height;
    if (const char* size = std::getenv("PANTROVIA_SHOTS_SIZE"))
      std::sscanf(size, "%dx%d", &o.width, &o.height);
  });
  if (HasFatalFailure()) return;
  hands.play = this;
  ASSERT_TRUE(OpenKitchenTryOut(dish));
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, dish));
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  clay::Ref<Pantrovia::Cook::OrderManager> line(board->CurentOrder->Order.Get());
  const float width = float(clay::Screen::Width()), height = float(clay::Screen::Height());
  int steps = 0;
  for (int guard = 0; guard < 20 && line && !line->GetCookableSteps().empty(); ++guard) {
    std::string name = line->GetCookableSteps().front()->Step()->StepName;
    clay::Ref<CookStepControlBase> step(Pantrovia::Drive::StartStep(hands, name));
    ASSERT_TRUE(step) << name << " did not start";
    Look look = WorkWatched(*step);
    ++steps;
    EXPECT_FALSE(look.Empty()) << name << ": nothing of the step was seen";
    glm::vec2 c = look.Centre();
    EXPECT_TRUE(c.x > width * .1f && c.x < width * .9f)
        << name << ": the step stands off the side, at x " << c.x;
    // The slips and the step line take the top quarter of the screen.
    EXPECT_TRUE(c.y > height * .25f && c.y < height * .95f) << name << ": the step stands at y " << c.y;
    EXPECT_GT(look.OnScreen(width, height), .6f) << name << ": most of the station stands off the picture";
    // Nothing of the station, its cooker, food or tools, stands behind the step line's cards.
    EXPECT_GT(look.lineBottom, 0) << name << ": no step line was found";
    EXPECT_GT(look.top, look.lineBottom) << name << ": the station's top meets the step line";
    // The worktop's yellow front edge shows whole or not at all: never as a thin strip along the bottom.
    EXPECT_FALSE(look.edgeTop < height - 1 && look.edgeBottom > height)
        << name << ": a strip of the worktop's edge shows from row " << look.edgeTop;
    // Its bar's Done button, the drawer's tab and all else a child may touch there fit a finger.
    {
      SCOPED_TRACE(name);
      FingertipCheck::Expect(look.targets, int(width), int(height));
    }
    if (_shots && !look.shot.empty())
      std::filesystem::rename(look.shot, _shots->parent_path() / fmt::format("step_{}.png", name));
    if (!step) continue;
    ASSERT_TRUE(Pantrovia::Drive::PressDone(hands, *step)) << name;
    hands.StepUntil([&] { return !step; }, 400);
    // A card left to cook lights up and the hand comes to it, promptly, whatever the step was.
    if (line && !line->GetCookableSteps().empty()) {
      EXPECT_TRUE(hands.StepUntil([&] { return NextCardShown(*board); }, kNextCardFrames))
          << "nothing shows what to touch after " << name;
    }
    hands.Step(30);
  }
  EXPECT_GT(steps, 0);
  hands.StepUntil([&] { return !line; }, 600);
  EXPECT_FALSE(Pantrovia::Cook::CookManager::Current()->IsGotNothingToDoButCutStep())
      << "the finished dish leaves no cut step to hint at";
  EXPECT_EQ(Run("events")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Western, StepPictures,
                         ::testing::Values(StepCase{"汉堡薯条"}, StepCase{"披萨薯条"}, StepCase{"千层肉卷"},
                                           StepCase{"三明治"}, StepCase{"炸香蕉配土豆泥"}, StepCase{"甜甜圈"},
                                           StepCase{"虾仁意面"}, StepCase{"烤鸡"}, StepCase{"炸鱼薯条"},
                                           StepCase{"草莓松饼"}, StepCase{"培根土豆浓汤"},
                                           StepCase{"土豆饼配鸡腿"}, StepCase{"肉酱焗意面"},
                                           StepCase{"红酒炖牛肉"}),
                         [](const auto& info) { return std::to_string(info.index); });

// The tall things (the cola machine, the grater, the blender, the oven, the pestle) and the hovering knife
// on a wide screen, whose view is lower, and on a 4:3 one.
INSTANTIATE_TEST_SUITE_P(Wide, StepPictures,
                         ::testing::Values(StepCase{"披萨薯条", 1680, 720},
                                           StepCase{"炸香蕉配土豆泥", 1680, 720},
                                           StepCase{"甜甜圈", 1680, 720}, StepCase{"红酒炖牛肉", 1680, 720},
                                           StepCase{"汉堡薯条", 1680, 720}));
INSTANTIATE_TEST_SUITE_P(Narrow, StepPictures,
                         ::testing::Values(StepCase{"披萨薯条", 1024, 768}, StepCase{"红酒炖牛肉", 1024, 768},
                                           StepCase{"汉堡薯条", 1024, 768}));

}  // namespace
