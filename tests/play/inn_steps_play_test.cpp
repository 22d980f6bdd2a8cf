// The inn's own steps played through the driver by the player's hands, one row a step: the kitchen starts
// the step at its station as a tap on its card would, the hands work it by touches alone, and Done scores
// the green at the end of its bar. Each step is pictured in the middle of its work
// (PANTROVIA_SHOTS=DIR, at the shape PANTROVIA_PLAY_SIZE=WxH gives).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "driven_scene.h"
#include "driver.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fry/egg_muffin_controls.h"
#include "game/cook/steps/fry/fry_control.h"
#include "game/cook/steps/heat/bean_paste_control.h"
#include "game/cook/steps/heat/boil_control.h"
#include "game/cook/steps/heat/boil_filling_control.h"
#include "game/cook/steps/heat/get_drink_control.h"
#include "game/cook/steps/place_controls.h"
#include "game/cook/steps/sauce_controls.h"
#include "hands/hands.h"
#include "host/runtime.h"

using nlohmann::json;
using namespace Pantrovia::Cook;
using Pantrovia::Drive::Point;

namespace {

struct Row {
  const char* step;
  const char* id;
  Pantrovia::CookType station;
  /// The cooker put on the station first; none for the board.
  const char* cooker = nullptr;
};

std::ostream& operator<<(std::ostream& o, const Row& r) { return o << r.step; }

class InnKitchen : public HandsFixture<> {
 protected:
  // The inn's cookers come with its package, as in the game.
  void SetUp() override {
    game.Start("kitchen/inn_kitchen.scene", "inn-steps");
    if (!HasFatalFailure()) game.FetchTheInnsPackage();
  }
  void Midway(CookStepControlBase& step) override { Shot(fmt::format("inn_{}_mid", step.StepName())); }

  /// Opens the inn's kitchen, puts the row's cooker on its station and starts the row's step there;
  /// returns its control once it has set up.
  CookStepControlBase* Open(const Row& row) {
    clay::SceneManager::LoadScene("InnKitchen");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "InnKitchen";) ++i;
    Step(30);
    auto* kitchen = CookManager::Current();
    auto* tryOut = clay::Object::FindObjectOfType<KitchenTryOut>();
    if (!kitchen || !tryOut || !tryOut->Slip()) return nullptr;
    EXPECT_EQ(kitchen->RestaurantType, Pantrovia::RestaurantType::日式) << "the inn's own kitchen";
    if (row.cooker)
      for (auto* place : clay::Object::FindObjectsOfType<CookPlaceBase>())
        if (place->CookPlaceCookType == row.station) {
          place->PutCooker(row.cooker, nullptr);
          if (!place->Cooker) return nullptr;
          // The inn's own cooker of that name, not the diner's: its body is of the inn's models.
          auto bodies = place->Cooker->GetObject().GetComponentsInChildren<clay::MeshRenderer>();
          EXPECT_TRUE(!bodies.empty() && !bodies[0]->mesh.starts_with("kitchen/cookers/"))
              << row.cooker << " is the diner's " << (bodies.empty() ? "" : bodies[0]->mesh);
        }
    Step(10);
    auto step = std::make_shared<CookStep>();
    step->StepName = row.step;
    step->ID = row.id;
    step->StepCookType = row.station;
    step->BarDirection =
        row.station == Pantrovia::CookType::切 ? ProgressBarDirection::竖 : ProgressBarDirection::横;
    clay::Object* card = clay::Object::Create(std::string("Card ") + row.step, &tryOut->GetObject());
    auto* item = card->AddComponent<CookStepItem>();
    item->SetCookStep(step);
    kitchen->ChooseCookStep(tryOut->Slip(), item);
    for (int frame = 0; frame < 180; ++frame) {
      for (auto& info : kitchen->StepInfos())
        if (info->CookStepControl && info->CookStepControl->IsInited()) return info->CookStepControl.Get();
      Step(1);
    }
    return nullptr;
  }
  /// Presses the bar's Done and returns the step's score.
  std::optional<float> Done(CookStepControlBase& step) {
    if (!Pantrovia::Drive::PressDone(*this, step)) return std::nullopt;
    // The oven closes its door before it reports.
    for (int frame = 0; frame < 300; ++frame) {
      for (auto& info : CookManager::Current()->StepInfos())
        if (info->result) return info->result->Score;
      Step(1);
    }
    return std::nullopt;
  }
};

