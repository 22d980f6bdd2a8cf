#pragma once
// A chef's look as saved: sex, hair, eyes, blusher, mouth, clothes, hat and skin colour. The player's
// chef and the mini-games' opponent each have one; the chef model writes its changes into it in place.
#include <boost/describe.hpp>

#include "game/foundation/character/character_look_types.h"

namespace Pantrovia::Data::Character {

class CharacterData {
 public:
  using CharacterSex = Configs::Character::CharacterSex;

  CharacterData() = default;
  explicit CharacterData(CharacterSex sex) : Sex(sex) {}
  CharacterData(const CharacterData& other) = default;
  CharacterData& operator=(const CharacterData& other) = default;

  Configs::Character::CharacterSex Sex = CharacterSex::男;
  Configs::Character::CharacterHairType Hair{};
  Configs::Character::CharacterEyeType Eye{};
  Configs::Character::CharacterBlusherType Blusher{};
  Configs::Character::CharacterMouthType Mouth{};
  Configs::Character::CharacterClothType Cloth{};
  Configs::Character::CharacterHatType Hat{};
  Configs::Character::CharacterSkinColor SkinColor{};

  BOOST_DESCRIBE_CLASS(CharacterData, (), (Sex, Hair, Eye, Blusher, Mouth, Cloth, Hat, SkinColor), (), ())
};

}  // namespace Pantrovia::Data::Character
