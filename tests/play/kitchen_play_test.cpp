// The kitchen played through the driver as a player would: the order's slip on the board opens the
// dish's step line, a tap on a step's card moves the camera to its station, the step is played by hand
// (downward swipes cut the tomatoes into pieces) and Done scores it from the colour under its bar's
// marker.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "driven_scene.h"
#include "driver.h"
#include "engine/assets/template_io.h"
#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/cook_resources.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/finished_dish_show.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/fry/deep_fry_control.h"
#include "game/cook/steps/fry/two_sided_fry_control.h"
#include "game/cook/steps/heat/get_drink_control.h"
#include "game/cook/steps/mix_controls.h"
#include "game/cook/steps/swipe_controls.h"
#include "game/foundation/food/food_item.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/download/download_types.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/restaurant/ui/guide_manager.h"
#include "hands/hands.h"
#include "host/runtime.h"

using nlohmann::json;

namespace {

class KitchenPlay : public HandsFixture<> {
 public:
  void SetUp() override { game.Start("kitchen/kitchen.scene", "kitchen"); }
  void Complain(const std::string& what) override {
    if (takeAway) {
      Complaints.push_back(what);
    } else {
      ADD_FAILURE() << what;
    }
  }
  /// Each step worked by the hands, pictured in the middle of its action (or, with `takeAway`, taken
  /// away by the kitchen there).
  void Midway(Pantrovia::Cook::CookStepControlBase& step) override {
    worked.push_back(step.StepName());
    Shot("midway_" + step.StepName());
    if (takeAway) step.DestroyStep();
  }
  bool takeAway = false;
  /// The steps the hands have worked, in order.
  std::vector<std::string> worked;
  void EnterKitchen(const std::string& dish = "汉堡薯条") {
    for (int i = 0; i < 1800;) {
      std::string scene = Run("step 1")["scene"];
      if (scene == "欢迎场景" || scene == "Kitchen") break;
      ++i;
    }
    clay::SceneManager::LoadScene("Kitchen");
    Run("step 1");  // the scene loads at the end of this frame; its components start in the next
    // The player taps the slips here; the scene's own order waits on the board (read at its first frame).
    auto* tryOut = TryOut();
    ASSERT_TRUE(tryOut);
    tryOut->OpenOrderAtOnce = false;
    ASSERT_EQ(Run("step 30")["scene"], "Kitchen");
    if (dish != tryOut->DishName) Order({dish});
    Run("step 60");
    Run("events");
  }
  /// The scene's order source (not one of a scene on its way out).
  static Pantrovia::Cook::KitchenTryOut* TryOut() {
    for (auto* t : clay::Object::FindObjectsOfType<Pantrovia::Cook::KitchenTryOut>())
      if (t && !t->DestroyPending()) return t;
    return nullptr;
  }
  /// A new order in the kitchen, as a table would give it.
  void Order(const std::vector<std::string>& dishes) {
    auto* tryOut = TryOut();
    ASSERT_TRUE(tryOut);
    tryOut->Order(dishes);
    Run("step 90");
  }
  void TapSlip(const std::string& dish) { ASSERT_TRUE(Pantrovia::Drive::TakeSlip(*this, dish)); }
};

// A new order's slip pops onto the board at a size a child can read at once, never as a speck, and hangs
// on a string that ends with the row of slips.
TEST_F(KitchenPlay, ANewSlipShowsAtAReadableSizeFromItsFirstFrame) {
  EnterKitchen();
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board);
  TryOut()->Order({"披萨薯条"});
  clay::Ref<Pantrovia::Cook::OrderItem> slip;
  float first = 0;
  for (int i = 0; i < 120 && first == 0; ++i) {
    Run("step 1");
    for (auto& item : board->OrderItemList)
      if (item && item->DishName() == "披萨薯条") slip = item;
    if (slip) first = slip->GetTransform().LocalScale().x;
  }
  ASSERT_GT(first, 0) << "the new slip never showed";
  Shot("slip_first_frame");
  EXPECT_GE(first, 0.5f) << "the slip first shows as a speck, not at half its size or more";
  // Once they stand in their row, the string they hang on runs in from the screen's left edge to its
  // peg just past the last of them: no bare line runs on across the top.
  Run("step 120");
  auto* string = dynamic_cast<clay::RectTransform*>(&board->SlipString->GetTransform());
  ASSERT_TRUE(string);
  auto* canvas = clay::Canvas::Of(string->GetObject());
  ASSERT_TRUE(canvas);
  // The span of a rectangle on the screen along x (0) or y (1, upwards).
  auto span = [&](const clay::RectTransform& r, int axis) {
    float lo = 1e9f, hi = -1e9f;
    for (glm::vec3 c : r.WorldCorners()) {
      float v = canvas->WorldToScreen(c)[axis];
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
    return std::pair{lo, hi};
  };
  float lastSlip = -1e9f, slipTop = -1e9f;
  for (auto& item : board->OrderItemList)
    if (item)
      if (auto* rect = dynamic_cast<clay::RectTransform*>(&item->GetTransform())) {
        lastSlip = std::max(lastSlip, span(*rect, 0).second);
        slipTop = std::max(slipTop, span(*rect, 1).second);
      }
  auto [from, to] = span(*string, 0);
  auto [low, high] = span(*string, 1);
  float unit = canvas->ScaleFactor();
  EXPECT_LT(std::abs((low + high) / 2 - slipTop), 20 * unit) << "the string runs off the slips' pins";
  EXPECT_LE(from, 0) << "the string starts inside the screen";
  EXPECT_GT(to, lastSlip) << "the last slip hangs past the string's end";
  EXPECT_LT(to - lastSlip, 80 * unit)
      << "the string runs on " << (to - lastSlip) / unit << " units past the last slip";

  // A second order's slip waits at no size before it pops in: the string does not run on to its pin.
  TryOut()->Order({"汉堡薯条"});
  bool waited = false;
  for (int i = 0; i < 60 && !waited; ++i) {
    Run("step 1");
    for (auto& item : board->OrderItemList)
      waited |= item && item->DishName() == "汉堡薯条" && item->GetObject().ActiveInHierarchy() &&
                item->GetTransform().LocalScale().x == 0;
  }
  ASSERT_TRUE(waited) << "the second slip never waited to pop in";
  Run("step 1");
  EXPECT_LT(span(*string, 0).second - lastSlip, 80 * unit)
      << "a bare string runs on past the slip that is seen, to one that is not";
}

TEST_F(KitchenPlay, TheTomatoIsCutByHandIntoPiecesAndScoredGreenAtTheEnd) {
  EnterKitchen();
  // The order's slip sits small on the board while the order is taken; a tap opens its step line.
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board);
  ASSERT_EQ(board->OrderItemList.size(), 1u);
  Shot("kitchen_0_board");
  TapSlip("汉堡薯条");
  ASSERT_TRUE(board->CurentOrder);
  ASSERT_TRUE(board->CurentOrder->Order) << "the slip opened its step line";
  EXPECT_TRUE(board->CurentOrder->IsCountingDown()) << "the slip's own countdown runs";
  Shot("kitchen_0_line");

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
  Shot("kitchen_1_board");

