// The inn's street by day, played through the driver: after a day with a star-up the inn grows in its
// own town, the menu boards make way for the crowd, the applause camera comes 3 s after its cut, no
// material flies in, and at three stars the upper storey, its lanterns, the lean-to roof, the pine and
// the banners are drawn in piece by piece; after an ordinary day a plain morning shows the inn at its
// level.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "chef_dress.h"
#include "driven_scene.h"
#include "engine/anim/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/core/time/date_time.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/progression/ascend/ascend_satr_manager.h"
#include "game/progression/rest/ascend_star_rest_manager.h"

using Pantrovia::RestaurantLevel;
using Pantrovia::RestaurantType;
using Pantrovia::Ascend::AscendBuildingManagerJap;
using Pantrovia::Ascend::AscendSatrManager;
using Pantrovia::Ascend::AscendStarRestManager;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

constexpr const char* kStreet = "日式餐厅外景";

class InnStreetPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("outside/japanese_day.scene", "inn_street"); }

  /// The inn's street opened as a day at `level` ends, with a star-up when `ascend`; the Western record
  /// is left as it is.
  AscendBuildingManagerJap* Enter(RestaurantLevel level, bool ascend) {
    for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景" && !Manager();) ++i;
    auto record = PlayerStorageData::JapaneseRestaurantData();
    record->RestaurantLevel = level;
    record->isAscendStar = ascend;
    record->BuildingState = Pantrovia::BuildingState::已解锁;
    PlayerStorageData::SetJapaneseRestaurantData(record);
    clay::SceneManager::LoadScene(kStreet);
    for (int i = 0; i < 60 && Run("step 1")["scene"] != kStreet;) ++i;
    EXPECT_EQ(Run("step 2")["scene"], kStreet);
    auto* manager = Manager();
    EXPECT_TRUE(manager && manager->Level() == level) << "the scene reads the inn's own record";
    return manager;
  }
  /// The sleeping chef lies across the night camera's view, on the screen, in front of the inn: seen along
  /// her length she showed only her hat above the path.
  static void ExpectChefAsleepInView(AscendSatrManager& manager) {
    auto* chef = manager.Chef();
    auto* camera = clay::Camera::Main();
    ASSERT_TRUE(chef && camera);
    const clay::Transform& body = chef->GetObject().GetTransform();
    glm::vec3 along = body.Forward(), view = camera->GetTransform().Forward();
    along.y = view.y = 0;
    float cosine = glm::dot(glm::normalize(along), glm::normalize(view));
    EXPECT_LT(std::abs(cosine), .5f) << "she lies across the view, not along it";
    glm::vec3 at = camera->WorldToScreenPoint(body.Position());
    at.x /= float(clay::Screen::Width());
    at.y /= float(clay::Screen::Height());
    EXPECT_TRUE(at.z > 0 && at.x > .2f && at.x < .8f && at.y > .1f && at.y < .5f)
        << "she lies in the lower middle of the screen: " << at.x << ", " << at.y;
  }
  static AscendBuildingManagerJap* Manager() {
    return clay::Object::FindObjectOfType<AscendBuildingManagerJap>();
  }
  void Seconds(float s) { Run(fmt::format("step {}", int(s * 60 + .5f))); }
  void Shots(const std::string& name) {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1680, 720}, std::pair{1280, 720}}) {
      Run(fmt::format("size {} {}", w, h));
      Run("step 1");
      Shot(fmt::format("{}_{}x{}", name, w, h));
    }
  }
};

