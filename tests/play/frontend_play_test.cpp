// A new player's first start, by touches alone through the driver: the title, the start button, the
// girl, new hair, eyes, mouth and skin, confirm. The look is in the save; the next run opens on the map,
// whose chef button shows her photo in that look.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "driven_scene.h"
#include "driver.h"
#include "engine/render/png.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/raw_image.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/chef/customization_character.h"
#include "game/frontend/chef/customization_edit.h"
#include "game/frontend/common/world_anchor.h"
#include "game/frontend/map/map_choice_scene_manager.h"

using nlohmann::json;
using Pantrovia::Data::StorageData::PlayerStorageData;

namespace {

using Pantrovia::Customization::CustomizationCharacter;
using Pantrovia::Customization::CustomizationCharacterUIEditCharacterContentItem;

constexpr const char* kWelcome = "欢迎场景";
constexpr const char* kMap = "Pantrovia欢迎场景";
constexpr const char* kRestaurantScene = "西式餐厅内景";
constexpr const char* kGirl = "Welcome/Chefs/Girl/Chef";

class FrontendPlay : public DrivenScene {
 protected:
  void SetUp() override { StartRun(); }
  /// A run of the game in English: the first one on a new save, each later one over the save the last
  /// one left.
  void StartRun() {
    if (driver)
      Restart();
    else
      Start("frontend/welcome.scene", "frontend", [](Pantrovia::Host::Options& o) { o.language = "en"; });
    scenes.clear();
  }
  // Every line also gathers the scenes seen, the faults and the missing assets.
  json Run(const std::string& line) {
    json a = json::parse(driver->Execute(line));
    EXPECT_TRUE(a["ok"]) << line << ": " << a.dump();
    scenes.insert(a["scene"].get<std::string>());
    for (auto& e : a.value("events", json::array())) {
      if (e["kind"] == "fault") faults.push_back(e.dump());
      if (e["kind"] == "missing") missing.push_back(e["path"].get<std::string>());
    }
    return a;
  }
  bool StepUntil(const std::string& scene, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (Run("step 1")["scene"] == scene) return true;
      if (i % 30 == 0) Run("events");
    }
    return false;
  }
  /// The touch target whose path holds `part` (and whose object passes `pick`), waiting for it to
  /// appear; null when it never does.
  json Target(
      const std::string& part, int limit = 600,
      const std::function<bool(clay::Object&)>& pick = [](clay::Object&) { return true; }) {
    for (int i = 0; i < limit; i += 10) {
      json answer = Run("targets");
      for (auto& t : answer["targets"]) {
        std::string path = t["path"];
        if (path.find(part) == std::string::npos || t["w"].get<double>() <= 0) continue;
        if (clay::Object* o = clay::Object::Find(path); o && pick(*o)) return t;
      }
      Run("step 10");
    }
    return nullptr;
  }
  void Tap(const json& target) {
    ASSERT_FALSE(target.is_null());
    int x = int(target["x"].get<double>() + target["w"].get<double>() / 2);
    int y = int(target["y"].get<double>() + target["h"].get<double>() / 2);
    Run(fmt::format("down 1 {} {}", x, y));
    Run("step 2");
    Run(fmt::format("up 1 {} {}", x, y));
    Run("step 1");
  }
  /// Opens a part of the editor and taps the cell of `value`.
  void Choose(const std::string& tab, const std::string& value) {
    SCOPED_TRACE(tab + " " + value);
    Tap(Target("Edit/Menu/" + tab));
    Run("step 40");
    json cell = Target("Grid/Cell", 200, [&](clay::Object& o) {
      auto* item = o.GetComponent<CustomizationCharacterUIEditCharacterContentItem>();
      return item && item->ItemName == value;
    });
    ASSERT_FALSE(cell.is_null()) << "no cell " << value << " to touch";
    Tap(cell);
    Run("step 40");
  }
  static CustomizationCharacter& Girl() {
    clay::Object* o = clay::Object::Find(kGirl);
    if (!o || !o->GetComponent<CustomizationCharacter>())
      throw std::runtime_error("the girl chef is not there");
    return *o->GetComponent<CustomizationCharacter>();
  }

  std::set<std::string> scenes;
  std::vector<std::string> faults, missing;
};

