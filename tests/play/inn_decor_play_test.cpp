// The inn's decorations and medals as its downloaded package and the built-in content give them: every
// floor, wallpaper, table set and ornament of its catalogues has its card picture and, for a set or an
// ornament, its models in a template of its own; the floors carry their carpets and each wallpaper its
// four textures; its ten ornaments are "日式装饰1" to "日式装饰10", one to three slots wide; its five
// medals are its own.
#include <gtest/gtest.h>

#include <boost/describe/enum_from_string.hpp>

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <string>

#include "driven_scene.h"
#include "engine/assets/resources.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/decorate/decorate_item.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/restaurant/day/restaurant_manager.h"

using Pantrovia::DecorateType;
using Pantrovia::ResourcesLoader;
using Pantrovia::RestaurantType;

namespace {

// Neither test can rely on the package from SetUp: it just starts the street scene, so both tests
// fetch the inn's package themselves before loading anything of the inn's.
class InnDecorPlay : public DrivenScene {
 protected:
  void SetUp() override { Start("outside/japanese_day.scene", "inn_decor"); }
  // A renderer alone does not count: a template whose renderers have no mesh loaded still gives
  // false.
  static bool HasMesh(const clay::Object& o) {
    for (auto* r : o.GetComponentsInChildren<clay::MeshRenderer>())
      if (r->GetMesh()) return true;
    return false;
  }
};

TEST_F(InnDecorPlay, EveryCatalogueRowHasItsPictureItsLookAndTheOrnamentsTheirModels) {
  FetchTheInnsPackage();
  // A fatal failure inside the helper returns from the helper alone, so without this check the
  // test would run on with no package.
  if (HasFatalFailure()) return;
  // The exact number of rows a catalogue must hold, so adding or removing a decoration means
  // changing its number in the list below.
  struct Kind {
    DecorateType type;
    size_t rows;
  };
  for (Kind k : {Kind{DecorateType::地板, 5}, Kind{DecorateType::墙纸, 5}, Kind{DecorateType::桌椅, 6},
                 Kind{DecorateType::摆件装饰, 10}}) {
    SCOPED_TRACE(Pantrovia::Utility::EnumName(k.type));
    auto catalogue = ResourcesLoader::LoadDecorateScriptsObject<Pantrovia::DecorateItemScriptsObject>(
        RestaurantType::日式, k.type);
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->Items.size(), k.rows);
    // Made anew for each kind: a name may recur in another catalogue but not twice in this one.
    std::set<std::string> names;
    for (const auto& item : catalogue->Items) {
      SCOPED_TRACE(item.ItemName);
      EXPECT_TRUE(names.insert(item.ItemName).second) << "named once";
      EXPECT_EQ(item.RestaurantType, RestaurantType::日式);
      EXPECT_EQ(item.DecorateType, k.type);
      EXPECT_GE(item.ItemLevel, 1);
      EXPECT_LE(item.ItemLevel, 3);
      auto card = ResourcesLoader::LoadDecorateUI(RestaurantType::日式, k.type, item.ItemName);
      // Fatal, because the picture's rect is read next; it ends the whole test, not just this row.
      ASSERT_TRUE(card) << "its card's picture";
      EXPECT_GT(card->rect.width, 64);
      // The sides may differ by 8 at most: 256 by 250 passes, 256 by 240 does not.
      EXPECT_LE(std::abs(card->rect.width - card->rect.height), 8) << "square, filling its card";
      if (k.type == DecorateType::桌椅) {
        auto tpl = ResourcesLoader::LoadDecorateTemplate(RestaurantType::日式, k.type, item.ItemName);
        ASSERT_TRUE(tpl) << "its template in the package";
        EXPECT_TRUE(HasMesh(*tpl)) << "its table and chairs";
        EXPECT_TRUE(tpl->FindChild("Seat4") && tpl->FindChild("Food4"))
            << "four seats, each with its place for a dish";
      }
      if (k.type == DecorateType::摆件装饰) {
        EXPECT_GE(item.ItemSpace, 1);
        EXPECT_LE(item.ItemSpace, 3);
        auto tpl = ResourcesLoader::LoadDecorateTemplate(RestaurantType::日式, k.type, item.ItemName);
        ASSERT_TRUE(tpl) << "its template in the package";
        EXPECT_EQ(tpl->Name(), item.ItemName);
        // Must stay fatal and come before Child(0), which needs a first child to return.
        ASSERT_GT(tpl->ChildCount(), 0u);
        EXPECT_TRUE(HasMesh(tpl->Child(0))) << "its model is the first child";
        Pantrovia::DecorationType type{};
        // The lookup compares the row's name with the enumerators' own spelling, so renaming
        // either one alone fails here.
        ASSERT_TRUE(boost::describe::enum_from_string(item.ItemName.c_str(), type))
            << "an ornament the game knows";
        // Compares the enumerators' numbers, so it relies on the inn's ornaments standing from
        // 日式装饰1 onwards in the enum, after those of other restaurants.
        EXPECT_GE(int(type), int(Pantrovia::DecorationType::日式装饰1)) << "an ornament of the inn's";
      }
      if (k.type == DecorateType::地板 || k.type == DecorateType::墙纸) {
        // What the room lays: a floor and its carpet, a wallpaper's plaster, wainscot, frieze and window
        // paper.
        std::string n = item.ItemName, i = n.substr(n.size() - 1);
        // A floor "地板3" needs 地板3 and 地毯3; a wallpaper "墙纸4" needs 墙纸4_A, 墙纸4_B, 墙纸4_C and 墙纸4_窗.
        std::vector<std::string> looks =
            k.type == DecorateType::地板 ? std::vector<std::string>{n, "地毯" + i}
                                         : std::vector<std::string>{n + "_A", n + "_B", n + "_C", n + "_窗"};
        for (const auto& look : looks) {
          auto texture = clay::Resources::Load<clay::render::Texture>(
              fmt::format("餐厅装饰/日式/{}/{}", Pantrovia::Utility::EnumName(k.type), look));
          EXPECT_TRUE(texture) << look;
        }
      }
    }
  }
  for (int i = 0; i < 5; ++i) {
    auto medal = ResourcesLoader::LoadMedal(RestaurantType::日式, i);
    ASSERT_TRUE(medal) << "the inn's medal " << i;
    EXPECT_TRUE(HasMesh(*medal)) << i;
    auto western = ResourcesLoader::LoadMedal(RestaurantType::西式, i);
    ASSERT_TRUE(western);
    // The meshes are taken from the medal objects themselves, not their children, so both medals
    // need a renderer at their root.
    EXPECT_NE(medal->GetComponent<clay::MeshRenderer>()->GetMesh(),
              western->GetComponent<clay::MeshRenderer>()->GetMesh())
        << "the inn's medal is its own";
  }
  // Read last, so that a file reported missing during the loads above fails the test even where no
  // check looked at it.
  json end = Run("events");
  for (auto& e : end["events"]) EXPECT_NE(e["kind"], "missing") << e.dump();
}

