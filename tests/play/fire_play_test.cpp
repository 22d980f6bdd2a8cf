// The kitchen fire played through the driver: a pot of spaghetti left alone on a grade-B pot raises the
// alarm and catches fire, the kitchen stops and the fire panel asks who puts it out. Each way a fire can
// end is one test: the guided first fire, the chef on the normal panel, the player's extinguisher, and
// the firemen when every station burns.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "driven_scene.h"
#include "driver.h"
#include "engine/base/platform.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/fire/fire_control.h"
#include "game/cook/fire/fire_extinguisher.h"
#include "game/cook/fire/fire_progress_bar.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/cook_place_burn.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/foundation/storage/player_storage_data.h"

using nlohmann::json;
using Pantrovia::Cook::CookPlaceBase;
using Pantrovia::Cook::CookPlaceGetBurnControl;
using Pantrovia::Cook::FireControl;

namespace {

class FirePlay : public DrivenScene {
 protected:
  void SetUp() override { Start("kitchen/kitchen.scene", "fire"); }
  // This play's taps let two frames pass after the lift.
  void Tap(Point at) { DrivenGame::Tap(at, 2); }
  static Point OnScreen(glm::vec3 world) {
    glm::vec3 p = clay::Camera::Main()->WorldToScreenPoint(world);
    return {int(p.x), clay::Screen::Height() - int(p.y)};
  }
  /// Steps until `done` holds, at most `frames` frames; whether it held.
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; i += 2) {
      if (done()) return true;
      Run("step 2");
    }
    return done();
  }

  /// The stand-alone kitchen on the spaghetti dish, from a save whose bought grade-B pot stands on the pot
  /// station, the pasta's card tapped; the pot then runs on by itself towards red.
  void OpenBoilingPasta(bool firstFireSeen) {
    OpenOnAWornCooker(firstFireSeen, "虾仁意面", "煮意面", Pantrovia::CookType::煮);
  }

  /// The stand-alone kitchen on `dish`, from a save whose bought grade-B cooker of `kind` (a pot, a
  /// fryer, an oven or an iron plate) stands on its station, and the card of `step` tapped; `cookFirst`
  /// names the steps the hands cook to their end before that, in turn (empty names are skipped).
  void OpenOnAWornCooker(bool firstFireSeen, const std::string& dish, const std::string& step,
                         Pantrovia::CookType kind, const std::vector<std::string>& cookFirst = {}) {
    using Pantrovia::Data::StorageData::PlayerStorageData;
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
    if (firstFireSeen) {
      auto guide = PlayerStorageData::RestaurantProgressGuidData();
      guide->IsUseFirstFreeFirePutOut = true;
      PlayerStorageData::SetRestaurantProgressGuidData(guide);
    }
    auto record = PlayerStorageData::WesternRestaurantData();
    if (kind == Pantrovia::CookType::煮) {
      record->CookerData.Guo = Pantrovia::GuoType::B级锅;
      record->CookerData.UnLockCookers = {{"B级锅", 4}};
    } else if (kind == Pantrovia::CookType::油炸) {
      record->CookerData.YouZhaShaLo = Pantrovia::YouZhaShaLouType::B级油炸沙漏;
      record->CookerData.UnLockCookers = {{"B级油炸沙漏", 4}};
    } else if (kind == Pantrovia::CookType::烤箱) {
      record->CookerData.KaoXiang = Pantrovia::KaoXiangType::B级烤箱;
      record->CookerData.UnLockCookers = {{"B级烤箱", 4}};
    } else {
      record->CookerData.TieBanGuo = Pantrovia::TieBanGuoType::B级铁板锅;
      record->CookerData.UnLockCookers = {{"B级铁板锅", 4}};
    }
    PlayerStorageData::SetWesternRestaurantData(record);
    clay::SceneManager::LoadScene("Kitchen");
    for (int i = 0; i < 120 && Run("step 1")["scene"] != "Kitchen";) ++i;
    auto* tryOut = clay::Object::FindObjectOfType<Pantrovia::Cook::KitchenTryOut>();
    ASSERT_TRUE(tryOut);
    tryOut->DishName = dish;
    kitchen = Pantrovia::Cook::CookManager::Current();
    Run("step 30");  // the kitchen has put the saved cookers on their stations
    for (auto* place : clay::Object::FindObjectsOfType<CookPlaceBase>())
      if (place->CookPlaceCookType == kind) pot = place;
    ASSERT_TRUE(pot && pot->Cooker);
    ASSERT_EQ(pot->Cooker->CookerLevel, Pantrovia::CookerLevel::B) << "a cooker that can catch fire";
    for (const std::string& first : cookFirst) {
      if (first.empty()) continue;
      GameHands hands(*this);
      ASSERT_TRUE(Pantrovia::Drive::CookStep(hands, first)) << first;
      Run("step 30");
    }
    auto card = Target("Steps/" + step);
    ASSERT_TRUE(card) << "the card of " << step << " is offered";
    Tap(*card);
    Run("step 90");
    fire = FireControl::Instance();
    ASSERT_TRUE(fire) << "the kitchen made its fire control with its first order";
  }

  /// Waits for the alarm, then the fire, then the panel.
  void LetItBurn() {
    ASSERT_TRUE(StepUntil([&] { return fire->FireHintCount() > 0; }, 6000))
        << "the pot never raised the alarm";
    EXPECT_TRUE(fire->ShineRedEffect->ActiveSelf()) << "the screen shines red";
    EXPECT_TRUE(PastaLineWarns()) << "the pasta's step line warns of the fire";
    Shot("alarm");
    ASSERT_TRUE(StepUntil([&] { return pot->IsOnFire; }, 3000)) << "the pot never caught fire";
    EXPECT_TRUE(fire->IsCaughtFire());
    EXPECT_TRUE(kitchen->IsOnFire);
    EXPECT_FALSE(fire->ShineRedEffect->ActiveSelf()) << "the fire hides the alarm's shine";
    EXPECT_TRUE(kitchen->StepInfos().empty()) << "the burning station's step is lost";
    EXPECT_FALSE(PastaLineWarns()) << "the alarm ended in the fire";
    Run("step 30");
    auto* burn = CookPlaceGetBurnControl::Current();
    ASSERT_TRUE(burn) << "the kitchen has its burn marks";
    EXPECT_FLOAT_EQ(burn->DeskBurn(kPotIndex), CookPlaceGetBurnControl::kBurnt) << "the pot's desk is burnt";
    EXPECT_FLOAT_EQ(burn->ExtraBurn(kPotIndex), CookPlaceGetBurnControl::kBurnt) << "and its stove";
    for (int k : {kPotIndex - 1, kPotIndex + 1})
      EXPECT_FLOAT_EQ(burn->DeskBurn(k), CookPlaceGetBurnControl::kClean) << "the desk " << k << " is clean";
    ASSERT_TRUE(StepUntil([&] { return fire->CaughtFireHintPanel->ActiveSelf(); }, 200)) << "no panel";
    Run("step 40");  // the panel scales in; its buttons answer after that
    Shot("panel");
  }

  /// Takes the handed-out extinguisher by its body, brings its nozzle over the burning pot and sprays until
  /// the fire is out and the chef's closing words have ended.
  void SprayOut() {
    auto* tool = fire->Extinguisher();
    ASSERT_TRUE(tool) << "the extinguisher is handed out";
    auto* bar = fire->BurningStations().begin()->second.Get();
    ASSERT_TRUE(bar);

    // Take the extinguisher by its body and bring its nozzle over the burning pot.
    clay::Object* body = tool->GetObject().FindChild("Model");
    ASSERT_TRUE(body);
    Point grip = OnScreen(body->GetTransform().Position() + glm::vec3(0, .05f, 0));
    Point nozzle = OnScreen(tool->RayPoint->Position());
    Point aim = OnScreen(pot->FirePoint->Position());
    Point to{grip.first + aim.first - nozzle.first, grip.second + aim.second - nozzle.second};
    Run(fmt::format("down 1 {} {}", grip.first, grip.second));
    Run("step 2");
    for (int i = 1; i <= 8; ++i) {
      Run(fmt::format("move 1 {} {}", grip.first + (to.first - grip.first) * i / 8,
                      grip.second + (to.second - grip.second) * i / 8));
      Run("step 2");
    }
    EXPECT_EQ(tool->StationInFront(), pot) << "the nozzle points at the pot";
    Run("step 30");
    EXPECT_TRUE(bar->IsPuttingOut()) << "the spray drains the bar";
    Shot("extinguisher");
    ASSERT_TRUE(StepUntil([&] { return fire->BurningStations().empty(); }, 400)) << "three seconds of spray";
    EXPECT_FALSE(pot->IsOnFire);
    Run(fmt::format("up 1 {} {}", to.first, to.second));
    ASSERT_TRUE(StepUntil([&] { return !fire->IsCaughtFire(); }, 900))
        << "the chef's closing words never ended";
  }

  /// Whether the step line of the slip on the pasta warns of a fire.
  bool PastaLineWarns() {
    for (auto* line : clay::Object::FindObjectsOfType<Pantrovia::Cook::OrderManager>())
      if (line->IsStepShowFireHint) return true;
    return false;
  }
  void ExpectAllDesksClean() {
    auto* burn = CookPlaceGetBurnControl::Current();
    ASSERT_TRUE(burn);
    for (int k = 0; k < CookPlaceGetBurnControl::kStationCount; ++k)
      EXPECT_FLOAT_EQ(burn->DeskBurn(k), CookPlaceGetBurnControl::kClean)
          << "the desk " << k << " is clean again";
    EXPECT_FLOAT_EQ(burn->ExtraBurn(kPotIndex), CookPlaceGetBurnControl::kClean) << "and the stove";
  }

  void ExpectKitchenBack() {
    ExpectAllDesksClean();
    EXPECT_FALSE(pot->IsOnFire);
    EXPECT_FALSE(fire->IsCaughtFire());
    EXPECT_FALSE(kitchen->IsOnFire) << "the kitchen works again";
    EXPECT_FALSE(kitchen->_areaControl->IsOnFire);
    Run("step 30");  // the board the fire took away slides back in
    auto card = Target("Steps/煮意面");
    EXPECT_TRUE(card) << "the lost step can be cooked again";
    EXPECT_EQ(Run("events")["faults"], 0);
  }

  /// The pot's place in the kitchen's row of stations.
  static constexpr int kPotIndex = 2;
  Pantrovia::Cook::CookManager* kitchen = nullptr;
  /// The station of the worn cooker: the pot, or the iron plate where a play asked for it.
  CookPlaceBase* pot = nullptr;
  FireControl* fire = nullptr;
};

