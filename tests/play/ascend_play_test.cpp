// The Western restaurant's outside scene played through the driver: after a day with a star-up the
// building grows, the crowd applauds, the chef hands over the building material at the first star, night
// passes and the interior opens for the next day; after an ordinary day a plain morning opens it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>

#include "driven_scene.h"
#include "engine/anim/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/foundation/character/character_animator.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/progression/ascend/ascend_satr_manager.h"
#include "game/progression/ascend/ascend_satr_ui_control.h"

using Pantrovia::Ascend::AscendSatrManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

class AscendPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("outside/western_day.scene", "outside"); }

  AscendSatrManager* Enter(Pantrovia::RestaurantLevel level, bool ascend) {
    // From the start-up, the welcome scene; a test entering again goes straight on.
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景" && !Outside();) ++i;
    auto record = PlayerStorageData::WesternRestaurantData();
    record->RestaurantLevel = level;
    record->isAscendStar = ascend;
    PlayerStorageData::SetWesternRestaurantData(record);
    clay::SceneManager::LoadScene("西式餐厅外景白天");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "西式餐厅外景白天";) ++i;
    EXPECT_EQ(Run("step 2")["scene"], "西式餐厅外景白天");
    auto* manager = clay::Object::FindObjectOfType<AscendSatrManager>();
    EXPECT_TRUE(manager && manager->Level() == level) << "the scene is loaded afresh";
    return manager;
  }
  static bool Outside() { return clay::Object::FindObjectOfType<AscendSatrManager>() != nullptr; }
  /// Frames until the manager reaches `stage` (or the scene changes); false when it never does.
  bool Until(AscendSatrManager*& manager, const std::string& stage, int limit) {
    for (int i = 0; i < limit; ++i) {
      manager = clay::Object::FindObjectOfType<AscendSatrManager>();
      if (!manager) return false;
      if (manager->Stage() == stage) return true;
      Run("step 1");
    }
    return false;
  }
};

TEST_F(AscendPlay, TheFirstStarGrowsTheBuildingBringsTheMaterialAndOpensTheNextDay) {
  PlayerStorageData::SetMaterialCount(51);
  // A player past the material tutorial: night passes and the next day begins (in the tutorial the world
  // map would open to pour the material in).
  auto guide = std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{});
  PlayerStorageData::SetMaterialGuidData(guide);
  AscendSatrManager* manager = Enter(Pantrovia::RestaurantLevel::一星, true);
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->IsAscendStar());
  EXPECT_EQ(manager->Stage(), "仪式");
  Run("step 120");
  Shot("0_start");
  Run(fmt::format("step {}", int(AscendSatrManager::CrowdTime(Pantrovia::RestaurantType::西式,
                                                              Pantrovia::RestaurantLevel::一星) *
                                 60) -
                                 100));
  ASSERT_EQ(manager->BuildingAnimator.size(), 5u);
  clay::Object& growing = manager->BuildingAnimator[0]->GetObject();
  ASSERT_TRUE(growing.FindChild("New") && growing.FindChild("Old"));
  EXPECT_TRUE(growing.FindChild("New")->ActiveInHierarchy())
      << "the building has grown into its one-star look";
  EXPECT_FALSE(growing.FindChild("Old")->ActiveSelf()) << "and the old look is gone";
  for (auto& b : manager->Buildings) EXPECT_FALSE(b->ActiveSelf()) << "the growing building stands alone";
  Run("step 60");
  Shot("1_crowd");
  Run("step 280");
  Shot("2_reward");
  {
    // The close view reaches its shadows only a little past the door behind the chef: the map's texels
    // go to the awning and the step, whose shadows would otherwise come out stepped.
    ASSERT_TRUE(manager->CameraControl && manager->CameraControl->MainCamera);
    clay::Camera& camera = *manager->CameraControl->MainCamera;
    ASSERT_TRUE(manager->CharacterEnterRestaurantPoint);
    float toDoor =
        glm::distance(camera.GetTransform().Position(), manager->CharacterEnterRestaurantPoint->Position());
    EXPECT_GE(camera.shadowDistance, toDoor) << "the door's shadows are drawn";
    EXPECT_LE(camera.shadowDistance, 15.f) << "the close view keeps the wide street's shadow reach";
  }
  ASSERT_TRUE(Until(manager, "夜晚", 60 * 40)) << "night comes after the material";
  Run("step 60");
  Shot("3_night");
  // The chef sleeps before the door all night: waiting was asked for in the same moment, and must not
  // take it out of bed.
  ASSERT_TRUE(manager->CharacterControl && manager->CharacterControl->CharacterAnimator);
  clay::Animator* body = manager->CharacterControl->CharacterAnimator->CurrentCharacterAnimator.Get();
  ASSERT_TRUE(body);
  Run("step 120");
  EXPECT_NE(body->GetCurrentStateInfo().fullPath.find("睡觉"), std::string::npos)
      << "the chef is in " << body->GetCurrentStateInfo().fullPath << " at night";
  ASSERT_TRUE(manager->DayPassAnimator);
  clay::Object* moon = manager->DayPassAnimator->GetObject().FindChild("Moon");
  ASSERT_TRUE(moon);
  EXPECT_GT(moon->GetTransform().LocalScale().x, .8f) << "the night's moon has swelled up";
  ASSERT_TRUE(manager->UIControl && manager->UIControl->MoveEndEffect);
  EXPECT_FALSE(manager->UIControl->MoveEndEffect->ActiveSelf())
      << "the counter's burst over the landed material ends as night falls";
  ASSERT_TRUE(Until(manager, "早晨", 60 * 10));
  Run("step 120");
  Shot("4_morning");
  for (int i = 0; i < 60 * 20 && Run("step 5")["scene"] == "西式餐厅外景白天";) ++i;
  EXPECT_NE(Run("step 1")["scene"], "西式餐厅外景白天") << "the next day begins";
  EXPECT_EQ(PlayerStorageData::MaterialGuidData()->GuidStep, Pantrovia::MaterialGuidStep::日式餐厅解锁引导);
  EXPECT_EQ(Run("events")["faults"], 0);
}