  auto area = Target("Touch");
  ASSERT_TRUE(area) << "the board's swipe area is a touch target";
  clay::Object* tomatoes = clay::Object::Find("Kitchen/Board/切番茄(Clone)/Tomatoes");
  ASSERT_TRUE(tomatoes);
  for (int cut = 0; cut < chop->ChopCount; ++cut) Swipe(*area, 0, 120);
  EXPECT_EQ(chop->CutTime(), chop->ChopCount) << "one cut a swipe";
  EXPECT_TRUE(chop->IsFinished());
  EXPECT_GT(tomatoes->ChildCount(), size_t(chop->ChopCount)) << "the tomatoes are in pieces";
  Run("step 60");
  if (const char* shots = std::getenv("PANTROVIA_SHOTS")) {
    Run(fmt::format("shot {}/kitchen_2_cut.png", shots));
    std::cout << "kitchen stats: " << Run("stats").dump() << "\n";
    // A close look at the pieces, for whoever checks the cut faces.
    clay::Transform& cam = clay::Object::Find("Main Camera")->GetTransform();
    glm::vec3 keep = cam.Position();
    cam.SetPosition(tomatoes->GetTransform().Position() + glm::vec3(0, .33f, .42f));
    Run(fmt::format("shot {}/kitchen_3_close.png", shots));
    cam.SetPosition(keep);
  }

  ASSERT_TRUE(Pantrovia::Drive::PressDone(*this, *chop));
  Run("step 30");
  ASSERT_EQ(kitchen->StepInfos().size(), 1u);
  ASSERT_TRUE(kitchen->StepInfos()[0]->result);
  EXPECT_EQ(kitchen->StepInfos()[0]->result->Score, 10) << "the last cut leaves the marker in green";
  Shot("kitchen_4_done");

  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
}

// The first day's guided dish: the chef asks for the first card, the tomato, and only it takes a tap
// until it has been tapped; no cook time is counted.
// An order naming a dish the restaurant has no data for is taken without it: the board shows the dishes
// it can cook, says which one it left out, and the game plays on.
TEST_F(KitchenPlay, AnOrderNamingAMissingDishIsTakenWithoutIt) {
  EnterKitchen();
  Run("events");
  Order({"三明治", "没有这道菜"});
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board);
  ASSERT_EQ(board->OrderItemList.size(), 1u) << "only the sandwich has a slip";
  EXPECT_EQ(board->OrderItemList[0]->GetObject().Name(), "三明治");
  json end = Run("events");
  bool told = false;
  for (auto& e : end["events"])
    told |=
        e["kind"] == "log" && e["text"].get<std::string>().find("no dish '没有这道菜'") != std::string::npos;
  EXPECT_TRUE(told) << "the missing dish is named in the log";
  EXPECT_EQ(end["faults"], 0);
  TapSlip("三明治");
  EXPECT_TRUE(board->CurentOrder && board->CurentOrder->Order) << "the sandwich's step line opens";
}

TEST_F(KitchenPlay, TheFirstDaysTutorialStartsWithTheTomatoAndCountsNoTime) {
  EnterKitchen();
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  kitchen->SetNeedGuide(true);
  Order({"汉堡薯条"});
  TapSlip("汉堡薯条");
  Run("step 400");  // the slip lands and the chef speaks
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board->IsNeedGuide);
  EXPECT_TRUE(board->IsStopOtherStepItemClick());
  EXPECT_FALSE(board->CurentOrder->IsCountingDown()) << "the tutorial's slip keeps still";
  auto* line = board->CurentOrder->Order.Get();
  ASSERT_EQ(line->Items().front()->Step()->StepName, "切番茄") << "the tomato comes first";
  for (const char* other : {"剥生菜", "煎汉堡肉"}) {
    auto card = Target(std::string("Steps/") + other);
    if (!card) continue;  // not a touch target at all while blocked
    Tap(*card);
    Run("step 30");
    EXPECT_TRUE(kitchen->StepInfos().empty()) << other << " must wait for the tomato";
  }
  auto tomato = Target("Steps/切番茄");
  ASSERT_TRUE(tomato);
  Tap(*tomato);
  Run("step 60");
  ASSERT_EQ(kitchen->StepInfos().size(), 1u);
  EXPECT_EQ(kitchen->StepInfos()[0]->StepItem->Step()->StepName, "切番茄");
  EXPECT_FALSE(board->IsStopOtherStepItemClick()) << "the other cards take taps again";
  Run("step 300");
  EXPECT_EQ(kitchen->CookTime, 0);
  // Once the tomato is done, the tutorial has said its piece: the next card lights up at once and a hand
  // soon taps on it, as on any other day.
  clay::Ref<Pantrovia::Cook::CookStepControlBase> step(kitchen->StepInfos()[0]->CookStepControl.Get());
  ASSERT_TRUE(step && Pantrovia::Drive::FinishStep(*this, *step));
  ASSERT_TRUE(StepUntil([&] { return !step; }, 400));
  EXPECT_TRUE(StepUntil([&] { return NextCardShown(*board); }, kNextCardFrames))
      << "nothing shows what to touch after the first step";
  Shot("first_day_next_card");
}

