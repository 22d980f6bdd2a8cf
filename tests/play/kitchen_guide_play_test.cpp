// The kitchen's lessons seen on the screen: on the first day the tutorial's hole opens over the whole
// step line while the chef speaks, then narrows onto the tomato's card, lets only it be tapped, and goes
// once it has been. Before that, on the taken order, a hand taps on the slip.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "driven_scene.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/restaurant/ui/guide_manager.h"
#include "hands/hands.h"

namespace {

using Pantrovia::Cook::AllOrderManager;

class KitchenGuidePlay : public DrivenScene {
 protected:
  /// The fixture's driver as a pair of hands.
  struct FixtureHands : Pantrovia::Drive::Hands {
    KitchenGuidePlay* play = nullptr;
    json Run(const std::string& line) override { return play->Run(line); }
    void Complain(const std::string& what) override { ADD_FAILURE() << what; }
  };

  void EnterKitchen() {
    Start("kitchen/kitchen.scene", "guide");
    if (HasFatalFailure()) return;
    hands.play = this;
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    clay::SceneManager::LoadScene("Kitchen");
    Run("step 1");  // the scene loads at the end of this frame; its components start in the next
    for (auto* t : clay::Object::FindObjectsOfType<Pantrovia::Cook::KitchenTryOut>())
      if (t && !t->DestroyPending()) tryOut = t;
    ASSERT_TRUE(tryOut);
    tryOut->OpenOrderAtOnce = false;  // the slip waits on the board for a tap
    ASSERT_EQ(Run("step 90")["scene"], "Kitchen");
  }

  /// A screen rectangle (pixels, y down): lower-left and upper-right corners.
  struct Box {
    glm::vec2 lo, hi;
    bool Holds(glm::vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
  };
  static Box ScreenBox(clay::RectTransform& rect) {
    auto* canvas = clay::Canvas::Of(rect.GetObject());
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (glm::vec3 corner : rect.WorldCorners()) {
      glm::vec2 s = canvas ? canvas->WorldToScreen(corner) : glm::vec2(corner);
      s.y = float(clay::Screen::Height()) - s.y;
      box.lo = glm::min(box.lo, s);
      box.hi = glm::max(box.hi, s);
    }
    return box;
  }
  static glm::vec2 Centre(clay::Transform& item) {
    auto* rect = dynamic_cast<clay::RectTransform*>(&item);
    Box b = ScreenBox(*rect);
    return (b.lo + b.hi) / 2.f;
  }

  FixtureHands hands;
  Pantrovia::Cook::KitchenTryOut* tryOut = nullptr;
};

TEST_F(KitchenGuidePlay, TheFirstDaysHoleOpensOverTheLineThenNarrowsOntoTheTomato) {
  EnterKitchen();
  if (HasFatalFailure()) return;
  Pantrovia::Cook::CookManager::Current()->SetNeedGuide(true);
  tryOut->Order({"汉堡薯条"});  // a first-day order, taken with the lesson on
  Run("step 90");
  auto* board = AllOrderManager::Current();
  ASSERT_TRUE(board && !board->OrderItemList.empty());

  // The order is taken: a hand taps on its slip, the one thing to touch.
  ASSERT_TRUE(hands.StepUntil([&] { return board->IsGuidingSlip(); }, 300)) << "nothing points at the slip";
  Run("step 20");
  auto* hints = Pantrovia::Cook::GestureHintControl::Current();
  ASSERT_TRUE(hints && hints->CurrentHint() && hints->CurrentHint()->ActiveInHierarchy()) << "no hand";
  auto& slip = *board->OrderItemList.front();
  Box slipBox = ScreenBox(dynamic_cast<clay::RectTransform&>(*slip.PanelTransform));
  glm::vec2 hand = Centre(hints->CurrentHint()->GetTransform());
  EXPECT_TRUE(hand.x > slipBox.lo.x && hand.x < slipBox.hi.x) << "the hand is over the slip, at x " << hand.x;
  EXPECT_LT(std::abs(hand.y - (slipBox.lo.y + slipBox.hi.y) / 2), slipBox.hi.y - slipBox.lo.y)
      << "the hand is at the slip, at y " << hand.y;
  Shot("slip_hint");
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(hands, "汉堡薯条"));
  EXPECT_FALSE(board->IsGuidingSlip()) << "the hand goes with the tap";
  ASSERT_TRUE(board->CurentOrder && board->CurentOrder->Order);
  auto* line = board->CurentOrder->Order.Get();

  // While the chef speaks, the hole stands over the whole line and nothing takes a tap.
  ASSERT_TRUE(hands.StepUntil([] { return Pantrovia::GuideManager::Current(); }, 300)) << "no lesson mask";
  auto* mask = Pantrovia::GuideManager::Current();
  ASSERT_TRUE(mask->MaskObj && mask->MaskImgRect);
  ASSERT_TRUE(hands.StepUntil([&] { return mask->MaskObj->ActiveSelf(); }, 60));
  EXPECT_FLOAT_EQ(mask->MaskImgRect->SizeDelta().x, AllOrderManager::kStepMaskSize.x);
  EXPECT_FALSE(mask->IsClickable()) << "no tap passes while the chef speaks";
  Box wide = ScreenBox(*mask->MaskImgRect);
  ASSERT_GE(line->Items().size(), 4u);
  for (auto& item : line->Items())
    EXPECT_TRUE(wide.Holds(Centre(item->GetTransform()))) << item->Step()->StepName << " is in the hole";
  Run("step 18");  // the hole has shrunk in from large
  Shot("line_mask");

  // Then it narrows onto the first card, the tomato, and lets it be tapped.
  ASSERT_TRUE(hands.StepUntil([&] { return board->IsStopOtherStepItemClick(); }, 900))
      << "the chef never ended";
  Run("step 30");
  EXPECT_FLOAT_EQ(mask->MaskImgRect->SizeDelta().x, AllOrderManager::kStepMaskNarrowWidth);
  EXPECT_TRUE(mask->IsClickable());
  Box narrow = ScreenBox(*mask->MaskImgRect);
  auto& tomato = line->Items().front();
  ASSERT_EQ(tomato->Step()->StepName, "切番茄");
  EXPECT_TRUE(narrow.Holds(Centre(tomato->GetTransform()))) << "the hole is over the tomato";
  for (size_t i = 1; i < line->Items().size(); ++i)
    EXPECT_FALSE(narrow.Holds(Centre(line->Items()[i]->GetTransform())))
        << line->Items()[i]->Step()->StepName;
  Shot("tomato_mask");

  auto card = hands.Target("Steps/切番茄");
  ASSERT_TRUE(card);
  hands.Tap(*card);
  Run("step 30");
  EXPECT_FALSE(mask->MaskObj->ActiveSelf()) << "the hole goes with the tap";
  EXPECT_EQ(Pantrovia::Cook::CookManager::Current()->StepInfos().size(), 1u) << "the tomato is being cut";
}

}  // namespace