// Before any fire, the first one is a lesson: the station that would catch fire holds, the camera stays
// on it, the board slides away with the order's clock stopped and the chef says what to do: on the pot,
// take the food off with Done; on the iron plate, turn it over, which a hand shows with an upward swipe
// again and again. Done, or the swipe, saves the food; nothing burns, the lesson is saved as met and the
// order's clock runs again.
TEST_F(FirePlay, TheFirstFireIsALessonThatEndsWhenTheFoodIsSaved) {
  struct Case {
    const char* dish;
    const char* step;
    Pantrovia::CookType kind;
    std::vector<const char*> voices;  // the chef's words, one of them
    const char* cookFirst;            // a step finished before, whose record the lesson passes over
  };
  const Case cases[] = {
      {"虾仁意面", "煮意面", Pantrovia::CookType::煮, {"v01060", "v01081"}, "切洋葱"},
      {"培根土豆浓汤", "煎培根", Pantrovia::CookType::铁板, {"v03100", "v03101"}, ""},
  };
  using Pantrovia::Data::StorageData::PlayerStorageData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    TearDown();
    SetUp();
    OpenOnAWornCooker(false, c.dish, c.step, c.kind, {c.cookFirst});
    if (HasFatalFailure()) return;
    kitchen->ArrangeLessons().IsNeedGuideFire =
        true;  // as a restaurant day sets it for a save that never met a fire
    if (*c.cookFirst) {
      ASSERT_TRUE(kitchen->StepInfos().front()->IsStepDone && !kitchen->StepInfos().front()->CookStepControl)
          << "the finished step's record comes first, its object gone";
    }
    ASSERT_FALSE(PlayerStorageData::RestaurantProgressGuidData()->IsGetFireGuided);
    auto* board = Pantrovia::Cook::AllOrderManager::Current();
    ASSERT_TRUE(board && board->CurentOrder);
    clay::Ref<Pantrovia::Cook::CookStepControlBase> step;
    for (auto& info : kitchen->StepInfos())
      if (info->CookStepControl && info->CookStepControl->StepName() == c.step) step = info->CookStepControl;
    ASSERT_TRUE(step);
    if (c.kind == Pantrovia::CookType::铁板) {
      // A sideways drag on the bacon hurries its first side on towards burning.
      auto food = TargetHolding(std::string(step->GetObject().Path()) + "/Food");
      ASSERT_TRUE(food);
      Run(fmt::format("down 1 {} {}", food->first, food->second));
      for (int i = 1; i <= 8; ++i) {
        Run(fmt::format("move 1 {} {}", food->first + 5 * i, food->second));
        Run("step 1");
      }
      Run(fmt::format("up 1 {} {}", food->first + 40, food->second));
    }
    Run("events");
    ASSERT_TRUE(StepUntil([&] { return kitchen->Lessons().IsWaitForFlipOrDone; }, 6000))
        << "the lesson never came";
    Run("step 40");
    EXPECT_FALSE(pot->IsOnFire) << "nothing burns in the lesson";
    EXPECT_FALSE(fire->IsCaughtFire());
    EXPECT_FALSE(fire->CaughtFireHintPanel->ActiveSelf()) << "no fire panel";
    ASSERT_TRUE(step) << "the food is still there to save";
    EXPECT_TRUE(pot->IsCameraFocus()) << "the camera stays on the station";
    EXPECT_FALSE(board->IsShown()) << "the board slides away";
    EXPECT_FALSE(board->CurentOrder->IsCountingDown()) << "and the order's clock stands";
    json heard = Run("events");
    bool spoke = false;
    for (auto& e : heard["events"])
      if (e["kind"] == "sound")
        for (const char* v : c.voices) spoke |= e["clip"].get<std::string>().find(v) != std::string::npos;
    EXPECT_TRUE(spoke) << "the chef says what to do";
    Shot(std::string("lesson_") + c.step);
    auto* hand = Pantrovia::Cook::GestureHintControl::Current();
    ASSERT_TRUE(hand);
    if (c.kind == Pantrovia::CookType::铁板) {
      EXPECT_TRUE(step->StopShowGestureHint) << "the bacon's own hints wait";
      ASSERT_TRUE(hand->DirectionGesture);
      EXPECT_TRUE(hand->IsShowingHint() && hand->CurrentHint() == &hand->DirectionGesture->GetObject())
          << "a hand swipes upwards over the plate";
      hand->HideGestureHint(false);
      EXPECT_TRUE(StepUntil([&] { return hand->IsShowingHint(); }, 60 * 7)) << "and comes back";
      // The player turns the bacon over with an upward swipe on the plate.
      auto plate = TargetHolding(std::string(pot->GetObject().Path()) + "/CookerPoint/");
      ASSERT_TRUE(plate);
      Run(fmt::format("down 1 {} {}", plate->first, plate->second));
      for (int i = 1; i <= 6; ++i) {
        Run(fmt::format("move 1 {} {}", plate->first, plate->second - 20 * i));
        Run("step 1");
      }
      Run(fmt::format("up 1 {} {}", plate->first, plate->second - 120));
    } else {
      auto done = Target("DoneBody/Done");
      ASSERT_TRUE(done);
      Tap(*done);
    }
    ASSERT_TRUE(StepUntil([&] { return !kitchen->Lessons().IsWaitForFlipOrDone; }, 120))
        << "the lesson never ended";
    Run("step 60");
    EXPECT_FALSE(kitchen->Lessons().IsNeedGuideFire);
    EXPECT_TRUE(PlayerStorageData::RestaurantProgressGuidData()->IsGetFireGuided) << "saved as met";
    EXPECT_FALSE(pot->IsOnFire);
    EXPECT_FALSE(fire->IsCaughtFire());
    EXPECT_TRUE(board->CurentOrder->IsCountingDown()) << "the order's clock runs again";
    if (step) {
      EXPECT_FALSE(step->StopShowGestureHint) << "the bacon shows its own hints again";
    }
    EXPECT_EQ(Run("events")["faults"], 0);
  }
}

