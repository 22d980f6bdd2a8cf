/*
 * Finds templates, sprites, textures and data objects by building a path, largely from enum names,
 * and asking either the built-in resources or a downloaded package for it. The restaurant type
 * often decides: 日式 content comes from the Japanese package, while much of the mini-game content
 * comes from a package of its own. Package paths carry a file extension and built-in paths do not.
 * The chef's look pieces are left to Look, chef photos are read from the persistent data folder,
 * and package scenes go through the bundle manager.
 */
#include "game/foundation/loading/resources_loader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/app_folders.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/content/resources_manager.h"

namespace Pantrovia {
namespace {

using Look = ::Pantrovia::Character::ChefLookContent;
// Ends the path of a template in a package. Built-in paths are written without it, so a path used
// for both sources gets it only on the package side.
constexpr const char* kTpl = ResourcesLoader::kTemplateExtension;

// The store lives inside the function so that it is created on first use, whatever the order of
// static initialisation. It is returned by reference because SetPackageStore assigns through it.
ResourcesLoader::PackageStore& Store() {
  static ResourcesLoader::PackageStore store;
  return store;
}

// 日式 is the one restaurant type that the loaders below treat differently from the others.
bool IsJapanese(RestaurantType type) { return type == RestaurantType::日式; }

// No slash is added at the join here, unlike in FromFolder, which puts one between folder and
// name.
std::string Japanese(const std::string& rest) { return ResourcesLoader::kJapanesePackage + rest; }
std::string LittleGamePackage(const std::string& rest) { return ResourcesLoader::kLittleGamePackage + rest; }

}  // namespace

// The store is shared by the whole program, so a new one affects every later PackageAsset call.
// Setting an empty store hands the lookups back to ResourcesManager.
void ResourcesLoader::SetPackageStore(PackageStore store) { Store() = std::move(store); }

// A store that is set has the last word: a null from it is returned as it is and ResourcesManager
// is not asked. The result has lost its static type, so it may only be cast back to the type that
// was passed in.
std::shared_ptr<void> ResourcesLoader::PackageAsset(const std::string& path, std::type_index type) {
  if (Store()) return Store()(path, type);
  // Null until the bundle manager has launched, and for a package not downloaded yet.
  return Tovaro::Orn::ResourcesManager::Load(path, type);
}

// ---- the chef's look: the look pieces' own loader knows their folders ----

ResourcesLoader::Template ResourcesLoader::LoadCharacterHair(Sex sex,
                                                             Configs::Character::CharacterHairType hair) {
  return Look::Hair(sex, hair);
}
ResourcesLoader::Template ResourcesLoader::LoadCharacterMouth(Sex sex,
                                                              Configs::Character::CharacterMouthType mouth) {
  return Look::Mouth(sex, mouth);
}
ResourcesLoader::Template ResourcesLoader::LoadCharacterEye(Sex sex,
                                                            Configs::Character::CharacterEyeType eye) {
  return Look::Eye(sex, eye);
}
ResourcesLoader::Template ResourcesLoader::LoadCharacterHat(Sex sex,
                                                            Configs::Character::CharacterHatType hat) {
  return Look::Hat(sex, hat);
}
std::shared_ptr<Configs::Character::CharacterHatTextureObject> ResourcesLoader::LoadCharacterHatTexture() {
  return Look::HatTexture();
}
ResourcesLoader::Template ResourcesLoader::LoadCharacterCloth(Sex sex,
                                                              Configs::Character::CharacterClothType cloth) {
  return Look::Cloth(sex, cloth);
}
ResourcesLoader::TexturePtr ResourcesLoader::LoadCharacterBlusher(
    Sex sex, Configs::Character::CharacterBlusherType blusher) {
  return Look::Blusher(sex, blusher);
}
std::shared_ptr<Configs::Character::CharacterSkinColorObject> ResourcesLoader::LoadCharacterSkinColor(
    Sex sex, Configs::Character::CharacterSkinColor skinColor) {
  return Look::SkinColor(sex, skinColor);
}
ResourcesLoader::SpritePtr ResourcesLoader::LoadEyeUI(Sex sex, const std::string& name) {
  return clay::LoadSprite("角色/UI/" + Name(sex) + "/眼睛/" + name);
}
ResourcesLoader::SpritePtr ResourcesLoader::LoadHairUI(Sex sex, const std::string& name) {
  return clay::LoadSprite("角色/UI/" + Name(sex) + "/发型/" + name);
}
ResourcesLoader::SpritePtr ResourcesLoader::LoadMouthUI(Sex sex, const std::string& name) {
  return clay::LoadSprite("角色/UI/" + Name(sex) + "/嘴巴/" + name);
}
// Skin colour pictures are shared by both sexes, so this path has no folder for the sex, unlike
// those for eyes, hair and mouth.
ResourcesLoader::SpritePtr ResourcesLoader::LoadSkinColorUI(const std::string& name) {
  return clay::LoadSprite("角色/UI/肤色/" + name);
}
ResourcesLoader::Template ResourcesLoader::LoadCharacter(Sex sex) { return Look::Character(sex); }
ResourcesLoader::Template ResourcesLoader::LoadLittleGameCharacter(Sex sex) {
  return Look::LittleGameCharacter(sex);
}
ResourcesLoader::Template ResourcesLoader::LoadTakePictureTool() { return Look::TakePictureTool(); }
// The part is looked up in a subfolder named after the sex, and the start of the folder decides
// between package and built-in resources.
ResourcesLoader::Template ResourcesLoader::LoadChefDress(const std::string& folder, Sex sex,
                                                         const std::string& part) {
  return FromFolder(folder, Name(sex) + "/" + part);
}

// ---- catalogues ----

std::shared_ptr<FoodItemScriptsObject> ResourcesLoader::LoadFoodScriptsObject(RestaurantType type) {
  return Builtin<FoodItemScriptsObject>("DataAssets/" + Name(type));
}
// Asks for the same type and path as LoadFoodScriptsObject, but only whether it exists. The two
// paths must stay the same, or this would answer for a different catalogue.
bool ResourcesLoader::HasFoodScriptsObject(RestaurantType type) {
  return clay::Resources::Exists(typeid(FoodItemScriptsObject), "DataAssets/" + Name(type));
}

// ---- kitchen and cooking ----

ResourcesLoader::Template ResourcesLoader::LoadCookerTemplate(const std::string& name) {
  return Builtin<clay::Object>("厨具/" + name);
}
ResourcesLoader::Template ResourcesLoader::LoadCookerTemplate(const std::string& folder,
                                                              const std::string& name) {
  return FromFolder(folder, name);
}

// The start of the folder picks the source: under kPackageRoot the path is completed with the
// template extension, elsewhere it stays bare, so "厨具" and "锅" give "厨具/锅". The folder is passed
// without a slash at its end, because one is added here.
ResourcesLoader::Template ResourcesLoader::FromFolder(const std::string& folder, const std::string& name) {
  if (folder.starts_with(kPackageRoot)) return Package<clay::Object>(folder + "/" + name + kTpl);
  return Builtin<clay::Object>(folder + "/" + name);
}

// The Japanese package is tried first, and a step it cannot supply is then looked up among the
// built-in ones. The other Japanese loaders below have no such second try.
ResourcesLoader::Template ResourcesLoader::LoadCookStep(RestaurantType type, const std::string& stepName) {
  if (IsJapanese(type))
    if (auto step = Package<clay::Object>(Japanese("做菜/做菜步骤/" + stepName + kTpl))) return step;
  // Built-in steps live in their restaurant's folder: "做菜/步骤/西式/切番茄".
  return Builtin<clay::Object>("做菜/步骤/" + Name(type) + "/" + stepName);
}

ResourcesLoader::Template ResourcesLoader::LoadOrderItem() {
  return Builtin<clay::Object>("做菜/订单UI/订单Item");
}
ResourcesLoader::Template ResourcesLoader::LoadOrder() {
  return Builtin<clay::Object>("做菜/订单UI/订单Manager");
}

ResourcesLoader::Template ResourcesLoader::LoadProgressBar(Cook::ProgressBarDirection direction) {
  switch (direction) {
    case Cook::ProgressBarDirection::横:
      return Builtin<clay::Object>("做菜/做菜进度条-横");
    case Cook::ProgressBarDirection::竖:
      return Builtin<clay::Object>("做菜/做菜进度条-竖");
  }
  // Reached only by a value that is neither 横 nor 竖; the caller then gets null.
  return nullptr;
}

ResourcesLoader::Template ResourcesLoader::LoadCookerTimeCircle() {
  return Builtin<clay::Object>("做菜/使用次数提示");
}

// A burned dish has the same name in another folder: "寿司" becomes "成品菜/烧焦/寿司" or "成品菜/正常/寿司". The
// Japanese path adds the package prefix and the extension around that same string.
ResourcesLoader::Template ResourcesLoader::LoadFinishedDish(RestaurantType type, const std::string& dishName,
                                                            bool isBurned) {
  std::string path = std::string("成品菜/") + (isBurned ? "烧焦" : "正常") + "/" + dishName;
  return IsJapanese(type) ? Package<clay::Object>(Japanese(path + kTpl)) : Builtin<clay::Object>(path);
}

// The restaurant name and the container name run together as one file name with nothing between
// them, so renaming a value of either enum changes the path.
ResourcesLoader::Template ResourcesLoader::LoadDishContainer(RestaurantType type,
                                                             Cook::ContainerType container) {
  std::string path = "成品菜/餐盘预制/" + Name(type) + Name(container);
  return IsJapanese(type) ? Package<clay::Object>(Japanese(path + kTpl)) : Builtin<clay::Object>(path);
}

// For 西式 the path is "成品菜/饮料/西式饮料"; the restaurant's name is part of the file name and not a
// folder.
ResourcesLoader::Template ResourcesLoader::LoadDrink(RestaurantType type) {
  std::string path = "成品菜/饮料/" + Name(type) + "饮料";
  return IsJapanese(type) ? Package<clay::Object>(Japanese(path + kTpl)) : Builtin<clay::Object>(path);
}

ResourcesLoader::Template ResourcesLoader::LoadAssistant(AssistantType assistant) {
  // The fryer and boiling assistants came with the Japanese restaurant and live in its package.
  if (assistant == AssistantType::油炸助手 || assistant == AssistantType::煮助手)
    return Package<clay::Object>(Japanese("订单UI/助手/" + Name(assistant) + kTpl));
  // Built-in assistants sit under "做菜/订单UI", while the package path above starts at "订单UI", so the
  // two cannot share one path string.
  return Builtin<clay::Object>("做菜/订单UI/助手/" + Name(assistant));
}

ResourcesLoader::Template ResourcesLoader::LoadFireExtinguisher() {
  return Builtin<clay::Object>("做菜/着火/灭火器");
}
ResourcesLoader::Template ResourcesLoader::LoadFireBar() {
  return Builtin<clay::Object>("做菜/着火/灭火进度条");
}
ResourcesLoader::Template ResourcesLoader::LoadFireEffect() {
  return Builtin<clay::Object>("做菜/着火/着火特效");
}
// Takes a plain number and not the Sex enum: 0 gives the 男生 effect and every other value the 女生
// one.
ResourcesLoader::Template ResourcesLoader::LoadCharacterFireEffect(int sex) {
  return Builtin<clay::Object>(sex == 0 ? "做菜/着火/男生灭火" : "做菜/着火/女生灭火");
}
ResourcesLoader::Template ResourcesLoader::LoadBuyCookerCoinEffect() {
  return Builtin<clay::Object>("做菜/厨具拖动消耗特效");
}
// The level goes into the name unchecked: 3 gives "副本/厨师挑战/AI3".
ResourcesLoader::Template ResourcesLoader::LoadChallengeAI(int level) {
  return Builtin<clay::Object>("副本/厨师挑战/AI" + std::to_string(level));
}

// ---- the restaurant floor ----

ResourcesLoader::Template ResourcesLoader::LoadCustomerTemplate(CustomerName customer,
                                                                RestaurantType restaurant) {
  // The restaurant is tested before the customer, so in the Japanese restaurant even the four
  // customers listed below come from the Japanese package.
  if (IsJapanese(restaurant)) return Package<clay::Object>(Japanese("客人/" + Name(customer) + kTpl));
  // Four customers came with the mini-games and live in their package.
  switch (customer) {
    case CustomerName::客人1男:
    case CustomerName::客人3男:
    case CustomerName::客人8女:
    case CustomerName::客人10女:
      return Package<clay::Object>(LittleGamePackage("客人/" + Name(customer) + kTpl));
    default:
      return Builtin<clay::Object>("客人/" + Name(customer));
  }
}

ResourcesLoader::Template ResourcesLoader::LoadWaiterTemplate(RestaurantType type) {
  // The std::string around the literal is needed: kTpl is a plain character pointer, and two of
  // those cannot be joined with +. The mini-game loaders further down wrap their literals for the
  // same reason.
  if (IsJapanese(type)) return Package<clay::Object>(Japanese(std::string("服务员/日式服务员") + kTpl));
  return Builtin<clay::Object>("服务员/" + Name(type) + "服务员");
}

// The level's name closes the file name, so each level of a restaurant has an outfit of its own.
ResourcesLoader::Template ResourcesLoader::LoadWaiterCloth(RestaurantType type, RestaurantLevel level) {
  if (IsJapanese(type)) return Package<clay::Object>(Japanese("服务员/日式服务员服装" + Name(level) + kTpl));
  return Builtin<clay::Object>("服务员/" + Name(type) + "服务员服装" + Name(level));
}

ResourcesLoader::Template ResourcesLoader::LoadSenderTemplate() {
  return Package<clay::Object>(LittleGamePackage(std::string("发单员") + kTpl));
}
ResourcesLoader::Template ResourcesLoader::LoadEconomyBar() {
  return Builtin<clay::Object>("金币/[金币商城]Canva");
}
ResourcesLoader::Template ResourcesLoader::LoadUseCoinEffect() {
  return Builtin<clay::Object>("通用特效/金币消耗");
}
ResourcesLoader::Template ResourcesLoader::LoadCleanStep(CleanType cleanType) {
  return Builtin<clay::Object>("清洁/" + Name(cleanType));
}
ResourcesLoader::Template ResourcesLoader::LoadCleaner() { return Builtin<clay::Object>("清洁/清洁工动画"); }
ResourcesLoader::Template ResourcesLoader::LoadBuildingMaterial() {
  return Builtin<clay::Object>("升星场景/建材");
}

// The index is put into the name without a range check: index 2 for 西式 gives "勋章/西式/勋章2".
ResourcesLoader::Template ResourcesLoader::LoadMedal(RestaurantType type, int index) {
  std::string path = "勋章/" + Name(type) + "/勋章" + std::to_string(index);
  return IsJapanese(type) ? Package<clay::Object>(Japanese(path + kTpl)) : Builtin<clay::Object>(path);
}

namespace {
// Used for both the atlas and the single pictures, which keeps the two lookups on the same folder.
std::string DecorateUIFolder(RestaurantType type, DecorateType decorateType) {
  return "餐厅装饰/" + Utility::EnumName(type) + "/UI/" + Utility::EnumName(decorateType);
}
}  // namespace

std::shared_ptr<clay::SpriteAtlas> ResourcesLoader::LoadDecorateUIAtlas(RestaurantType type,
                                                                        DecorateType decorateType) {
  // Japanese decoration pictures are fetched one by one as .png files in LoadDecorateUI, so there
  // is no atlas to give and callers must expect null.
  if (IsJapanese(type)) return nullptr;
  return clay::Resources::Load<clay::SpriteAtlas>(DecorateUIFolder(type, decorateType));
}

// The name is passed without an extension. Only the package path gets ".png", and the bare name
// becomes the name of the sprite.
ResourcesLoader::SpritePtr ResourcesLoader::LoadDecorateUI(RestaurantType type, DecorateType decorateType,
                                                           const std::string& name) {
  std::string path = DecorateUIFolder(type, decorateType) + "/" + name;
  if (!IsJapanese(type)) return clay::LoadSprite(path);
  return PackageSprite(Japanese(path + ".png"), name);
}

ResourcesLoader::SpritePtr ResourcesLoader::PackageSprite(const std::string& path, const std::string& name) {
  // A package picture is a texture of its own, shown whole.
  auto texture = Package<clay::render::Texture>(path);
  // Must come before the texture's size is read below; a picture that cannot be had gives a null
  // sprite.
  if (!texture) return nullptr;
  // A new sprite is made on each call, so two calls for the same picture return different sprite
  // objects.
  auto sprite = std::make_shared<clay::Sprite>();
  sprite->name = name;
  sprite->page = clay::TexturePage::FromTexture(texture);
  sprite->rect = clay::Rect{0, 0, float(texture->Width()), float(texture->Height())};
  return sprite;
}

// Chooses the source by the start of the folder, as FromFolder does for templates, but with ".png"
// as the package extension.
ResourcesLoader::SpritePtr ResourcesLoader::LoadPicture(const std::string& folder, const std::string& name) {
  if (folder.starts_with(kPackageRoot)) return PackageSprite(folder + "/" + name + ".png", name);
  return clay::LoadSprite(folder + "/" + name);
}

// Templates sit directly in the folder of the decoration type, whereas DecorateUIFolder puts a
// "UI" folder between restaurant and type for the pictures.
ResourcesLoader::Template ResourcesLoader::LoadDecorateTemplate(RestaurantType type,
                                                                DecorateType decorateType,
                                                                const std::string& name) {
  std::string path = "餐厅装饰/" + Name(type) + "/" + Name(decorateType) + "/" + name;
  return IsJapanese(type) ? Package<clay::Object>(Japanese(path + kTpl)) : Builtin<clay::Object>(path);
}

ResourcesLoader::SpritePtr ResourcesLoader::GeFoodSprite(const std::string& name) {
  return clay::LoadSprite("菜品/" + name);
}
ResourcesLoader::Template ResourcesLoader::LoadGuideMaskController() {
  return Builtin<clay::Object>("引导/引导遮罩控制");
}
ResourcesLoader::Template ResourcesLoader::LoadGuidLoopVoiceIns() {
  return Builtin<clay::Object>("引导/循环人声控制");
}
ResourcesLoader::Template ResourcesLoader::LoadGuideLittlegame() {
  return Builtin<clay::Object>("引导/副本引导");
}
ResourcesLoader::Template ResourcesLoader::LoadDownloader() { return Builtin<clay::Object>("下载/[下载器]"); }

// ---- mini-games, the lottery and effects ----

ResourcesLoader::Template ResourcesLoader::LoadLittleGameUITemplate() {
  // The battle screens exist only in the mini-game package; no built-in path is tried if the
  // package has none.
  return Package<clay::Object>(LittleGamePackage(std::string("小游戏/比赛对战UI") + kTpl));
}
ResourcesLoader::Template ResourcesLoader::LoadArcadeModeUITemplate() {
  return Package<clay::Object>(LittleGamePackage(std::string("小游戏/街机对战UI") + kTpl));
}
ResourcesLoader::Template ResourcesLoader::LoadTwoPlayerModeUITemplate() {
  return Package<clay::Object>(LittleGamePackage(std::string("小游戏/双人对战UI") + kTpl));
}
ResourcesLoader::Template ResourcesLoader::LoadExtraUITemplate() {
  return Package<clay::Object>(LittleGamePackage(std::string("小游戏/附加UI") + kTpl));
}
ResourcesLoader::Template ResourcesLoader::LoadLittleGameUIName(const std::string& type) {
  return Package<clay::Object>(LittleGamePackage("小游戏/互动游戏名/" + type + kTpl));
}
ResourcesLoader::Template ResourcesLoader::LoadDrawmodule() {
  return Package<clay::Object>(LittleGamePackage(std::string("抽奖/[抽奖模块]") + kTpl));
}
ResourcesLoader::Template ResourcesLoader::LoadBook() {
  return Package<clay::Object>(LittleGamePackage(std::string("抽奖/图鉴/图鉴") + kTpl));
}
// The effect path is given relative to the effect package and without its extension, as both are
// added here.
ResourcesLoader::Template ResourcesLoader::LoadEffectGo(const std::string& effectPath) {
  return Package<clay::Object>(kEffectPackage + effectPath + kTpl);
}

// ---- chef photos ----

std::string ResourcesLoader::PlayerHeadPicturePath() {
  return (std::filesystem::path(clay::AppFolders::PersistentDataPath()) / "PlayerHead.png").string();
}
std::string ResourcesLoader::OpponentHeadPicturePath() {
  return (std::filesystem::path(clay::AppFolders::PersistentDataPath()) / "OpponentHead.png").string();
}
ResourcesLoader::TexturePtr ResourcesLoader::LoadPlayerHead() {
  return LoadHeadPicture(PlayerHeadPicturePath());
}
ResourcesLoader::TexturePtr ResourcesLoader::LoadOpponentHead() {
  return LoadHeadPicture(OpponentHeadPicturePath());
}

// Gives back a texture even when there is no usable photo, so callers cannot tell a missing photo
// by a null result. The steps are read, decode and upload, and a failure in either of the first
// two leaves the blank picture in place.
ResourcesLoader::TexturePtr ResourcesLoader::LoadHeadPicture(const std::string& path) {
  // Read only: a chef without a photo (or a folder that cannot be read) shows no picture, and nothing is
  // created here, so a read-only data folder is no fault.
  std::vector<uint8_t> bytes;
  std::error_code ec;
  try {
    // The file type is checked as well because on some systems a folder can be opened as a stream.
    // The overload with an error code reports a failed check as false and does not throw.
    if (std::ifstream file(path, std::ios::binary); file && std::filesystem::is_regular_file(path, ec))
      bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::exception& e) {
    clay::LogError("The chef photo '{}' cannot be read ({}); the chef shows without it", path, e.what());
    // Drops whatever was read before the failure, so that half a file is not passed to the
    // decoder.
    bytes.clear();
  }
  // Starts as a fully transparent picture with four bytes per pixel. The width is widened to
  // size_t first, so the whole product is computed in that type and not in int.
  clay::render::Image image{kPictureWidth, kPictureHeight,
                            std::vector<uint8_t>(size_t(kPictureWidth) * kPictureHeight * 4, 0)};
  // Empty or damaged bytes leave the texture without an image; the image's own size wins otherwise.
  if (!bytes.empty()) {
    try {
      // The assignment happens only if decoding succeeds; when it throws, the blank picture from
      // above is still whole and is used.
      image = clay::render::DecodePng(bytes, path);
    } catch (const std::exception&) {
    }
  }
  // The size comes from the image and not from the constants, since a decoded photo may have other
  // dimensions and its pixel data must match them.
  auto texture = clay::render::Texture::FromPixels(image.rgba, image.width, image.height,
                                                   clay::render::TextureFilter::Linear);
  // The texture is named after the file without its extension, so "PlayerHead.png" gives
  // "PlayerHead".
  texture->SetName(std::filesystem::path(path).stem().string());
  return texture;
}

// ---- scenes ----

bool ResourcesLoader::IsPackageScene(const std::string& sceneName) {
  auto* bundles = Tovaro::Orn::AssetBundleManager::Ins();
  // Until the bundle manager and its manifest are there, the answer is false for every scene, so
  // an early false is not final and should not be kept.
  if (!bundles || !bundles->ResourcesManifest()) return false;
  const auto& manifest = *bundles->ResourcesManifest();
  std::string bundle = manifest.GetAssetBundleNameBySceneLevelName(sceneName);
  // An empty name means the manifest assigns the scene to no bundle.
  if (bundle.empty()) return false;
  const auto* record = manifest.Find(bundle);
  // A scene in a bundle counts only if the bundle has a record and that record is not marked
  // IsNative.
  return record && !record->IsNative;
}

// Returns null when there is no bundle manager, so the caller has to test the operation before
// waiting on it. IsPackageScene is not consulted here; the name goes to the manager as given.
std::shared_ptr<clay::AsyncOperation> ResourcesLoader::LoadAssetbundleScene(const std::string& sceneName) {
  auto* bundles = Tovaro::Orn::AssetBundleManager::Ins();
  if (!bundles) return nullptr;
  return bundles->LoadSceneAsync(sceneName, clay::LoadSceneMode::Single, false, false);
}

}  // namespace Pantrovia
