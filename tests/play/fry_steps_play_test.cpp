// The frying steps played through the driver as a player would: a tap on the step's card starts it at
// its station, the player's swipes and drags cook it, and Done scores the colour under the needles. Each
// row is played twice: once with care to a score of 10, once left alone until it is burnt.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "driven_scene.h"
#include "driver.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/bars/horizontal_progress_bar.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/cook/steps/fry/deep_fry_control.h"
#include "game/cook/steps/fry/egg_muffin_controls.h"
#include "game/cook/steps/fry/fry_control.h"
#include "game/cook/steps/fry/iron_plate_fry_control.h"
#include "game/cook/steps/fry/make_omelette_control.h"
#include "hands/hands.h"
#include "host/runtime.h"

using nlohmann::json;
using Pantrovia::Cook::BarBlockColor;

namespace {

using Pantrovia::Drive::Point;

// The tests share one order of calls: OpenKitchen, StartStep, PressDone, then Score. StartStep
// stores the step's record in `info`, and the two calls after it work on that record, not on a
// step passed to them.
class FryPlay : public HandsFixture<> {
 protected:
  // The looping tests call TearDown and SetUp themselves between rounds, so this runs more than
  // once in a single test.
  void SetUp() override { game.Start("kitchen/kitchen.scene", "fry"); }
  /// The kitchen scene with `dish` on its pass.
  void OpenKitchen(const std::string& dish) {
    // Neither wait in this helper reports running out of steps; the check for the Kitchen scene
    // further down does. The step is part of the loop's condition, so at least one is taken before
    // the scene is compared.
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    clay::SceneManager::LoadScene("Kitchen");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "Kitchen";) ++i;
    // The object belongs to the loaded kitchen, so the lookup has to follow the wait for that
    // scene.
    auto* tryOut = clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>();
    ASSERT_TRUE(tryOut);
    tryOut->DishName = dish;
    ASSERT_EQ(Run("step 30")["scene"], "Kitchen");
    Run("events");
  }
  /// Starts a step by its card. A step that waits for sub-steps has them marked done first (they are
  /// other controls' work), so its card opens.
  Pantrovia::Cook::CookStepControlBase* StartStep(const std::string& stepName) {
    // An ASSERT that fails in OpenKitchen leaves only OpenKitchen, so this can be reached with no
    // try-out object or no slip. `line` is then null, the loop is skipped and the card lookup
    // below reports the failure.
    auto* tryOut = clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>();
    auto* line = tryOut && tryOut->Slip() ? tryOut->Slip()->Order.Get() : nullptr;
    // The cookable steps are read afresh on each pass, since marking one done can open others. If
    // the wanted step waits on two sub-steps, two passes mark one each and the third finds it and
    // stops. The guard ends the loop after eight passes when the step never opens.
    for (int guard = 0; line && guard < 8; ++guard) {
      auto ready = line->GetCookableSteps();
      if (std::any_of(ready.begin(), ready.end(), [&](auto* i) { return i->Step()->StepName == stepName; }))
        break;
      auto other =
          std::find_if(ready.begin(), ready.end(), [&](auto* i) { return i->Step()->StepName != stepName; });
      // The wanted step is not in the list here, so the search gives the first entry, or the end
      // when the list is empty. An empty list has nothing to mark done and must not be
      // dereferenced.
      if (other == ready.end()) break;
      line->DoneStep(*other, 10);
      Run("step 10");
    }
    // The check is an EXPECT followed by a plain return because gtest's ASSERT macros need a
    // function that returns void. Callers cast the result with dynamic_cast, which turns a null
    // into a null, so their one assertion covers both a step that did not start and one of another
    // type.
    auto card = TargetWith("Steps/" + stepName);
    EXPECT_TRUE(card) << "no card for " << stepName << " among " << Run("targets")["targets"].dump();
    if (!card) return nullptr;
    Tap(*card);
    Run("step 60");
    auto* kitchen = Pantrovia::Cook::CookManager::Current();
    if (!kitchen || kitchen->StepInfos().empty()) return nullptr;
    // The record at the back of the list is taken to be that of the step just started.
    info = kitchen->StepInfos().back();
    return info->CookStepControl.Get();
  }
  /// The started step's score; its record is kept, since a finished dish leaves the kitchen's list.
  float Score() {
    // The -1 fails a comparison with 10 or 0, but it would pass the "less than 5" check of the
    // burnt iron plate. There the expectation on this line is what fails the test.
    EXPECT_TRUE(info && info->result) << "the step reported its score";
    return info && info->result ? info->result->Score : -1;
  }
  // The control must still exist here, so this cannot follow a withdrawal. The 30 steps afterwards
  // give the step time to report its score before Score is read.
  void PressDone() {
    ASSERT_TRUE(info && info->CookStepControl);
    ASSERT_TRUE(Pantrovia::Drive::PressDone(*this, *info->CookStepControl));
    Run("step 30");
  }
  // The count decides whether there were faults; the walk over the events prints the text of those
  // listed.
  void ExpectNoFaults() {
    json end = Run("events");
    EXPECT_EQ(end["faults"], 0);
    for (auto& e : end["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
  }
  // Shared ownership keeps the record readable after the control it points to is destroyed, which
  // the fire test relies on when it checks that no score was given. It changes only when StartStep
  // gets as far as a new record.
  std::shared_ptr<Pantrovia::Cook::CookManager::CookStepInfo> info;
};

// ---- the iron plate ----

struct PlateRow {
  // The dish whose order holds the step; the step may lie behind sub-steps, which StartStep
  // clears.
  const char* dish;
  // This is both the name on the card and the start of the step object's path. The row with step
  // 煎蛋 and food Egg looks for a target under "煎蛋(Clone)/Egg".
  const char* step;
  /// The piece the player drags: its object's path inside the step.
  const char* food = "Food";
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PlateRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const PlateRow& row, std::ostream* os) { *os << row.step; }

// Each kind of cooker has its own fixture class, so each can be instantiated with its own rows
// although the row type is shared.
class IronPlatePlay : public FryPlay, public ::testing::WithParamInterface<PlateRow> {};

TEST_P(IronPlatePlay, BothSidesFriedGreenScoreTenAndASideLeftOnThePlateBurns) {
  // Both rounds share one test body: the careless round ends in a `continue` before the careful
  // checks. An ASSERT that fails in the careful round leaves the whole test, and the careless
  // round is then not played.
  const PlateRow& row = GetParam();
  for (bool careful : {true, false}) {
    SCOPED_TRACE(careful ? "fried with care" : "left alone");
    if (!careful) {
      // gtest's own SetUp serves the first round and its own TearDown the last, so this pair in
      // between keeps the calls balanced and gives the second round a new run of the game.
      TearDown();
      SetUp();
    }
    OpenKitchen(row.dish);
    auto* step = dynamic_cast<Pantrovia::Cook::TwoSidedFryControl*>(StartStep(row.step));
    ASSERT_TRUE(step) << row.step << " runs as an iron-plate step";
    if (auto* egg = dynamic_cast<Pantrovia::Cook::IronPlateFryEggControl*>(step)) {
      // The egg shakes over the pan until it is tapped; a second tap cracks nothing more.
      Run("step 40");
      // Frying must not have begun although 40 steps have passed, which shows that the tap, not
      // time, releases the egg.
      EXPECT_FALSE(egg->IsStartFry()) << "the egg waits for its tap";
      Shot(fmt::format("fry_{}_{}_shaking", row.step, careful ? "care" : "alone"));
      auto shell = TargetWith("Holder/WholeEgg");
      ASSERT_TRUE(shell) << "the egg takes a tap";
      Tap(*shell);
      Tap(*shell);
      EXPECT_EQ(egg->Cracks(), 1);
      Run("step 50");
      Shot(fmt::format("fry_{}_{}_landing", row.step, careful ? "care" : "alone"));
    }
    ASSERT_TRUE(StepUntil([&] { return step->IsStartFry(); }, 240)) << "the food lands and starts to fry";
    auto* bar = dynamic_cast<Pantrovia::Cook::HorizontalProgressBar*>(step->Bar());
    ASSERT_TRUE(bar);
    auto plate = TargetWith("CookerPoint/A级铁板锅");
    // The food lies in the middle of the pan when it is not a touch target of its own.
    auto food = TargetWith(std::string(row.step) + "(Clone)/" + row.food);
    // If the plate was not found either, this copies an empty value. The assertion on the plate in
    // the next line therefore covers both before one is dereferenced.
    if (!food) food = plate;
    ASSERT_TRUE(plate) << "the plate takes touches";
    std::string name = fmt::format("fry_{}_{}", row.step, careful ? "care" : "alone");

    // The argument `false` asks about side B, the one that lies down first; `true` would ask about
    // side A.
    if (!careful) {
      // Nobody turns it: side B runs through red to the end and is fully burnt.
      ASSERT_TRUE(StepUntil([&] { return step->IsSideDone(false); }, 60 * 30)) << "side B burns through";
      EXPECT_EQ(step->SideBurn(false), 0);
      // Its char has climbed the food's edge by its full reach (side B's band grows as its value falls).
      const float climbed = step->BSideRange.y - (step->BSideRange.y < step->BSideRange.x ? 1 : -1) *
                                                     Pantrovia::Cook::TwoSidedFryControl::kCharClimb;
      // The expected edge lies beyond the end of side B's range, away from its start. With a range
      // from 0.5 to 0.2 and a reach of 0.1 it is 0.2 - 0.1 = 0.1; with one from 0.2 to 0.5 it is
      // 0.5 + 0.1 = 0.6.
      for (auto& m : step->DrivenMaterials()) {
        EXPECT_EQ(m->GetFloat("_B", 1), 0) << "the underside is black";
        EXPECT_NEAR(m->GetFloat("_Transition2", 0), climbed, 1e-5f) << "and its char climbs the edge";
      }
      EXPECT_FALSE(step->IsCurrentSideA());
      Shot(name + "_burnt");
      PressDone();
      EXPECT_LT(Score(), 5) << "a burnt side scores red";
      ExpectNoFaults();
      continue;
    }

    // Without a touch, a hand soon shows the drag back and forth over the food, sound or none.
    auto* hints = Pantrovia::Cook::GestureHintControl::Current();
    ASSERT_TRUE(hints);
    // A hint counts only when the step says its hand is shown, the current hint is this very
    // gesture and it is active in the scene. The null test on `gesture` must come before its
    // object is compared.
    auto handIs = [&](const clay::Ref<clay::Transform>& gesture) {
      return step->IsHandShown() && gesture && hints->CurrentHint() == &gesture->GetObject() &&
             hints->CurrentHint()->ActiveInHierarchy();
    };
    EXPECT_TRUE(StepUntil([&] { return handIs(hints->TwoDirectionGesture); }, 60 * 3))
        << "the hand shows the drag on the food";
    // A sideways drag on the food hurries the needle.
    Stroke(*food, 40, 0, 8);
    EXPECT_TRUE(step->HasLearntDrag()) << "the drag on the food counts";
    ASSERT_TRUE(StepUntil([&] { return bar->GetPointColor() == BarBlockColor::绿; }, 60 * 20))
        << "side B reaches green";
    Run("step 20");
    EXPECT_TRUE(handIs(hints->DirectionGesture))
        << "the side is done: the hand shows the swipe that turns it";
    Shot(name + "_side_b");
    // The flames are compared with the pan's model by world height and must lie more than 0.03
    // below it. A station without a cooker leaves `pan` null and stops at the assertion.
    if (auto* place = clay::Object::FindObjectOfType<Pantrovia::Cook::IronPlateFryCookPlace>()) {
      clay::Object* flames = place->CookEffect.Get();
      clay::Object* pan = place->Cooker ? place->Cooker->GetObject().FindChild("Model") : nullptr;
      ASSERT_TRUE(flames && pan);
      EXPECT_TRUE(flames->ActiveInHierarchy()) << "the stove burns while the plate fries";
      EXPECT_LT(flames->GetTransform().Position().y, pan->GetTransform().Position().y - 0.03f)
          << "the flames burn under the pan, not in it";
    }
    for (auto* needle : {bar->RegularPoinoter.Get(), bar->UpPointer.Get()}) {
      ASSERT_TRUE(needle && needle->GetObject().ActiveInHierarchy()) << "the dial shows both needles";
      // The head is the first child of the needle's first child, so a change to that nesting in
      // the scene breaks this lookup.
      auto* head = clay::RectOf(needle->GetObject().Child(0).Child(0));
      ASSERT_TRUE(head);
      auto corners = head->WorldCorners();
      EXPECT_LT(glm::distance(corners[0], corners[3]), 0.03f)
          << "a needle's head is a small marker over the strip, not a disc over the step";
    }
    // Taken before the swipe, so the exact comparison at the end also covers the swipe and the
    // turn: side B may not gain anything in either.
    float browned = step->SideCooking(false);
    // Screen y grows downwards, so a negative dy swipes up.
    Stroke(*plate, 0, -120, 6);
    EXPECT_TRUE(step->IsFlipping()) << "an upward swipe turns the food over";
    ASSERT_TRUE(StepUntil([&] { return step->IsCurrentSideA(); }, 120)) << "the turn ends with side A down";
    Shot(name + "_flipped");
    // Turned over, the food lies in the pan again: its underside on the pan's floor, not above it.
    if (auto* fried = dynamic_cast<Pantrovia::Cook::IronPlateFryControl*>(step)) {
      auto* place = clay::Object::FindObjectOfType<Pantrovia::Cook::IronPlateFryCookPlace>();
      // The cooker is narrowed to the iron-plate kind because the floor height comes from its
      // StepPoint.
      auto* cooker = place ? place->Cooker.As<Pantrovia::Cook::IronPlateCooker>().Get() : nullptr;
      ASSERT_TRUE(cooker && cooker->StepPoint);
      const float floor = cooker->StepPoint->Position().y;
      for (auto& piece : fried->IngredientList) {
        if (!piece) continue;
        // The start value is far above any pan, so a piece with no mesh fails the height check
        // instead of passing unnoticed.
        float bottom = 1e9f;
        for (auto* r : piece->GetObject().GetComponentsInChildren<clay::MeshRenderer>()) {
          clay::render::Bounds b = r->LocalBounds();
          // The three low bits of `c` pick max or min for x, y and z: c = 5 gives max x, min y,
          // max z. All eight corners go through the transform because, once the piece is turned
          // over, its lowest point in the world is no longer its lowest local one.
          for (int c = 0; c < 8; ++c) {
            glm::vec3 corner(c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z);
            bottom = std::min(bottom, r->GetTransform().TransformPoint(corner).y);
          }
        }
        // The tolerance works both ways, so a piece sunk into the pan fails as well as one that
        // hovers.
        EXPECT_NEAR(bottom, floor, 0.008f) << piece->GetObject().Name() << " lies in the pan";
      }
    }
    ASSERT_TRUE(StepUntil([&] { return bar->GetPointColor() == BarBlockColor::绿; }, 60 * 20))
        << "side A reaches green";
    // The floats are compared exactly on purpose: even a small gain on the upper side is an error.
    EXPECT_EQ(step->SideCooking(false), browned) << "side B does not cook while it is on top";
    Run("step 10");
    EXPECT_FALSE(step->IsHandShown()) << "both sides done: no hand, Done breathes";
    PressDone();
    EXPECT_EQ(Score(), 10) << "both sides green";
    ExpectNoFaults();
  }
}

// Rows without a third value drag "Food". Tests are named by index because gtest allows only ASCII
// letters, digits and underscores in these names, and the steps are named in Chinese. A row put in
// the middle therefore renames the ones after it.
INSTANTIATE_TEST_SUITE_P(Steps, IronPlatePlay,
                         ::testing::Values(PlateRow{"汉堡薯条", "煎汉堡肉"},
                                           PlateRow{"培根土豆浓汤", "煎培根"},
                                           PlateRow{"三明治", "煎蛋", "Egg"},
                                           PlateRow{"草莓松饼", "煎松饼", "Muffin"}),
                         [](const auto& info) { return std::to_string(info.index); });

// ---- the deep fryer ----

class DeepFryPlay : public FryPlay, public ::testing::WithParamInterface<PlateRow> {};

TEST_P(DeepFryPlay, TheBasketDipsOnASwipeShakesAndFriesGoldenOrBurnsWhenLeft) {
  const PlateRow& row = GetParam();
  for (bool careful : {true, false}) {
    SCOPED_TRACE(careful ? "fried with care" : "left alone");
    if (!careful) {
      TearDown();
      SetUp();
    }
    OpenKitchen(row.dish);
    auto* step = dynamic_cast<Pantrovia::Cook::DeepFryControl*>(StartStep(row.step));
    ASSERT_TRUE(step) << row.step << " runs as a deep-fry step";
    ASSERT_TRUE(StepUntil([&] { return step->IsIngredientsReady(); }, 120)) << "the food lands in the basket";
    auto basket = TargetWith("CookerPoint/A级油炸沙漏");
    ASSERT_TRUE(basket) << "the basket takes touches";
    // The lower half of the basket and its handle, below the order line.
    basket->second += 40;
    std::string name = fmt::format("fry_{}_{}", row.step, careful ? "care" : "alone");
    Shot(name + "_raised");
    // Held as a Ref so that it can be tested again after Done, before its height is read.
    clay::Ref<clay::Transform> hung(step->Basket());
    ASSERT_TRUE(hung);
    // The height before the dip is the base for both later checks. If it were 1.0 and the dip
    // depth 0.3, the basket should rest at 0.7 and be back at 1.0 after Done, each within 0.01.
    float raised = hung->Position().y;
    Stroke(*basket, 0, 50);
    EXPECT_TRUE(step->IsDropBasket()) << "a downward swipe dips the basket";
    Run("step 40");
    EXPECT_NEAR(hung->Position().y, raised - Pantrovia::Cook::DeepFryControl::kDipDepth, 0.01)
        << "the basket rests in the oil";
    auto* bar = step->HBar();
    ASSERT_TRUE(bar);

    if (!careful) {
      ASSERT_TRUE(StepUntil([&] { return step->IsBurning(); }, 60 * 30)) << "the food burns through";
      for (auto& m : step->DrivenMaterials()) EXPECT_EQ(m->GetFloat("_A", 1), 0) << "the food is black";
      Shot(name + "_burnt");
      PressDone();
      Run("step 40");
      EXPECT_EQ(Score(), 0) << "burnt food scores red";
      ExpectNoFaults();
      continue;
    }

    // Shaking the basket: it swings away and back, and stays inside its square.
    if (auto at = TargetWith("CookerPoint/A级油炸沙漏")) Stroke({at->first, at->second + 40}, 60, -10, 6);
    // The basket is looked up again for this stroke because the dip has moved it. If it is not
    // found, no stroke is made and this check fails.
    EXPECT_TRUE(step->HasShaken());
    Shot(name + "_frying");
    ASSERT_TRUE(StepUntil([&] { return bar->GetPointColor() == BarBlockColor::绿; }, 60 * 20)) << "golden";
    Run("step 10");
    for (auto& m : step->DrivenMaterials())
      EXPECT_GT(m->GetFloat("_Transition", 0), .95f) << "the food is done";
    Shot(name + "_golden");
    PressDone();
    // These 40 steps come on top of the 30 in PressDone, to let the basket rise before its height
    // is compared.
    Run("step 40");
    ASSERT_TRUE(hung);
    EXPECT_NEAR(hung->Position().y, raised, 0.01) << "the basket has risen out of the oil";
    EXPECT_EQ(Score(), 10);
    ExpectNoFaults();
  }
}

// This test does not read the rows' `food`, so it is left at its default.
INSTANTIATE_TEST_SUITE_P(Steps, DeepFryPlay,
                         ::testing::Values(PlateRow{"汉堡薯条", "炸薯条"},
                                           PlateRow{"炸香蕉配土豆泥", "炸香蕉"},
                                           PlateRow{"甜甜圈", "炸甜甜圈"}, PlateRow{"炸鱼薯条", "炸鱼"}),
                         [](const auto& info) { return std::to_string(info.index); });

// ---- the pan ----

class PanFryPlay : public FryPlay, public ::testing::WithParamInterface<PlateRow> {};

TEST_P(PanFryPlay, PiecesJumpAndTossInTheOilAndTurnDoneOrBurnWhenLeft) {
  const PlateRow& row = GetParam();
  for (bool careful : {true, false}) {
    SCOPED_TRACE(careful ? "fried with care" : "left alone");
    if (!careful) {
      TearDown();
      SetUp();
    }
    OpenKitchen(row.dish);
    auto* step = dynamic_cast<Pantrovia::Cook::FryControl*>(StartStep(row.step));
    ASSERT_TRUE(step) << row.step << " runs as a pan step";
    ASSERT_TRUE(StepUntil([&] { return step->IsJumping(); }, 120)) << "the pieces start to jump in the oil";
    // The touch area belongs to the step's own object here, whereas the plate and the basket are
    // found under the cooker's point.
    auto pan = TargetWith(std::string(row.step) + "(Clone)/Touch");
    ASSERT_TRUE(pan) << "the pan takes touches";
    auto* bar = step->HBar();
    ASSERT_TRUE(bar);
    std::string name = fmt::format("fry_{}_{}", row.step, careful ? "care" : "alone");

    if (!careful) {
      ASSERT_TRUE(StepUntil([&] { return step->IsBurning(); }, 60 * 30)) << "the pieces burn through";
      for (auto& m : step->DrivenMaterials()) EXPECT_EQ(m->GetFloat("_A", 1), 0) << "the pieces are black";
      Shot(name + "_burnt");
      PressDone();
      EXPECT_EQ(Score(), 0) << "burnt food scores red";
      ExpectNoFaults();
      continue;
    }

    // Dragging across the pieces tosses them.
    for (int dy = -60; dy <= 40 && step->Tosses() == 0; dy += 20)
      Stroke({pan->first - 60, pan->second + dy}, 120, 4, 12);
    // Up to six drags are tried, at dy -60, -40, -20, 0, 20 and 40, and the first toss ends them.
    // With the pan at (640, 400) the first starts at (580, 340) and moves 120 across and 4 down.
    EXPECT_GT(step->Tosses(), 0) << "a drag over the pieces tosses them";
    Shot(name + "_tossing");
    // The look of the pieces and the colour under the needle are waited for separately, and Done
    // is pressed only after both. Should the needle leave green before the pieces look done, the
    // second wait fails.
    ASSERT_TRUE(StepUntil([&] { return step->IsRipe; }, 60 * 20)) << "the pieces look done";
    ASSERT_TRUE(StepUntil([&] { return bar->GetPointColor() == BarBlockColor::绿; }, 60 * 20));
    Run("step 10");
    Shot(name + "_done");
    PressDone();
    EXPECT_EQ(Score(), 10);
    ExpectNoFaults();
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, PanFryPlay,
                         ::testing::Values(PlateRow{"土豆饼配鸡腿", "煎鸡腿"},
                                           PlateRow{"虾仁意面", "炒虾仁"}),
                         [](const auto& info) { return std::to_string(info.index); });

// ---- the omelette ----

TEST_F(FryPlay, TheOmeletteIsPouredTossedAndFriedGoldenOrBurnsWhenLeft) {
  for (bool careful : {true, false}) {
    SCOPED_TRACE(careful ? "fried with care" : "left alone");
    if (!careful) {
      TearDown();
      SetUp();
    }
    OpenKitchen("土豆饼配鸡腿");
    auto* step = dynamic_cast<Pantrovia::Cook::MakeOmeletteControl*>(StartStep("煎土豆蛋饼"));
    ASSERT_TRUE(step) << "the omelette runs as its own step";
    Run("step 40");
    Shot(std::string("fry_煎土豆蛋饼_pouring_") + (careful ? "care" : "alone"));
    auto pan = TargetWith("煎土豆蛋饼(Clone)/Touch");
    ASSERT_TRUE(pan);
    Stroke(*pan, 0, -40);
    // Together with the next wait this shows that the early swipe is dropped, not kept for later:
    // the first swipe after the pour must bring the count to exactly 1.
    EXPECT_EQ(step->Tosses(), 0) << "a swipe before the pour has ended does nothing";
    ASSERT_TRUE(StepUntil([&] { return step->IsReady(); }, 240)) << "the pour ends and the omelette cooks";
    auto* bar = step->HBar();
    ASSERT_TRUE(bar);
    if (!careful) {
      ASSERT_TRUE(StepUntil([&] { return step->IsBurning(); }, 60 * 30)) << "the omelette burns through";
      for (auto& m : step->DrivenMaterials()) EXPECT_EQ(m->GetFloat("_A", 1), 0);
      Shot("fry_煎土豆蛋饼_alone_burnt");
      PressDone();
      EXPECT_EQ(Score(), 0);
      ExpectNoFaults();
      continue;
    }
    Stroke(*pan, 0, -40);
    EXPECT_EQ(step->Tosses(), 1) << "an upward swipe tosses the omelette";
    // Twelve steps are meant to land in the middle of the toss, so that the next swipe meets a
    // step that is still flipping.
    Run("step 12");
    Shot("fry_煎土豆蛋饼_care_tossing");
    Stroke(*pan, 0, -40);
    EXPECT_EQ(step->Tosses(), 1) << "a toss during a toss is ignored";
    // The next swipe has to wait for the toss to end, or it would be ignored like the one before.
    ASSERT_TRUE(StepUntil([&] { return !step->IsFlipping(); }, 120));
    Stroke(*pan, 0, -40);
    EXPECT_EQ(step->Tosses(), 2) << "after it the next swipe tosses again";
    ASSERT_TRUE(StepUntil([&] { return bar->GetPointColor() == BarBlockColor::绿; }, 60 * 20));
    Run("step 10");
    Shot("fry_煎土豆蛋饼_care_golden");
    PressDone();
    EXPECT_EQ(Score(), 10);
    ExpectNoFaults();
  }
}

// ---- a step the kitchen withdraws ----

TEST_F(FryPlay, AWithdrawnStepLeavesItsCookerAsItFoundIt) {
  // The fryer's basket: dipped and shaking when the kitchen takes the step away.
  OpenKitchen("汉堡薯条");
  auto* fry = dynamic_cast<Pantrovia::Cook::DeepFryControl*>(StartStep("炸薯条"));
  ASSERT_TRUE(fry);
  ASSERT_TRUE(StepUntil([&] { return fry->IsIngredientsReady(); }, 120));
  auto at = TargetWith("CookerPoint/A级油炸沙漏");
  ASSERT_TRUE(at);
  Stroke({at->first, at->second + 40}, 0, 50);
  Run("step 40");
  ASSERT_TRUE(fry->IsDropBasket());
  // The Refs are taken before the withdrawal because `fry` must not be used after it. The basket
  // has to outlive the step, while the food has to go with it.
  clay::Ref<clay::Transform> basket(fry->Basket());
  clay::Ref<clay::Object> food(&fry->IngredientsParent->GetObject());
  fry->DestroyStep();
  Run("step 30");
  ASSERT_TRUE(basket);
  EXPECT_EQ(basket->LocalPosition(), glm::vec3(0)) << "the basket is back at its station's zero pose";
  EXPECT_EQ(basket->GetObject().Layer(), 0);
  EXPECT_FALSE(basket->GetObject().GetComponent<Pantrovia::DragAllDirectionGesture>())
      << "its gestures are gone";
  EXPECT_FALSE(food) << "the food in the basket is gone";

  // The plate: turned once, then withdrawn mid-turn.
  auto* plate = dynamic_cast<Pantrovia::Cook::TwoSidedFryControl*>(StartStep("煎汉堡肉"));
  ASSERT_TRUE(plate);
  ASSERT_TRUE(StepUntil([&] { return plate->IsStartFry(); }, 120));
  auto pan = TargetWith("CookerPoint/A级铁板锅");
  ASSERT_TRUE(pan);
  Stroke(*pan, 0, -120, 6);
  // Without this check a swipe that did nothing would let the test pass without ever withdrawing a
  // step in mid-turn.
  ASSERT_TRUE(plate->IsFlipping());
  clay::Ref<clay::Object> cooker(&plate->Place()->Cooker->GetObject());
  // A Ref turns false once its object is destroyed, which the raw `plate` pointer cannot show.
  clay::Ref<Pantrovia::Cook::CookStepControlBase> stepRef(plate);
  plate->DestroyStep();
  Run("step 80");
  EXPECT_FALSE(stepRef) << "the step's objects are gone";
  ASSERT_TRUE(cooker);
  EXPECT_EQ(cooker->Layer(), 0);
  EXPECT_FALSE(cooker->GetComponent<Pantrovia::DirectionGesture>()) << "the flip gesture is gone";
  ExpectNoFaults();
}

// ---- a fire ----

TEST_F(FryPlay, ABasketLeftInTheOilOnAGradeBFryerSetsItOnFireAndTheStepIsWithdrawn) {
  OpenKitchen("汉堡薯条");
  auto* area = Pantrovia::Cook::CookAreaController::Instance();
  // The size is checked because the fryer is taken by its fixed place, index 4, in the list.
  ASSERT_TRUE(area && area->CookPlaceList.size() > 4);
  Pantrovia::Cook::CookPlaceBase* fryer = area->CookPlaceList[4].Get();
  ASSERT_TRUE(fryer);
  // The cooker is exchanged before the step starts, so the step takes up the grade B basket and
  // the touch target below carries that name.
  fryer->PutCooker("B级油炸沙漏", nullptr);
  ASSERT_TRUE(fryer->Cooker && fryer->Cooker->CookerLevel == Pantrovia::CookerLevel::B);
  Run("step 5");
  auto* fry = dynamic_cast<Pantrovia::Cook::DeepFryControl*>(StartStep("炸薯条"));
  ASSERT_TRUE(fry);
  ASSERT_TRUE(StepUntil([&] { return fry->IsIngredientsReady(); }, 120));
  auto at = TargetWith("CookerPoint/B级油炸沙漏");
  ASSERT_TRUE(at);
  Stroke({at->first, at->second + 40}, 0, 50);
  ASSERT_TRUE(fry->IsDropBasket());
  clay::Ref<clay::Transform> basket(fry->Basket());
  clay::Ref<Pantrovia::Cook::CookStepControlBase> step(fry);
  // The wait also ends when the step disappears, since the withdrawal may be seen before the fire.
  // That is why the fire flag is checked again after it.
  ASSERT_TRUE(StepUntil([&] { return !step || fryer->IsOnFire; }, 60 * 40)) << "the fryer catches fire";
  Run("step 30");
  Shot("fry_炸薯条_fire");
  EXPECT_TRUE(fryer->IsOnFire);
  EXPECT_FALSE(step) << "the burning station's step is withdrawn without a score";
  EXPECT_FALSE(info->result) << "no score";
  ASSERT_TRUE(basket);
  EXPECT_EQ(basket->LocalPosition(), glm::vec3(0)) << "the basket is back at its station";
  ExpectNoFaults();
}

// ---- a suspend before the food is down ----

TEST_F(FryPlay, ASuspendBeforeFryingStartsHoldsTheStartUntilTheStepGoesOn) {
  OpenKitchen("草莓松饼");
  auto* muffin = dynamic_cast<Pantrovia::Cook::IronPlateFryMuffinControl*>(StartStep("煎松饼"));
  ASSERT_TRUE(muffin);
  // The suspend has to come before the shot. StartStep has already run 60 steps, so a longer wait
  // there could let the frying begin first.
  muffin->Suspend();  // while the batter gun is still on its way
  Run("step 150");
  EXPECT_TRUE(muffin->IsShot()) << "the gun shoots while the step is suspended";
  EXPECT_FALSE(muffin->IsStartFry()) << "frying waits for the step to go on";
  auto* pointer = muffin->Bar()->RegularPoinoter.Get();
  ASSERT_TRUE(pointer);
  // An exact zero shows that the dial did not move at all during the 150 suspended steps.
  EXPECT_EQ(pointer->CurrentPercent, 0);
  muffin->GoOn();
  Run("step 60");
  EXPECT_TRUE(muffin->IsStartFry()) << "going on starts the deferred frying";
  EXPECT_GT(pointer->CurrentPercent, 0) << "and the dial runs";
  ExpectNoFaults();
}

}  // namespace
