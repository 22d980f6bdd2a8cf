// The loading screen on the way from the title into a restaurant: the chef cooks behind the counter, and
// the three busy dots hop on the bare floor below it instead of over the counter's drawers. Every look
// (the cooking chef, the day passing, the star rising over the new building, the mini-game match) keeps
// its moving parts on the screen at 4:3, 16:9 and 21:9, and the scene after it comes in without holding
// the screen black.
#include <gtest/gtest.h>

#include <algorithm>

#include "driven_scene.h"
#include "engine/assets/resources.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/render/png.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/littlegame/little_game_table.h"

namespace {

class LoadingPlay : public DrivenScene {
 protected:
  void SetUp() override { Start(kRestaurant, "loading"); }
};

TEST_F(LoadingPlay, TheCookingLooksDotsHopBelowTheCounter) {
  WaitForTitle();
  Pantrovia::SceneLoadingManager::LoadScene("西式餐厅内景");
  Pantrovia::SceneLoadingManager* loading = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        loading = clay::Object::FindObjectOfType<Pantrovia::SceneLoadingManager>();
        return loading && loading->CookObject && loading->CookObject->ActiveInHierarchy();
      },
      600))
      << "the cooking look shows on the way into the restaurant";
  clay::Object* counter = loading->CookObject->FindChild("Counter");
  clay::Object* dots = loading->CookObject->FindChild("Dots");
  ASSERT_TRUE(counter && dots);
  auto* canvas = clay::Canvas::Of(*counter);
  auto* mesh = counter->GetComponent<clay::MeshRenderer>();
  ASSERT_TRUE(canvas && mesh);
  // Screen rows count from the bottom: the counter's lowest row, the dots' highest while they hop.
  auto bounds = mesh->LocalBounds();
  float counterBottom = 1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    glm::vec3 p((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                (corner & 4) ? bounds.max.z : bounds.min.z);
    glm::vec3 world = glm::vec3(counter->GetTransform().LocalToWorld() * glm::vec4(p, 1));
    counterBottom = std::min(counterBottom, canvas->WorldToScreen(world).y);
  }
  float dotsTop = -1e9f;
  for (int frame = 0; frame < 60; frame += 5) {
    for (int i = 1; i <= 3; ++i) {
      auto* rect =
          dynamic_cast<clay::RectTransform*>(&dots->FindChild("Dot" + std::to_string(i))->GetTransform());
      ASSERT_TRUE(rect);
      for (glm::vec3 c : rect->WorldCorners()) dotsTop = std::max(dotsTop, canvas->WorldToScreen(c).y);
    }
    Run("step 5");
  }
  EXPECT_LT(dotsTop, counterBottom) << "the dots hop over the counter's drawers";
}

struct Look {
  const char* name;
  const char* from;  // the scene the switch leaves
  const char* to;
  bool starUp;                      // the Western restaurant has a star-up to show
  const char* object;               // the look's object below the loading canvas
  std::vector<const char*> moving;  // what hops or pulses, which must stay on screen
};

TEST_F(LoadingPlay, EveryLookKeepsItsMovingPartsOnScreenAtEveryShape) {
  using Pantrovia::ProjectSceneNames;
  using Pantrovia::Data::StorageData::PlayerStorageData;
  const std::string firstGame = Pantrovia::LittleGame::SceneOfLittleGame(Pantrovia::LittleGameType::爆米花);
  const Look looks[] = {
      {"cook",
       ProjectSceneNames::欢迎场景,
       ProjectSceneNames::西式餐厅内景,
       false,
       "Cook",
       {"Dots/Dot1", "Dots/Dot2", "Dots/Dot3"}},
      {"day",
       ProjectSceneNames::西式餐厅内景,
       ProjectSceneNames::Pantrovia欢迎场景,
       false,
       "DayBy",
       {"Dots/Dot1", "Dots/Dot3", "Sun", "Moon"}},
      {"star",
       ProjectSceneNames::西式餐厅外景,
       ProjectSceneNames::西式餐厅内景,
       true,
       "StarUp",
       {"StarRow/Stars/Star1", "StarRow/Stars/Star5"}},
      {"match", ProjectSceneNames::Pantrovia欢迎场景, firstGame.c_str(), false, "Match", {"VS"}},
  };
  WaitForTitle();
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    auto record = PlayerStorageData::WesternRestaurantData();
    record->RestaurantLevel = Pantrovia::RestaurantLevel::二星;
    record->isAscendStar = look.starUp;
    PlayerStorageData::SetWesternRestaurantData(record);
    if (Run("step 0")["scene"] != look.from) {
      clay::SceneManager::LoadScene(look.from);
      ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == look.from; }, 300));
    }
    Pantrovia::SceneLoadingManager::LoadScene(look.to);
    clay::Ref<clay::Object> shown;
    ASSERT_TRUE(StepUntil(
        [&] {
          shown = clay::Object::Find(std::string("Loading/Canvas/") + look.object);
          return shown && shown->ActiveInHierarchy();
        },
        300))
        << "the " << look.name << " look never showed";
    for (auto [w, h] : {std::pair{960, 720}, {1280, 720}, {1680, 720}}) {
      Run(fmt::format("size {} {}", w, h));
      SCOPED_TRACE(fmt::format("{}x{}", w, h));
      // Through half a hop of each part at each shape: the shortest look stays up two seconds.
      for (int frame = 0; frame < 30; frame += 6) {
        Run("step 6");
        ASSERT_TRUE(shown) << "the loading screen ended before its look was seen at every shape";
        for (const char* part : look.moving) {
          clay::Object* o = shown->FindChild(part);
          ASSERT_TRUE(o) << part;
          auto* rect = dynamic_cast<clay::RectTransform*>(&o->GetTransform());
          auto* canvas = clay::Canvas::Of(*o);
          ASSERT_TRUE(rect && canvas);
          for (glm::vec3 c : rect->WorldCorners()) {
            glm::vec2 p = canvas->WorldToScreen(c);
            EXPECT_TRUE(p.x >= -1 && p.y >= -1 && p.x <= w + 1 && p.y <= h + 1)
                << part << " reaches past the screen to " << p.x << ", " << p.y;
          }
        }
      }
      Shot(fmt::format("{}_{}x{}", look.name, w, h));
    }
    Run("size 1280 720");
    // The switch ends where it was going, or on the map when there is no such scene yet.
    ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] != "Loading"; }, 60 * 12));
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace

