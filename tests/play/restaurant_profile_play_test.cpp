// Each restaurant's profile as the bake wrote it: it is its own restaurant's, and everything it names is
// a sound key, a scene or a layout the room can take.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "driven_scene.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "game/cook/orders/order_manager.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/progression/ascend/ascend_satr_manager.h"
#include "host/runtime.h"

namespace {

using Pantrovia::RestaurantLevel;
using Pantrovia::RestaurantProfile;
using Pantrovia::RestaurantType;

// The whole file goes as text to clay::ReadDataAsset, and the cast that follows is unchecked, so
// the path must lead to a restaurant's profile. The engine's types have to be registered before
// this is called, as the content test does.
std::shared_ptr<RestaurantProfile> ReadProfile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::static_pointer_cast<RestaurantProfile>(clay::ReadDataAsset(text, file.string()).ptr);
}

/// A folder a profile names, as baked: a package's is baked under its asset path without "Assets/Yumbria/".
std::filesystem::path Baked(const std::filesystem::path& content, std::string folder) {
  const std::string package = "Assets/Yumbria/";
  // The folder comes by value so the prefix can be cut from it: "Assets/Yumbria/Inn/Pots" gives
  // content/Inn/Pots, while "Pots" is joined as it stands.
  if (folder.starts_with(package)) folder.erase(0, package.size());
  return content / folder;
}

/// The baked template `file`, each of whose models is baked too; none (a failure) when it is not there.
std::optional<nlohmann::json> BakedTemplate(const std::filesystem::path& content,
                                            const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    // gtest's ASSERT macros need a void function, so the failure is recorded here and the empty
    // optional tells the caller to pass over this template.
    ADD_FAILURE() << file << " is not baked";
    return std::nullopt;
  }
  const auto tpl = nlohmann::json::parse(in);
  // A stack of nodes still to visit, starting at the root. It holds pointers into tpl, which stay
  // good because tpl is const and outlives the walk.
  std::vector<const nlohmann::json*> open{&tpl};
  while (!open.empty()) {
    // The reference is to the node inside tpl, not to the stack's slot, so it survives the pop.
    const nlohmann::json& o = *open.back();
    open.pop_back();
    // Indexing a const json by a missing key is undefined, so each node must carry "components";
    // "children" may be absent and is asked for first.
    for (auto& c : o["components"]) {
      // The match is by suffix, so a type such as "SkinnedMeshRenderer" counts too. A renderer
      // with no mesh field names no model and is skipped.
      if (!c["type"].get<std::string>().ends_with("MeshRenderer") || !c["fields"].contains("mesh")) continue;
      const std::string mesh = c["fields"]["mesh"];
      EXPECT_TRUE(std::filesystem::exists(content / (mesh + ".mesh"))) << file << ": " << mesh;
    }
    if (o.contains("children"))
      for (auto& child : o["children"]) open.push_back(&child);
  }
  return tpl;
}

// Looks at the root node's components alone, by exact type name; a component on a child does not
// count.
bool HasComponent(const nlohmann::json& tpl, const std::string& type) {
  for (auto& c : tpl["components"])
    if (c["type"] == type) return true;
  return false;
}

