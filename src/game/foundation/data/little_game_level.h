#pragma once
// The mini-game chef's rank, one to ten. It picks the chef's hat texture and, as it rises, the hat and
// the outfit.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia::LittleGame {

enum class LittleGameLevel : int32_t { 一阶, 二阶, 三阶, 四阶, 五阶, 六阶, 七阶, 八阶, 九阶, 十阶 };
BOOST_DESCRIBE_ENUM(LittleGameLevel, 一阶, 二阶, 三阶, 四阶, 五阶, 六阶, 七阶, 八阶, 九阶, 十阶)

}  // namespace Pantrovia::LittleGame