// In the inn's room the floor and wallpaper choices lay their pictures: the planks take the chosen floor,
// the plaster and the dado the chosen wallpaper's plaster and wainscot, at once, pictured at each shape.
TEST_F(InnDecorPlay, TheInnsRoomTakesTheChosenFloorAndWallpaper) {
  FetchTheInnsPackage();
  if (HasFatalFailure()) return;
  LoadRoom("日式场景内景");
  auto* day = Pantrovia::RestaurantManager::Instance();
  // Waits at most 3600 rounds of 5 frames, 18000 in all. The manager is fetched again after each
  // round, as it may not exist until the room has loaded.
  for (int i = 0; i < 60 * 60 && !(day && day->Stage() == "菜单"); ++i) {
    Run("step 5");
    day = Pantrovia::RestaurantManager::Instance();
  }
  ASSERT_TRUE(day && day->Stage() == "菜单") << Run("step 0")["scene"];
  auto* dressing = clay::Object::FindObjectOfType<Pantrovia::DecorateSceneManager>();
  ASSERT_TRUE(dressing && dressing->FloorMeshrender);
  ASSERT_EQ(dressing->FloorTexture2D.size(), 5u) << "the dressing knows the five floors";
  ASSERT_EQ(dressing->WallATexture2D.size(), 5u) << "and the five wallpapers";
  // Finds the slot by its material's name rather than its index, so reordering the slots does no
  // harm. Floor, plaster and dado are all looked up on this one renderer. With no such material,
  // or no picture on it, the answer is "(none)", which then shows in the failed comparison.
  auto pictureOn = [&](const std::string& material) {
    auto& shell = *dressing->FloorMeshrender;
    for (int k = 0; k < shell.MaterialCount(); ++k)
      if (shell.SharedMaterial(k) && shell.SharedMaterial(k)->Name() == material)
        if (auto t = shell.GetMaterial(k).GetTexture("_MainTex")) return t->Name();
    return std::string("(none)");
  };
  struct Choice {
    const char* floor;
    const char* wall;
  };
  // Two rounds with different numbers: the second proves that a new choice replaces the one
  // already laid, which a single round could not tell.
  for (Choice c : {Choice{"地板3", "墙纸4"}, Choice{"地板5", "墙纸2"}}) {
    dressing->OnSetFloorSuccess(c.floor);
    dressing->OnSetWallPutSuccess(c.wall, true);
    Run("step 2");
    // The digit alone is kept, to build the full resource path that the texture carries as its
    // name: "地板3" must read "餐厅装饰/日式/地板/地板3".
    std::string n = std::string(c.floor).substr(std::string(c.floor).size() - 1);
    std::string w = std::string(c.wall).substr(std::string(c.wall).size() - 1);
    EXPECT_EQ(pictureOn("inn/floor"), "餐厅装饰/日式/地板/地板" + n) << c.floor;
    EXPECT_EQ(pictureOn("inn/plaster"), "餐厅装饰/日式/墙纸/墙纸" + w + "_A") << c.wall;
    // The left wall has a material of its own, so it could keep the old paper while the other
    // plaster changes; both must show the _A picture.
    EXPECT_EQ(pictureOn("inn/plaster_left"), "餐厅装饰/日式/墙纸/墙纸" + w + "_A") << c.wall;
    EXPECT_EQ(pictureOn("inn/dado"), "餐厅装饰/日式/墙纸/墙纸" + w + "_B") << c.wall;
  }
  // The room still wears the last choice, 地板5 and 墙纸2, which the pictures' fixed name repeats:
  // change the last pair above and the name must follow. Two frames pass after each resize before
  // the picture is taken.
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1680, 720}, std::pair{1280, 720}}) {
    Run(fmt::format("size {} {}", w, h));
    Run("step 2");
    Shot(fmt::format("inn_room_floor5_wall2_{}x{}", w, h));
  }
  EXPECT_EQ(Run("events")["faults"], 0);
}

}  // namespace