/// Where the profile keeps its cookers holds every cooker the shop's catalogues sell, each a template of
/// its kind's cooker at its own grade, whose models are all baked; a package's pictures of them hold one
/// for each.
void ExpectEveryCookerOfTheShop(const std::filesystem::path& content, const std::string& cookers,
                                const std::string& pictures) {
  // A failed ASSERT leaves only this helper: the calling test still goes on to the profile's
  // dress, looks and slots.
  ASSERT_FALSE(cookers.empty()) << "the profile says where its cookers are";
  // Each pair is a catalogue's file name under DataAssets and the component type its templates
  // must carry at their root.
  const std::pair<const char*, const char*> kinds[] = {
      {"锅", "PotCooker"}, {"铁板锅", "IronPlateCooker"}, {"油炸沙漏", "CookerBase"}, {"烤箱", "OvenCooker"}};
  for (auto [kind, component] : kinds) {
    std::ifstream catalogue(content / (std::string("DataAssets/") + kind + ".asset"));
    ASSERT_TRUE(catalogue) << kind;
    // auto makes a copy of the rows, which they need because the parsed document is a temporary
    // gone at the end of this line.
    const auto rows = nlohmann::json::parse(catalogue)["fields"]["CookerItems"];
    ASSERT_EQ(rows.size(), 4u) << kind << ": a cooker of each grade";
    for (auto& row : rows) {
      const std::string name = row["ItemName"];
      auto tpl = BakedTemplate(content, Baked(content, cookers) / (name + ".tpl"));
      // BakedTemplate has already reported the missing file; going on lets the remaining grades be
      // checked.
      if (!tpl) continue;
      bool own = false;
      // A cooker that leaves out CookerLevel counts as grade "A", so it passes for a row of "A"
      // and fails for a row of another grade. With no such component at all, own stays false.
      for (auto& c : (*tpl)["components"])
        if (c["type"] == component) own = c["fields"].value("CookerLevel", "A") == row["ItemLevel"];
      EXPECT_TRUE(own) << name << " is a " << component << " of grade " << row["ItemLevel"];
      // Only a package's folder is looked up on disk; an empty value or one of another form skips
      // the picture check.
      if (pictures.starts_with("Assets/")) {
        EXPECT_TRUE(std::filesystem::exists(Baked(content, pictures) / (name + ".png")))
            << name << "'s picture";
      }
    }
  }
}

/// The baked profiles as the game reads them, by restaurant.
class RestaurantProfileRead : public ::testing::Test {
 protected:
  // If the ASSERT fails here, gtest skips the test's body but still runs TearDown.
  void SetUp() override {
    std::filesystem::path content = DrivenGame::BakedContent("restaurants/western.asset");
    ASSERT_FALSE(content.empty()) << "no baked content: build and bake with scripts/build release first";
    Pantrovia::Host::RegisterAllTypes();
    clay::Resources::SetBuiltinRoot(content);
    RestaurantProfile::Forget();
  }
  // Runs even when SetUp stopped before setting a root, so both calls must cope with that. The
  // reset keeps this fixture's root from lasting into the next test.
  void TearDown() override {
    RestaurantProfile::Forget();
    clay::Resources::Reset();
  }
};

}  // namespace

// The star-up ceremony's applause camera comes at the times the two restaurants' ceremonies are cut to:
// the Japanese camera waits 3 s past its table.
TEST_F(RestaurantProfileRead, TheApplauseCameraComesAtEachLevelsCut) {
  using Pantrovia::Ascend::AscendSatrManager;
  struct Case {
    RestaurantLevel level;
    float western, japanese;
  };
  // The Japanese figures already include the 3 s wait: 11.633 at one star is 8.633 from the table
  // plus 3.
  for (Case c : {Case{RestaurantLevel::一星, 11.333f, 11.633f}, Case{RestaurantLevel::二星, 17.533f, 16.833f},
                 Case{RestaurantLevel::三星, 22.f, 17.f}, Case{RestaurantLevel::四星, 16.1f, 13.f},
                 Case{RestaurantLevel::五星, 20.5f, 11.8f}}) {
    EXPECT_FLOAT_EQ(AscendSatrManager::ApplauseTime(RestaurantType::西式, c.level), c.western)
        << int(c.level);
    // EXPECT_FLOAT_EQ allows a few units of rounding, which a time made by adding two floats can
    // need.
    EXPECT_FLOAT_EQ(AscendSatrManager::ApplauseTime(RestaurantType::日式, c.level), c.japanese)
        << int(c.level);
    EXPECT_LT(AscendSatrManager::CrowdTime(RestaurantType::日式, c.level),
              AscendSatrManager::ApplauseTime(RestaurantType::日式, c.level))
        << "the crowd is out before the applause";
  }
}

// The assistant a kitchen offers at its star level, from its restaurant's profile.
TEST_F(RestaurantProfileRead, StarsGiveTheirAssistant) {
  using Pantrovia::AssistantType;
  using Pantrovia::Cook::OrderManager;
  struct Offer {
    RestaurantType type;
    int level;
    AssistantType assistant;
  };
  // Every row passes the same third argument, so the rows that expect another assistant show that
  // the answer follows the restaurant and the level.
  for (Offer o : {Offer{RestaurantType::西式, 1, AssistantType::铁板助手},
                  Offer{RestaurantType::西式, 3, AssistantType::烤箱助手},
                  Offer{RestaurantType::西式, 5, AssistantType::全能助手},
                  Offer{RestaurantType::日式, 2, AssistantType::油炸助手},
                  Offer{RestaurantType::日式, 4, AssistantType::煮助手},
                  Offer{RestaurantType::日式, 5, AssistantType::全能助手}})
    EXPECT_EQ(OrderManager::AssistantFor(o.type, o.level, AssistantType::铁板助手), o.assistant)
        << int(o.type) << " " << o.level;
}

