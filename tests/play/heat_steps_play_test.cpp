// The heat steps played through the driver as a player would, one row a step: the step's card opens it
// at its station, the player's action (pressing the pot, holding the oven button, holding the cola
// lever) runs the dial until its needle is in green and Done scores 10; a step left alone runs into red,
// its food chars and Done scores 0. On a grade-A cooker nothing catches fire.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/gtx/quaternion.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>

#include "driven_scene.h"
#include "driver.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/bars/horizontal_progress_bar.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/cookers/drink_machine_cooker.h"
#include "game/cook/cookers/oven_cooker.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/cook/steps/heat/bake_control.h"
#include "game/cook/steps/heat/boil_control.h"
#include "game/cook/steps/heat/boil_filling_control.h"
#include "game/cook/steps/heat/get_drink_control.h"
#include "game/cook/steps/heat/heat_step_control.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "hands/hands.h"
#include "host/runtime.h"

using nlohmann::json;
using Pantrovia::Cook::BarBlockColor;

namespace {

using Pantrovia::Drive::Point;

// How the player works a step: what is pressed and held to speed it (a touch target by its path's end).
enum class Act { PressSoup, Oven, Pour };

struct Row {
  const char* dish;
  const char* step;
  Pantrovia::CookType station;
  const char* cooker;
  Act act;
};

std::ostream& operator<<(std::ostream& o, const Row& r) { return o << r.step; }

const Row kRows[] = {
    {"披萨薯条", "煮肉酱", Pantrovia::CookType::煮, "A级锅", Act::PressSoup},
    {"虾仁意面", "煮意面", Pantrovia::CookType::煮, "B级锅", Act::PressSoup},
    {"培根土豆浓汤", "煮浓汤", Pantrovia::CookType::煮, "C级锅", Act::Pour},
    {"红酒炖牛肉", "炖牛肉", Pantrovia::CookType::煮, "D级锅", Act::Pour},
    {"披萨薯条", "烤披萨", Pantrovia::CookType::烤箱, "A级烤箱", Act::Oven},
    {"千层肉卷", "烤肉卷", Pantrovia::CookType::烤箱, "C级烤箱", Act::Oven},
    {"烤鸡", "烤整鸡", Pantrovia::CookType::烤箱, "D级烤箱", Act::Oven},
    {"肉酱焗意面", "焗意面", Pantrovia::CookType::烤箱, "B级烤箱", Act::Oven},
};

class HeatStepsPlay : public HandsFixture<::testing::TestWithParam<Row>> {
 protected:
  void SetUp() override { game.Start("kitchen/kitchen.scene", "heat"); }

  /// Opens the kitchen on the row's dish, with the row's cooker on its station and the step's sub-steps
  /// done, and starts the step from its card. Returns the running step.
  template <typename Step = Pantrovia::Cook::HeatStepControl>
  Step* OpenStep(const Row& row, std::string cooker = {}) {
    if (cooker.empty()) cooker = row.cooker;
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    clay::SceneManager::LoadScene("Kitchen");
    for (int i = 0; i < 120 && Run("step 1")["scene"] != "Kitchen";) ++i;
    auto* tryOut = clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>();
    if (!tryOut) return nullptr;
    tryOut->DishName = row.dish;  // read at its first frame, which is still to come
    kitchen = Pantrovia::Cook::CookManager::Current();
    Run("step 30");  // the kitchen has started and dealt the record's cookers
    // The row's cooker replaces the one the record put on its station.
    for (auto* place : clay::Object::FindObjectsOfType<Pantrovia::Cook::CookPlaceBase>())
      if (place->CookPlaceCookType == row.station) {
        station = place;
        place->PutCooker(cooker, nullptr);
      }
    Run("step 10");
    if (!station || !station->Cooker || !station->Cooker->GetObject().Name().starts_with(cooker))
      return nullptr;
    return StartFromCard<Step>(row.step);
  }

