#pragma once
// Hotpot's rounds: for each chef rank a list of rounds, and one for the arcade. A round is how many
// bacon slices to fish out, how fast an item rises and sinks, how often one comes up and how long it
// stays, how likely it is a bone, and how a bacon slice starts: plain, jumping in place, or jumping to
// another hole.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "game/foundation/data/little_game_level.h"

namespace Pantrovia::LittleGame::HuoGuo {

enum class HuoGuoLevel : int32_t { 难度一, 难度二, 难度三, 难度四, 难度五 };
BOOST_DESCRIBE_ENUM(HuoGuoLevel, 难度一, 难度二, 难度三, 难度四, 难度五)

/// What bobs up in a hole; the text names its pool.
enum class HuoGuoToolType : int32_t { 培根 = 0, 骨头 = 1 };
BOOST_DESCRIBE_ENUM(HuoGuoToolType, 培根, 骨头)

/// How a bacon slice starts: rises, stays and sinks; jumps in place; jumps into another hole.
enum class HuoGuoToolInitType : int32_t { 普通 = 0, 原地飞 = 1, 换洞飞 = 2 };
BOOST_DESCRIBE_ENUM(HuoGuoToolInitType, 普通, 原地飞, 换洞飞)

struct HuoGuoLevelData {
  HuoGuoLevel Level = HuoGuoLevel::难度一;
  float TargetNum = 0;
  /// Seconds of a rise and of a sink.
  float MoveTime = 0.3f;
  float IntervalTime = 1;
  /// Seconds an item stays up between its rise and its sink.
  float ShowTime = 2;
  float ObstacleProbability = 0;
  /// The chances of a plain start and of a jump in place; the jump to another hole takes the rest.
  float NormalProbability = 1;
  float NormalFlyProbability = 0;
  float ExchangeProbability = 0;
};
BOOST_DESCRIBE_STRUCT(HuoGuoLevelData, (),
                      (Level, TargetNum, MoveTime, IntervalTime, ShowTime, ObstacleProbability,
                       NormalProbability, NormalFlyProbability, ExchangeProbability))

struct HuoGuoData {
  Pantrovia::LittleGame::LittleGameLevel Level = Pantrovia::LittleGame::LittleGameLevel::一阶;
  std::vector<HuoGuoLevelData> JieShuiGuoLevelDatas;
};
BOOST_DESCRIBE_STRUCT(HuoGuoData, (), (Level, JieShuiGuoLevelDatas))

/// A bacon slice's start type from the draw `r` (0 to 1).
inline HuoGuoToolInitType StartTypeOf(float r, const HuoGuoLevelData& round) {
  if (r <= round.NormalProbability) return HuoGuoToolInitType::普通;
  if (r <= round.NormalProbability + round.NormalFlyProbability) return HuoGuoToolInitType::原地飞;
  return HuoGuoToolInitType::换洞飞;
}

}  // namespace Pantrovia::LittleGame::HuoGuo
