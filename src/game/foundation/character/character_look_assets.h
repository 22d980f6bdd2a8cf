#pragma once
// The chef look's data assets and where the look's pieces are found. Paths are built from the look
// members' names: "角色/女/眼睛/眼睛03" is the girl's third pair of eyes.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/foundation/character/character_look_types.h"
#include "game/foundation/data/little_game_level.h"

namespace clay {
struct ModuleInfo;
}

namespace Pantrovia::Data::Character {
class CharacterData;
}

namespace Pantrovia::Configs::Character {

/// One skin colour of one sex: the body's texture and the head's.
struct CharacterSkinColorObject {
  std::shared_ptr<clay::render::Texture> SkinTexture;
  std::shared_ptr<clay::render::Texture> HeadTexture;
};
BOOST_DESCRIBE_STRUCT(CharacterSkinColorObject, (), (SkinTexture, HeadTexture))

/// The hat's picture for each chef rank, one to ten.
struct CharacterHatTextureObject {
  std::vector<std::shared_ptr<clay::render::Texture>> HatTexture;
};
BOOST_DESCRIBE_STRUCT(CharacterHatTextureObject, (), (HatTexture))

/// A look option as the character editor offers it.
struct CharacterItem {
  std::string ItemName;
  bool IsCanBaughtWithAD = false;
  int Price = 0;
};
BOOST_DESCRIBE_STRUCT(CharacterItem, (), (ItemName, IsCanBaughtWithAD, Price))

struct CharacterItemScriptsObject {
  std::vector<CharacterItem> Items;
};
BOOST_DESCRIBE_STRUCT(CharacterItemScriptsObject, (), (Items))

void RegisterCharacterLookAssets(clay::ModuleInfo& m);

}  // namespace Pantrovia::Configs::Character

namespace Pantrovia::Character {

/// The built-in look pieces by sex and member. Each returns null (and the resource system reports the
/// path as missing) when the content lacks it.
struct ChefLookContent {
  using Sex = Configs::Character::CharacterSex;
  static std::shared_ptr<clay::Object> Hair(Sex sex, Configs::Character::CharacterHairType hair);
  static std::shared_ptr<clay::Object> Mouth(Sex sex, Configs::Character::CharacterMouthType mouth);
  static std::shared_ptr<clay::Object> Eye(Sex sex, Configs::Character::CharacterEyeType eye);
  static std::shared_ptr<clay::Object> Hat(Sex sex, Configs::Character::CharacterHatType hat);
  static std::shared_ptr<clay::Object> Cloth(Sex sex, Configs::Character::CharacterClothType cloth);
  static std::shared_ptr<clay::render::Texture> Blusher(Sex sex,
                                                        Configs::Character::CharacterBlusherType blusher);
  static std::shared_ptr<Configs::Character::CharacterSkinColorObject> SkinColor(
      Sex sex, Configs::Character::CharacterSkinColor skin);
  static std::shared_ptr<Configs::Character::CharacterHatTextureObject> HatTexture();
  /// The finished chef of a sex, and the mini-games' chef.
  static std::shared_ptr<clay::Object> Character(Sex sex);
  static std::shared_ptr<clay::Object> LittleGameCharacter(Sex sex);
  /// The photo rig that takes the chef's head pictures.
  static std::shared_ptr<clay::Object> TakePictureTool();
  /// What building a finished chef of this look reads: its template and each piece the look picks, with
  /// what their components load as they awake (the animator's controller and clips). The caller keeps
  /// them for as long as the chef may still be built.
  static std::vector<std::shared_ptr<void>> ReadChef(const Data::Character::CharacterData& look);
};

}  // namespace Pantrovia::Character