  /// Takes the sub-steps of `stepName` on the open slip as done, so its card is offered, and starts it
  /// from its card.
  template <typename Step = Pantrovia::Cook::HeatStepControl>
  Step* StartFromCard(const std::string& stepName) {
    auto* tryOut = clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>();
    if (!tryOut || !tryOut->Slip()) return nullptr;
    Pantrovia::Cook::OrderManager* line = tryOut->Slip()->Order.Get();
    if (!line) return nullptr;
    std::function<void(const Pantrovia::Cook::CookStep&, bool)> doneBelow = [&](const auto& s, bool below) {
      for (auto& sub : s.StepList) doneBelow(sub, below || s.StepName == stepName);  // the deepest first
      if (below)
        for (auto& item : line->Items())
          if (item && item->Step() && item->Step()->StepName == s.StepName) line->DoneStep(item.Get(), 10);
    };
    for (auto& item : line->Items())
      if (item && item->Step() && item->Step()->StepName == stepName) doneBelow(*item->Step(), false);
    Run("step 10");
    auto card = Target("Steps/" + stepName);
    if (!card) return nullptr;
    Tap(*card);
    Run("step 90");
    for (auto& info : kitchen->StepInfos())
      if (auto* s = dynamic_cast<Step*>(info->CookStepControl.Get()))
        if (s->StepName() == stepName && !s->IsDone()) return s;
    return nullptr;
  }

  /// What comes before the dial runs: the oven's tray is swiped in.
  void Prepare(const Row& row, Pantrovia::Cook::HeatStepControl* step) {
    if (row.act == Act::Pour) return PourIn(row, step);
    if (row.act != Act::Oven) return;
    auto* bake = dynamic_cast<Pantrovia::Cook::BakeControl*>(step);
    ASSERT_TRUE(bake);
    EXPECT_TRUE(bake->IsWaitingForSwipe()) << "the tray waits at the oven's door";
    EXPECT_TRUE(bake->IsHintShown()) << "the hand shows the swipe up";
    EXPECT_FALSE(bake->IsStartBaking());
    Shot(fmt::format("heat_{}_door", row.step));
    auto body = Target("/Body");
    ASSERT_TRUE(body) << "the oven takes the swipe";
    Stroke({body->first, body->second + 40}, 0, -120, 4, 0);
    EXPECT_FALSE(bake->IsWaitingForSwipe()) << "one swipe up slides the tray in";
    EXPECT_FALSE(bake->IsStartBaking()) << "the door is still closing";
    Run("step 110");
    EXPECT_TRUE(bake->IsStartBaking()) << "the door has shut and the oven bakes";
  }

  /// The carton or shaker is dragged over the pot: held outside it pours nothing, held over it for three
  /// seconds in all (in two goes) it empties, rises away, and the dial runs.
  void PourIn(const Row& row, Pantrovia::Cook::HeatStepControl* step) {
    auto* fill = dynamic_cast<Pantrovia::Cook::BoilWithFillingControl*>(step);
    ASSERT_TRUE(fill && fill->Container() && fill->CircleCenter);
    Run("step 30");  // the container has slid down and waits
    EXPECT_FALSE(fill->IsFollowing()) << "nothing cooks before the pot is filled";
    Point from = ScreenOf(fill->Container()->Position() + glm::vec3(0, .04f, 0));
    // The container slides at its own height: over the pot is over the pot's middle at that height.
    glm::vec3 c = fill->CircleCenter->Position();
    float lift = fill->Container()->Position().y - c.y;
    Point over = ScreenOf(c + glm::vec3(0, lift, 0));
    auto drag = [&](Point to, int frames) {
      Down(from);
      Run("step 2");
      for (int i = 1; i <= 6; ++i) {
        Move({from.first + (to.first - from.first) * i / 6, from.second + (to.second - from.second) * i / 6});
        Run("step 1");
      }
      Run(fmt::format("step {}", frames));
    };
    drag({from.first, from.second - 10}, 30);
    EXPECT_FLOAT_EQ(fill->PourTime(), 0) << "held beside the pot it pours nothing";
    Up({from.first, from.second - 10});
    Run("step 30");
    drag(over, 90);
    EXPECT_TRUE(fill->IsPouring()) << "held over the pot it pours";
    Shot(fmt::format("heat_{}_pouring", row.step));
    Up(over);
    Run("step 30");
    float part = fill->PourTime();
    EXPECT_GT(part, 1) << "the first go poured";
    EXPECT_FALSE(fill->IsDonePour()) << "let go early, the container flies back";
    from = ScreenOf(fill->Container()->Position() + glm::vec3(0, .04f, 0));
    over = ScreenOf(c + glm::vec3(0, fill->Container()->Position().y - c.y, 0));
    drag(over, 150);
    EXPECT_TRUE(fill->IsDonePour()) << "three seconds in all fill the pot";
    Up(over);
    Run("step 60");
    EXPECT_TRUE(fill->IsContainerGone()) << "the empty container has risen away";
    EXPECT_TRUE(fill->IsFollowing()) << "the dial runs";
  }