// Every level's ceremony: the inn's own building grows, the boards go as the crowd comes out, the
// applause camera cuts in at the inn's time (3 s past its table), and night falls with no material.
TEST_F(InnStreetPlay, EachStarGrowsTheInnAndTheCrowdComesOutWhereTheBoardsStood) {
  // The inn's days come with its package, and so does its cook's dress.
  FetchTheInnsPackage();
  for (int n = 1; n <= 5; ++n) {
    auto level = RestaurantLevel(n);
    AscendBuildingManagerJap* manager = Enter(level, true);
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->Stage(), "仪式") << n;
    ASSERT_EQ(manager->BuildingAnimator.size(), 5u);
    clay::Object& growing = manager->BuildingAnimator[n - 1]->GetObject();
    Seconds(1);
    EXPECT_TRUE(growing.ActiveInHierarchy()) << "level " << n << " grows its own building";
    for (int other = 0; other < 5; ++other) {
      if (other == n - 1) continue;
      EXPECT_FALSE(manager->BuildingAnimator[other]->GetObject().ActiveSelf()) << n;
    }
    ASSERT_EQ(manager->ObstacleObjects.size(), 2u);
    for (auto& board : manager->ObstacleObjects)
      EXPECT_TRUE(board->ActiveSelf()) << "the boards stand at first";
    ASSERT_TRUE(manager->UIControl && manager->UIControl->MaterialCountText);
    float crowd = AscendSatrManager::CrowdTime(RestaurantType::日式, level);
    float applause = AscendSatrManager::ApplauseTime(RestaurantType::日式, level);
    Seconds(crowd - 1 + .3f);
    for (auto& board : manager->ObstacleObjects)
      EXPECT_FALSE(board->ActiveSelf()) << "level " << n << ": the crowd's place";
    ASSERT_TRUE(manager->CustomersAll);
    EXPECT_NEAR(manager->CustomersAll->LocalPosition().y, 1.09f, 1e-3) << "the crowd is out";
    if (n == 1 || n == 3) Shots(fmt::format("inn_star{}_crowd", n));
    EXPECT_TRUE(manager->CameraControl->CameraAnimator->Enabled()) << "the ceremony's move still plays";
    Seconds(applause - crowd + .2f);
    EXPECT_FALSE(manager->CameraControl->CameraAnimator->Enabled())
        << "level " << n << ": cut to the applause";
    Seconds(4);
    if (n == 1) {
      // The close view's shadow map is fine enough at the door behind the chef that the step's shadow
      // across the plinth shows no stair: one of its texels covers at most two and a half of the screen's
      // pixels there (the filtered lookups fade an edge over about two texels).
      Run("size 1280 720");
      auto* camera = manager->CameraControl->MainCamera.Get();
      ASSERT_TRUE(camera && manager->CharacterEnterRestaurantPoint);
      float toDoor = glm::distance(camera->GetTransform().Position(),
                                   manager->CharacterEnterRestaurantPoint->Position());
      float pixel = 2 * toDoor * std::tan(glm::radians(camera->fieldOfView) / 2) / 720;
      float texel = Run("stats")["shadow_texel"];
      EXPECT_GT(texel, 0) << "the reward shot draws its shadows";
      EXPECT_LE(texel, 2.5f * pixel) << "a shadow texel at the door spans " << texel / pixel << " pixels";
      Shots("inn_star1_reward");
    }
    EXPECT_FALSE(manager->UIControl->MaterialCountText->GetObject().ActiveInHierarchy())
        << "the inn's ceremony moves no material and, the inn built, shows no counter";
    for (int i = 0; i < 60 * 12 && manager->Stage() != "夜晚"; ++i) Run("step 1");
    EXPECT_EQ(manager->Stage(), "夜晚") << "level " << n << ": night falls after the chef's line";
    if (n == 5) {
      Seconds(2);
      Shots("inn_night");
      ExpectChefAsleepInView(*manager);
      ExpectChefsInDressOf(RestaurantType::日式);
    }
  }
  EXPECT_EQ(PlayerStorageData::WesternRestaurantData()->RestaurantLevel, RestaurantLevel::零星)
      << "the inn's stars are its own";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// At three stars the inn's new pieces are drawn in through their materials' "_Degree", one after the
// other, on frames of 1/30 s: walls, the three windows, roof, lanterns, rail, lean-to roof, pine, and
// the banners last.
TEST_F(InnStreetPlay, TheThirdStarDrawsTheUpperStoreyInPieceByPiece) {
  AscendBuildingManagerJap* manager = Enter(RestaurantLevel::三星, true);
  ASSERT_TRUE(manager);
  clay::Object& growing = manager->BuildingAnimator[2]->GetObject();
  auto degree = [&growing](const char* piece, int material) {
    clay::Object* o = growing.FindChild(piece);
    EXPECT_TRUE(o) << piece;
    if (!o) return 0.f;
    clay::render::Material& m = o->GetComponent<clay::MeshRenderer>()->GetMaterial(material);
    EXPECT_EQ(m.ShaderName(), clay::render::shader::kClayGrow) << piece << " draws with the growing clay";
    return m.GetFloat("_Degree");
  };
  ASSERT_TRUE(manager->MainMeshrender);
  EXPECT_GE(manager->MainMeshrender->MaterialCount(), 7) << "the storey's seven pieces";
  struct Piece {
    const char* name;
    int material;
    float start, end;
    float done;  // frames of 1/30 s from the ceremony's start until it has reached its end
  };
  const Piece pieces[] = {
      {"Main", 1, -1.15f, .1f, 60},   {"Main", 2, -.7f, .1f, 75},        {"Main", 3, -.7f, .1f, 91},
      {"Main", 4, -.7f, .1f, 107},    {"Main", 5, -3.1f, 0, 230},        {"Lanterns", 0, -.6f, 1, 280},
      {"Main", 6, -2.1f, 0, 315},     {"SideRoof", 0, -1.7f, -.5f, 335}, {"Tree", 0, -.8f, 1.2f, 375},
      {"Main", 0, -2.7f, 1.23f, 415},
  };
  Seconds(.4f);
  for (const Piece& p : pieces)
    EXPECT_NEAR(degree(p.name, p.material), p.start, 1e-3)
        << p.name << " " << p.material << " waits out of sight";
  float elapsed = .4f + 2.f / 60;
  for (size_t i = 0; i < std::size(pieces); ++i) {
    float at = pieces[i].done / 30 + .15f;
    if (at > elapsed) {
      Seconds(at - elapsed);
      elapsed = at;
    }
    EXPECT_NEAR(degree(pieces[i].name, pieces[i].material), pieces[i].end, 1e-3)
        << pieces[i].name << " " << pieces[i].material << " at " << elapsed << " s";
    if (i == 4) Shots("inn_star3_roof");
  }
  Shots("inn_star3_grown");
  EXPECT_EQ(Run("events")["faults"], 0);
}