TEST_F(FrontendPlay, ANewChefIsDressedByTouchAndOpensTheMapInItsLook) {
  ASSERT_TRUE(StepUntil(kWelcome, 1800)) << "the first start never reached the welcome scene";
  // The start button takes touches once the title has played and it has bounced in.
  Run("step 2");
  Tap(Target("Welcome/StartButton", 600,
             [](clay::Object& o) { return o.GetTransform().LocalScale().x > .99f; }));
  // A child who waits is shown a hand tapping on one chef and then on the other; a tap takes it away.
  auto pointedAt = [this]() -> std::string {
    Run("step 0");
    clay::Object* hand = clay::Object::Find("Welcome/Canvas/Select/Hand");
    if (!hand || !hand->ActiveInHierarchy()) return "";
    auto* anchor = hand->GetComponent<Pantrovia::WorldAnchor>();
    return anchor && anchor->Target ? anchor->Target->GetObject().Path() : "";
  };
  Run("step 60");
  EXPECT_EQ(pointedAt(), "") << "no hand before the child has had time to choose";
  std::set<std::string> pointed;
  for (int i = 0; i < 8; ++i) {
    Run("step 40");
    if (std::string at = pointedAt(); !at.empty()) pointed.insert(at);
  }
  EXPECT_EQ(pointed, (std::set<std::string>{"Welcome/Chefs/Boy/Tap", "Welcome/Chefs/Girl/Tap"}));
  Tap(Target("Chefs/Girl/Tap"));
  EXPECT_EQ(pointedAt(), "") << "the hand goes with the tap";
  ASSERT_FALSE(Target("Edit/Confirm").is_null()) << "the editor never opened";

  Choose("Hair", "发型04");
  Choose("Eye", "眼睛07");
  Choose("Mouth", "嘴巴03");
  Choose("Skin", "肤色05");
  auto look = *Girl().Data();
  EXPECT_EQ(int(look.Hair), 3);
  EXPECT_EQ(int(look.Eye), 6);
  EXPECT_EQ(int(look.Mouth), 2);
  EXPECT_EQ(int(look.SkinColor), 4);

  Tap(Target("Edit/Confirm"));
  // A new restaurant (no star yet) opens at once for the first day.
  ASSERT_TRUE(StepUntil(kRestaurantScene, 1800)) << "the confirmed chef never reached the restaurant";
  json save = Run("save")["save"];
  json stored = json::parse(save["PlayerCharacterData"].get<std::string>());
  EXPECT_EQ(stored["Sex"], 1) << "the girl";
  EXPECT_EQ(stored["Hair"], 3);
  EXPECT_EQ(stored["Eye"], 6);
  EXPECT_EQ(stored["Mouth"], 2);
  EXPECT_EQ(stored["SkinColor"], 4);
  EXPECT_EQ(save["isFirstEnterGame"], false);

  // Her photo was taken on the way, in that look: the darkest skin colours her cheeks.
  auto photo = clay::render::ReadPng((dataDir / "PlayerHead.png").string());
  ASSERT_GT(photo.width, 0) << "no photo of the chef";
  auto at = [&](int x, int y) { return &photo.rgba.at(size_t(y * photo.width + x) * 4); };
  // The cheek below the left eye, in the picture's middle third.
  const uint8_t* cheek = at(photo.width * 3 / 10, photo.height * 3 / 4);
  // The first skin colour gives a sum of about 510 here, the fifth about 230.
  EXPECT_LT(int(cheek[0]) + cheek[1] + cheek[2], 370) << "the cheek is not the dark skin chosen";

  // A new run goes straight to the map, and the chef button shows the photo. (The map's lessons are
  // taken as done, so its idle pointer can be seen below.)
  PlayerStorageData::SetMaterialGuidData(
      std::make_shared<Pantrovia::Data::Guid::MaterialGuidData>(Pantrovia::Data::Guid::GuideEnded{}));
  StartRun();
  ASSERT_TRUE(StepUntil(kMap, 1800)) << "the next run did not open the map";
  EXPECT_FALSE(scenes.count(kWelcome)) << "a known player skips the welcome scene";
  Run("step 60");
  clay::Object* face = clay::Object::Find("Map/Canvas/Panel/Chef/Photo");
  ASSERT_TRUE(face) << "the chef button shows no photo";
  auto* raw = face->GetComponent<clay::RawImage>();
  ASSERT_TRUE(raw && raw->texture);
  EXPECT_EQ(raw->texture->Width(), photo.width);

  // A child who waits on the map is shown the way into the Western restaurant; a touch takes it away.
  auto* map = clay::Object::FindObjectOfType<Pantrovia::MapChoice::MapChoiceSceneManager>();
  ASSERT_TRUE(map && map->GuidEffect && map->Building(0) && map->Building(0)->GuidEffectPoint);
  Run("down 1 20 700");  // a touch on the grass starts the wait
  Run("step 2");
  Run("up 1 20 700");
  Run(fmt::format("step {}", int(Pantrovia::MapChoice::MapChoiceSceneManager::kIdlePointSeconds * 60) - 30));
  EXPECT_FALSE(map->GuidEffect->GetObject().ActiveSelf()) << "no pointer while the child is still looking";
  Run("step 60");
  ASSERT_TRUE(map->GuidEffect->GetObject().ActiveSelf()) << "the pointer shows after a quiet while";
  // On the Western restaurant's point, give or take the pointer's bob.
  glm::vec3 offset = map->GuidEffect->Position() - map->Building(0)->GuidEffectPoint->Position();
  EXPECT_LT(std::abs(offset.x), 1e-3f);
  EXPECT_LT(std::abs(offset.y), 31.f);
  Run("down 1 20 700");
  Run("step 1");
  EXPECT_FALSE(map->GuidEffect->GetObject().ActiveSelf()) << "a finger takes the pointer away";
  Run("up 1 20 700");
  Run("events");
  EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