// At three stars the diner gains a storey: it rises out of the old roof, the new roof builds up from
// its eaves, two sunflowers, the hedges and two trees grow, and the old roof is taken away, each piece
// through its own material's "_Degree" on the ceremony's timeline, while the state machine plays the
// growth through to the new look.
TEST_F(AscendPlay, TheThirdStarBuildsTheStoreyPieceByPiece) {
  AscendSatrManager* manager = Enter(Pantrovia::RestaurantLevel::三星, true);
  ASSERT_TRUE(manager);
  ASSERT_EQ(manager->BuildingAnimator.size(), 5u);
  clay::Object& growing = manager->BuildingAnimator[2]->GetObject();
  auto degree = [&growing](const char* piece, int material) {
    clay::Object* o = growing.FindChild(piece);
    EXPECT_TRUE(o) << piece;
    if (!o) return 0.f;
    clay::render::Material& m = o->GetComponent<clay::MeshRenderer>()->GetMaterial(material);
    EXPECT_EQ(m.ShaderName(), clay::render::shader::kClayGrow) << piece << " draws with the growing clay";
    return m.GetFloat("_Degree");
  };
  struct Piece {
    const char* name;
    int material;
    float start, end;
  };
  const Piece pieces[] = {{"Roof", 0, -1.2f, -6.8f},  {"Pot1", 1, -1.47f, 1.26f},
                          {"Pot2", 1, -1.47f, 1.26f}, {"RoofTake", 0, 1.07f, .3f},
                          {"Hedges", 0, .2f, 1.08f},  {"TreeL", 0, -1.47f, 1.04f},
                          {"TreeR", 0, -7.4f, 1}};
  // The times the pieces have reached their end, after the scene's first frames: roof 3.5 s, first
  // flower 5, second 8.33, old roof 9.18, hedges 12.67, trees 15.
  const float done[] = {3.5f, 5, 8.34f, 9.18f, 12.67f, 15, 15};
  float elapsed = 0;
  auto wait = [&](float seconds) {
    Run(fmt::format("step {}", int(seconds * 60)));
    elapsed += seconds;
  };
  wait(1);
  for (const Piece& p : pieces) EXPECT_NEAR(degree(p.name, p.material), p.start, 1e-3) << p.name << " at 1 s";
  clay::Object* upper = growing.FindChild("Upper");
  ASSERT_TRUE(upper);
  EXPECT_GT(upper->GetTransform().LocalScale().y, .5f) << "the storey is rising at 1 s";
  wait(1.5f);
  EXPECT_NEAR(upper->GetTransform().LocalScale().y, 1, 1e-3) << "and has risen by 2.5 s";
  float roof = degree("Roof", 0);
  EXPECT_TRUE(roof < -1.3f && roof > -6.7f) << "the roof is building up at 2.5 s: " << roof;
  Shot("6_roof");
  for (size_t i = 0; i < std::size(pieces); ++i) {
    if (done[i] > elapsed) wait(done[i] - elapsed + .1f);
    EXPECT_NEAR(degree(pieces[i].name, pieces[i].material), pieces[i].end, 1e-3)
        << pieces[i].name << " at " << elapsed << " s";
    if (i + 1 < std::size(pieces) && done[i + 1] > done[i] + .5f) {
      EXPECT_NEAR(degree(pieces[i + 1].name, pieces[i + 1].material), pieces[i + 1].start, 1e-3)
          << pieces[i + 1].name << " waits its turn, at " << elapsed << " s";
    }
  }
  Shot("7_three_stars");
  auto* hook = growing.GetComponent<Pantrovia::Ascend::AscendBuildingAnimator>();
  ASSERT_TRUE(hook);
  wait(2);
  EXPECT_EQ(hook->CurrentState(), clay::StringToHash("Base Layer.After"))
      << "the growth has played to its end";
  EXPECT_FALSE(manager->BuildingAnimator[1]->GetObject().ActiveSelf())
      << "only the level's own building grows";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// What the third star planted stays: every later morning and the later star-ups show the flowers, the
// hedges and the trees beside the building, grown, in the places where they grew.
TEST_F(AscendPlay, TheThirdStarsGardenStaysOnLaterMornings) {
  auto gardenOf = [](clay::Object* building) {
    EXPECT_TRUE(building && building->ActiveInHierarchy());
    return building ? building->FindChild("Garden") : nullptr;
  };
  auto expectGrown = [](clay::Object* garden, const std::string& where) {
    ASSERT_TRUE(garden && garden->ActiveInHierarchy()) << where;
    for (const char* name : {"Pot1", "Pot2", "Hedges", "TreeL", "TreeR"}) {
      clay::Object* piece = garden->FindChild(name);
      ASSERT_TRUE(piece && piece->ActiveInHierarchy()) << name << " " << where;
      auto* renderer = piece->GetComponent<clay::MeshRenderer>();
      ASSERT_TRUE(renderer) << name;
      for (int m = 0; m < renderer->MaterialCount(); ++m)
        EXPECT_NE(renderer->GetMaterial(m).ShaderName(), clay::render::shader::kClayGrow)
            << name << " is grown, not growing, " << where;
      EXPECT_TRUE(renderer->castShadows) << name;
    }
  };
  AscendSatrManager* manager = Enter(Pantrovia::RestaurantLevel::三星, false);
  ASSERT_TRUE(manager);
  Run("step 400");
  clay::Object* garden = gardenOf(clay::Object::Find("外景/Outside/Building3"));
  expectGrown(garden, "on a three-star morning");
  // Each piece stands where the ceremony grew it.
  ASSERT_EQ(manager->BuildingAnimator.size(), 5u);
  clay::Object* grown = &manager->BuildingAnimator[2]->GetObject();
  ASSERT_TRUE(garden);
  for (const char* name : {"Pot1", "TreeL", "TreeR"})
    EXPECT_LT(glm::distance(garden->FindChild(name)->GetTransform().Position(),
                            grown->FindChild(name)->GetTransform().Position()),
              1e-3f)
        << name;
  Shot("8_three_star_morning");
  Enter(Pantrovia::RestaurantLevel::四星, false);
  Run("step 10");
  expectGrown(gardenOf(clay::Object::Find("外景/Outside/Building4")), "on a four-star morning");
  manager = Enter(Pantrovia::RestaurantLevel::五星, true);
  ASSERT_TRUE(manager);
  Run("step 200");
  clay::Object& growing = manager->BuildingAnimator[4]->GetObject();
  expectGrown(growing.FindChild("Garden"), "while the fifth star grows the building");
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(AscendPlay, AnOrdinaryDayIsAPlainMorningThatOpensTheInterior) {
  AscendSatrManager* manager = Enter(Pantrovia::RestaurantLevel::二星, false);
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->IsAscendStar());
  Run("step 60");
  EXPECT_EQ(manager->Stage(), "早晨");
  EXPECT_TRUE(clay::Object::Find("外景/Outside/Building2")) << "the building stands at its level";
  Shot("5_plain");
  auto* wake = manager->CameraControl->OpenCameraAanima.Get();
  ASSERT_TRUE(wake);
  EXPECT_TRUE(wake->Enabled()) << "the wake camera plays its glide";
  float early = wake->GetTransform().Position().y;
  Run("step 300");
  EXPECT_GT(early, wake->GetTransform().Position().y + .5f) << "it glides down to the chef waking up";
  int frames = 300;
  for (; frames < 60 * 20 && Run("step 1")["scene"] == "西式餐厅外景白天"; ++frames) {
  }
  EXPECT_NEAR(frames / 60.f, 11.f, 1.f) << "the interior opens 11 s after the fade";
}

}  // namespace