TEST_F(InnStreetPlay, AnOrdinaryDayIsAPlainMorningBeforeTheInnAtItsLevel) {
  AscendBuildingManagerJap* manager = Enter(RestaurantLevel::四星, false);
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->IsAscendStar());
  Run("step 60");
  EXPECT_EQ(manager->Stage(), "早晨");
  for (int i = 0; i <= 5; ++i)
    EXPECT_EQ(manager->Buildings[i]->ActiveSelf(), i == 4) << "the inn stands at its own level, " << i;
  Seconds(4);
  Shots("inn_morning");
  ASSERT_TRUE(manager->Chef() && manager->CharacterWakePoint);
  float yaw = manager->Chef()->GetObject().GetTransform().EulerAngles().y;
  float wake = manager->CharacterWakePoint->EulerAngles().y;
  EXPECT_NEAR(std::remainder(yaw - wake, 360.f), 0.f, 2.f) << "up, she has turned to face the street";
  EXPECT_EQ(Run("events")["faults"], 0);
}

// A day of the inn that closed for the night: its street's night leads into the inn's own rest night, in
// the inn's town, whose taps take a second off each and whose end is the inn's morning; the diner's
// record rests not at all.
TEST_F(InnStreetPlay, TheInnsNightLeadsIntoItsOwnRestAndTheMorningAfter) {
  FetchTheInnsPackage();
  auto record = PlayerStorageData::JapaneseRestaurantData();
  record->RestaurantLevel = RestaurantLevel::二星;
  record->isAscendStar = false;
  record->BuildingState = Pantrovia::BuildingState::已解锁;
  record->IsResting = true;
  record->TargetRestTime = 30;
  record->StartRestTime = int32_t(Pantrovia::Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now()));
  PlayerStorageData::SetJapaneseRestaurantData(record);
  clay::SceneManager::LoadScene(kStreet);
  auto until = [this](const std::string& scene, int frames) {
    for (int i = 0; i < frames; ++i)
      if (Run("step 1")["scene"] == scene) return true;
    return false;
  };
  ASSERT_TRUE(until("日式餐厅外景-夜晚", 900)) << "the street's night leads into the inn's rest";
  Run("step 60");
  auto* night = clay::Object::FindObjectOfType<AscendStarRestManager>();
  ASSERT_TRUE(night);
  EXPECT_EQ(night->RestaurantType, RestaurantType::日式);
  ASSERT_EQ(night->Buildings.size(), 6u);
  EXPECT_TRUE(night->Buildings[2]->ActiveSelf()) << "the inn stands at its two stars";
  ExpectChefsInDressOf(RestaurantType::日式);
  Shots("inn_rest");
  int before = night->CurrentTime();
  for (int i = 0; i < 4; ++i) Tap({640, 500}, 2);
  Run("step 1");
  EXPECT_LE(night->CurrentTime(), before - 4) << "four taps, four seconds off";
  EXPECT_FALSE(PlayerStorageData::WesternRestaurantData()->IsResting)
      << "the diner does not rest for the inn";
  ASSERT_TRUE(until(kStreet, 60 * 40)) << "at zero the inn's morning";
  EXPECT_FALSE(PlayerStorageData::JapaneseRestaurantData()->IsResting);
}

}  // namespace
