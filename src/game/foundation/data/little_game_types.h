#pragma once
// The mini-games and their modes.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class LittleGameType : int32_t {
  爆米花 = 0,        // popcorn
  日式料理 = 1,      // Japanese chopping
  食物摆盘 = 2,      // plating
  接水果 = 3,        // catch fruit
  切蔬菜 = 4,        // swipe cut
  传送带切东西 = 5,  // conveyor cut
  做三明治 = 6,      // sandwich
  火锅 = 7,          // hotpot
  切萝卜 = 8,        // knife row
  拔萝卜大赛 = 9,    // pull radishes
  厨师挑战 = 10,     // chef challenge: a random game
  无 = 11,           // none
};
BOOST_DESCRIBE_ENUM(LittleGameType, 爆米花, 日式料理, 食物摆盘, 接水果, 切蔬菜, 传送带切东西, 做三明治, 火锅,
                    切萝卜, 拔萝卜大赛, 厨师挑战, 无)

// Against an AI, two players on one screen, or an arcade countdown.
enum class GameMode : int32_t { 挑战模式 = 0, 双人模式 = 1, 街机模式 = 2 };
BOOST_DESCRIBE_ENUM(GameMode, 挑战模式, 双人模式, 街机模式)

}  // namespace Pantrovia