// Opens the baked files by their paths, so unlike the fixture above it sets no Resources root; it
// needs only the types registered.
TEST(RestaurantProfileContent, EachProfileIsItsRestaurantsAndNamesWhatTheGameHas) {
  std::filesystem::path content = DrivenGame::BakedContent("kitchen/kitchen.scene");
  ASSERT_FALSE(content.empty()) << "no baked content: build and bake with scripts/build release first";
  Pantrovia::Host::RegisterAllTypes();
  struct Case {
    RestaurantType type;
    const char* outside;
    const char* night;
    bool drinkBaked;  // the inn's cookers come with its own content
  };
  for (auto c : {Case{RestaurantType::西式, Pantrovia::ProjectSceneNames::西式餐厅外景,
                      Pantrovia::ProjectSceneNames::西式餐厅外景夜晚, true},
                 Case{RestaurantType::日式, Pantrovia::ProjectSceneNames::日式餐厅外景,
                      Pantrovia::ProjectSceneNames::日式餐厅外景夜晚, false}}) {
    std::filesystem::path file = content / (RestaurantProfile::PathOf(c.type) + ".asset");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    auto p = ReadProfile(file);
    ASSERT_TRUE(p) << file;
    // Puts the profile's path on every later failure of this turn, since many of the messages give
    // only a value or a slot.
    SCOPED_TRACE(file.string());
    EXPECT_EQ(p->Type, c.type) << "a profile is read for the restaurant it says it is";
    EXPECT_EQ(p->OutsideScene, c.outside);
    EXPECT_EQ(p->NightScene, c.night);
    for (const std::string* sound :
         {&p->WaiterStartOrderSound, &p->WaiterWriteOrderSound, &p->WaiterChangeSuitSound})
      EXPECT_TRUE(RestaurantProfile::EffectKey(*sound)) << "'" << *sound << "' is a sound key";
    EXPECT_TRUE(p->KitchenMusic.Key()) << p->KitchenMusic.Clip;
    EXPECT_TRUE(p->KitchenUrgentMusic.Key()) << p->KitchenUrgentMusic.Clip;
    EXPECT_TRUE(RestaurantProfile::MusicKey(p->AscendMusic)) << p->AscendMusic;
    // Five entries here against six in the tables below, which begin at no star: three stars is
    // the third sound, at index 2, but index 3 in the tables.
    ASSERT_EQ(p->AscendStarSounds.size(), 5u) << "a sound for each star, one to five";
    for (const std::string& sound : p->AscendStarSounds)
      EXPECT_TRUE(RestaurantProfile::EffectKey(sound)) << "'" << sound << "' is a sound key";
    EXPECT_FALSE(p->FireCrewPose.empty()) << "the firemen stand in a pose of their own";
    EXPECT_EQ(p->Assistants.size(), 6u) << "an assistant for each star level, none to five";
    // Both sizes are ASSERTs because the loop below indexes 0 to 5 in each list and would read
    // past the end of a shorter one.
    ASSERT_EQ(p->AscendCrowdSeconds.size(), 6u) << "a crowd cut for each star level, none to five";
    ASSERT_EQ(p->AscendApplauseSeconds.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
      EXPECT_LT(p->AscendCrowdSeconds[i], p->AscendApplauseSeconds[i] + p->AscendApplauseExtraSeconds)
          << "the crowd is out before the applause at level " << i;
    std::set<Pantrovia::CustomerName> shifted;
    for (auto& s : p->CustomerSeatShifts) {
      EXPECT_NE(s.Customer, Pantrovia::CustomerName::无) << "a seat shift names its guest";
      // insert returns false in second when the guest is already in the set, which is how a
      // repeated shift shows.
      EXPECT_TRUE(shifted.insert(s.Customer).second) << "one seat shift for each guest";
    }
    EXPECT_GT(p->DishSetDownSeconds, 0);
    EXPECT_GT(p->WaiterOrderSeconds, 0);
    ASSERT_FALSE(p->DrinkMachine.empty());
    if (c.drinkBaked) {
      EXPECT_TRUE(std::filesystem::exists(content / ("厨具/" + p->DrinkMachine + ".tpl"))) << p->DrinkMachine;
    }
    ExpectEveryCookerOfTheShop(content, p->Cookers, p->CookerPictures);
    // A cook's dress of its own holds a hat and an outfit for either chef.
    if (!p->ChefDress.empty())
      for (const char* sex : {"男", "女"}) {
        auto hat = BakedTemplate(content, Baked(content, p->ChefDress) / sex / "帽子.tpl");
        auto cloth = BakedTemplate(content, Baked(content, p->ChefDress) / sex / "衣服.tpl");
        // The optional is tested first so that a template that was not found, already reported, is
        // not dereferenced.
        EXPECT_TRUE(hat && HasComponent(*hat, "CharacterHat")) << sex << "'s hat";
        EXPECT_TRUE(cloth && HasComponent(*cloth, "CharacterCloth")) << sex << "'s outfit";
      }

    // What the decorations retexture are materials the game has.
    std::vector<std::string> looks = p->FloorLooks;
    // Floor, carpet and wall looks are gathered into one copied list, so a single loop can look
    // for each one's .mat file.
    looks.insert(looks.end(), p->CarpetLooks.begin(), p->CarpetLooks.end());
    EXPECT_LE(p->WallLooks.size(), 4u) << "the paper, the wainscot, the frieze and the window";
    for (auto& set : p->WallLooks) looks.insert(looks.end(), set.begin(), set.end());
    for (auto& look : looks) EXPECT_TRUE(std::filesystem::exists(content / (look + ".mat"))) << look;

    // The menu's board has its own restaurant's building at each star level.
    const std::string& icons = p->MenuBuildingIcons;
    // The last slash parts the atlas from the sprite's prefix: "UI/Board/House" means
    // UI/Board.atlas holding House0 to House5.
    size_t slash = icons.rfind('/');
    // Without a slash, the substr calls below would take the whole string as both the atlas and
    // the prefix.
    ASSERT_NE(slash, std::string::npos) << "'" << icons << "' names pictures of an atlas";
    std::ifstream atlas(content / (icons.substr(0, slash) + ".atlas"));
    ASSERT_TRUE(atlas) << icons;
    std::set<std::string> pictures;
    const nlohmann::json sheet = nlohmann::json::parse(atlas);
    for (auto& sprite : sheet["sprites"]) pictures.insert(sprite["name"].get<std::string>());
    for (int level = 0; level <= 5; ++level)
      EXPECT_TRUE(pictures.count(icons.substr(slash + 1) + std::to_string(level))) << icons << level;

    // A copy is sorted, leaving the profile's order alone. {2, 0, 3, 1} passes; {0, 1, 1, 3} fails
    // for the repeated desk and the missing one.
    std::vector<int> order = p->BurnDeskOrder;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3})) << "each of the four desks burns once";

    // The rows take every ornament slot once, left end before right end; corners link slots there are.
    std::multiset<int> taken;
    // A row is a first and last slot, both included. With seven slots, rows {0, 3} and {4, 6} take
    // each once; {0, 3} and {3, 6} put slot 3 in the multiset twice.
    for (auto& row : p->OrnamentRows) {
      ASSERT_EQ(row.size(), 2u);
      // A reversed row would add no slots in the loop below, so its order is checked by itself.
      EXPECT_LE(row[0], row[1]);
      for (int i = row[0]; i <= row[1]; ++i) taken.insert(i);
    }
    // The total catches a slot outside the range, which the loop after it, looking only at 0 up to
    // the count, would not see.
    EXPECT_EQ(int(taken.size()), p->OrnamentSlotCount);
    for (int i = 0; i < p->OrnamentSlotCount; ++i) EXPECT_EQ(taken.count(i), 1u) << "slot " << i;
    for (auto& corner : p->OrnamentCorners) {
      ASSERT_EQ(corner.size(), 3u);
      for (int i : corner) EXPECT_TRUE(i >= 0 && i < p->OrnamentSlotCount) << "corner slot " << i;
    }
  }
}