TEST_F(FirePlay, TheFirstFireEverOffersOnlyTheChefWhoPutsItOut) {
  OpenBoilingPasta(false);
  if (HasFatalFailure()) return;
  LetItBurn();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(fire->PutOutFireForFreeGuideBtn->GetObject().ActiveSelf()) << "the guided button";
  EXPECT_FALSE(fire->SkipFreeBtn->GetObject().ActiveSelf()) << "no fighting it oneself the first time";
  auto guide = Target("Panel/Guide");
  ASSERT_TRUE(guide);
  Tap(*guide);
  EXPECT_FALSE(fire->CaughtFireHintPanel->ActiveSelf());
  Run("step 300");
  Shot("chef");
  ASSERT_TRUE(StepUntil([&] { return !fire->IsCaughtFire(); }, 1200)) << "the chef's scene never ended";
  using Pantrovia::Data::StorageData::PlayerStorageData;
  EXPECT_TRUE(PlayerStorageData::RestaurantProgressGuidData()->IsUseFirstFreeFirePutOut) << "saved";
  ExpectKitchenBack();
  EXPECT_TRUE(pot->IsFireFree) << "the station cannot catch fire again at once";
}

TEST_F(FirePlay, TheChefPutsOutALaterFireFromTheNormalPanel) {
  OpenBoilingPasta(true);
  if (HasFatalFailure()) return;
  LetItBurn();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(fire->PutOutFireForFreeGuideBtn->GetObject().ActiveSelf());
  EXPECT_TRUE(fire->SkipFreeBtn->GetObject().ActiveSelf()) << "both choices";
  auto chef = Target("Panel/Chef");
  ASSERT_TRUE(chef);
  Tap(*chef);
  ASSERT_TRUE(StepUntil([&] { return !fire->IsCaughtFire(); }, 1500)) << "the chef's scene never ended";
  ExpectKitchenBack();
}

