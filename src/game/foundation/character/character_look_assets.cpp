/*
 * Turns a chef's look into asset paths and loads them. Most paths are put together from a folder
 * and the names of enum members, so members and asset files must keep the same names. The single
 * loaders return whatever Resources::Load gives; ReadChef runs them for a whole look record and
 * hands back one list that keeps the results in memory.
 */
#include "game/foundation/character/character_look_assets.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/assets/read_ahead.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/reflect/registry.h"
#include "engine/ui/asset_box.h"
#include "game/foundation/data/character_data.h"

namespace Pantrovia::Configs::Character {

// CharacterItem is registered as a class only; the three types that are data assets need both
// calls.
void RegisterCharacterLookAssets(clay::ModuleInfo& m) {
  clay::Register<CharacterSkinColorObject>(m, "Pantrovia.Configs.Character.CharacterSkinColorObject");
  clay::Register<CharacterHatTextureObject>(m, "Pantrovia.Configs.Character.CharacterHatTextureObject");
  clay::Register<CharacterItem>(m, "Pantrovia.Configs.Character.CharacterItem");
  clay::Register<CharacterItemScriptsObject>(m, "Pantrovia.Configs.Character.CharacterItemScriptsObject");
  clay::RegisterDataAssetType<CharacterSkinColorObject>();
  clay::RegisterDataAssetType<CharacterHatTextureObject>();
  clay::RegisterDataAssetType<CharacterItemScriptsObject>();
}

}  // namespace Pantrovia::Configs::Character

namespace Pantrovia::Character {

namespace {

// A value that matches no enum member puts "?" into the path rather than raising an error here.
template <typename E>
std::string Name(E e) {
  return boost::describe::enum_to_string(e, "?");
}

// For 女, the folder 眼睛 and the member 眼睛03 this gives 角色/女/眼睛/眼睛03. Renaming a member therefore
// changes the path that is loaded.
template <typename E>
std::string LookPath(ChefLookContent::Sex sex, const char* folder, E member) {
  return "角色/" + Name(sex) + "/" + folder + "/" + Name(member);
}

std::shared_ptr<clay::Object> Template(const std::string& path) {
  return clay::Resources::Load<clay::Object>(path);
}

}  // namespace

using namespace Configs::Character;

std::shared_ptr<clay::Object> ChefLookContent::Hair(Sex sex, CharacterHairType hair) {
  return Template(LookPath(sex, "发型", hair));
}
std::shared_ptr<clay::Object> ChefLookContent::Mouth(Sex sex, CharacterMouthType mouth) {
  return Template(LookPath(sex, "嘴巴", mouth));
}
std::shared_ptr<clay::Object> ChefLookContent::Eye(Sex sex, CharacterEyeType eye) {
  return Template(LookPath(sex, "眼睛", eye));
}
std::shared_ptr<clay::Object> ChefLookContent::Hat(Sex sex, CharacterHatType hat) {
  return Template(LookPath(sex, "帽子", hat));
}
std::shared_ptr<clay::Object> ChefLookContent::Cloth(Sex sex, CharacterClothType cloth) {
  return Template(LookPath(sex, "衣服", cloth));
}
std::shared_ptr<clay::render::Texture> ChefLookContent::Blusher(Sex sex, CharacterBlusherType blusher) {
  return clay::Resources::Load<clay::render::Texture>(LookPath(sex, "腮红", blusher));
}
std::shared_ptr<CharacterSkinColorObject> ChefLookContent::SkinColor(Sex sex, CharacterSkinColor skin) {
  return clay::Resources::Load<CharacterSkinColorObject>(LookPath(sex, "肤色", skin));
}
// One asset serves both sexes, so neither sex nor hat enters the path.
std::shared_ptr<CharacterHatTextureObject> ChefLookContent::HatTexture() {
  return clay::Resources::Load<CharacterHatTextureObject>("角色/通用帽子/角色帽子");
}
std::shared_ptr<clay::Object> ChefLookContent::Character(Sex sex) {
  return Template("角色/完成角色/" + Name(sex));
}
std::shared_ptr<clay::Object> ChefLookContent::LittleGameCharacter(Sex sex) {
  return Template("角色/副本角色/" + Name(sex));
}
std::shared_ptr<clay::Object> ChefLookContent::TakePictureTool() {
  return Template("角色头像/[拍摄主角头像]");
}

// Entries are void pointers because templates, textures and data objects share the list; as shared
// pointers they keep the assets alive while the caller holds it.
std::vector<std::shared_ptr<void>> ChefLookContent::ReadChef(const Data::Character::CharacterData& look) {
  std::vector<std::shared_ptr<void>> read;
  auto withNamed = [&read](std::shared_ptr<clay::Object> tmpl) {
    if (!tmpl) return;
    // Assets named by the template are listed ahead of it, and the template is moved into the list
    // last because the loop still reads it.
    for (auto& asset : clay::ReadAheadNamedBy(*tmpl)) read.push_back(std::move(asset));
    read.push_back(std::move(tmpl));
  };
  Sex sex = look.Sex;
  withNamed(Character(sex));
  withNamed(Eye(sex, look.Eye));
  withNamed(Mouth(sex, look.Mouth));
  withNamed(Hair(sex, look.Hair));
  withNamed(Hat(sex, look.Hat));
  withNamed(Cloth(sex, look.Cloth));
  read.push_back(Blusher(sex, look.Blusher));
  read.push_back(SkinColor(sex, look.SkinColor));
  read.push_back(HatTexture());
  // Any load that came back null is dropped, so a missing asset shortens the list and the caller
  // needs no null checks.
  std::erase(read, nullptr);
  return read;
}

}  // namespace Pantrovia::Character
