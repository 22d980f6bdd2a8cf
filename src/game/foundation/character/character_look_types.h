#pragma once
// The members of a chef's look as saved. Their names also build the look's resource paths
// ("角色/女/发型/发型03"), so they stay exactly as declared.
#include <boost/describe/enum.hpp>

#include <cstdint>

#include "game/foundation/character/character_sex.h"

namespace Pantrovia::Configs::Character {

enum class CharacterHairType : int32_t {
  发型01,
  发型02,
  发型03,
  发型04,
  发型05,
  发型06,
  发型07,
  发型08,
  发型09
};
BOOST_DESCRIBE_ENUM(CharacterHairType, 发型01, 发型02, 发型03, 发型04, 发型05, 发型06, 发型07, 发型08, 发型09)

enum class CharacterEyeType : int32_t {
  眼睛01,
  眼睛02,
  眼睛03,
  眼睛04,
  眼睛05,
  眼睛06,
  眼睛07,
  眼睛08,
  眼睛09
};
BOOST_DESCRIBE_ENUM(CharacterEyeType, 眼睛01, 眼睛02, 眼睛03, 眼睛04, 眼睛05, 眼睛06, 眼睛07, 眼睛08, 眼睛09)

enum class CharacterBlusherType : int32_t {
  腮红01,
  腮红02,
  腮红03,
  腮红04,
  腮红05,
  腮红06,
  腮红07,
  腮红08,
  腮红09
};
BOOST_DESCRIBE_ENUM(CharacterBlusherType, 腮红01, 腮红02, 腮红03, 腮红04, 腮红05, 腮红06, 腮红07, 腮红08,
                    腮红09)

enum class CharacterMouthType : int32_t {
  嘴巴01,
  嘴巴02,
  嘴巴03,
  嘴巴04,
  嘴巴05,
  嘴巴06,
  嘴巴07,
  嘴巴08,
  嘴巴09
};
BOOST_DESCRIBE_ENUM(CharacterMouthType, 嘴巴01, 嘴巴02, 嘴巴03, 嘴巴04, 嘴巴05, 嘴巴06, 嘴巴07, 嘴巴08,
                    嘴巴09)

enum class CharacterClothType : int32_t { 衣服01, 衣服02, 衣服03, 衣服04, 衣服05 };
BOOST_DESCRIBE_ENUM(CharacterClothType, 衣服01, 衣服02, 衣服03, 衣服04, 衣服05)

enum class CharacterHatType : int32_t { 帽子01, 帽子02 };  // the plain hat and the tall hat of higher ranks
BOOST_DESCRIBE_ENUM(CharacterHatType, 帽子01, 帽子02)

enum class CharacterSkinColor : int32_t { 肤色01, 肤色02, 肤色03, 肤色04, 肤色05 };
BOOST_DESCRIBE_ENUM(CharacterSkinColor, 肤色01, 肤色02, 肤色03, 肤色04, 肤色05)

}  // namespace Pantrovia::Configs::Character