  /// Where the row's action is pressed.
  std::optional<Point> ActPoint(const Row& row) {
    switch (row.act) {
      case Act::PressSoup:
      case Act::Pour:
        return Target("/Soup");
      case Act::Oven:
        return Target("/Button");
    }
    return std::nullopt;
  }

  /// Presses the dial's Done and reads the score the step ended with from the kitchen's log line.
  float ScoreByDone(const std::string& stepName) {
    auto done = Target("DoneBody/Done");
    EXPECT_TRUE(done) << "the dial's Done button is a touch target among "
                      << Run("targets")["targets"].dump();
    if (!done) return -1;
    Run("events");
    Tap(*done);
    Run("step 100");
    Shot(fmt::format("heat_{}_done_{}", stepName, shotCount++));  // an oven's tray is out at its door
    Run("step 140");
    const std::string line = "步骤: " + stepName + " 得分: ";
    json all = Run("events");
    for (auto& e : all["events"])
      if (e["kind"] == "log" && e["text"].get<std::string>().starts_with(line))
        return std::stof(e["text"].get<std::string>().substr(line.size()));
    return -1;
  }

  int shotCount = 0;
  Pantrovia::Cook::CookManager* kitchen = nullptr;
  Pantrovia::Cook::CookPlaceBase* station = nullptr;
};

TEST_P(HeatStepsPlay, ThePlayersActionCooksItToGreenAndDoneScoresTen) {
  const Row& row = GetParam();
  auto* step = OpenStep(row);
  ASSERT_TRUE(step) << row.step << " starts from its card";
  ASSERT_TRUE(step->IsInited());
  auto* bar = step->HBar();
  ASSERT_TRUE(bar) << "a heat step runs on the dial";
  Prepare(row, step);
  if (HasFatalFailure()) return;
  auto at = ActPoint(row);
  ASSERT_TRUE(at) << "the step's action point is a touch target among " << Run("targets")["targets"].dump();

  // Left alone the needle runs at its own pace; held, it runs fast until green, where the food is ripe.
  auto percent = [&] { return bar->CurrentPointer()->CurrentPercent; };
  float from = percent();
  Run("step 20");
  float slow = percent() - from;
  EXPECT_GT(slow, 0) << "the dial runs by itself";
  if (row.act == Act::PressSoup) {
    EXPECT_TRUE(step->IsHintShown()) << "the hand shows the stirring";
  }
  Down(*at);
  Run("step 3");
  EXPECT_TRUE(step->IsSpeeding()) << "pressing speeds the dial";
  EXPECT_FALSE(step->IsHintShown()) << "a touch takes the hint away";
  from = percent();
  Run("step 20");
  float fast = percent() - from;
  EXPECT_GT(fast, slow * 2.5f) << "the needle runs faster while held";
  Shot(fmt::format("heat_{}_cooking", row.step));
  EXPECT_FALSE(step->IsRipe);
  int frames = 0;
  // A pot is stirred on the way: the finger goes round the soup, pushing the floating pieces.
  auto* boil = dynamic_cast<Pantrovia::Cook::BoilControl*>(step);
  glm::quat turnFrom =
      boil && boil->DoCircleIngredientParent ? boil->DoCircleIngredientParent->Rotation() : glm::quat();
  std::vector<std::pair<clay::Transform*, glm::vec3>> pieces;
  if (boil && boil->IngredientParent)
    for (size_t i = 0; i < boil->IngredientParent->GetObject().ChildCount(); ++i) {
      clay::Transform& t = boil->IngredientParent->GetObject().Child(i).GetTransform();
      pieces.emplace_back(&t, t.Position());
    }
  for (; frames < 1200 && bar->CurrentColor() != BarBlockColor::绿; ++frames) {
    if (boil) {
      float a = frames * 0.25f;
      Move({at->first + int(60 * std::cos(a)), at->second + int(30 * std::sin(a))});
    }
    Run("step 1");
  }
  if (boil) {
    EXPECT_GE(boil->StirSoundsPlayed(), 1) << "the stirring clips play";
    float moved = 0;
    for (auto& [t, from] : pieces) moved = std::max(moved, glm::distance(t->Position(), from));
    if (!pieces.empty()) {
      EXPECT_GT(moved, 0.01f) << "a stir pushes the floating pieces";
    }
    // However quick the stir, the pieces stay in the pot, inside its wall.
    for (auto& [t, from] : pieces) {
      glm::vec3 off = t->Position() - boil->Soup->Position();
      EXPECT_LT(glm::length(glm::vec2(off.x, off.z)), 0.105f) << t->GetObject().Name() << " left the pot";
    }
    if (boil->DoCircleIngredientParent) {
      float turned =
          glm::degrees(glm::angle(boil->DoCircleIngredientParent->Rotation() * glm::inverse(turnFrom)));
      EXPECT_GT(turned, 20) << "circling turns the pasta in the pot";
    }
  }
  Run("step 6");  // the block's edge counts as green a hair early; the food is ripe just past it
  Up(*at);
  ASSERT_EQ(bar->CurrentColor(), BarBlockColor::绿) << "held to green after " << frames << " frames";
  EXPECT_TRUE(step->IsRipe) << "the food has its ripe look in green";
  EXPECT_FALSE(step->DrivenMaterials().empty()) << "the food's materials follow the dial";
  // Each material the dial drives is one the food is drawn with: a copy no renderer shows changes nothing.
  for (auto& m : step->DrivenMaterials()) {
    bool drawn = false;
    for (auto* r : clay::Object::FindObjectsOfType<clay::MeshRenderer>())
      for (int i = 0; i < r->MaterialCount() && !drawn; ++i) drawn = r->SharedMaterial(i) == m;
    EXPECT_TRUE(drawn) << "a driven material of " << row.step << " is bound to no renderer";
  }
  auto* pasta = dynamic_cast<Pantrovia::Cook::BakePastaControl*>(step);
  for (auto& m : step->DrivenMaterials()) {
    EXPECT_FLOAT_EQ(m->GetFloat("_A", 1), 1) << "nothing burnt yet";
    if (!pasta) {
      EXPECT_FLOAT_EQ(m->GetFloat("_Transition"), step->TransitionEnd) << "cooked";
    }
  }
  if (pasta) {
    EXPECT_FLOAT_EQ(pasta->RawAlpha(), 0) << "the raw cheese has melted away";
    EXPECT_FLOAT_EQ(pasta->RipeAlpha(), 1) << "the golden top shows";
  }

  EXPECT_EQ(ScoreByDone(row.step), 10) << row.step;
  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
}

TEST_P(HeatStepsPlay, LeftAloneTheFoodBurnsAndDoneScoresZero) {
  const Row& row = GetParam();
  std::string gradeA = row.cooker;
  gradeA[0] = 'A';
  auto* step = OpenStep(row, gradeA);
  ASSERT_TRUE(step) << row.step << " starts from its card";
  auto* bar = step->HBar();
  ASSERT_TRUE(bar);
  Prepare(row, step);
  if (HasFatalFailure()) return;
  int frames = 0;
  for (; frames < 3000 && !step->IsBurning(); ++frames) Run("step 2");
  ASSERT_TRUE(step->IsBurning()) << "the needle ran to the end of the dial by itself";
  EXPECT_EQ(bar->CurrentColor(), BarBlockColor::红);
  for (auto& m : step->DrivenMaterials()) EXPECT_FLOAT_EQ(m->GetFloat("_A", 1), 0) << "fully burnt";
  if (auto* cream = dynamic_cast<Pantrovia::Cook::BoilWithCreamControl*>(step)) {
    ASSERT_TRUE(cream->CurrentMat());
    EXPECT_FLOAT_EQ(cream->CurrentMat()->GetFloat("_Factor"), 1) << "the creamy soup is burnt too";
  } else if (auto* boil = dynamic_cast<Pantrovia::Cook::BoilControl*>(step); boil && boil->SoupMaterial()) {
    EXPECT_FLOAT_EQ(boil->SoupState(), 1) << "the soup is burnt too";
  }
  EXPECT_FALSE(station->IsOnFire) << "a grade-A cooker never catches fire";
  Shot(fmt::format("heat_{}_burnt", row.step));
  EXPECT_EQ(ScoreByDone(row.step), 0) << row.step;
}

INSTANTIATE_TEST_SUITE_P(Steps, HeatStepsPlay, ::testing::ValuesIn(kRows));

// The cola: the dial runs only while the lever is held, the cup fills in portions and is full just as
// the needle enters red; held on, the cup overflows.
class DrinkStepPlay : public HeatStepsPlay {
 protected:
  /// Holds the lever until `until` says stop, a frame at a time; returns the frames held.
  int HoldLever(Point at, const std::function<bool()>& until) {
    Down(at);
    int frames = 0;
    for (; frames < 2400 && !until(); ++frames) Run("step 1");
    Up(at);
    return frames;
  }
};

const Row kDrinks[] = {{"虾仁意面", "接可乐", Pantrovia::CookType::饮料机, "可乐机", Act::PressSoup}};

TEST_P(DrinkStepPlay, TheCupFillsWhileTheLeverIsHeldAndGreenScoresTen) {
  auto* drink = OpenStep<Pantrovia::Cook::GetDrinkControl>(GetParam());
  ASSERT_TRUE(drink) << "the cola starts from its card";
  auto* bar = drink->Bar();
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->IsShow) << "the dial waits for the first pour";
  EXPECT_FLOAT_EQ(drink->Emptiness(), 100);
  auto lever = Target("/Button");
  ASSERT_TRUE(lever) << "the machine's button is a touch target";
  Run("step 60");
  EXPECT_FALSE(drink->IsProgressing()) << "nothing flows until the button is held";