TEST_F(FirePlay, TheExtinguisherSprayedOnTheStationEmptiesItsBarAndPutsItOut) {
  OpenBoilingPasta(true);
  if (HasFatalFailure()) return;
  LetItBurn();
  if (HasFatalFailure()) return;
  auto self = Target("Panel/Self");
  ASSERT_TRUE(self);
  Tap(*self);
  EXPECT_TRUE(fire->IsPutOutBySelf());
  ASSERT_EQ(fire->BurningStations().size(), 1u) << "the pot has its fire-out bar";
  Run("step 40");  // the extinguisher slides in
  SprayOut();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(fire->Extinguisher()) << "the extinguisher has gone";
  ExpectKitchenBack();
}

// Each station's camera hands the extinguisher out in front of what burns: a burning iron plate, a
// burning fryer and a burning oven are sprayed out as the pot is, the fryer and the oven on a 4:3 screen
// too, whose nearer views bring the basket's handle and the oven's front closer to the camera.
TEST_F(FirePlay, TheExtinguisherPutsOutABurningPlateAndFryerToo) {
  struct Row {
    const char* dish;
    const char* step;
    Pantrovia::CookType kind;
    int width = 0, height = 0;  // the fixture's screen when 0
    std::vector<std::string> cookFirst = {};
  };
  bool first = true;
  for (const Row& row :
       {Row{"培根土豆浓汤", "煎培根", Pantrovia::CookType::铁板},
        Row{"汉堡薯条", "炸薯条", Pantrovia::CookType::油炸},
        Row{"汉堡薯条", "炸薯条", Pantrovia::CookType::油炸, 960, 720},
        Row{"千层肉卷", "烤肉卷", Pantrovia::CookType::烤箱, 960, 720, {"拌肉馅", "折酥皮"}}}) {
    SCOPED_TRACE(testing::Message() << row.step << " " << row.width << "x" << row.height);
    if (!first) {
      TearDown();
      Start("kitchen/kitchen.scene", "fire", [&](Pantrovia::Host::Options& o) {
        if (row.width > 0) o.width = row.width, o.height = row.height;
      });
    }
    first = false;
    OpenOnAWornCooker(true, row.dish, row.step, row.kind, row.cookFirst);
    if (HasFatalFailure()) return;
    if (row.kind == Pantrovia::CookType::油炸) {
      // The basket is dipped and left in the oil.
      auto basket = TargetHolding("CookerPoint/B级油炸沙漏");
      ASSERT_TRUE(basket);
      Run(fmt::format("down 1 {} {}", basket->first, basket->second + 40));
      for (int i = 1; i <= 4; ++i) {
        Run(fmt::format("move 1 {} {}", basket->first, basket->second + 40 + 12 * i));
        Run("step 1");
      }
      Run(fmt::format("up 1 {} {}", basket->first, basket->second + 88));
    } else if (row.kind == Pantrovia::CookType::烤箱) {
      // One swipe up slides the tray in; the door shuts and the oven bakes, left alone.
      auto body = Target("/Body");
      ASSERT_TRUE(body) << "the oven takes the swipe";
      Run(fmt::format("down 1 {} {}", body->first, body->second + 40));
      for (int i = 1; i <= 4; ++i) {
        Run(fmt::format("move 1 {} {}", body->first, body->second + 40 - 30 * i));
        Run("step 1");
      }
      Run(fmt::format("up 1 {} {}", body->first, body->second - 80));
    }
    ASSERT_TRUE(StepUntil([&] { return pot->IsOnFire; }, 60 * 90)) << "the station never caught fire";
    ASSERT_TRUE(StepUntil([&] { return fire->CaughtFireHintPanel->ActiveSelf(); }, 200)) << "no panel";
    Run("step 40");
    auto self = Target("Panel/Self");
    ASSERT_TRUE(self);
    Tap(*self);
    Run("step 40");
    SprayOut();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(pot->IsOnFire);
  }
}