// A scene's pictures go as it is left, before the loading screen is built, and come back with it: the
// restaurant keeps none of the front end's large page, the loading screen on the way to the map none of
// the restaurant's menu page, and the restaurant comes back with every picture it had.
TEST_F(LoadingPlay, AScenesPicturesGoWithItAndComeBackWithIt) {
  using Pantrovia::ProjectSceneNames;
  auto cached = [](const std::string& path) {
    for (auto& asset : clay::Resources::CachedAssets())
      if (asset.path == path) return true;
    return false;
  };
  int missing = 0;
  auto id = clay::Resources::Missing().Add([&](const std::string&) { ++missing; });
  auto go = [&](const std::string& to) {
    Pantrovia::SceneLoadingManager::LoadScene(to);
    // The loading screen's first frame: the scene left went, and the loading screen was built, in it.
    for (int i = 0; i < 60 && Run("step 1")["scene"] != ProjectSceneNames::Loading;) ++i;
    EXPECT_FALSE(cached("menu/ui")) << "the restaurant's menu page beside the loading screen";
    ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == to; }, 900)) << to;
    Run("step 600");  // long past the second its read-ahead is kept
  };
  WaitForTitle();
  go(ProjectSceneNames::西式餐厅内景);
  EXPECT_TRUE(cached("menu/ui"));
  EXPECT_FALSE(cached("frontend/ui")) << "the front end's page kept in the restaurant";
  go(ProjectSceneNames::Pantrovia欢迎场景);
  EXPECT_TRUE(cached("frontend/ui"));
  go(ProjectSceneNames::西式餐厅内景);
  EXPECT_TRUE(cached("menu/ui")) << "the restaurant comes back with its pictures";
  EXPECT_FALSE(cached("frontend/ui"));
  EXPECT_EQ(missing, 0);
  clay::Resources::Missing().Remove(id);
}

// Leaving the loading screen, the restaurant and the street outside come in from their first drawn
// frame: the loading screen hid their setting up, so each fades in from black at once and never holds
// the screen black (the restaurant held it for a tenth of a second, the street for seven frames).
TEST_F(LoadingPlay, TheRestaurantAndTheStreetComeInWithoutABlackScreen) {
  using Pantrovia::ProjectSceneNames;
  auto brightness = [&] {
    std::filesystem::path file = dataDir / "entry.png";
    if (!Run("shot " + file.string())["ok"]) return -1.0;
    auto png = clay::render::ReadPng(file.string());
    double sum = 0;
    for (size_t i = 0; i < png.rgba.size(); i += 4) sum += png.rgba[i] + png.rgba[i + 1] + png.rgba[i + 2];
    return sum / (3.0 * png.width * png.height);
  };
  WaitForTitle();
  for (const std::string to : {ProjectSceneNames::西式餐厅内景, ProjectSceneNames::西式餐厅外景}) {
    Pantrovia::SceneLoadingManager::LoadScene(to);
    ASSERT_TRUE(StepUntil([&] { return Run("step 0")["scene"] == to; }, 900)) << to;
    // The frames the game draws from here: the scene's first runs its start before it is drawn.
    for (int frame = 1; frame <= 30; ++frame) {
      Run("step 1");
      double mean = brightness();
      if (mean < 0) GTEST_SKIP() << "this run has no drawing context";
      EXPECT_GT(mean, 6) << to << ": frame " << frame << " after the switch is black";
    }
  }
}