// The kitchen's lessons, followed by the hands as a child follows the chef: on the first day the burger
// starts with the tomato, and each cut waits for the chef to talk the bar through; on a later day the
// lesson of two steps at once holds the first step and points at a card of another station, which is
// cooked first before the hands go back. Either way the dish is presented at a score of 10.
TEST_F(KitchenPlay, TheHandsFollowTheKitchensLessonsToAScoreOfTen) {
  // The pizza's second line grates cheese: its strokes must land on the block while the lesson's hole
  // points at the other station.
  for (std::string dish : {"汉堡薯条", "虾仁意面", "披萨薯条"}) {
    bool firstDay = dish == "汉堡薯条";
    SCOPED_TRACE(firstDay ? "the first day's guided burger" : "two steps at once: " + dish);
    if (!firstDay) {
      TearDown();
      SetUp();
    }
    EnterKitchen();
    auto* kitchen = Pantrovia::Cook::CookManager::Current();
    if (firstDay) {
      kitchen->SetNeedGuide(true);
    } else {
      kitchen->ArrangeLessons().IsSelfLearnMultiLineOperation = true;
      kitchen->ArrangeLessons().IsNeedLearnToMultiLineOperation = true;
    }
    Order({dish});
    TapSlip(dish);
    worked.clear();
    auto* line = Pantrovia::Cook::AllOrderManager::Current()->CurentOrder->Order.Get();
    ASSERT_TRUE(line);
    std::string first = line->GetCookableSteps().front()->Step()->StepName;
    float score = -1;
    ASSERT_TRUE(Pantrovia::Drive::CookOpenSlip(*this, [&](auto& d) { score = d.Score; }));
    EXPECT_EQ(score, 10);
    ASSERT_GE(worked.size(), 2u);
    if (firstDay) {
      EXPECT_EQ(worked.front(), "切番茄") << "the lesson starts with the tomato";
      EXPECT_TRUE(kitchen->Lessons().IsFirstDishGuided);
    } else {
      EXPECT_FALSE(kitchen->Lessons().IsNeedLearnToMultiLineOperation) << "the lesson is learnt";
      EXPECT_NE(worked.front(), first) << "the card the lesson points at is cooked before the held step";
    }
    json end = Run("events");
    EXPECT_EQ(end["faults"], 0);
    if (!firstDay) {
      bool taught = false;
      for (auto& e : end["events"]) taught |= e["kind"] == "log" && e["text"] == "引导学会多步骤啦!!!";
      EXPECT_TRUE(taught) << "the lesson ran and was followed";
    }
  }
}

// The lesson of two steps at once may begin after a step of the dish has finished: the banana is floured
// alone (the mash is at the same board), and only then does the mash's start point at the fryer's card.
// The lesson holds and lets go every running step, passing over the finished one whose object has gone,
// and the dish still comes out at a score of 10.
TEST_F(KitchenPlay, TheTwoStepsLessonPassesOverAStepFinishedBeforeIt) {
  const std::string dish = "炸香蕉配土豆泥";
  EnterKitchen();
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  kitchen->ArrangeLessons().IsSelfLearnMultiLineOperation = true;
  kitchen->ArrangeLessons().IsNeedLearnToMultiLineOperation = true;
  Order({dish});
  TapSlip(dish);
  ASSERT_TRUE(Pantrovia::Drive::CookStep(*this, "香蕉裹粉"));
  EXPECT_FALSE(kitchen->Lessons().IsWaitToClickStepItem) << "a step alone at its station is no lesson";
  Run("step 30");
  bool finishedRecord = false;
  for (auto& info : kitchen->StepInfos()) finishedRecord |= info->IsStepDone && !info->CookStepControl;
  ASSERT_TRUE(finishedRecord) << "the kitchen keeps the floured banana's record, its object gone";
  float score = -1;
  ASSERT_TRUE(Pantrovia::Drive::CookOpenSlip(*this, [&](auto& d) { score = d.Score; }));
  EXPECT_EQ(score, 10);
  EXPECT_FALSE(kitchen->Lessons().IsNeedLearnToMultiLineOperation) << "the lesson is learnt";
  json end = Run("events");
  bool taught = false;
  for (auto& e : end["events"]) taught |= e["kind"] == "log" && e["text"] == "引导学会多步骤啦!!!";
  EXPECT_TRUE(taught) << "the lesson ran and was followed";
  EXPECT_EQ(end["faults"], 0);
}

