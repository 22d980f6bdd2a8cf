/*
 * Draws random looks and fills the unlock lists, both straight from the look enums, so neither
 * keeps its own table of members.
 */
#include "game/foundation/data/character_data.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11.hpp>

#include "game/foundation/util/utility.h"

namespace Pantrovia::Data::Character {
namespace {

using namespace Configs::Character;

template <typename E>
void AppendNames(std::vector<std::string>& list) {
  // Visits the members listed in BOOST_DESCRIBE_ENUM, in that order; a member left out there would
  // get no name here.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto d) { list.emplace_back(d.name); });
}

}  // namespace

void CharacterData::Random() {
  // The order of the draws is part of what a seed reproduces.
  Eye = Utility::RandomEnum<CharacterEyeType>();
  Hat = Utility::RandomEnum<CharacterHatType>();
  Hair = Utility::RandomEnum<CharacterHairType>();
  Cloth = Utility::RandomEnum<CharacterClothType>();
  Mouth = Utility::RandomEnum<CharacterMouthType>();
  Blusher = Utility::RandomEnum<CharacterBlusherType>();
  SkinColor = Utility::RandomEnum<CharacterSkinColor>();
}

void CharacterBaughtItemData::UnlockAll() {
  // Clearing first keeps a repeated call from doubling the names: each list ends with 9 + 9 + 9 +
  // 5 = 32.
  for (auto* list : {&UnlockManItemLists, &UnlockGirlItemLists}) {
    list->clear();
    AppendNames<CharacterEyeType>(*list);
    AppendNames<CharacterHairType>(*list);
    AppendNames<CharacterMouthType>(*list);
    AppendNames<CharacterSkinColor>(*list);
  }
}

}  // namespace Pantrovia::Data::Character
