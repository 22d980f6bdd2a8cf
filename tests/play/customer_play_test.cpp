// A customer's whole life played through the driver in the "Customers" scene: a group of four walks in
// over the nav mesh and sits, grows angry while nobody comes, calms down at a tap on the table, orders
// through the waiter, is served from his tray, eats, pays by its dish's score into the coin bar and
// walks out. With PANTROVIA_SHOTS set, each stage is photographed there.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "driven_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/restaurant/customer/customer_try_out.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/customer/order_think_control.h"
#include "game/restaurant/economy/economy_manager.h"

using nlohmann::json;
using Pantrovia::CustomerTryOut;

namespace {

class CustomerPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("customers/customers.scene", "customers"); }
  CustomerTryOut* TryOut() { return clay::Object::FindObjectOfType<CustomerTryOut>(); }
  /// Steps until the try-out reaches `stage`, at most `seconds`; false when it does not.
  bool StepUntil(CustomerTryOut::Stage stage, float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (TryOut() && TryOut()->CurrentStage() == stage) return true;
      Run("step 1");
    }
    return TryOut() && TryOut()->CurrentStage() == stage;
  }
};

// A widget's box on the screen: lowest and highest corner, in pixels from the bottom left.
struct ScreenBox {
  glm::vec2 lo{1e9f}, hi{-1e9f};
  glm::vec2 Size() const { return hi - lo; }
  glm::vec2 Centre() const { return (lo + hi) * .5f; }
  bool Holds(const ScreenBox& o, float slack = 2) const {
    return o.lo.x >= lo.x - slack && o.lo.y >= lo.y - slack && o.hi.x <= hi.x + slack &&
           o.hi.y <= hi.y + slack;
  }
};
ScreenBox BoxOf(clay::Object& widget) {
  ScreenBox b;
  auto* r = dynamic_cast<clay::RectTransform*>(&widget.GetTransform());
  auto* canvas = clay::Canvas::Of(widget);
  if (!r || !canvas) return b;
  for (glm::vec3 c : r->WorldCorners()) {
    glm::vec2 s = canvas->WorldToScreen(c);
    b.lo = glm::min(b.lo, s);
    b.hi = glm::max(b.hi, s);
  }
  return b;
}