// While the lesson of two steps at once asks for a card, the room dims round the lesson's hole, which
// frames the card it shakes, on a 4:3 screen as on a 16:9 one (before, only a shake and the chef's voice
// told which card, and a tap on any other did nothing). The shaken card is the only one open, a tap on
// another card of the line starts nothing, and the hole goes with the tap on the card it frames.
TEST_F(KitchenPlay, TheTwoStepsLessonFramesTheCardItAsksFor) {
  for (auto [w, h] : {std::pair{960, 720}, std::pair{1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    game.Stop();
    game.Start("kitchen/kitchen.scene", "kitchen", [w = w, h = h](Pantrovia::Host::Options& o) {
      o.width = w;
      o.height = h;
    });
    EnterKitchen();
    auto* kitchen = Pantrovia::Cook::CookManager::Current();
    kitchen->ArrangeLessons().IsSelfLearnMultiLineOperation = true;
    kitchen->ArrangeLessons().IsNeedLearnToMultiLineOperation = true;
    Order({"汉堡薯条"});
    TapSlip("汉堡薯条");
    clay::Ref<Pantrovia::Cook::OrderManager> line(
        Pantrovia::Cook::AllOrderManager::Current()->CurentOrder->Order.Get());
    const std::string first = line->GetCookableSteps().front()->Step()->StepName;
    ASSERT_TRUE(Pantrovia::Drive::StartStep(*this, first));
    ASSERT_TRUE(kitchen->Lessons().IsWaitToClickStepItem)
        << "the burger's first step leaves cards of other stations";
    Run("step 60");  // the lesson holds the kitchen, then opens its hole
    Shot(fmt::format("two_steps_lesson_{}x{}", w, h));
    auto* mask = Pantrovia::GuideManager::Current();
    ASSERT_TRUE(mask && mask->MaskObj && mask->MaskObj->ActiveInHierarchy()) << "no hole over the card";
    EXPECT_TRUE(mask->IsClickable()) << "the card in the hole takes no tap";
    // The hole's rectangle on the screen (from the bottom left).
    auto corners = mask->MaskImgRect->WorldCorners();
    auto* maskCanvas = clay::Canvas::Of(mask->MaskImgRect->GetObject());
    glm::vec2 low = maskCanvas->WorldToScreen(corners[0]), high = maskCanvas->WorldToScreen(corners[2]);
    auto screenOf = [](Pantrovia::Cook::CookStepItem& item) {
      clay::Transform& card = item.GetTransform();
      return clay::Canvas::Of(card.GetObject())->WorldToScreen(card.Position());
    };
    std::vector<Pantrovia::Cook::CookStepItem*> open, others;
    for (auto& item : line->Items())
      if (item && item->Step() && item->Step()->StepName != first &&
          item->ItemState == Pantrovia::Cook::CookStepItemState::待制作)
        (item->_clickBtn && item->_clickBtn->IsInteractable() ? open : others).push_back(item.Get());
    ASSERT_EQ(open.size(), 1u) << "the lesson leaves one card open";
    ASSERT_FALSE(others.empty());
    const std::string asked = open.front()->Step()->StepName;
    glm::vec2 card = screenOf(*open.front());
    EXPECT_TRUE(card.x > low.x && card.x < high.x && card.y > low.y && card.y < high.y)
        << asked << " at " << card.x << "," << card.y << " is outside the hole " << low.x << "," << low.y
        << " to " << high.x << "," << high.y;
    // The hole's middle is the card's, within a tenth of the hole.
    glm::vec2 middle = (low + high) / 2.f;
    EXPECT_LT(glm::distance(middle, card), (high.x - low.x) / 10) << "the hole stands beside " << asked;
    for (auto* item : others) {
      glm::vec2 at = screenOf(*item);
      EXPECT_FALSE(at.x > low.x && at.x < high.x) << item->Step()->StepName << " is framed too";
      Tap({int(at.x), clay::Screen::Height() - int(at.y)});
      Run("step 30");
      EXPECT_TRUE(kitchen->Lessons().IsWaitToClickStepItem) << item->Step()->StepName << " ended the lesson";
    }
    ASSERT_TRUE(Pantrovia::Drive::StartStep(*this, asked));
    EXPECT_FALSE(kitchen->Lessons().IsWaitToClickStepItem);
    EXPECT_FALSE(mask->MaskObj->ActiveInHierarchy()) << "the hole stays after its card was tapped";
    EXPECT_FALSE(kitchen->Lessons().IsNeedLearnToMultiLineOperation) << "the lesson is learnt";
    EXPECT_EQ(Run("events")["faults"], 0);
  }
}

// When all that is left of a dish is one cut step, the kitchen may call the player back to the board once
// that cut is green; the call ends with the dish. On the next dish a green tomato with three other steps
// still to cook calls nobody back.
TEST_F(KitchenPlay, TheCallBackToALoneCutStepEndsWithItsDish) {
  namespace Hand = Pantrovia::Drive;
  EnterKitchen("三明治");
  TapSlip("三明治");
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  ASSERT_TRUE(Hand::CookStep(*this, "煎蛋"));
  EXPECT_FALSE(kitchen->IsGotNothingToDoButCutStep()) << "two cut steps are left";
  ASSERT_TRUE(Hand::CookStep(*this, "切番茄"));
  EXPECT_TRUE(kitchen->IsGotNothingToDoButCutStep()) << "only the lettuce is left, at the board";
  ASSERT_TRUE(Hand::CookOpenSlip(*this));
  EXPECT_FALSE(kitchen->IsGotNothingToDoButCutStep()) << "nothing is left of the sandwich";
  Order({"汉堡薯条"});
  TapSlip("汉堡薯条");
  clay::Ref<Pantrovia::Cook::CookStepControlBase> tomato(Hand::StartStep(*this, "切番茄"));
  ASSERT_TRUE(tomato);
  ASSERT_TRUE(Hand::WorkStep(*this, *tomato));
  ASSERT_TRUE(Pantrovia::Drive::ScoresGreen(*tomato));
  Run("step 150");
  EXPECT_FALSE(kitchen->IsNeedHintCutStep()) << "the burger has three more steps: no call back to the board";
  ASSERT_TRUE(Hand::PressDone(*this, *tomato));
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A slip whose step line is open when the kitchen closes, its dish not done, is reported as unfinished;
// a dish that was done is not.
TEST_F(KitchenPlay, ASlipLeftOpenWhenTheKitchenClosesIsReportedUnfinished) {
  for (bool cooked : {false, true}) {
    SCOPED_TRACE(cooked ? "cooked" : "left open");
    if (cooked) {
      TearDown();
      SetUp();
    }
    EnterKitchen("三明治");
    TapSlip("三明治");
    if (cooked) {
      ASSERT_TRUE(Pantrovia::Drive::CookOpenSlip(*this));
    }
    Run("events");
    clay::SceneManager::LoadScene("欢迎场景");
    ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == "欢迎场景"; }, 600));
    json end = Run("events");
    int reported = 0;
    for (auto& e : end["events"])
      if (e["kind"] == "native") {
        std::string call = e.dump();
        reported +=
            call.find("QMRTVK051") != std::string::npos && call.find("unfinished") != std::string::npos;
      }
    EXPECT_EQ(reported, cooked ? 0 : 1);
    EXPECT_EQ(end["faults"], 0);
  }
}

// The kitchen may take a step away while the hands work it (its station caught fire): the hands stop,
// say so, and the game plays on, whatever the step; no loop sound the step started plays on.
TEST_F(KitchenPlay, AStepTakenAwayMidWorkStopsTheHandsCleanly) {
  using namespace Pantrovia::Cook;
  const std::pair<const char*, const char*> rows[] = {
      {"汉堡薯条", "切番茄"}, {"汉堡薯条", "炸薯条"}, {"汉堡薯条", "煎汉堡肉"},   {"虾仁意面", "煮意面"},
      {"甜甜圈", "融巧克力"}, {"甜甜圈", "搅面糊"},   {"土豆饼配鸡腿", "煎鸡腿"}, {"三明治", "煎蛋"},
      {"虾仁意面", "接可乐"}, {"披萨薯条", "刨芝士"}};
  for (auto [dish, name] : rows) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    EnterKitchen(dish);
    TapSlip(dish);
    clay::Ref<CookStepControlBase> step(Pantrovia::Drive::StartStep(*this, name));
    ASSERT_TRUE(step);
    takeAway = true;
    Complaints.clear();
    EXPECT_FALSE(Pantrovia::Drive::WorkStep(*this, *step)) << "the work ends with the step";
    takeAway = false;
    ASSERT_EQ(Complaints.size(), 1u);
    EXPECT_NE(Complaints[0].find("took the step away"), std::string::npos) << Complaints[0];
    Run("step 60");
    EXPECT_FALSE(step) << "the step is gone";
    Run("step 60");  // a loop may take its second to fade out
    EXPECT_EQ(DrivenGame::PlayingLoops(), std::vector<std::string>{}) << "no loop sound outlives it";
    EXPECT_EQ(Run("events")["faults"], 0);
  }
}

