// The cleaning played through the driver as a player would: on the tutorial day the task list is shown
// and the plates come first; the sponge is picked up and rubbed over each plate's stains until the plate
// is clean (the clean share is read back from the painted masks), and the next task begins only when
// every plate is done. The oil task then needs most of its splashes wiped, not one stroke.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

#include "driven_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fingertip_check.h"
#include "game/clean/back_room_look.h"
#include "game/clean/clean_idle_hint.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_steps.h"
#include "game/clean/clean_tool.h"
#include "game/clean/cleaner_anim_control.h"
#include "game/clean/cleaner_split_screen_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "hands/clean_hands.h"

using namespace Pantrovia::Clean;

namespace {

class CleanPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("clean/clean.scene", "clean"); }

  void Enter() { LoadScene("Cleaning"); }
  /// The player's rub of a task's tool (the driver's own player wipes with it too).
  void Rub(CleanTool& tool, const std::vector<glm::vec3>& points, int rounds, float radius) {
    Pantrovia::Drive::RubWithTool(hands, tool, points, rounds, radius);
  }
  static std::vector<glm::vec3> Spots(CleanStepControlBase& step) {
    return Pantrovia::Drive::CleanSpots(step);
  }

  GameHands hands{*this};
};

// Each restaurant cleans in its own back room: the day-less cleaning is the diner's, with only its
// dressing shown; the inn's dressing puts cypress, timber and plaster round the same five corners, each
// with its own floor and furniture.
TEST_F(CleanPlay, EachRestaurantCleansInItsOwnBackRoom) {
  Enter();
  Run("step 30");
  auto* look = clay::Object::FindObjectOfType<BackRoomLook>();
  ASSERT_TRUE(look);
  clay::Object& room = look->GetObject();
  using Pantrovia::RestaurantProfile;
  clay::Object* diner = room.FindChild(RestaurantProfile::Of(Pantrovia::RestaurantType::西式).BackRoom);
  clay::Object* inn = room.FindChild(RestaurantProfile::Of(Pantrovia::RestaurantType::日式).BackRoom);
  ASSERT_TRUE(diner && inn);
  EXPECT_TRUE(diner->ActiveSelf());
  EXPECT_FALSE(inn->ActiveSelf()) << "one dressing at a time";
  look->Show(Pantrovia::RestaurantType::日式);
  EXPECT_FALSE(diner->ActiveSelf());
  ASSERT_TRUE(inn->ActiveSelf());
  auto* camera = clay::Camera::Main();
  ASSERT_TRUE(camera);
  for (int i = 0; i < 5; ++i) {
    clay::Object* corner = inn->FindChild("Corner" + std::to_string(i));
    ASSERT_TRUE(corner) << i;
    auto* floor = corner->GetComponent<clay::MeshRenderer>();
    ASSERT_TRUE(floor && floor->GetMesh()) << "corner " << i << " has its floor and walls";
    EXPECT_GE(corner->ChildCount(), 2u) << "and its furniture";
    EXPECT_NEAR(corner->GetTransform().Position().x,
                diner->FindChild("Corner" + std::to_string(i))->GetTransform().Position().x, 1e-4)
        << "where the diner's corner " << i << " stands, so every task finds its place";
  }
  Shot("inn_plates");
  // The task list flips in row by row as the plates task begins, the lesson frames it and it slides away:
  // the corners are taken once it has gone, so they show the rooms.
  auto* firstRow = dynamic_cast<clay::RectTransform*>(
      &clay::Object::Find("清洁管理/Canvas/SelfClean/Tasks/Task0")->GetTransform());
  ASSERT_TRUE(firstRow);
  for (int i = 0; i < 900 && firstRow->AnchoredPosition().x > CleanItemControl::kRowHiddenX + 1; ++i)
    Run("step 1");
  for (int i = 0; i < 5; ++i) {
    camera->GetTransform().SetPosition(
        inn->FindChild("Corner" + std::to_string(i))->GetTransform().Position() + glm::vec3(0, 1.7f, 2.9f));
    camera->GetTransform().SetEulerAngles(glm::vec3(22, 180, 0));
    Run("step 1");
    Shot(fmt::format("inn_corner{}", i));
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(CleanPlay, ThePlatesAreWipedCleanOneAfterAnotherAndTheOilNeedsMostOfItsSplashes) {
  Enter();
  auto* manager = clay::Object::FindObjectOfType<CleanManager>();
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->IsNeedCountTime()) << "a new player's first day has no clock";
  Run("step 30");
  Shot("0_tasks");
  // The introduction of the task list ends with the plates task handing out its sponge.
  auto* plates = dynamic_cast<CleanPlateStepControl*>(manager->CurrentStep());
  ASSERT_TRUE(plates) << "the plates come first";
  auto toolReady = [&] {
    return plates->StepCleanTool->GetObject().ActiveInHierarchy() &&
           plates->StepCleanTool->Gesture().Enabled();
  };
  for (int i = 0; i < 900 && !toolReady(); ++i) Run("step 1");
  ASSERT_TRUE(toolReady()) << "the sponge can be picked up";
  for (int i = 0; i < 60 && !plates->IsPlateReady(); ++i) Run("step 1");
  ASSERT_TRUE(plates->IsPlateReady());
  ASSERT_EQ(plates->PlateCount(), 3);
  Shot("1_plate");

  // One light stroke over a plate is not enough.
  auto stains = [&] {
    std::vector<glm::vec3> out;
    for (auto& s : plates->Stains()) out.push_back(s->Position());
    return out;
  };
  Rub(*plates->StepCleanTool, {stains()[0]}, 1, 4);
  EXPECT_EQ(plates->CurrentPlateIndex(), 0) << "a dab leaves the plate dirty: share " << plates->PlateShare();
  EXPECT_LT(plates->PlateShare(), plates->CleanRate);

  for (int plate = 0; plate < 3; ++plate) {
    for (int i = 0; i < 60 && !plates->IsPlateReady() && !plates->IsDone(); ++i) Run("step 1");
    int before = plates->CurrentPlateIndex();
    for (int tries = 0; tries < 6 && plates->CurrentPlateIndex() == before; ++tries)
      Rub(*plates->StepCleanTool, stains(), 2, 26);
    EXPECT_EQ(plates->CurrentPlateIndex(), before + 1)
        << "plate " << plate << " share " << plates->PlateShare();
    if (plate == 0) Shot("2_washed");
  }
  EXPECT_TRUE(plates->IsDone());
  for (int i = 0; i < 300 && manager->FinishCount() < 1; ++i) Run("step 1");
  EXPECT_EQ(manager->FinishCount(), 1) << "the plates task is reported once";

  // The other four tasks, each wiped by zig-zag strokes over its area until it is reported.
  struct Task {
    Pantrovia::CleanType type;
    const char* name;
  };
  for (Task task :
       {Task{Pantrovia::CleanType::擦水渍, "water"}, Task{Pantrovia::CleanType::擦油渍, "oil"},
        Task{Pantrovia::CleanType::扫地, "floor"}, Task{Pantrovia::CleanType::擦窗户, "window"}}) {
    int done = manager->FinishCount();
    for (int i = 0; i < 400 && manager->CurrentCleanType() != task.type; ++i) Run("step 1");
    ASSERT_EQ(manager->CurrentCleanType(), task.type) << task.name;
    auto* step = manager->CurrentStep();
    ASSERT_TRUE(step) << task.name;
    for (int i = 0; i < 120 && !(step->StepCleanTool->GetObject().ActiveInHierarchy() &&
                                 step->StepCleanTool->Gesture().Enabled());
         ++i)
      Run("step 1");
    Run("step 5");
    Shot(std::string("3_") + task.name);
    std::vector<glm::vec3> spots = Spots(*step);
    ASSERT_FALSE(spots.empty()) << task.name;
    if (auto* canvas = dynamic_cast<CleanCanvasStepBase*>(step)) {
      // One short stroke leaves most of it dirty.
      Rub(*step->StepCleanTool, {spots[0]}, 1, 6);
      ASSERT_TRUE(canvas->Canvas()) << task.name;
      EXPECT_LT(canvas->Canvas()->GetTransparency(), step->CleanRate) << task.name;
    }
    for (int tries = 0; tries < 8 && manager->FinishCount() == done; ++tries) {
      // Small circles over puddles and trash, wide ones over the stains.
      bool wide =
          dynamic_cast<CleanCanvasStepBase*>(step) && static_cast<CleanCanvasStepBase*>(step)->Canvas();
      Rub(*step->StepCleanTool, Spots(*step), 2,
          task.type == Pantrovia::CleanType::擦水渍 ? 30
          : wide                                    ? 70
                                                    : 14);
      Run("step 60");
    }
    EXPECT_EQ(manager->FinishCount(), done + 1) << task.name << " is reported once it is clean";
    Shot(std::string("4_") + task.name + "_clean");
  }
  // All five done: the closing sweep runs and the activity hands over and goes.
  Run("step 110");
  Shot("5_sweep");
  for (int i = 0; i < 400 && clay::Object::FindObjectOfType<CleanManager>(); ++i) Run("step 1");
  EXPECT_FALSE(clay::Object::FindObjectOfType<CleanManager>()) << "the activity ends after the sweep";
  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
}

TEST_F(CleanPlay, AChildWhoWaitsIsShownTheHandTakingTheToolToTheDirtUntilAFingerComesDown) {
  Enter();
  auto* manager = clay::Object::FindObjectOfType<CleanManager>();
  ASSERT_TRUE(manager);
  auto* hint = manager->GetObject().GetComponent<CleanIdleHint>();
  ASSERT_TRUE(hint && hint->Point);
  auto* plates = dynamic_cast<CleanPlateStepControl*>(manager->CurrentStep());
  ASSERT_TRUE(plates);
  auto ready = [&] {
    return plates->StepCleanTool && plates->StepCleanTool->GetObject().ActiveInHierarchy() &&
           plates->StepCleanTool->Gesture().Enabled() && plates->IsPlateReady();
  };
  for (int i = 0; i < 900 && !ready(); ++i) Run("step 1");
  ASSERT_TRUE(plates->IsPlateReady());
  // A tap on the wall starts the wait; the hand comes only after a few quiet seconds.
  hands.Down({20, 300});
  hands.Step(2);
  hands.Up({20, 300});
  Run("step 180");
  EXPECT_FALSE(hint->Showing()) << "no hand while the child may still be choosing";
  Run("step 90");
  ASSERT_TRUE(hint->Showing());
  Shot("hint");
  // Over one glide the hand stands on the sponge and then on the nearest stain.
  glm::vec3 tool = plates->StepCleanTool->GetTransform().Position();
  float fromTool = 1e9f, toStain = 1e9f;
  for (int i = 0; i < int(CleanIdleHint::kGlideSeconds * 60) + 2; ++i) {
    Run("step 1");
    glm::vec3 at = hint->Point->Position();
    fromTool = std::min(fromTool, glm::distance(at, tool));
    float d = 1e9f;
    for (glm::vec3 s : Spots(*plates)) d = std::min(d, glm::distance(at, s));
    toStain = std::min(toStain, d);
  }
  EXPECT_LT(fromTool, .01f) << "the glide starts on the tool";
  EXPECT_LT(toStain, .01f) << "and ends on a stain";
  // A finger on the sponge takes the hand away at once.
  auto grab = clay::Camera::Main()->WorldToScreenPoint(tool);
  Pantrovia::Drive::Point at{int(grab.x), int(clay::Screen::Height() - grab.y)};
  hands.Down(at);
  hands.Step(1);
  EXPECT_FALSE(hint->Showing());
  hands.Up(at);
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(CleanPlay, TheHiredCleanerDoesAllFiveTasksInLiveTilesAndTheActivityEnds) {
  auto guide = Pantrovia::Data::StorageData::PlayerStorageData::RestaurantProgressGuidData();
  guide->GuidStep = Pantrovia::RestaurantGuidStep::第二天引导;
  Pantrovia::Data::StorageData::PlayerStorageData::SetRestaurantProgressGuidData(guide);
  Enter();
  auto* manager = clay::Object::FindObjectOfType<CleanManager>();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->IsNeedCountTime()) << "after the first day the cleaning runs against the clock";
  Run("step 20");
  // The choice between the sponge and the hired cleaner: both discs fit a finger at every shape.
  for (auto [w, h] : {std::pair{1024, 768}, {1680, 720}, {1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", w, h));
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("6_choose_{}x{}", w, h));
    FingertipCheck::Expect(Run("targets")["targets"], w, h, {"Choose/Self", "Choose/Cleaner"});
  }
  Shot("6_choose");
  auto cleaner = Target("Choose/Cleaner");
  ASSERT_TRUE(cleaner) << "the choice panel offers the hired cleaner";
  Run(fmt::format("down 1 {} {}", cleaner->first, cleaner->second));
  Run("step 2");
  Run(fmt::format("up 1 {} {}", cleaner->first, cleaner->second));
  Run("step 30");
  Shot("7_arrival");
  auto* tiles = clay::Object::FindObjectOfType<CleanerSplitScreenControl>();
  for (int i = 0; i < 600 && !(tiles && tiles->GetObject().ActiveInHierarchy()); ++i) {
    Run("step 1");
    tiles = clay::Object::FindObjectOfType<CleanerSplitScreenControl>();
  }
  ASSERT_TRUE(tiles) << "the split screen shows";
  EXPECT_EQ(tiles->ShowCount(), 5);
  Run("step 300");
  Shot("8_tiles");
  // Each tile shows its spot's camera, drawing into a texture of the tile's size.
  auto* crew = clay::Object::FindObjectOfType<CleanerAnimControl>();
  ASSERT_TRUE(crew);
  EXPECT_EQ(crew->CleanerRTList().size(), 5u);
  // And each frames the room: no tile looks past the room's end into the bare clear colour.
  for (size_t i = 0; i < crew->CleanerRTList().size(); ++i) {
    auto& rt = crew->CleanerRTList()[i];
    ASSERT_TRUE(rt);
    std::vector<uint8_t> rgba = rt->ReadPixels();
    size_t bare = 0, pixels = rgba.size() / 4;
    for (size_t p = 0; p < pixels; ++p)
      bare += std::abs(rgba[p * 4] - 143) <= 3 && std::abs(rgba[p * 4 + 1] - 222) <= 3 &&
              std::abs(rgba[p * 4 + 2] - 209) <= 3;
    EXPECT_LT(double(bare), .02 * double(pixels)) << "tile " << i << " shows the room's end";
  }
  for (int i = 0; i < 900 && clay::Object::FindObjectOfType<CleanManager>(); ++i) Run("step 1");
  EXPECT_FALSE(clay::Object::FindObjectOfType<CleanManager>()) << "the activity hands over and ends";
  EXPECT_FALSE(clay::Object::FindObjectOfType<CleanerAnimControl>()) << "the cleaner leaves with it";
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(CleanPlay, TheClockRunsOutIntoTheResultPanelAndTheHelperCallsTheCleanerForTheRest) {
  auto guide = Pantrovia::Data::StorageData::PlayerStorageData::RestaurantProgressGuidData();
  guide->GuidStep = Pantrovia::RestaurantGuidStep::第二天引导;
  Pantrovia::Data::StorageData::PlayerStorageData::SetRestaurantProgressGuidData(guide);
  for (int round = 0; round < 2; ++round) {
    // Round 0 at no star: the clock runs out; round 1 at one star: the helper button calls the cleaner.
    auto record = Pantrovia::Data::StorageData::PlayerStorageData::WesternRestaurantData();
    record->RestaurantLevel =
        round == 0 ? Pantrovia::RestaurantLevel::零星 : Pantrovia::RestaurantLevel::一星;
    Pantrovia::Data::StorageData::PlayerStorageData::SetWesternRestaurantData(record);
    if (round == 0) {
      Enter();
    } else {
      clay::SceneManager::LoadScene("Cleaning");
      Run("step 2");
    }
    auto* manager = clay::Object::FindObjectOfType<CleanManager>();
    ASSERT_TRUE(manager);
    Run("step 20");
    auto self = Target("Choose/Self");
    ASSERT_TRUE(self) << "round " << round;
    Run(fmt::format("down 1 {} {}", self->first, self->second));
    Run("step 2");
    Run(fmt::format("up 1 {} {}", self->first, self->second));
    Run("step 30");
    auto helper = Target("SelfClean/Helper");
    EXPECT_EQ(helper.has_value(), round == 1) << "the helper button comes from one star on";
    if (round == 1) {
      // It stands under the restaurant's corner button (the pause, 100 units at the top right, 20 in
      // from the edge and 12 down), never on it, and fits a finger at every shape.
      auto* canvas = clay::Canvas::Of(*clay::Object::Find("清洁管理/Canvas/SelfClean/Helper"));
      for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        Run(fmt::format("size {} {}", w, h));
        Run("step 2");
        Shot(fmt::format("helper_{}x{}", w, h));
        json targets = Run("targets")["targets"];
        FingertipCheck::Expect(targets, w, h, {"SelfClean/Helper"});
        float unit = canvas->ScaleFactor();
        for (auto& t : targets)
          if (t["path"].get<std::string>().ends_with("SelfClean/Helper")) {
            bool meets = float(t["x"]) + float(t["w"]) > w - 120 * unit && float(t["y"]) < 112 * unit;
            EXPECT_FALSE(meets) << "the helper lies on the corner button: " << t.dump();
          }
      }
      Run("size 1280 720");
      Run("step 2");
      helper = Target("SelfClean/Helper");
    }
    if (round == 0) {
      clay::Text* counter =
          clay::Object::Find("清洁管理/Canvas/SelfClean/Clock/Seconds")->GetComponent<clay::Text>();
      EXPECT_EQ(counter->text, "299s") << "the bare 300 gives way to whole seconds left";
      // The time bar lies in its track, full at first, and drains towards the track's left end.
      auto span = [](const char* path) {
        auto* r = dynamic_cast<clay::RectTransform*>(&clay::Object::Find(path)->GetTransform());
        auto c = r->WorldCorners();
        return std::pair{c[0].x, c[2].x};
      };
      auto track = span("清洁管理/Canvas/SelfClean/Clock/Back");
      auto bar = span("清洁管理/Canvas/SelfClean/Clock/Bar");
      float unit = (track.second - track.first) / 100;
      EXPECT_NEAR(bar.first, track.first, unit) << "the bar starts at the track's left end";
      EXPECT_NEAR(bar.second, track.second, 2 * unit) << "a full bar fills the track";
      auto seconds = span("清洁管理/Canvas/SelfClean/Clock/Seconds");
      EXPECT_LE(seconds.second, track.first) << "the seconds stand clear of the track";
      Run("step 60");
      EXPECT_EQ(counter->text, "298s");
      Run(fmt::format("step {}", 60 * 285));
      Shot("9_last_seconds");
      EXPECT_TRUE(clay::Object::Find("清洁管理/Canvas/SelfClean/Clock/Red"))
          << "the last 15 seconds glow red";
      bar = span("清洁管理/Canvas/SelfClean/Clock/Bar");
      EXPECT_NEAR(bar.first, track.first, unit) << "the bar keeps its left end";
      EXPECT_LT(bar.second, track.first + 0.2f * (track.second - track.first)) << "little is left";
      for (int i = 0; i < 60 * 30 && !manager->IsTimeOut(); ++i) Run("step 1");
      EXPECT_TRUE(manager->IsTimeOut());
      EXPECT_EQ(manager->FinishCount(), 0);
      Run("step 150");
      Shot("10_result");
    } else {
      ASSERT_TRUE(helper);
      Run(fmt::format("down 1 {} {}", helper->first, helper->second));
      Run("step 2");
      Run(fmt::format("up 1 {} {}", helper->first, helper->second));
      for (int i = 0; i < 60 * 30 && clay::Object::FindObjectOfType<CleanManager>(); ++i) Run("step 1");
    }
    for (int i = 0; i < 60 * 30 && clay::Object::FindObjectOfType<CleanManager>(); ++i) Run("step 1");
    EXPECT_FALSE(clay::Object::FindObjectOfType<CleanManager>())
        << "round " << round << ": the activity hands over and ends";
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