TEST_F(CustomerPlay, AGroupSitsOrdersEatsPaysByItsScoresAndLeaves) {
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  clay::SceneManager::LoadScene("Customers");
  for (int i = 0; i < 60 && Run("step 1")["scene"] != "Customers";) ++i;
  Run("events");
  ASSERT_TRUE(TryOut());
  Run("step 2");
  auto* bar = Pantrovia::EconomyManager::Instance();
  ASSERT_TRUE(bar && bar->CoinControl) << "the scene's coin bar";
  int before = bar->CoinControl->Balance();

  Run("step 90");
  Shot("0_walk_in");
  ASSERT_TRUE(StepUntil(CustomerTryOut::Stage::点单, 20)) << "the group never sat down";
  const auto& customers = TryOut()->Customers();
  ASSERT_EQ(customers.size(), 4u);
  for (auto& c : customers) {
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->IsWalking()) << c->GetObject().Name() << " still walks";
    EXPECT_LT(glm::distance(c->GetObject().GetTransform().Position(), c->MoveTarget()), .03f)
        << c->GetObject().Name() << " sits away from its seat point";
  }
  Run("step 60");
  Shot("1_think");
  // Each order bubble shows its dish filling the bubble's round part (a picture has a margin round it).
  for (auto& c : customers) {
    auto* bubble = c->FoodThinkControl.Get();
    ASSERT_TRUE(bubble && bubble->IconImage) << c->GetObject().Name();
    ScreenBox round = BoxOf(bubble->GetObject()), dish = BoxOf(bubble->IconImage->GetObject());
    ScreenBox inner{round.lo + .25f * round.Size(), round.hi - .25f * round.Size()};
    EXPECT_TRUE(inner.Holds(ScreenBox{dish.Centre(), dish.Centre()}, 0))
        << c->GetObject().Name() << "'s dish stands off its bubble's middle";
    EXPECT_GT(dish.Size().x, .5f * round.Size().x)
        << c->GetObject().Name() << "'s dish is lost in its bubble";
  }

  // Nobody comes: after its patience the group sits angry, flushed, with the angry effect.
  Run("step 760");
  for (auto& c : customers) {
    EXPECT_TRUE(c->IsHeadTinted()) << c->GetObject().Name();
    EXPECT_LT(c->HeadColor().y, .8f) << c->GetObject().Name() << " is not flushed";
  }
  Shot("2_angry");

  // A tap on the table, or on an order bubble over it, sends the waiter.
  json table, targets = Run("targets")["targets"];
  for (auto& t : targets) {
    std::string path = t["path"];
    if (table.is_null() && (path.ends_with("Dining/Table") || path.find("点单气泡") != std::string::npos))
      table = t;
  }
  ASSERT_FALSE(table.is_null()) << "neither the table nor a bubble can be touched: " << Run("targets").dump();
  int x = int(table["x"].get<double>() + table["w"].get<double>() / 2);
  int y = int(table["y"].get<double>() + table["h"].get<double>() / 2);
  Run(fmt::format("down 1 {} {}", x, y));
  Run("step 2");
  Run(fmt::format("up 1 {} {}", x, y));
  Run("step 100");
  Shot("3_order");
  ASSERT_TRUE(StepUntil(CustomerTryOut::Stage::上菜, 15))
      << "the order was never taken; the waiter plays "
      << (TryOut()->Waiter()
              ? TryOut()->Waiter()->CurrentAnimator->CharacterAnimator->GetCurrentStateInfo().fullPath
              : std::string("nothing"));
  for (auto& c : customers) EXPECT_GT(c->HeadColor().y, .99f) << "calmed down at once";
  Run("step 200");
  Shot("4_carry");
  ASSERT_TRUE(StepUntil(CustomerTryOut::Stage::吃饭, 20)) << "the dishes never arrived";
  Run("step 90");
  Shot("5_eat");
  ASSERT_TRUE(StepUntil(CustomerTryOut::Stage::付钱, 20)) << "the group never finished eating";
  Run("step 40");
  Shot("6_pay");
  // A reaction shows the dish with the face as a badge at a lower corner (a mirrored bubble's left), both
  // in the bubble.
  int reactions = 0;
  for (auto& c : customers) {
    auto* bubble = c->FaceThinkControl.Get();
    if (!bubble || !bubble->GetObject().ActiveInHierarchy() || !bubble->IconImage || !bubble->TempImage)
      continue;
    ++reactions;
    ScreenBox round = BoxOf(bubble->GetObject()), dish = BoxOf(bubble->TempImage->GetObject()),
              face = BoxOf(bubble->IconImage->GetObject());
    EXPECT_TRUE(round.Holds(face, 8)) << c->GetObject().Name();
    EXPECT_GT(std::abs(face.Centre().x - dish.Centre().x), .2f * dish.Size().x)
        << c->GetObject().Name() << "'s face covers its dish";
    EXPECT_LT(face.Centre().y, dish.Centre().y) << c->GetObject().Name() << "'s face covers its dish";
    EXPECT_LT(face.Size().x, dish.Size().x) << c->GetObject().Name() << "'s face hides its dish";
  }
  EXPECT_GE(reactions, 1) << "the group reacts to its dishes";
  ASSERT_TRUE(StepUntil(CustomerTryOut::Stage::离开, 20)) << "the coins never all landed";
  // Scores 9, 6, 2 and 0.5 on a dish of 10 coins pay 9, 6, 2 and the 1 coin of a spoilt dish.
  EXPECT_EQ(bar->CoinControl->Balance() - before, 18);
  Run("step 60");
  Shot("7_leave");
  ASSERT_TRUE(StepUntil(CustomerTryOut::Stage::结束, 30)) << "somebody never got out";

  // Every customer made its own eating and paying sounds; nothing faulted or went missing.
  std::set<std::string> clips;
  json end = Run("events"), events = end["events"];
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : events) {
    EXPECT_NE(e["kind"], "fault") << e.dump();
    // Dish pictures and the kitchen's plates are not this scene's own: it shows their absence.
    if (e["kind"] == "missing") {
      std::string path = e["path"];
      if (path != "菜品" && !path.starts_with("成品菜/")) ADD_FAILURE() << e.dump();
    }
    if (e["kind"] == "sound") clips.insert(e["clip"].get<std::string>());
  }
  for (const char* clip :
       {"ctxs20028", "ctxs20038", "ctxs20048", "ctxs20029", "ctxs20030", "ctxs20051", "ctxs13022"})
    EXPECT_TRUE(clips.count(clip)) << clip << " never played";
}

}  // namespace