// A restaurant with a star offers the free assistant for an order of two dishes: it cooks one in its
// window, and a tap on the window puts the dish on the pass, done with a score of 10.
TEST_F(KitchenPlay, AnAssistantCooksOneDishOfATwoDishOrder) {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  EnterKitchen();
  auto record = PlayerStorageData::WesternRestaurantData();
  ASSERT_TRUE(record);
  record->RestaurantLevel = Pantrovia::RestaurantLevel::一星;
  PlayerStorageData::SetWesternRestaurantData(record);
  Order({"汉堡薯条", "三明治"});
  TapSlip("三明治");
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board->CurentOrder && board->CurentOrder->Order);
  auto* line = board->CurentOrder->Order.Get();
  EXPECT_EQ(line->CurrentAssistantType(), Pantrovia::AssistantType::铁板助手)
      << "one star: the iron-plate assistant";
  EXPECT_FALSE(board->CurentOrder->IsCountingDown()) << "no clock while the player chooses";
  Shot("assistant_0_choice");
  auto button = Target("Background/Assistant");
  ASSERT_TRUE(button) << "the assistant's button is a touch target";
  Tap(*button);
  Run("step 60");
  ASSERT_TRUE(line->IsCookByAssistant());
  ASSERT_TRUE(line->_assistantCookControl && line->_assistantCookControl->Assistant());
  EXPECT_EQ(line->_assistantCookControl->Assistant()->State(), 1) << "the assistant cooks";
  Shot("assistant_1_cooking");
  ASSERT_TRUE(line->_assistantCookControl->RawImg);
  std::weak_ptr<clay::render::Texture> filmed = line->_assistantCookControl->RawImg->texture;
  EXPECT_FALSE(filmed.expired()) << "the assistant is filmed into a picture of its own";
  Run("step 120");
  EXPECT_TRUE(line->_assistantCookControl->IsAssistantDoneCook()) << "it holds up the dish";
  // A picture of the screen, kept or not, must not keep the filmed one alive.
  if (std::getenv("PANTROVIA_SHOTS"))
    Shot("assistant_2_done");
  else
    Run(fmt::format("shot {}", (game.dataDir / "assistant_2_done.png").string()));
  auto window = Target("Assistant");
  ASSERT_TRUE(window) << "the assistant's window is a touch target";
  Tap(*window);
  Run("step 90");
  Pantrovia::Cook::OrderItem* slip = nullptr;
  for (auto& s : board->OrderItemList)
    if (s && s->DishName() == "三明治") slip = s.Get();
  ASSERT_TRUE(slip);
  EXPECT_EQ(slip->ItemState, Pantrovia::Cook::OrderItemState::制作完成);
  EXPECT_EQ(slip->FinalScore, 10);
  EXPECT_TRUE(slip->IsDoneByAssistant());
  EXPECT_FALSE(slip->Order) << "its step line is gone";
  EXPECT_TRUE(filmed.expired()) << "and with it the picture the assistant was filmed into";
  auto* pass = clay::Object::FindObjectOfType<Pantrovia::Cook::FinishedDishManager>();
  ASSERT_TRUE(pass);
  ASSERT_EQ(pass->Dishes().size(), 1u);
  EXPECT_EQ(pass->Dishes()[0]->DishName, "三明治");
  Shot("assistant_3_row");

  // The order's other dish comes back on the row, and the player cooks it by hand.
  ASSERT_TRUE(Pantrovia::Drive::TakeSlip(*this, "汉堡薯条")) << "the other slip is there to take";
  Run("step 60");
  auto self = Target("Background/Self");
  if (self) Tap(*self);  // a second choice of assistant, when the row offers one
  Run("step 60");
  ASSERT_TRUE(Pantrovia::Drive::CookOpenSlip(*this));
  auto* burger = Pantrovia::Drive::SlipOf("汉堡薯条");
  ASSERT_TRUE(burger);
  EXPECT_EQ(burger->FinalScore, 10);
  EXPECT_FALSE(burger->IsDoneByAssistant());
  ASSERT_EQ(pass->Dishes().size(), 2u) << "both dishes of the order on the pass";
  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
}

// A child who waits on the board, sound off, is shown what to touch: after a few idle seconds a hand taps
// on the slip to cook and it shakes; once the line is open, on its next card; a touch takes the hand away
// at once; and while a station is on the screen the board leaves the hints to the step.
TEST_F(KitchenPlay, AChildWaitingOnTheBoardIsShownWhatToTouchNext) {
  EnterKitchen();
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  auto* hints = Pantrovia::Cook::GestureHintControl::Current();
  ASSERT_TRUE(board && hints && hints->CutGesture);
  const int idle = int(Pantrovia::Cook::AllOrderManager::kIdleHintSeconds * 60);
  auto handOn = [&](const std::string& path) {
    clay::Object* target = board->IdleHintTarget();
    return target && target->Path().find(path) != std::string::npos &&
           hints->CurrentHint() == &hints->CutGesture->GetObject() &&
           hints->CurrentHint()->ActiveInHierarchy() && hints->IsTapping();
  };
  // A tap is a short press where it stands, not the cut's long stroke down.
  auto pressOnly = [&] {
    clay::Object& hint = hints->CutGesture->GetObject();
    clay::Object* hand = nullptr;
    for (size_t i = 0; i < hint.ChildCount(); ++i)
      if (hint.Child(i).Name() == "Hand") hand = &hint.Child(i);
    if (!hand) return false;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 60; i += 3) {
      float y = hand->GetTransform().LocalPosition().y;
      lo = std::min(lo, y), hi = std::max(hi, y);
      Step(3);
    }
    return hi - lo > 4 && hi - lo < 30;
  };
  ASSERT_TRUE(Target("Items/汉堡薯条")) << "the slip hangs on the board";
  Run(fmt::format("step {}", idle / 2));
  EXPECT_FALSE(board->IdleHintTarget()) << "no hand before the child has waited a while";
  EXPECT_TRUE(StepUntil([&] { return handOn("Items/汉堡薯条"); }, idle)) << "the hand taps on the slip";
  EXPECT_TRUE(pressOnly()) << "with a short press";
  Shot("idle_slip");
  // A touch on the slip under the hand still reaches the slip.
  auto slip = Target("Items/汉堡薯条");
  ASSERT_TRUE(slip);
  Down(*slip);
  Step(1);
  EXPECT_FALSE(board->IdleHintTarget()) << "a finger down takes the hand away";
  EXPECT_FALSE(hints->CurrentHint()->ActiveInHierarchy());
  Up(*slip);
  Step(90);
  ASSERT_TRUE(board->CurentOrder && board->CurentOrder->Order) << "the tap opened the slip's line";
  EXPECT_TRUE(StepUntil([&] { return handOn("Steps/"); }, idle + 120))
      << "the hand taps on a card of the line";
  Shot("idle_card");
  auto* card = board->IdleHintTarget()->GetComponent<Pantrovia::Cook::CookStepItem>();
  ASSERT_TRUE(card && card->Step());
  const std::string first = card->Step()->StepName;
  auto* step = Pantrovia::Drive::StartStep(*this, first);
  ASSERT_TRUE(step) << first << " starts from the card the hand showed";
  Run(fmt::format("step {}", idle + 60));
  EXPECT_FALSE(board->IdleHintTarget()) << "a station on the screen keeps its own hints";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// Several steps of one dish at once at their own stations: the pasta is put on to boil and left to
