#pragma once
// Where every template, sprite, texture and data asset of the game lives. Built-in resources are found by
// path without extension ("成品菜/正常/烤鸡"); content-package assets by their full asset path with the
// extension ("Assets/Yumbria/japaneserestaurant/成品菜/正常/烤鸡.tpl"), through the framework's
// ResourcesManager.
// The Japanese restaurant's templates and pictures come from its package; four customers, the flyer man,
// the mini-game screens, the lottery and the album from the mini-game package; effects from the effects
// package; everything else is built in. Member names of enumerations go into the paths as they stand.
//
// The loader keeps nothing: each call asks its store anew, and a path that names nothing gives null.
// Loads whose asset type belongs to a later part of the game take that type as a template argument:
//   auto cookers = ResourcesLoader::LoadCookerScriptsObject<CookerItemScriptsObject>(CookerType::锅);
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "game/foundation/character/character_look_assets.h"
#include "game/foundation/data/content_kinds.h"
#include "game/foundation/data/customer_name.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"
#include "game/foundation/util/utility.h"

namespace clay {
class Object;
struct Sprite;
class SpriteAtlas;
namespace render {
class Texture;
}
}  // namespace clay

namespace Pantrovia {

class ResourcesLoader {
 public:
  using Template = std::shared_ptr<clay::Object>;
  using SpritePtr = std::shared_ptr<const clay::Sprite>;
  using TexturePtr = std::shared_ptr<clay::render::Texture>;
  using Sex = Configs::Character::CharacterSex;

  /// The extension every template carries in package paths.
  static constexpr const char* kTemplateExtension = ".tpl";
  /// Where every package's asset paths begin.
  static constexpr const char* kPackageRoot = "Assets/";
  static constexpr const char* kJapanesePackage = "Assets/Yumbria/japaneserestaurant/";
  static constexpr const char* kLittleGamePackage = "Assets/Yumbria/littlegame/";
  static constexpr const char* kEffectPackage = "Assets/Effect/Pantrovia/";

  /// How package assets are found: by full asset path and type. ResourcesManager by default.
  using PackageStore = std::function<std::shared_ptr<void>(const std::string& path, std::type_index type)>;
  static void SetPackageStore(PackageStore store);

  // ---- the chef's look ----
  static Template LoadCharacterHair(Sex sex, Configs::Character::CharacterHairType hair);
  static Template LoadCharacterMouth(Sex sex, Configs::Character::CharacterMouthType mouth);
  static Template LoadCharacterEye(Sex sex, Configs::Character::CharacterEyeType eye);
  static Template LoadCharacterHat(Sex sex, Configs::Character::CharacterHatType hat);
  static std::shared_ptr<Configs::Character::CharacterHatTextureObject> LoadCharacterHatTexture();
  static Template LoadCharacterCloth(Sex sex, Configs::Character::CharacterClothType cloth);
  static TexturePtr LoadCharacterBlusher(Sex sex, Configs::Character::CharacterBlusherType blusher);
  static std::shared_ptr<Configs::Character::CharacterSkinColorObject> LoadCharacterSkinColor(
      Sex sex, Configs::Character::CharacterSkinColor skinColor);
  static SpritePtr LoadEyeUI(Sex sex, const std::string& name);
  static SpritePtr LoadHairUI(Sex sex, const std::string& name);
  static SpritePtr LoadMouthUI(Sex sex, const std::string& name);
  static SpritePtr LoadSkinColorUI(const std::string& name);
  static Template LoadCharacter(Sex sex);
  static Template LoadLittleGameCharacter(Sex sex);
  static Template LoadTakePictureTool();
  /// A part of a restaurant's cook's dress, "<folder>/<sex>/<part>" ("帽子", "衣服"), from a built-in
  /// folder or a package's by its asset path; null while that package is not there.
  static Template LoadChefDress(const std::string& folder, Sex sex, const std::string& part);
  /// The picture `name` of a folder: a built-in atlas's sprite ("<folder>/<name>"), or a package's picture
  /// by its asset path, shown whole; null while that package is not there.
  static SpritePtr LoadPicture(const std::string& folder, const std::string& name);

  // ---- catalogues and data assets (built in for every restaurant) ----
  static std::shared_ptr<FoodItemScriptsObject> LoadFoodScriptsObject(RestaurantType type);
  /// Whether the restaurant's dish catalogue is built in, asked without loading or reporting it.
  static bool HasFoodScriptsObject(RestaurantType type);
  template <typename T>
  static std::shared_ptr<T> LoadCookerScriptsObject(CookerType cookerType) {
    return Builtin<T>("DataAssets/" + Name(cookerType));
  }
  template <typename T>
  static std::shared_ptr<T> LoadDecorateScriptsObject(RestaurantType type, DecorateType decorateType) {
    return Builtin<T>("DataAssets/" + Name(type) + Name(decorateType));
  }
  template <typename T>
  static std::shared_ptr<T> LoadCookTypeData() {
    return Builtin<T>("DataAssets/做法数据配置");
  }
  static constexpr const char* kFaceData = "DataAssets/表情配置";
  template <typename T>
  static std::shared_ptr<T> LoadFaceData() {
    return Builtin<T>(kFaceData);
  }
  /// `restaurantFold` is the restaurant's name followed by "菜品" ("西式菜品").
  template <typename T>
  static std::shared_ptr<T> LoadDishData(const std::string& restaurantFold, const std::string& dishName) {
    return Builtin<T>("DataAssets/" + restaurantFold + "/" + dishName);
  }
  /// The row of the progress-bar table with that ID (the table's own GetProgressBarData), or null.
  template <typename Table>
  static auto LoadProgressDataItem(const std::string& id)
      -> decltype(std::declval<Table&>().GetProgressBarData(id)) {
    auto table = Builtin<Table>("DataAssets/进度条配置");
    if (!table) return {};
    return table->GetProgressBarData(id);
  }
  template <typename T>
  static std::shared_ptr<T> LoadDrawData() {
    return Builtin<T>("DataAssets/抽奖/抽奖数据配置");
  }
  template <typename T>
  static std::shared_ptr<T> LoadCookDrawConfig() {
    return Builtin<T>("DataAssets/抽奖/Pantrovia抽奖配置");
  }

