// The restaurant's own screens on a later day, each seen at 4:3, 16:9 and 21:9: the dining room in
// service with the appliance drawer shut, the decoration editor and the day's settlement. On every one,
// each button a child can touch stands on the screen and is a fingertip across, the shut drawer shows as
// a whole tab, and the wall's star medal stands clear of the corner button and whatever else sits at the
// top right. With PANTROVIA_SHOTS set, each screen is kept at each shape.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

#include "driven_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fingertip_check.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/restaurant/customer/scene_pin.h"
#include "game/restaurant/settlement/settlement_manager.h"

namespace {

/// A box on the screen in pixels from the top left.
struct Box {
  glm::vec2 lo{1e9f}, hi{-1e9f};
  void Add(glm::vec2 p) { lo = glm::min(lo, p), hi = glm::max(hi, p); }
  bool Holds(glm::vec2 p) const { return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y; }
};

class DiningScreensPlay : public DrivenScene {
 protected:
  void SetUp() override { Start(kRestaurant, "dining"); }

  /// A later day's restaurant, one star up (so its medal hangs on the wall), at its menu.
  Pantrovia::RestaurantManager* EnterOneStarDay() {
    WaitForTitle();
    PastTheTutorials(Pantrovia::RestaurantLevel::一星);
    clay::SceneManager::LoadScene("西式餐厅内景");
    for (int i = 0; i < 120 && Run("step 1")["scene"] != "西式餐厅内景";) ++i;
    EXPECT_TRUE(StepToStage("菜单", 60 * 40));
    Run("step 90");
    return Pantrovia::RestaurantManager::Instance();
  }
  static Box WidgetBox(clay::Transform& t) {
    Box b;
    auto* rect = dynamic_cast<clay::RectTransform*>(&t);
    auto* canvas = rect ? clay::Canvas::Of(rect->GetObject()) : nullptr;
    if (!canvas) return b;
    for (glm::vec3 c : rect->WorldCorners()) {
      glm::vec2 s = canvas->WorldToScreen(c);
      b.Add({s.x, float(clay::Screen::Height()) - s.y});
    }
    return b;
  }
  /// The wall medal as the room's camera sees it: the screen points of its models' vertices (pixels from
  /// the top left) and of its middle, the disc's centre; nothing when no medal hangs there.
  struct Medal {
    std::vector<glm::vec2> points;
    glm::vec2 centre{-1};
  };
  static Medal SeeMedal() {
    Medal m;
    auto* room = clay::Object::FindObjectOfType<Pantrovia::DecorateSceneManager>();
    clay::Camera* camera = clay::Camera::Main();
    if (!room || !room->MedalPoint || !camera || !room->MedalPoint->GetObject().ActiveInHierarchy()) return m;
    auto see = [&](glm::vec3 world) {
      glm::vec3 s = camera->WorldToScreenPoint(world);
      return glm::vec2(s.x, float(clay::Screen::Height()) - s.y);
    };
    m.centre = see(room->MedalPoint->Position());
    for (auto* r : room->MedalPoint->GetObject().GetComponentsInChildren<clay::MeshRenderer>())
      if (auto mesh = r->GetMeshData())
        for (const glm::vec3& v : mesh->positions)
          m.points.push_back(see(r->GetTransform().TransformPoint(v)));
    return m;
  }
  /// Looks at the screen at each shape: a picture, every touch target a fingertip across and on the
  /// screen (those of `expected` among them), and the medal, when it shows, clear of every widget to touch.
  void CheckScreen(const std::string& screen, const std::vector<std::string>& expected, bool medal) {
    SCOPED_TRACE(screen);
    for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
      SCOPED_TRACE(fmt::format("{}x{}", w, h));
      Run(fmt::format("size {} {}", w, h));
      Run("step 30");
      Shot(fmt::format("{}_{}x{}", screen, w, h));
      json targets = Run("targets")["targets"];
      FingertipCheck::Expect(targets, w, h, expected);
      if (!medal) continue;
      Medal wall = SeeMedal();
      ASSERT_FALSE(wall.points.empty()) << "no medal on the wall";
      EXPECT_TRUE(wall.centre.x >= 0 && wall.centre.x <= w && wall.centre.y >= 0 && wall.centre.y <= h)
          << "the medal hangs off the screen";
      for (auto& t : targets) {
        clay::Object* o = clay::Object::Find(t["path"].get<std::string>());
        if (!o || !clay::Canvas::Of(*o)) continue;  // a thing of the world
        Box widget{{t["x"], t["y"]}, {float(t["x"]) + float(t["w"]), float(t["y"]) + float(t["h"])}};
        EXPECT_FALSE(
            std::any_of(wall.points.begin(), wall.points.end(), [&](glm::vec2 p) { return widget.Holds(p); }))
            << "the medal lies behind " << t.dump();
      }
    }
    Run("size 1280 720");
    Run("step 30");
  }
};

TEST_F(DiningScreensPlay, TheRoomInServiceAndTheSettlementFitAFingerAndShowTheMedal) {
  auto* day = EnterOneStarDay();
  ASSERT_TRUE(day);
  ASSERT_TRUE(TapWhenStill("Cards/Dish1"));
  ASSERT_TRUE(TapWhenStill("Show/Confirm"));
  ASSERT_TRUE(StepToStage("营业", 300));
  Run("step 120");
  CheckScreen("service", {"Pause/Corner"}, true);

  day->RestaurantData->TempCustomerCount = 3;
  day->StartSettlement(true, false);
  auto settlement = [] { return clay::Object::FindObjectOfType<Pantrovia::SettlementManager>(); };
  ASSERT_TRUE(StepUntil([&] { return settlement() && settlement()->Stage() == "展示"; }, 300));
  Run("step 200");
  CheckScreen("settlement", {}, true);
  // The guests still at their tables keep their bubbles, but none is drawn over the settlement, whose
  // camera shows no guest of the room: at 21:9 their smileys stood alone at the screen's left edge.
  int pinned = 0;
  for (auto* pin : clay::Object::FindObjectsOfType<Pantrovia::ScenePin>()) {
    if (!pin->GetObject().ActiveInHierarchy()) continue;
    ++pinned;
    EXPECT_EQ(clay::GroupStateOf(pin->GetObject()).alpha, 0.f)
        << pin->GetObject().Path() << " is drawn over the settlement";
  }
  EXPECT_GT(pinned, 0) << "the seated guests kept their bubbles";
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(DiningScreensPlay, TheDecorationEditorFitsAFingerAndShowsTheMedal) {
  ASSERT_TRUE(EnterOneStarDay());
  ASSERT_TRUE(TapWhenStill("Show/Decorate"));
  Run("step 120");
  ASSERT_TRUE(Pantrovia::DecorateManager::Instance()) << "the menu's decorate button opens the editor";
  CheckScreen("editor", {"Decorate/Complete"}, true);
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