// simmer, unwatched, while the onion is cut at the board; the prawns go into the pan, and the pasta's card
// turns the camera back to the pot, where it is stirred to green while the prawns fry on; then the
// prawns' card turns it back to the pan. Every step scores 10.
TEST_F(KitchenPlay, StepsOfADishCookAtOnceAtDifferentStations) {
  using namespace Pantrovia::Cook;
  namespace Hand = Pantrovia::Drive;
  EnterKitchen("虾仁意面");
  ASSERT_TRUE(Hand::TakeSlip(*this, "虾仁意面"));
  auto* kitchen = CookManager::Current();
  clay::Ref<CookStepControlBase> pot(Hand::StartStep(*this, "煮意面"));
  ASSERT_TRUE(pot);
  auto* boil = dynamic_cast<HeatStepControl*>(pot.Get());
  ASSERT_TRUE(boil && boil->HBar());
  clay::Ref<CookPlaceBase> pasta(pot->Place());
  auto percent = [&] { return boil->HBar()->CurrentPointer()->CurrentPercent; };
  ASSERT_TRUE(StepUntil([&] { return boil->IsFollowing(); }, 240)) << "the pasta simmers by itself";
  EXPECT_TRUE(pasta->IsCameraFocus());

  float before = percent();
  ASSERT_TRUE(Hand::CookStep(*this, "切洋葱"));
  EXPECT_FALSE(pasta->IsCameraFocus()) << "the camera went to the board";
  EXPECT_GT(percent(), before) << "unwatched, the pot went on simmering";
  clay::Ref<CookStepControlBase> pan(Hand::StartStep(*this, "炒虾仁"));
  ASSERT_TRUE(pan);
  clay::Ref<CookPlaceBase> prawns(pan->Place());
  EXPECT_NE(prawns.Get(), pasta.Get()) << "a station of its own";
  int running = 0;
  for (auto& info : kitchen->StepInfos()) running += !info->IsStepDone && info->CookStepControl;
  EXPECT_EQ(running, 2) << "the pot and the pan cook at once";
  EXPECT_TRUE(prawns->IsCameraFocus());
  Shot("several_steps_pan");
  ASSERT_FALSE(boil->IsInRed()) << "the pasta is still to be saved";

  ASSERT_TRUE(Hand::CookStep(*this, "煮意面")) << "back at the pot";
  EXPECT_TRUE(pasta->IsCameraFocus() || !pot) << "its card turned the camera back";
  ASSERT_TRUE(pan) << "the prawns fry on";
  ASSERT_TRUE(Hand::CookStep(*this, "炒虾仁")) << "back at the pan";
  ASSERT_TRUE(Hand::CookOpenSlip(*this)) << "and the cola";
  auto* slip = Hand::SlipOf("虾仁意面");
  ASSERT_TRUE(slip);
  EXPECT_EQ(slip->ItemState, OrderItemState::制作完成);
  EXPECT_EQ(slip->FinalScore, 10) << "every step scored green";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// An order of two dishes cooked by hand in one visit to the kitchen, each with its pot left to simmer
// while the board works for the same dish: the spaghetti boils as the onion is cut, the meat sauce as the
// cheese is grated, and each pot's card turns the camera back to it. The first dish goes on the pass and
// its slip shows it done; the row offers the second, and the kitchen ends the order once, after both.
TEST_F(KitchenPlay, ATwoDishOrderIsCookedByHandWithAPotSimmeringWhileTheBoardWorks) {
  using namespace Pantrovia::Cook;
  namespace Hand = Pantrovia::Drive;
  EnterKitchen();
  Order({"虾仁意面", "披萨薯条"});
  auto* kitchen = CookManager::Current();
  auto* board = AllOrderManager::Current();
  ASSERT_EQ(board->OrderItemList.size(), 2u);
  Run("events");
  struct Course {
    const char* dish;
    const char* pot;
    const char* cut;
  };
  for (const Course& c : {Course{"虾仁意面", "煮意面", "切洋葱"}, Course{"披萨薯条", "煮肉酱", "刨芝士"}}) {
    SCOPED_TRACE(c.dish);
    ASSERT_TRUE(Hand::TakeSlip(*this, c.dish));
    clay::Ref<CookStepControlBase> pot(Hand::StartStep(*this, c.pot));
    ASSERT_TRUE(pot);
    auto* boil = dynamic_cast<HeatStepControl*>(pot.Get());
    ASSERT_TRUE(boil && boil->HBar());
    ASSERT_TRUE(StepUntil([&] { return boil->IsFollowing(); }, 240)) << "the pot simmers by itself";
    clay::Ref<CookPlaceBase> stove(pot->Place());
    float before = boil->HBar()->CurrentPointer()->CurrentPercent;
    clay::Ref<CookStepControlBase> cut(Hand::StartStep(*this, c.cut));
    ASSERT_TRUE(cut);
    EXPECT_NE(cut->Place(), stove.Get()) << "the board is a station of its own";
    int running = 0;
    for (auto& info : kitchen->StepInfos()) running += !info->IsStepDone && info->CookStepControl;
    EXPECT_EQ(running, 2) << "the pot and the board work at once";
    EXPECT_FALSE(stove->IsCameraFocus()) << "the camera went to the board";
    Shot(std::string("two_dishes_") + c.cut);
    ASSERT_TRUE(Hand::FinishStep(*this, *cut));
    ASSERT_TRUE(pot) << "the pot simmered on";
    EXPECT_GT(boil->HBar()->CurrentPointer()->CurrentPercent, before) << "unwatched, it went on cooking";
    ASSERT_TRUE(Hand::CookStep(*this, c.pot)) << "back at the pot, which is stirred to green";
    float score = -1;
    ASSERT_TRUE(Hand::CookOpenSlip(*this, [&](auto& d) { score = d.Score; })) << "the rest of the dish";
    EXPECT_EQ(score, 10);
    auto* slip = Hand::SlipOf(c.dish);
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->ItemState, OrderItemState::制作完成) << "its slip shows it done";
    EXPECT_EQ(slip->FinalScore, 10);
  }
  auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>();
  ASSERT_TRUE(pass);
  ASSERT_EQ(pass->Dishes().size(), 2u) << "both dishes on the pass";
  EXPECT_EQ(pass->Dishes()[0]->DishName, "虾仁意面");
  EXPECT_EQ(pass->Dishes()[1]->DishName, "披萨薯条");
  json end = Run("events");
  int ended = 0;
  for (auto& e : end["events"]) ended += e["kind"] == "log" && e["text"] == "完成所有订单!!!!";
  EXPECT_EQ(ended, 1) << "the order ends once, with its second dish";
  EXPECT_EQ(end["faults"], 0);
}