// Two fires in one kitchen, one ended by each choice on the panel: the panel's handlers are attached
// once a panel, and either choice takes them off again, so the second panel's chef answers one tap once.
TEST_F(FirePlay, ThePanelsHandlersGoWithEitherChoiceAndNeverPileUpOverTwoFires) {
  OpenBoilingPasta(true);
  if (HasFatalFailure()) return;
  auto handlers = [&] {
    return std::pair{fire->SkipFreeBtn->onClick.Count(), fire->PutOutFireForFreeBtn->onClick.Count()};
  };
  const auto before = handlers();
  const auto onPanel = std::pair{before.first + 1, before.second + 1};
  LetItBurn();
  if (HasFatalFailure()) return;
  EXPECT_EQ(handlers(), onPanel) << "one handler on each of the panel's buttons";
  auto self = Target("Panel/Self");
  ASSERT_TRUE(self);
  Tap(*self);
  EXPECT_EQ(handlers(), before) << "fighting it oneself takes the panel's handlers off";
  Run("step 40");
  SprayOut();
  if (HasFatalFailure()) return;
  ExpectKitchenBack();

  // The pasta again, left to burn on the same pot.
  auto card = Target("Steps/煮意面");
  ASSERT_TRUE(card);
  Tap(*card);
  Run("step 90");
  LetItBurn();
  if (HasFatalFailure()) return;
  EXPECT_EQ(handlers(), onPanel) << "the second panel has one handler a button, not two";
  Run("events");
  auto chef = Target("Panel/Chef");
  ASSERT_TRUE(chef);
  Tap(*chef);
  EXPECT_EQ(handlers(), before) << "the chef takes the panel's handlers off";
  ASSERT_TRUE(StepUntil([&] { return !fire->IsCaughtFire(); }, 1500)) << "the chef's scene never ended";
  int chefCalls = 0;  // the chef's call as he runs to the fire
  json heard = Run("events");
  for (auto& e : heard["events"])
    if (e["kind"] == "sound") {
      std::string clip = e["clip"];
      chefCalls += clip.find("ctxs14005") != std::string::npos || clip.find("ctxs14006") != std::string::npos;
    }
  EXPECT_EQ(chefCalls, 1) << "the chef comes once";
  ExpectKitchenBack();
}

