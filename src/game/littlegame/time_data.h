#pragma once
// One pace of the AI's race bar: the seconds it takes to fill one block of its bar (with by-round
// pacing, the one fill of a round) and the pause after each block.
#include <boost/describe.hpp>

namespace Pantrovia::LittleGame {

struct TimeData {
  float moveTime = 1;
  float duraTime = 0;
};
BOOST_DESCRIBE_STRUCT(TimeData, (), (moveTime, duraTime))

}  // namespace Pantrovia::LittleGame