// A dish whose stations are left to themselves: the onion is cut as it should be, but the spaghetti and
// the prawns are let run into red, and the cola is poured until it overflows. One step in four is green:
// the dish scores 2.5 and comes out burnt.
TEST_F(KitchenPlay, ANeglectedDishComesOutBurnt) {
  using Pantrovia::Cook::BarBlockColor;
  EnterKitchen("虾仁意面");
  TapSlip("虾仁意面");
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  auto* board = Pantrovia::Cook::AllOrderManager::Current();
  ASSERT_TRUE(board->CurentOrder && board->CurentOrder->Order);
  auto* line = board->CurentOrder->Order.Get();
  auto red = [](Pantrovia::Cook::CookStepControlBase* step) {
    auto* bar = step->Bar();
    if (!bar || !bar->IsShow) return false;
    if (auto* dial = dynamic_cast<Pantrovia::Cook::HorizontalProgressBar*>(bar))
      return dial->GetPointColor() == BarBlockColor::红;
    return bar->CurrentColor() == BarBlockColor::红;
  };
  for (int guard = 0; guard < 10 && !line->GetCookableSteps().empty(); ++guard) {
    std::string name = line->GetCookableSteps().front()->Step()->StepName;
    auto card = Target("Steps/" + name);
    ASSERT_TRUE(card) << name;
    Tap(*card);
    Run("step 60");
    auto* step = kitchen->StepInfos().back()->CookStepControl.Get();
    ASSERT_TRUE(step) << name;
    if (dynamic_cast<Pantrovia::Cook::BoardStepControl*>(step)) {
      ASSERT_TRUE(Pantrovia::Drive::WorkStep(*this, *step));
      ASSERT_TRUE(Pantrovia::Drive::PressDone(*this, *step));
      Run("step 90");
      continue;
    }
    auto lever = dynamic_cast<Pantrovia::Cook::GetDrinkControl*>(step) ? Target("/Button") : std::nullopt;
    if (lever) Down(*lever);
    for (int i = 0; i < 60 * 60 && !red(step); i += 5) Run("step 5");
    if (lever) Up(*lever);
    ASSERT_TRUE(red(step)) << name << " runs into red when left alone";
    Shot("neglected_" + name);
    ASSERT_TRUE(Pantrovia::Drive::PressDone(*this, *step));
    Run("step 30");
    Run("step 60");
  }
  Run("step 400");
  auto* slip = board->OrderItemList.front().Get();
  EXPECT_LE(slip->FinalScore, 2.5f);
  auto* pass = clay::Object::FindObjectOfType<Pantrovia::Cook::FinishedDishManager>();
  ASSERT_TRUE(pass);
  ASSERT_EQ(pass->Dishes().size(), 1u);
  EXPECT_LE(pass->Dishes()[0]->Score, 2.5f) << "a dish of score 2.5 or less is burnt";
  Shot("neglected_dish");
}

// One row a dish: cooked by touches alone, step by step as its line opens them, to a score of 10. A dish
// joins the table once its steps are in the kitchen and these hands can work each of them.
class DishPlay : public KitchenPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(DishPlay, IsCookedByTouchesAloneToAScoreOfTen) {
  const std::string name = GetParam();
  EnterKitchen(name);
  TapSlip(name);
  bool shown = false;
  ASSERT_TRUE(Pantrovia::Drive::CookOpenSlip(*this, [&](Pantrovia::Cook::FinishedDishBase& dish) {
    shown = true;
    EXPECT_EQ(dish.DishName, name) << "the dish's own finished template is presented";
    EXPECT_FALSE(dish.GetObject().GetComponentsInChildren<clay::MeshRenderer>().empty()) << "with its model";
    EXPECT_EQ(dish.Score, 10);
    Shot("dish_" + name);
  }));
  EXPECT_TRUE(shown) << "the finished dish is presented";
  auto* slip = Pantrovia::Cook::AllOrderManager::Current()->OrderItemList.front().Get();
  EXPECT_EQ(slip->ItemState, Pantrovia::Cook::OrderItemState::制作完成);
  EXPECT_EQ(slip->FinalScore, 10);
  ASSERT_TRUE(slip->DishPic()) << "the slip shows the dish's own picture";
  ASSERT_TRUE(slip->DishImg);
  EXPECT_EQ(slip->DishImg->sprite, slip->DishPic());
  auto* pass = clay::Object::FindObjectOfType<Pantrovia::Cook::FinishedDishManager>();
  ASSERT_TRUE(pass);
  ASSERT_EQ(pass->Dishes().size(), 1u);
  EXPECT_EQ(pass->Dishes()[0]->DishName, name) << "the dish on the pass";
  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) {
    if (e["kind"] == "missing")
      ADD_FAILURE() << "every picture, sound and template of the dish is there: " << e.dump();
    EXPECT_NE(e["kind"], "fault") << e.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Western, DishPlay,
                         ::testing::Values("汉堡薯条", "披萨薯条", "千层肉卷", "三明治", "炸香蕉配土豆泥",
                                           "甜甜圈", "虾仁意面", "烤鸡", "炸鱼薯条", "草莓松饼",
                                           "培根土豆浓汤", "土豆饼配鸡腿", "肉酱焗意面", "红酒炖牛肉"),
                         [](const auto& info) { return std::to_string(info.index); });

