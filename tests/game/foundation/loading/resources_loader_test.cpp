/*
 * Checks which store ResourcesLoader asks for each kind of asset, and under which path, without
 * loading anything. The built-in root is an empty folder and the package store returns null, so
 * every lookup fails and leaves its path in one of two lists. Where runs one load and turns the
 * lists into a text, which the table compares with the expected one.
 */
#include "game/foundation/loading/resources_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/assets/template_io.h"
#include "engine/ui/sprite.h"

namespace {

using namespace Pantrovia;
using L = ResourcesLoader;
using Configs::Character::CharacterSex;

/// Records where each load looked: built-in paths as the resources report them missing, package paths as
/// the package store is asked.
class ResourcesLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::path(testing::TempDir()) / "pantrovia_empty_resources";
    std::filesystem::create_directories(root);
    clay::Resources::SetBuiltinRoot(root);
    clay::RegisterTemplateLoader();
    clay::RegisterSpriteAtlasLoader();
    // The id is kept because TearDown needs it to take this handler off again.
    _missing = clay::Resources::Missing().Add([this](const std::string& path) { builtin.push_back(path); });
    L::SetPackageStore([this](const std::string& path, std::type_index) -> std::shared_ptr<void> {
      package.push_back(path);
      // Null means not found, which also lets a load with a second choice go on to it, as the
      // Japanese cook step does.
      return nullptr;
    });
  }
  void TearDown() override {
    // Both hooks capture this fixture, so they have to go before it does.
    clay::Resources::Missing().Remove(_missing);
    L::SetPackageStore(nullptr);
    clay::Resources::Reset();
  }
  /// The one place the call looked, as "builtin:<path>" or "package:<path>".
  std::string Where(const std::function<void()>& load) {
    // Emptied first, so that a case reports only its own lookups.
    builtin.clear();
    package.clear();
    load();
    std::string out;
    // The two lists share no order: package paths are written first, so "then" joins the two
    // stores but does not measure which was asked first.
    for (auto& p : package) out += (out.empty() ? "" : " then ") + ("package:" + p);
    for (auto& p : builtin) out += (out.empty() ? "" : " then ") + ("builtin:" + p);
    return out;
  }

  std::filesystem::path root;
  std::vector<std::string> builtin, package;

 private:
  uint64_t _missing = 0;
};

TEST_F(ResourcesLoaderTest, EachLoadLooksInItsStoreAtItsPath) {
  const std::string jp = "package:Assets/Yumbria/japaneserestaurant/";
  // Package paths are full asset paths with an extension, built-in ones have neither the Assets
  // root nor an extension. The Japanese rows mostly go to the package, but its food data stays
  // built-in and its cook step tries both. Customers depend on the overload: without a restaurant,
  // 客人8女 comes from the little game package and 客人9男 is built-in, while with the Japanese
  // restaurant both come from that restaurant's package. The skin colour name does not appear in
  // the path, since the lookup is for the shared 肤色 asset. Fire effect 2 picks the woman's asset
  // and 0 the man's.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { L::LoadCharacterHair(CharacterSex::男, Configs::Character::CharacterHairType::发型03); },
       "builtin:角色/男/发型/发型03"},
      {[] { L::LoadSkinColorUI("肤色02"); }, "builtin:角色/UI/肤色"},
      {[] { L::LoadWaiterCloth(RestaurantType::西式, RestaurantLevel::零星); },
       "builtin:服务员/西式服务员服装零星"},
      {[] { L::LoadWaiterCloth(RestaurantType::日式, RestaurantLevel::五星); },
       jp + "服务员/日式服务员服装五星.tpl"},
      {[] { L::LoadWaiterTemplate(RestaurantType::西式); }, "builtin:服务员/西式服务员"},
      {[] { L::LoadDishContainer(RestaurantType::西式, Cook::ContainerType::碗); },
       "builtin:成品菜/餐盘预制/西式碗"},
      {[] { L::LoadFinishedDish(RestaurantType::日式, "X", true); }, jp + "成品菜/烧焦/X.tpl"},
      {[] { L::LoadFinishedDish(RestaurantType::西式, "烤鸡", false); }, "builtin:成品菜/正常/烤鸡"},
      {[] { L::LoadDrink(RestaurantType::西式); }, "builtin:成品菜/饮料/西式饮料"},
      {[] { L::LoadFoodScriptsObject(RestaurantType::日式); }, "builtin:DataAssets/日式"},
      {[] { L::LoadCookStep(RestaurantType::日式, "S"); },
       jp + "做菜/做菜步骤/S.tpl then builtin:做菜/步骤/日式/S"},
      {[] { L::LoadCookStep(RestaurantType::西式, "S"); }, "builtin:做菜/步骤/西式/S"},
      {[] { L::LoadCustomerTemplate(CustomerName::客人8女); },
       "package:Assets/Yumbria/littlegame/客人/客人8女.tpl"},
      {[] { L::LoadCustomerTemplate(CustomerName::客人9男); }, "builtin:客人/客人9男"},
      {[] { L::LoadCustomerTemplate(CustomerName::客人9男, RestaurantType::日式); }, jp + "客人/客人9男.tpl"},
      {[] { L::LoadCustomerTemplate(CustomerName::客人8女, RestaurantType::日式); }, jp + "客人/客人8女.tpl"},
      {[] { L::LoadAssistant(AssistantType::全能助手); }, "builtin:做菜/订单UI/助手/全能助手"},
      {[] { L::LoadAssistant(AssistantType::煮助手); }, jp + "订单UI/助手/煮助手.tpl"},
      {[] { L::LoadCharacterFireEffect(2); }, "builtin:做菜/着火/女生灭火"},
      {[] { L::LoadCharacterFireEffect(0); }, "builtin:做菜/着火/男生灭火"},
      {[] { L::LoadChallengeAI(10); }, "builtin:副本/厨师挑战/AI10"},
      {[] { L::LoadMedal(RestaurantType::西式, 3); }, "builtin:勋章/西式/勋章3"},
      {[] { L::LoadDecorateUI(RestaurantType::日式, DecorateType::墙纸, "墙纸2"); },
       jp + "餐厅装饰/日式/UI/墙纸/墙纸2.png"},
      {[] { L::LoadDecorateTemplate(RestaurantType::西式, DecorateType::桌椅, "桌椅1"); },
       "builtin:餐厅装饰/西式/桌椅/桌椅1"},
      {[] { L::LoadCleanStep(CleanType::擦窗户); }, "builtin:清洁/擦窗户"},
      {[] { L::LoadLittleGameUIName("火锅"); },
       "package:Assets/Yumbria/littlegame/小游戏/互动游戏名/火锅.tpl"},
      {[] { L::LoadEffectGo("碎片合成/碎片合成"); }, "package:Assets/Effect/Pantrovia/碎片合成/碎片合成.tpl"},
      {[] { L::LoadProgressBar(Cook::ProgressBarDirection(2)); }, ""},
  };
  // Comparing the whole text also catches a lookup too many, not just a wrong path.
  for (auto& [load, where] : cases) EXPECT_EQ(Where(load), where);
}

}  // namespace