  // ---- kitchen and cooking ----
  /// `name` is a cooker item's name or a grade member name such as "A级锅", from the built-in "厨具".
  static Template LoadCookerTemplate(const std::string& name);
  /// The same from `folder`: a built-in folder by path ("厨具"), or a package's by its full asset path
  /// ("Assets/Yumbria/japaneserestaurant/厨具"), null while that package is not there.
  static Template LoadCookerTemplate(const std::string& folder, const std::string& name);
  /// The Japanese restaurant's step from its package, else the built-in one.
  static Template LoadCookStep(RestaurantType type, const std::string& stepName);
  static Template LoadOrderItem();
  static Template LoadOrder();
  static Template LoadProgressBar(Cook::ProgressBarDirection direction);
  static Template LoadCookerTimeCircle();
  static Template LoadFinishedDish(RestaurantType type, const std::string& dishName, bool isBurned);
  static Template LoadDishContainer(RestaurantType type, Cook::ContainerType container);
  static Template LoadDrink(RestaurantType type);
  static Template LoadAssistant(AssistantType assistant);
  static Template LoadFireExtinguisher();
  static Template LoadFireBar();
  static Template LoadFireEffect();
  /// The boy's effect for 0, the girl's for anything else.
  static Template LoadCharacterFireEffect(int sex);
  static Template LoadBuyCookerCoinEffect();
  static Template LoadChallengeAI(int level);

  // ---- the restaurant floor, staff, cleaning and progression ----
  /// A guest of `restaurant`: the inn's ten guests are its own, dressed for it, and come with its package;
  /// elsewhere four guests come with the mini-games' package and the others are built in.
  static Template LoadCustomerTemplate(CustomerName customer,
                                       RestaurantType restaurant = RestaurantType::西式);
  static Template LoadWaiterTemplate(RestaurantType type);
  static Template LoadWaiterCloth(RestaurantType type, RestaurantLevel level);
  static Template LoadSenderTemplate();
  static Template LoadEconomyBar();
  static Template LoadUseCoinEffect();
  static Template LoadCleanStep(CleanType cleanType);
  static Template LoadCleaner();
  static Template LoadBuildingMaterial();
  static Template LoadMedal(RestaurantType type, int index);
  static SpritePtr LoadDecorateUI(RestaurantType type, DecorateType decorateType, const std::string& name);
  /// The atlas LoadDecorateUI takes a built-in restaurant's pictures of one kind from (null for a
  /// package's restaurant, whose pictures are textures of their own).
  static std::shared_ptr<clay::SpriteAtlas> LoadDecorateUIAtlas(RestaurantType type,
                                                                DecorateType decorateType);
  static Template LoadDecorateTemplate(RestaurantType type, DecorateType decorateType,
                                       const std::string& name);
  static SpritePtr GeFoodSprite(const std::string& name);
  static Template LoadGuideMaskController();
  static Template LoadGuidLoopVoiceIns();
  static Template LoadGuideLittlegame();
  static Template LoadDownloader();

  // ---- mini-games, the lottery and effects (packages) ----
  static Template LoadLittleGameUITemplate();
  static Template LoadArcadeModeUITemplate();
  static Template LoadTwoPlayerModeUITemplate();
  static Template LoadExtraUITemplate();
  /// `type` is a mini-game's member name.
  static Template LoadLittleGameUIName(const std::string& type);
  static Template LoadDrawmodule();
  static Template LoadBook();
  /// `effectPath` such as "碎片合成/碎片合成".
  static Template LoadEffectGo(const std::string& effectPath);

  // ---- chef photos ----
  static constexpr int kPictureWidth = 256;
  static constexpr int kPictureHeight = 256;
  static std::string PlayerHeadPicturePath();
  static std::string OpponentHeadPicturePath();
  /// The photo file as a texture; a missing file is created empty and gives a texture without an image.
  static TexturePtr LoadPlayerHead();
  static TexturePtr LoadOpponentHead();

  // ---- scenes ----
  /// A package scene loading in single mode, or null when its package is not there.
  static std::shared_ptr<clay::AsyncOperation> LoadAssetbundleScene(const std::string& sceneName);
  /// Whether a downloadable package holds the scene: it comes only with its package, never from a copy
  /// that lies loose among the built-in files.
  static bool IsPackageScene(const std::string& sceneName);

 private:
  template <typename E>
  static std::string Name(E value) {
    return Utility::EnumName(value);
  }
  template <typename T>
  static std::shared_ptr<T> Builtin(const std::string& path) {
    return clay::Resources::Load<T>(path);
  }
  template <typename T>
  static std::shared_ptr<T> Package(const std::string& path) {
    return std::static_pointer_cast<T>(PackageAsset(path, typeid(T)));
  }
  static std::shared_ptr<void> PackageAsset(const std::string& path, std::type_index type);
  /// The template `name` of a built-in folder, or of a package's folder by its asset path.
  static Template FromFolder(const std::string& folder, const std::string& name);
  /// A package's picture at `path` (with its extension) as a sprite of the whole texture.
  static SpritePtr PackageSprite(const std::string& path, const std::string& name);
  static TexturePtr LoadHeadPicture(const std::string& path);
};

}  // namespace Pantrovia
