#pragma once
// A chef's look as saved: sex, hair, eyes, blusher, mouth, clothes, hat and skin colour. The player's
// chef and the mini-games' opponent each have one; the chef model writes its changes into it in place.
#include <boost/describe.hpp>

#include <any>
#include <string>
#include <vector>

#include "game/foundation/character/character_look_types.h"

namespace Pantrovia::Data::Character {

class CharacterData {
 public:
  using CharacterSex = Configs::Character::CharacterSex;

  CharacterData() = default;
  explicit CharacterData(CharacterSex sex) : Sex(sex) {}
  CharacterData(const CharacterData& other) = default;
  CharacterData& operator=(const CharacterData& other) = default;

  /// A random look from every member's full range; the sex stays.
  void Random();

  /// Whatever the owner of a live chef hangs on its look; never saved.
  const std::any& StorageData() const { return _storageData; }
  void SetStorageData(std::any data) { _storageData = std::move(data); }

  Configs::Character::CharacterSex Sex = CharacterSex::男;
  Configs::Character::CharacterHairType Hair{};
  Configs::Character::CharacterEyeType Eye{};
  Configs::Character::CharacterBlusherType Blusher{};
  Configs::Character::CharacterMouthType Mouth{};
  Configs::Character::CharacterClothType Cloth{};
  Configs::Character::CharacterHatType Hat{};
  Configs::Character::CharacterSkinColor SkinColor{};

  BOOST_DESCRIBE_CLASS(CharacterData, (), (Sex, Hair, Eye, Blusher, Mouth, Cloth, Hat, SkinColor), (), ())

 private:
  std::any _storageData;
};

/// The look items unlocked for each sex, by member name. Not saved under any key.
struct CharacterBaughtItemData {
  /// Fills both lists with every eye, hair, mouth and skin-colour name, in that order.
  void UnlockAll();

  std::vector<std::string> UnlockManItemLists;
  std::vector<std::string> UnlockGirlItemLists;
};
BOOST_DESCRIBE_STRUCT(CharacterBaughtItemData, (), (UnlockManItemLists, UnlockGirlItemLists))

}  // namespace Pantrovia::Data::Character
