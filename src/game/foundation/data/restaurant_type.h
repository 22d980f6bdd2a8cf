#pragma once
// The kinds of restaurant and a restaurant's star level. Only the Western and the Japanese restaurant
// have scenes and data.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class RestaurantType : int32_t {
  西式 = 0,
  日式 = 1,
  印度 = 2,
  墨西哥 = 3,
  中式 = 4
};  // Western, Japanese, ...
BOOST_DESCRIBE_ENUM(RestaurantType, 西式, 日式, 印度, 墨西哥, 中式)

enum class RestaurantLevel : int32_t { 零星 = 0, 一星 = 1, 二星 = 2, 三星 = 3, 四星 = 4, 五星 = 5 };  // stars
BOOST_DESCRIBE_ENUM(RestaurantLevel, 零星, 一星, 二星, 三星, 四星, 五星)

}  // namespace Pantrovia