// The inn's menu, one row a dish: with the inn's package downloaded from the game's own server, the inn's
// own kitchen cooks each dish is cooked by touches alone to a score of 10, its own finished dish on
// the pass.
class InnDishPlay : public KitchenPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(InnDishPlay, IsCookedByTouchesAloneToAScoreOfTen) {
  const std::string name = GetParam();
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  auto* downloader = Pantrovia::YumbriaDownloader::Instance();
  ASSERT_TRUE(downloader);
  downloader->StartDownload(Pantrovia::DownloadItemType::日式餐厅, nullptr, nullptr, nullptr, nullptr);
  for (int i = 0; i < 60 * 60 && !downloader->IsDownSuccess(Pantrovia::DownloadItemType::日式餐厅); i += 10)
    Run("step 10");
  ASSERT_TRUE(downloader->IsDownSuccess(Pantrovia::DownloadItemType::日式餐厅)) << "the inn's package came";
  clay::SceneManager::LoadScene("InnKitchen");
  Run("step 1");
  auto* tryOut = TryOut();
  ASSERT_TRUE(tryOut);
  tryOut->OpenOrderAtOnce = false;
  ASSERT_EQ(Run("step 30")["scene"], "InnKitchen");
  auto* kitchen = Pantrovia::Cook::CookManager::Current();
  ASSERT_TRUE(kitchen);
  ASSERT_EQ(kitchen->RestaurantType, Pantrovia::RestaurantType::日式) << "the inn's own kitchen";
  kitchen->InitDrinkerCooker(Pantrovia::RestaurantType::日式, nullptr);
  Run("step 10");
  Order({name});
  Run("step 60");
  Run("events");
  TapSlip(name);
  bool shown = false;
  ASSERT_TRUE(Pantrovia::Drive::CookOpenSlip(*this, [&](Pantrovia::Cook::FinishedDishBase& dish) {
    shown = true;
    EXPECT_EQ(dish.DishName, name) << "the dish's own finished template is presented";
    EXPECT_FALSE(dish.GetObject().GetComponentsInChildren<clay::MeshRenderer>().empty()) << "with its model";
    EXPECT_EQ(dish.Score, 10);
    Shot("inn_dish_" + name);
  }));
  EXPECT_TRUE(shown) << "the finished dish is presented";
  auto* slip = Pantrovia::Cook::AllOrderManager::Current()->OrderItemList.front().Get();
  EXPECT_EQ(slip->FinalScore, 10);
  ASSERT_TRUE(slip->DishPic()) << "the slip shows the dish's own picture";
  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) {
    if (e["kind"] == "missing")
      ADD_FAILURE() << "every picture, sound and template of the dish is there: " << e.dump();
    EXPECT_NE(e["kind"], "fault") << e.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Japanese, InnDishPlay,
                         ::testing::Values("照烧鸡腿饭", "烤鸡肉串配丸子", "日式麻薯红豆汤", "关东煮",
                                           "日式红豆包", "炸猪排", "海苔豆腐", "日式可乐饼", "生鱼片寿司",
                                           "烤鳗鱼盖饭", "红豆铜锣烧", "肥牛饭", "日式拉面", "玉子烧"),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace

// One row a restaurant: its dish folder holds the fourteen dishes of its menu, each of which can be begun
// and whose every step finds its bar rows, and its catalogue lists exactly those dishes.
struct MenuRow {
  const char* folder;
  const char* catalogue;
  std::set<std::string> dishes;
};
class KitchenContent : public ::testing::TestWithParam<MenuRow> {};

TEST_P(KitchenContent, EveryStepOfEveryDishHasItsBarRowsAndTheFourteenDishesAreThere) {
  const MenuRow& menu = GetParam();
  std::filesystem::path content = DrivenGame::BakedContent("kitchen/kitchen.scene");
  ASSERT_FALSE(content.empty()) << "no baked kitchen: build and bake with scripts/build release first";
  auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return clay::ReadDataAsset(text, file.string());
  };
  Pantrovia::Host::RegisterAllTypes();
  auto bars = std::static_pointer_cast<Pantrovia::Cook::CookProgressBarData>(
      read(content / "DataAssets/进度条配置.asset").ptr);
  std::set<std::string> dishes;
  for (auto& entry : std::filesystem::directory_iterator(content / "DataAssets" / menu.folder)) {
    auto dish = std::static_pointer_cast<Pantrovia::Cook::DishData>(read(entry.path()).ptr);
    dishes.insert(dish->DishName);
    EXPECT_EQ(entry.path().stem().string(), dish->DishName) << "a dish's file is named after it";
    EXPECT_FALSE(dish->StepList.empty()) << dish->DishName;
    EXPECT_FALSE(Pantrovia::Cook::GetReadySteps(dish->DishStepTree()).empty())
        << dish->DishName << " can be begun";
    std::function<void(const std::vector<Pantrovia::Cook::CookStep>&)> walk = [&](const auto& steps) {
      for (auto& s : steps) {
        for (auto& id : Pantrovia::Cook::CookStepControlBase::DerivableBarIds(s)) {
          const auto* row = bars->GetProgressBarData(id);
          ASSERT_TRUE(row) << dish->DishName << " / " << s.StepName << " needs the bar row " << id;
          if (row->BarType != Pantrovia::Cook::ProgressBarType::上下游标) continue;
          for (const char* side : {"F", "S"}) {
            EXPECT_TRUE(bars->GetProgressBarData(id.substr(0, 3) + side)) << "the up pointer of " << id;
          }
        }
        walk(s.StepList);
      }
    };
    walk(dish->StepList);
  }
  EXPECT_EQ(dishes, menu.dishes);
  auto catalogue = std::static_pointer_cast<Pantrovia::FoodItemScriptsObject>(
      read(content / "DataAssets" / (std::string(menu.catalogue) + ".asset")).ptr);
  std::set<std::string> listed;
  for (auto& item : catalogue->Items) listed.insert(item.ItemName);
  EXPECT_EQ(listed, menu.dishes) << "the catalogue lists the menu's dishes by their own names";
}

INSTANTIATE_TEST_SUITE_P(
    Menus, KitchenContent,
    ::testing::Values(MenuRow{"西式菜品",
                              "西式",
                              {"汉堡薯条", "披萨薯条", "千层肉卷", "三明治", "炸香蕉配土豆泥", "甜甜圈",
                               "虾仁意面", "烤鸡", "炸鱼薯条", "草莓松饼", "培根土豆浓汤", "土豆饼配鸡腿",
                               "肉酱焗意面", "红酒炖牛肉"}},
                      MenuRow{"日式菜品",
                              "日式",
                              {"照烧鸡腿饭", "烤鸡肉串配丸子", "日式麻薯红豆汤", "关东煮", "日式红豆包",
                               "炸猪排", "海苔豆腐", "日式可乐饼", "生鱼片寿司", "烤鳗鱼盖饭", "红豆铜锣烧",
                               "肥牛饭", "日式拉面", "玉子烧"}}),
    [](const auto& info) { return std::string(info.index == 0 ? "Western" : "Japanese"); });
