#pragma once
// The chef's sex as saved with the chef's look.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia::Configs::Character {

enum class CharacterSex : int32_t { 男 = 0, 女 = 1 };  // male, female
BOOST_DESCRIBE_ENUM(CharacterSex, 男, 女)

}  // namespace Pantrovia::Configs::Character
