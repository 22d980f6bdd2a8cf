#include "game/foundation/data/little_game_data.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"

namespace Pantrovia::Data::LittleGame {

bool LittleGameData::CheckScored(LittleGameType type) {
  if (int32_t(type) < 0 || int32_t(type) >= kScoredGames) {
    clay::LogError("游戏种类异常:{}", boost::describe::enum_to_string(type, "?"));
    return false;
  }
  // A save written before the scores existed, or a shortened one, gets the missing places as zeros.
  if (ArcadeHighestPoints.size() < size_t(kScoredGames)) ArcadeHighestPoints.resize(kScoredGames, 0);
  return true;
}

int32_t LittleGameData::GetHighestPoint(LittleGameType type) {
  return CheckScored(type) ? ArcadeHighestPoints[size_t(type)] : -1;
}

void LittleGameData::SetHighestPoint(LittleGameType type, int32_t point) {
  if (CheckScored(type)) ArcadeHighestPoints[size_t(type)] = point;
}

}  // namespace Pantrovia::Data::LittleGame
