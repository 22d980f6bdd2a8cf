#pragma once
// Pull radishes' rounds: for each chef rank a list of rounds, and one for the arcade. A round is how
// many radishes to pull, how often something grows, how long it stays up and how likely it is a bomb.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "game/foundation/data/little_game_level.h"

namespace Pantrovia::LittleGame::BaLuoBo {

enum class BaLuoBoLevel : int32_t { 难度一, 难度二, 难度三, 难度四, 难度五 };
BOOST_DESCRIBE_ENUM(BaLuoBoLevel, 难度一, 难度二, 难度三, 难度四, 难度五)

/// What grows out of a hole; the text names the pool it comes from.
enum class BaLuoBoToolType : int32_t { 萝卜 = 0, 炸弹 = 1 };
BOOST_DESCRIBE_ENUM(BaLuoBoToolType, 萝卜, 炸弹)

struct BaLuoBoLevelData {
  BaLuoBoLevel Level = BaLuoBoLevel::难度一;
  /// Radishes to pull in this round (a whole number).
  float TargetNum = 0;
  float IntervalTime = 1;
  float ShowTime = 2;
  float ObstacleProbability = 0;
};
BOOST_DESCRIBE_STRUCT(BaLuoBoLevelData, (), (Level, TargetNum, IntervalTime, ShowTime, ObstacleProbability))

struct BaLuoBoData {
  Pantrovia::LittleGame::LittleGameLevel Level = Pantrovia::LittleGame::LittleGameLevel::一阶;
  std::vector<BaLuoBoLevelData> BaLuoBoLevelDatas;
};
BOOST_DESCRIBE_STRUCT(BaLuoBoData, (), (Level, BaLuoBoLevelDatas))

}  // namespace Pantrovia::LittleGame::BaLuoBo