class InnSteps : public InnKitchen, public ::testing::WithParamInterface<Row> {};

// Every inn step is worked by the hands alone, is heard, and scores green; nothing of it is missing.
TEST_P(InnSteps, IsWorkedByTouchesAloneAndScoresGreen) {
  const Row& row = GetParam();
  Run("events");
  CookStepControlBase* control = Open(row);
  ASSERT_TRUE(control) << "the kitchen starts " << row.step << " from the inn's steps";
  Shot(fmt::format("inn_{}_0", row.step));
  ASSERT_TRUE(Pantrovia::Drive::WorkStep(*this, *control)) << "the hands work it to green";
  if (auto* shallot = dynamic_cast<ChopShallotControl*>(control)) {
    EXPECT_EQ(shallot->CutTime(), shallot->ChopCount) << "one cut a swipe, at every authored cut";
    EXPECT_EQ(shallot->FreedCount(), int(shallot->ShallotPiceList.size()))
        << "every ring and the root fell away";
    EXPECT_TRUE(shallot->IsFinished());
  }
  if (auto* place = dynamic_cast<PlacePiecesControl*>(control)) {
    EXPECT_EQ(place->PlacedCount(), PlacePiecesControl::kPieces);
    // Both containers are empty now: a resume or a new focus must not wake a drag with nothing to carry.
    place->Suspend();
    place->GoOn();
    place->LoseFocus();
    place->GetFocus();
    Step(5);
    for (int i = 0; i < 2; ++i) {
      EXPECT_FALSE(place->IsTakingDrags(i)) << "container " << i << " is empty and takes no drag";
      EXPECT_FALSE(place->IsShaking(i));
    }
  }
  if (auto* sushi = dynamic_cast<MakeSushiControl*>(control)) {
    for (int i = 0; i < MakeSushiControl::kSheets; ++i)
      EXPECT_EQ(sushi->SheetLayers(i), 2) << "rice and salmon on sheet " << i;
  }
  if (auto* paste = dynamic_cast<BoilRedBeanPasteControl*>(control)) {
    EXPECT_TRUE(paste->IsRipeEffectShown());
    EXPECT_NEAR(paste->BeanAlpha(), 0, 0.03f) << "the beans have melted into the paste";
    EXPECT_FLOAT_EQ(paste->PasteFactor(), 0) << "and it has not scorched";
  }
  if (auto* sauce = dynamic_cast<ApplySauceControl*>(control)) {
    // The sauce lies where the brush went: every food has a good share of its coat painted.
    for (size_t i = 0; i < sauce->ApplyFoodList.size(); ++i)
      EXPECT_GT(sauce->FoodPercent(int(i)), 0.05f) << "food " << i << " has sauce on it";
    EXPECT_FLOAT_EQ(sauce->TotalPercent(), 1);
  }
  if (auto* sake = dynamic_cast<GetSakeControl*>(control)) {
    EXPECT_LT(sake->Emptiness(), 40) << "the cup is well filled";
    EXPECT_TRUE(sake->SakePot()->IsHome() || !sake->SakePot()->IsHeld()) << "let go, the pot goes home";
  }
  if (auto* rice = dynamic_cast<BoilRiceControl*>(control)) {
    EXPECT_TRUE(rice->IsLidOn() && rice->IsRattling()) << "the lid sits and the steamer rattles on the pot";
    EXPECT_EQ(rice->SteamerLid->GetObject().Parent(), &rice->Steamer->GetObject())
        << "the lid rides the steamer";
  }
  if (auto* omelette = dynamic_cast<TamagoyakiControl*>(control)) {
    EXPECT_EQ(omelette->LayersRolled(), omelette->RollCount) << "rolled layer by layer";
    EXPECT_TRUE(omelette->Tamagoyaki->ActiveSelf()) << "the whole omelette lies in the pan";
  }
  Step(40);
  if (auto* soup = dynamic_cast<BoilRedBeanSoupControl*>(control)) {
    // Ripe at green: the water and the body have reached their ripe shades.
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(soup->WaterColor()[i], soup->RipeSoupColor1[i], 0.02f);
      EXPECT_NEAR(soup->BodyColor()[i], soup->RipeSoupColor2[i], 0.02f);
    }
  }
  if (auto* beef = dynamic_cast<FryFatBeefControl*>(control)) {
    EXPECT_FLOAT_EQ(beef->Curl(), 1) << "the slices have curled all the way at green";
    ASSERT_FALSE(beef->DrivenMaterials().empty());
    EXPECT_FLOAT_EQ(beef->DrivenMaterials().front()->GetFloat("_Transition"),
                    FryFatBeefControl::kFatBeefRange);
  }
  Shot(fmt::format("inn_{}_2", row.step));
  auto score = Done(*control);
  ASSERT_TRUE(score) << "the bar's Done ends the step";
  EXPECT_EQ(*score, 10);
  int sounds = 0;
  json events = Run("events");
  for (auto& e : events["events"]) {
    if (e["kind"] == "missing") {
      std::string path = e["path"].get<std::string>();
      EXPECT_TRUE(path.starts_with("DataAssets/"))
          << "every sound and template of the step is there: " << path;
    }
    EXPECT_NE(e["kind"], "fault") << e.dump();
    if (e["kind"] == "sound") ++sounds;
  }
  EXPECT_GT(sounds, 0) << "the step is heard";
}