TEST_F(FirePlay, WhenEveryStationBurnsTheFiremenComeAndTheKitchenCloses) {
  OpenBoilingPasta(true);
  if (HasFatalFailure()) return;
  LetItBurn();
  if (HasFatalFailure()) return;
  auto self = Target("Panel/Self");
  ASSERT_TRUE(self);
  Tap(*self);
  size_t stations = kitchen->_areaControl->CookPlaceList.size();
  // The frame each station catches fire in (neighbours on both sides may catch in the same one).
  std::map<Pantrovia::Cook::CookPlaceBase*, int> caught;
  int frame = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        ++frame;
        for (auto& place : kitchen->_areaControl->CookPlaceList)
          if (place && place->IsOnFire) caught.emplace(place.Get(), frame);
        return fire->BurningStations().size() >= stations;
      },
      60 * 60 * 2))
      << "the fire spread over the row, one station at a time";
  // They are listed, and so put out, in that order, whatever addresses the stations have in this run.
  int last = 0;
  for (auto& [station, bar] : fire->BurningStations()) {
    ASSERT_TRUE(caught.contains(station.Get()));
    EXPECT_GE(caught[station.Get()], last) << "the burning stations are listed in the order they caught fire";
    last = caught[station.Get()];
  }
  clay::Ref<clay::Object> crew = kitchen->FireManControlObj;
  ASSERT_TRUE(crew);
  ASSERT_TRUE(StepUntil([&] { return crew->ActiveSelf(); }, 600)) << "the firemen came";
  Run("step 120");
  Shot("firemen");
  auto* burn = CookPlaceGetBurnControl::Current();
  ASSERT_TRUE(burn);
  for (int k = 0; k < int(stations); ++k)
    EXPECT_FLOAT_EQ(burn->DeskBurn(k), CookPlaceGetBurnControl::kBurnt) << "every desk has burnt: " << k;
  ASSERT_TRUE(StepUntil([&] { return !crew; }, 60 * 20)) << "the firemen's show ended";
  EXPECT_TRUE(fire->BurningStations().empty());
  for (auto& place : kitchen->_areaControl->CookPlaceList) EXPECT_FALSE(place->IsOnFire);
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(FirePlay, TheNumberKeysBurnAndCleanEachDeskInADebugBuildOnly) {
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  clay::SceneManager::LoadScene("Kitchen");
  for (int i = 0; i < 120 && Run("step 1")["scene"] != "Kitchen";) ++i;
  Run("step 5");
  auto* burn = CookPlaceGetBurnControl::Current();
  ASSERT_TRUE(burn);
  auto press = [&](int key) {
    Run(fmt::format("key {}", key));
    Run("step 30");
  };
  clay::Platform::SetDebugBuild(false);
  press(3);
  EXPECT_FLOAT_EQ(burn->DeskBurn(kPotIndex), CookPlaceGetBurnControl::kClean) << "no debug keys in a release";
  clay::Platform::SetDebugBuild(true);
  press(3);
  press(6);
  EXPECT_FLOAT_EQ(burn->DeskBurn(kPotIndex), CookPlaceGetBurnControl::kBurnt) << "key 3 burns the pot's desk";
  EXPECT_FLOAT_EQ(burn->ExtraBurn(kPotIndex), CookPlaceGetBurnControl::kBurnt) << "and its stove";
  EXPECT_FLOAT_EQ(burn->DeskBurn(5), CookPlaceGetBurnControl::kBurnt) << "key 6 the oven's";
  EXPECT_FLOAT_EQ(burn->DeskBurn(kPotIndex + 1), CookPlaceGetBurnControl::kClean);
  Shot("debug_burn");
  press(3);
  EXPECT_FLOAT_EQ(burn->DeskBurn(kPotIndex), CookPlaceGetBurnControl::kClean) << "a second press cleans it";
  EXPECT_FLOAT_EQ(burn->DeskBurn(5), CookPlaceGetBurnControl::kBurnt);
  clay::Platform::SetDebugBuild(false);
}

}  // namespace
