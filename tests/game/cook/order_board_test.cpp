// The order slips' own countdown and faces, the assistant each restaurant offers, the reminder window
// borrowing the waiter and giving it back, and the hand hints that show one at a time.
#include <gtest/gtest.h>

#include "bar_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/cook/orders/reminder_control.h"

using namespace Pantrovia::Cook;

namespace {

class OrderBoardTest : public BarTest {
 protected:
  static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
  /// A slip of a dish whose own time is `optimum`, with its countdown bar.
  OrderItem* MakeSlip(float optimum, bool drinkFirst = false) {
    auto dish = std::make_shared<DishData>();
    dish->DishName = "测试菜";
    dish->OptimumDuration = optimum;
    if (drinkFirst) dish->AllCookTypeList = {Pantrovia::CookType::饮料机};
    clay::Object* o = Child(nullptr, "Slip", true);
    o->SetActive(false);
    clay::Object* wave = Child(o, "Wave", true);
    auto* slip = o->AddComponent<OrderItem>();
    slip->WaveImg = wave->AddComponent<clay::Image>();
    o->SetActive(true);
    slip->Init(dish);
    return slip;
  }
};

TEST_F(OrderBoardTest, ASlipTurnsRedInItsLastThirdAndItsCountGoesOnAfterAStop) {
  struct Case {
    float optimum;
    bool drinkFirst;
    float limit;
  };
  // No stars: 50 s on top of the dish's own time; a drink first without a drink machine takes 5 off.
  for (Case c : {Case{10, false, 60}, Case{0, true, 45}}) {
    SCOPED_TRACE(c.limit);
    clay::Engine::Reset();
    auto* kitchen = clay::Object::Create("Kitchen")->AddComponent<CookManager>();
    kitchen->HasDrinkMachine = false;
    OrderItem* slip = MakeSlip(c.optimum, c.drinkFirst);
    EXPECT_FLOAT_EQ(slip->TotalTime(), c.limit);
    EXPECT_FLOAT_EQ(slip->WaveFill(), slip->WaveRange.y) << "a full wave before the clock starts";
    EXPECT_EQ(slip->WaveSpeed(), 0) << "and a still one";
    slip->StartCountDown();
    EXPECT_EQ(slip->WaveSpeed(), 80) << "the wave runs with the clock";
    Seconds(c.limit * 2 / 3 - 1);
    EXPECT_FALSE(slip->IsShineRed());
    // The wave's level falls evenly from the range's top at the start to its bottom at the limit.
    float span = slip->WaveRange.y - slip->WaveRange.x;
    EXPECT_NEAR(slip->WaveFill(), slip->WaveRange.y - slip->UsedTime() / c.limit * span, 1e-3f)
        << "it drains";
    EXPECT_EQ(slip->WaveImg->material->GetFloat("_FillAmount"), slip->WaveFill()) << "the drawn material";
    Seconds(1.2f);
    EXPECT_TRUE(slip->IsShineRed()) << "red with a third left";
    // Stopped in the red: the bar stays red and still, and the count goes on from where it was.
    slip->StopCountDown();
    float used = slip->UsedTime(), fill = slip->WaveFill();
    Seconds(2);
    EXPECT_FLOAT_EQ(slip->UsedTime(), used);
    EXPECT_FLOAT_EQ(slip->WaveFill(), fill);
    EXPECT_EQ(slip->WaveSpeed(), 0) << "still";
    EXPECT_EQ(slip->WaveImg->color, slip->RedColor);
    // Another slip drains on its own copy of the wave.
    OrderItem* other = MakeSlip(c.optimum, c.drinkFirst);
    EXPECT_NE(other->WaveImg->material, slip->WaveImg->material);
    EXPECT_FLOAT_EQ(other->WaveFill(), other->WaveRange.y);
    slip->StartCountDown();
    Seconds(c.limit / 3 + 1);
    EXPECT_TRUE(slip->IsOverTime());
    EXPECT_NEAR(slip->WaveFill(), slip->WaveRange.x, 0.01f) << "empty at the limit";
    EXPECT_NEAR(slip->UsedTime(), used + c.limit / 3 + 1, 0.05f);
    // A done dish stops its clock for good.
    slip->SetDone();
    used = slip->UsedTime();
    slip->StartCountDown();
    Seconds(1);
    EXPECT_FLOAT_EQ(slip->UsedTime(), used);
  }
}

TEST_F(OrderBoardTest, ScoresGiveTheirFaces) {
  struct Face {
    float score;
    int face;
  };
  for (Face f : {Face{0, 0}, Face{2.5f, 0}, Face{2.6f, 1}, Face{7.5f, 1}, Face{7.6f, 2}, Face{10, 2}})
    EXPECT_EQ(OrderItem::FaceOf(f.score), f.face) << f.score;
}

TEST_F(OrderBoardTest, TheReminderGivesTheWaiterBackWhenHiddenMidSpeechAndASecondOneKeepsHisHome) {
  clay::Object* floor = clay::Object::Create("Floor");
  clay::Object* waiter = Child(floor, "Waiter");
  waiter->GetTransform().SetPosition({3, 0, 5});
  ReminderControl::SetWaiterSource([waiter] { return &waiter->GetTransform(); });

  clay::Object* root = Child(nullptr, "Reminder", true);
  clay::Object* panel = Child(root, "Panel", true);
  clay::Object* point = Child(nullptr, "Point");
  point->GetTransform().SetPosition({0, -60, 0});
  auto* reminder = root->AddComponent<ReminderControl>();
  reminder->_rt = panel->GetComponent<clay::RectTransform>();
  reminder->ReminderPoint = &point->GetTransform();
  reminder->_rt->SetAnchoredPosition({-150, 0});
  Frames(1);

  reminder->Show("西式", false);
  EXPECT_TRUE(reminder->IsShowing);
  EXPECT_EQ(waiter->Parent(), point) << "borrowed onto the stage";
  EXPECT_EQ(waiter->Layer(), ReminderControl::kFilmedLayer);
  Seconds(0.15f);
  // A second reminder while the first slides in: the waiter's home is still the floor.
  reminder->Show("西式", true);
  Seconds(0.15f);
  reminder->Hide(true);
  EXPECT_FALSE(reminder->IsShowing);
  EXPECT_EQ(waiter->Parent(), floor);
  EXPECT_EQ(waiter->Layer(), 0);
  EXPECT_NEAR(glm::distance(waiter->GetTransform().Position(), glm::vec3(3, 0, 5)), 0, 1e-4f);
  EXPECT_EQ(reminder->_rt->AnchoredPosition(), glm::vec2(-150, 0)) << "the panel is back at once";
  EXPECT_FALSE(panel->ActiveSelf());
  ReminderControl::SetWaiterSource(nullptr);
}

TEST_F(OrderBoardTest, OneHintShowsAtATimeAndAHiddenOneComesBackAfterTwoSeconds) {
  clay::Object* root = Child(nullptr, "Hints", true);
  root->SetActive(false);
  auto* hints = root->AddComponent<GestureHintControl>();
  auto make = [&](const char* name) {
    clay::Object* o = Child(root, name, true);
    Child(o, "Hand", true);
    return &o->GetTransform();
  };
  hints->RotateGesture = make("Rotate");
  hints->CutGesture = make("Cut");
  hints->DirectionGesture = make("Direction");
  root->SetActive(true);

  hints->ShowCutDownGestureHint({100, 100});
  hints->ShowCutDownGestureHint({200, 100});
  EXPECT_TRUE(hints->CutGesture->GetObject().ActiveSelf()) << "a second cut only moves it";
  hints->ShowDirectionGestureHint({1, 0, 0}, {50, 50});
  EXPECT_FALSE(hints->CutGesture->GetObject().ActiveSelf());
  EXPECT_TRUE(hints->DirectionGesture->GetObject().ActiveSelf());
  EXPECT_NEAR(glm::distance(hints->DirectionGesture->Up(), glm::vec3(1, 0, 0)), 0, 1e-4f)
      << "its up axis points right";

  hints->HideGestureHint(true);
  EXPECT_FALSE(hints->IsShowingHint());
  Seconds(1);
  hints->ShowRoteteGestureHint({10, 10});
  Seconds(1.2f);
  // The pending return shows what is current then: the circle, already shown.
  EXPECT_TRUE(hints->RotateGesture->GetObject().ActiveSelf());
  EXPECT_FALSE(hints->DirectionGesture->GetObject().ActiveSelf());
  hints->HideGestureHint(true);
  Seconds(2.1f);
  EXPECT_TRUE(hints->RotateGesture->GetObject().ActiveSelf()) << "back 2 s after it was hidden";
  hints->HideGestureHint(false);
  Seconds(2.1f);
  EXPECT_FALSE(hints->IsShowingHint());
}

}  // namespace