// The steamer's lid dropped beside the steamer flies back and waits, and nothing steams; dropped on the
// steamer it sits and the rice steams. Taken away while it steams (a fire at another station), the step
// leaves no rattle or loop sound behind.
TEST_F(InnKitchen, AMissedLidGoesBackAndATakenAwayStepFallsSilent) {
  auto* rice = dynamic_cast<BoilRiceControl*>(Open({"蒸米饭", "GZA2", Pantrovia::CookType::煮, "A级锅"}));
  ASSERT_TRUE(rice);
  ASSERT_TRUE(StepUntil([&] { return rice->IsLidWaiting(); }, 120)) << "the lid comes down beside the pot";
  glm::vec3 waits = rice->SteamerLid->Position();
  Shot("inn_蒸米饭_lid");
  // Beside the pot, off to the left: not the steamer.
  Drag(ScreenOf(waits + glm::vec3(0, .02f, 0)), ScreenOf(rice->LidSeat->Position() + glm::vec3(.45f, 0, 0)));
  Step(40);
  EXPECT_FALSE(rice->IsLidOn());
  EXPECT_EQ(rice->LidReturns(), 1);
  EXPECT_LT(glm::distance(rice->SteamerLid->Position(), waits), 1e-3f) << "the lid is back where it waited";
  EXPECT_FALSE(rice->IsFollowing()) << "nothing steams without the lid";
  Drag(ScreenOf(waits + glm::vec3(0, .02f, 0)), ScreenOf(rice->LidSeat->Position()));
  ASSERT_TRUE(StepUntil([&] { return rice->IsFollowing(); }, 90)) << "seated, the rice steams";
  EXPECT_TRUE(rice->IsRattling());
  Step(30);
  EXPECT_FALSE(DrivenGame::PlayingLoops().empty()) << "the steamer sounds as it works";
  rice->DestroyStep();
  Step(10);
  EXPECT_EQ(DrivenGame::PlayingLoops(), std::vector<std::string>{}) << "no loop sound outlives the step";
  json events = Run("events");
  for (auto& e : events["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
}

// Skewering takes chicken and onion in turn: an onion dropped on the skewer while chicken is due goes back
// and counts a miss, and from the second miss in a row the chicken's dish wiggles at once.
TEST_F(InnKitchen, TheWrongPieceGoesBackAndTheSecondMissShakesTheRightDish) {
  auto* skewer = dynamic_cast<SkewerControl*>(Open({"串鸡肉串", "C01", Pantrovia::CookType::切}));
  ASSERT_TRUE(skewer);
  Step(40);
  auto thread = [&](int kind) {
    clay::Transform* piece = skewer->NextPiece(kind);
    ASSERT_TRUE(piece);
    Drag(ScreenOf(piece->Position()), ScreenOf(skewer->HitTargetColl->GetObject().GetTransform().Position()));
    Step(40);
  };
  thread(0);
  ASSERT_EQ(skewer->PlacedCount(), 1);
  ASSERT_TRUE(skewer->ExpectsOnion());
  Step(30);  // the onion's dish comes down
  thread(1);
  ASSERT_EQ(skewer->PlacedCount(), 2);
  ASSERT_FALSE(skewer->ExpectsOnion());
  thread(1);
  EXPECT_EQ(skewer->PlacedCount(), 2) << "an onion when chicken is due is not threaded";
  EXPECT_EQ(skewer->Misses(), 1);
  EXPECT_FALSE(skewer->IsShaking(0)) << "one miss: the dish waits for the idle time";
  thread(1);
  EXPECT_EQ(skewer->Misses(), 2);
  EXPECT_TRUE(skewer->IsShaking(0)) << "the second miss in a row shakes the chicken's dish at once";
  thread(0);
  EXPECT_EQ(skewer->PlacedCount(), 3);
}

// A sake step taken away while the pot pours (a fire elsewhere ends it) leaves the pot as a finished one
// does: at home, not pouring, not wiggling, silent, and no longer answering the step.
TEST_F(InnKitchen, ASakeStepTakenAwayMidPourLeavesThePotStillAndSilent) {
  auto* sake = dynamic_cast<GetSakeControl*>(Open({"倒清酒", "YL1", Pantrovia::CookType::饮料机, "清酒壶"}));
  ASSERT_TRUE(sake && sake->SakePot());
  SakePotCooker* pot = sake->SakePot();
  Step(30);
  EXPECT_TRUE(pot->IsShaking()) << "the pot wiggles to be picked up";
  Point grab = ScreenOf(pot->Pot->Position() + glm::vec3(0, .07f, 0));
  Down(grab);
  Step(1);
  Point over = ScreenOf(sake->Cup->Position() + glm::vec3(0, .15f, 0));
  Move(over);
  Step(40);
  ASSERT_TRUE(pot->IsPouring()) << "held, the pot tips and pours";
  EXPECT_FALSE(DrivenGame::PlayingLoops().empty());
  sake->DestroyStep();
  Step(60);
  Up(over);
  Step(10);
  EXPECT_FALSE(pot->IsPouring());
  EXPECT_FALSE(pot->IsShaking());
  EXPECT_FALSE(pot->IsWorking()) << "the pot takes no more drags for the ended step";
  EXPECT_TRUE(pot->IsHome());
  EXPECT_EQ(DrivenGame::PlayingLoops(), std::vector<std::string>{}) << "the pouring sound has stopped";
  json events = Run("events");
  for (auto& e : events["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
}

const Row kRows[] = {
    {"切葱花", "C01", Pantrovia::CookType::切},
    {"串鸡肉串", "C01", Pantrovia::CookType::切},
    {"做寿司", "C01", Pantrovia::CookType::切},
    {"煮红豆沙", "GZA1", Pantrovia::CookType::煮, "A级锅"},
    {"倒清酒", "YL1", Pantrovia::CookType::饮料机, "清酒壶"},
    {"刷鸡腿", "C01", Pantrovia::CookType::切},
    {"刷鳗鱼", "C01", Pantrovia::CookType::切},
    // The inn's own food on the steps the two restaurants share.
    {"切萝卜", "C15", Pantrovia::CookType::切},
    {"切豆腐", "C01", Pantrovia::CookType::切},
    {"切卷心菜", "C02", Pantrovia::CookType::切},
    {"切鱼", "C01", Pantrovia::CookType::切},
    {"切蛋丝", "C01", Pantrovia::CookType::切},
    {"切叉烧", "C01", Pantrovia::CookType::切},
    {"切洋葱", "C03", Pantrovia::CookType::切},
    {"猪排裹粉", "C12", Pantrovia::CookType::切},
    {"搅面糊", "C09", Pantrovia::CookType::切},
    {"拌土豆泥", "C08", Pantrovia::CookType::切},
    {"拌肉馅", "C06", Pantrovia::CookType::切},
    {"打蛋", "C14", Pantrovia::CookType::切},
    {"煎鸡腿", "JBAS", Pantrovia::CookType::铁板, "A级铁板锅"},
    {"煎麻薯", "TBAS", Pantrovia::CookType::铁板, "A级铁板锅"},
    {"煎豆腐", "TBAS", Pantrovia::CookType::铁板, "A级铁板锅"},
    {"烤鳗鱼", "TBAS", Pantrovia::CookType::铁板, "A级铁板锅"},
    {"煎铜锣烧", "TBAS", Pantrovia::CookType::铁板, "A级铁板锅"},
    {"煮关东煮", "GZA1", Pantrovia::CookType::煮, "A级锅"},
    {"煮拉面", "GZA1", Pantrovia::CookType::煮, "A级锅"},
    {"炸猪排", "YZAS", Pantrovia::CookType::油炸, "A级油炸沙漏"},
    {"炸可乐饼", "YZAS", Pantrovia::CookType::油炸, "A级油炸沙漏"},
    {"烤红豆包", "KXAS", Pantrovia::CookType::烤箱, "A级烤箱"},
    {"煮红豆汤", "GZA1", Pantrovia::CookType::煮, "A级锅"},
    {"炒肥牛", "JBAS", Pantrovia::CookType::铁板, "A级铁板锅"},
    {"烤鸡肉串", "TBAS", Pantrovia::CookType::铁板, "A级铁板锅"},
    {"烤丸子", "TBAF", Pantrovia::CookType::铁板, "A级铁板锅"},
    {"蒸米饭", "GZA2", Pantrovia::CookType::煮, "A级锅"},
    {"煎玉子烧", "TBAS", Pantrovia::CookType::铁板, "A级铁板锅"},
};

INSTANTIATE_TEST_SUITE_P(Steps, InnSteps, ::testing::ValuesIn(kRows));

// Left alone, the inn's heat steps run into red and burn: the soup goes to its burnt shades, the paste
// scorches, the beef chars, and Done scores nothing.
class InnBurns : public InnKitchen, public ::testing::WithParamInterface<Row> {};

TEST_P(InnBurns, ANeglectedStepBurnsAndScoresNothing) {
  const Row& row = GetParam();
  auto* heat = dynamic_cast<HeatStepControl*>(Open(row));
  ASSERT_TRUE(heat) << row.step;
  ASSERT_TRUE(StepUntil([&] { return heat->IsBurning(); }, 60 * 60)) << "left alone it burns through";
  Step(10);
  if (auto* soup = dynamic_cast<BoilRedBeanSoupControl*>(heat)) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(soup->BodyColor()[i], soup->BurnedSoupColor2[i], 0.02f);
  }
  if (auto* paste = dynamic_cast<BoilRedBeanPasteControl*>(heat)) {
    EXPECT_FLOAT_EQ(paste->PasteFactor(), 1);
  }
  if (dynamic_cast<FryFatBeefControl*>(heat)) {
    ASSERT_FALSE(heat->DrivenMaterials().empty());
    EXPECT_FLOAT_EQ(heat->DrivenMaterials().front()->GetFloat("_A"), 0) << "the beef is charred through";
  }
  Shot(fmt::format("inn_{}_burnt", row.step));
  auto score = Done(*heat);
  ASSERT_TRUE(score);
  EXPECT_EQ(*score, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, InnBurns,
                         ::testing::Values(Row{"煮红豆汤", "GZA1", Pantrovia::CookType::煮, "A级锅"},
                                           Row{"煮红豆沙", "GZA1", Pantrovia::CookType::煮, "A级锅"},
                                           Row{"炒肥牛", "JBAS", Pantrovia::CookType::铁板, "A级铁板锅"}));

}  // namespace