  // A short press pours one portion: the drink goes on rising after the release, then the dial stops.
  HoldLever(*lever, [n = 0]() mutable { return ++n > 3; });
  EXPECT_TRUE(bar->IsShow);
  EXPECT_TRUE(drink->IsPouring()) << "the portion runs on after the release";
  Run("step 120");
  EXPECT_FALSE(drink->IsPouring());
  EXPECT_FALSE(drink->IsProgressing()) << "the dial stops with the portion";
  EXPECT_NEAR(drink->Emptiness(), 90, 1.5f) << "one portion of ten";
  ASSERT_TRUE(drink->Machine());
  EXPECT_TRUE(drink->Machine()->IsHintShown()) << "the press-here sparkle comes back after a release";

  HoldLever(*lever, [&] { return bar->CurrentColor() == BarBlockColor::绿; });
  Shot("heat_接可乐_pouring");
  Run("step 10");
  ASSERT_EQ(bar->CurrentColor(), BarBlockColor::绿);
  EXPECT_LT(drink->Emptiness(), 40) << "the cup is well filled in green";
  EXPECT_FALSE(drink->Machine()->IsHintShown()) << "no sparkle once the drink has been green";
  EXPECT_EQ(ScoreByDone("接可乐"), 10);
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_P(DrinkStepPlay, HeldOnTheCupOverflowsInRedAndScoresZero) {
  auto* drink = OpenStep<Pantrovia::Cook::GetDrinkControl>(GetParam());
  ASSERT_TRUE(drink);
  auto* bar = drink->Bar();
  auto lever = Target("/Button");
  ASSERT_TRUE(lever && bar);
  float redAt = drink->TotalTime();
  int frames =
      HoldLever(*lever, [&] { return drink->IsOverflow() && bar->CurrentColor() == BarBlockColor::红; });
  EXPECT_NEAR(frames / 60.f, redAt, 0.25f) << "the cup fills in the time to red";
  EXPECT_LE(drink->Emptiness(), 1) << "full as the needle enters red";
  Shot("heat_接可乐_overflow");
  EXPECT_EQ(ScoreByDone("接可乐"), 0);
  ASSERT_TRUE(station && station->Cooker);
  auto* machine = dynamic_cast<Pantrovia::Cook::DrinkMachineCooker*>(station->Cooker.Get());
  ASSERT_TRUE(machine);
  // The machine's button no longer reaches the finished step.
  Down(*lever);
  Run("step 5");
  Up(*lever);
  Run("step 5");
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A cola taken away mid-pour, the lever still held (its station caught fire, the service ended): the
// pour's sound stops with the step, and the machine's lever and its press-here sparkle no longer reach
// it, neither on the release nor on a later press.
TEST_P(DrinkStepPlay, ATakenAwayColaSilencesTheMachineAndItsLeverReachesNothing) {
  clay::Ref<Pantrovia::Cook::GetDrinkControl> drink(OpenStep<Pantrovia::Cook::GetDrinkControl>(GetParam()));
  ASSERT_TRUE(drink);
  clay::Ref<Pantrovia::Cook::DrinkMachineCooker> machine(drink->Machine());
  ASSERT_TRUE(machine);
  auto lever = Target("/Button");
  ASSERT_TRUE(lever);
  auto pouring = [] {
    auto loops = DrivenGame::PlayingLoops();
    return std::find(loops.begin(), loops.end(), Pantrovia::AudioKeys::Effect::CTXS01003) != loops.end();
  };
  Down(*lever);
  Run("step 30");
  ASSERT_TRUE(drink->IsPouring());
  ASSERT_TRUE(pouring()) << "the machine pours with its sound";
  drink->DestroyStep();
  Run("step 5");
  EXPECT_FALSE(drink) << "the step is gone";
  EXPECT_FALSE(pouring()) << "the pour's sound stops with it";
  Up(*lever);
  Run("step 60");  // past the sparkle's delay
  ASSERT_TRUE(machine);
  EXPECT_FALSE(machine->IsHintShown()) << "no press-here sparkle for a step that has gone";
  Down(*lever);
  Run("step 20");
  Up(*lever);
  Run("step 60");
  EXPECT_FALSE(pouring()) << "a later press starts no pour that outlives it";
  EXPECT_FALSE(machine->IsHintShown());
  EXPECT_EQ(Run("events")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, DrinkStepPlay, ::testing::ValuesIn(kDrinks));

}  // namespace

namespace {

// The oven bakes a second dish after the first: its colliders went off with the first swipe and come
// back with the next bake. Its button no longer reaches a finished bake.
class OvenTwicePlay : public HeatStepsPlay {};

const Row kOven[] = {{"披萨薯条", "烤披萨", Pantrovia::CookType::烤箱, "B级烤箱", Act::Oven}};

TEST_P(OvenTwicePlay, ASecondBakeStartsInTheSameOven) {
  const Row& row = GetParam();
  auto* first = OpenStep(row);
  ASSERT_TRUE(first);
  Prepare(row, first);
  if (HasFatalFailure()) return;
  auto button = Target("/Button");
  ASSERT_TRUE(button);
  Down(*button);
  for (int i = 0; i < 1200 && first->Bar()->CurrentColor() != BarBlockColor::绿; ++i) Run("step 1");
  Run("step 6");
  Up(*button);
  EXPECT_EQ(ScoreByDone(row.step), 10);
  auto* oven = dynamic_cast<Pantrovia::Cook::OvenCooker*>(station->Cooker.Get());
  ASSERT_TRUE(oven);
  EXPECT_FALSE(oven->IsWorking) << "the finished bake left the oven idle";
  Down(*button);
  Run("step 3");
  EXPECT_FALSE(oven->IsPressing()) << "the idle oven's button does nothing";
  Up(*button);

  auto* tryOut = clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>();
  ASSERT_TRUE(tryOut);
  tryOut->Order({"千层肉卷"});
  Run("step 120");
  auto* second = StartFromCard<Pantrovia::Cook::BakeControl>("烤肉卷");
  ASSERT_TRUE(second) << "the meat roll starts at the same oven";
  Row again = row;
  again.step = "烤肉卷";
  Prepare(again, second);
  EXPECT_TRUE(second->IsStartBaking()) << "the second tray went in and bakes";
  EXPECT_EQ(Run("events")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, OvenTwicePlay, ::testing::ValuesIn(kOven));

}  // namespace

namespace {

// A step the kitchen stops mid-way (a fire at its station, the end of a service) ends without a score,
// and what it started ends with it: the pot's wobble, the oven's tray, door effects and button, and
// every loop sound, the oven's hum too while its button is held.
class HeatAbortPlay : public HeatStepsPlay {};

const Row kAbort[] = {
    {"披萨薯条", "煮肉酱", Pantrovia::CookType::煮, "B级锅", Act::PressSoup},
    {"千层肉卷", "烤肉卷", Pantrovia::CookType::烤箱, "D级烤箱", Act::Oven},
};

TEST_P(HeatAbortPlay, AStepStoppedMidWayEndsWithoutAScoreAndLeavesItsCookerIdle) {
  const Row& row = GetParam();
  clay::Ref<Pantrovia::Cook::HeatStepControl> step(OpenStep(row));
  ASSERT_TRUE(step);
  Prepare(row, step.Get());
  if (HasFatalFailure()) return;
  auto* pot = dynamic_cast<Pantrovia::Cook::PotCooker*>(station->Cooker.Get());
  auto* oven = dynamic_cast<Pantrovia::Cook::OvenCooker*>(station->Cooker.Get());
  if (pot) {
    EXPECT_TRUE(pot->IsShaking()) << "the pot wobbles while it simmers";
  }
  if (oven) {
    EXPECT_TRUE(oven->IsWorking) << "the oven bakes";
  }
  Run("step 60");
  Run("events");
  // The oven's button is held through the stop, its hum running.
  std::optional<Point> held = oven ? Target("/Button") : std::nullopt;
  if (held) Down(*held);
  Run("step 10");
  EXPECT_FALSE(DrivenGame::PlayingLoops().empty()) << "the step's station sounds as it works";
  kitchen->StopCook(true);
  Run("step 10");
  EXPECT_FALSE(step) << "the step is gone";
  EXPECT_EQ(DrivenGame::PlayingLoops(), std::vector<std::string>{}) << "no loop sound outlives the step";
  if (held) Up(*held);
  Run("step 10");
  if (pot) {
    EXPECT_FALSE(pot->IsShaking()) << "the pot stands still";
  }
  if (oven) {
    EXPECT_FALSE(oven->IsWorking) << "the oven is idle";
    EXPECT_FALSE(oven->BakingTrayParent->GetObject().ActiveSelf()) << "the tray holder is empty and hidden";
    EXPECT_FALSE(oven->WorkEffect->ActiveSelf());
    auto button = Target("/Button");
    ASSERT_TRUE(button);
    Down(*button);
    Run("step 3");
    EXPECT_FALSE(oven->IsPressing()) << "the button no longer works";
    Up(*button);
  }
  json all = Run("events");
  for (auto& e : all["events"]) {
    if (e["kind"] != "log") continue;
    EXPECT_FALSE(e["text"].get<std::string>().starts_with("步骤: " + std::string(row.step)))
        << "no score: " << e["text"];
  }
  EXPECT_EQ(all["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, HeatAbortPlay, ::testing::ValuesIn(kAbort));

}  // namespace

namespace {

// Once the fire lesson is behind the player, a step left to burn on a cooker below grade A sets its
// station on fire at the end of the dial; the kitchen removes the step without a score.
class HeatFirePlay : public HeatStepsPlay {};

const Row kFire[] = {{"披萨薯条", "煮肉酱", Pantrovia::CookType::煮, "C级锅", Act::PressSoup}};

TEST_P(HeatFirePlay, ANeglectedPotOnAWornCookerCatchesFireAndTheStepIsRemovedWithoutAScore) {
  const Row& row = GetParam();
  clay::Ref<Pantrovia::Cook::HeatStepControl> step(OpenStep(row));
  ASSERT_TRUE(step);
  kitchen->ArrangeLessons().IsNeedGuideFire = false;  // as in a save whose fire lesson is done
  ASSERT_EQ(station->Cooker->CookerLevel, Pantrovia::CookerLevel::C) << "the row's pot is on the station";
  auto* pot = dynamic_cast<Pantrovia::Cook::PotCooker*>(station->Cooker.Get());
  ASSERT_TRUE(pot);
  Run("events");
  for (int i = 0; i < 3000 && step; ++i) Run("step 2");
  EXPECT_FALSE(step) << "the burning step is removed";
  EXPECT_TRUE(station->IsOnFire) << "the station is on fire";
  EXPECT_FALSE(pot->IsShaking()) << "the pot stands still";
  json all = Run("events");
  for (auto& e : all["events"]) {
    if (e["kind"] != "log") continue;
    EXPECT_FALSE(e["text"].get<std::string>().starts_with("步骤: " + std::string(row.step)))
        << "no score: " << e["text"];
  }
  Shot("heat_煮肉酱_fire");
  EXPECT_EQ(all["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, HeatFirePlay, ::testing::ValuesIn(kFire));

}  // namespace
