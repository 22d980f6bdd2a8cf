#pragma once
// Catch fruit's rounds: for each chef rank a list of rounds, and one for the arcade. A round is how many
// fruits to catch, how often a wave falls and how many items it holds, how long an item takes to fall,
// and which obstacles may fall with what chance.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "game/foundation/data/little_game_level.h"

namespace Pantrovia::LittleGame::JieShuiGuo {

enum class JieShuiGuoLevel : int32_t { 难度一, 难度二, 难度三, 难度四, 难度五 };
BOOST_DESCRIBE_ENUM(JieShuiGuoLevel, 难度一, 难度二, 难度三, 难度四, 难度五)

/// The obstacle kinds a round lets fall.
enum class JieShuiGuoObstacle : int32_t { 无, 炸弹, 石头, 炸弹和石头 };
BOOST_DESCRIBE_ENUM(JieShuiGuoObstacle, 无, 炸弹, 石头, 炸弹和石头)

/// Obstacle items; the text names the pool each comes from.
enum class JieShuiGuoObstacleType : int32_t { 炸弹, 石头1, 石头2 };
BOOST_DESCRIBE_ENUM(JieShuiGuoObstacleType, 炸弹, 石头1, 石头2)

/// Fruit items; the text names the pool each comes from.
enum class JieShuoGuoFruitType : int32_t { 苹果, 香蕉, 橙子, 葡萄, 草莓 };
BOOST_DESCRIBE_ENUM(JieShuoGuoFruitType, 苹果, 香蕉, 橙子, 葡萄, 草莓)

/// What a falling item is.
enum class ItemType : int32_t { 水果, 炸弹, 石头 };
BOOST_DESCRIBE_ENUM(ItemType, 水果, 炸弹, 石头)

struct JieShuiGuoLevelData {
  JieShuiGuoLevel Level = JieShuiGuoLevel::难度一;
  /// Fruits to catch in this round (a whole number).
  float TargetNum = 0;
  /// Seconds between two waves.
  float IntervalTime = 2;
  /// Items in a wave; fewer than the spawn points.
  int NumberEachTime = 1;
  /// Seconds an item takes for its whole fall.
  float FallTime = 2;
  JieShuiGuoObstacle ObstacleType = JieShuiGuoObstacle::无;
  float ObstacleProbability = 0;
};
BOOST_DESCRIBE_STRUCT(JieShuiGuoLevelData, (),
                      (Level, TargetNum, IntervalTime, NumberEachTime, FallTime, ObstacleType,
                       ObstacleProbability))

struct JieShuiGuoData {
  Pantrovia::LittleGame::LittleGameLevel Level = Pantrovia::LittleGame::LittleGameLevel::一阶;
  std::vector<JieShuiGuoLevelData> JieShuiGuoLevelDatas;
};
BOOST_DESCRIBE_STRUCT(JieShuiGuoData, (), (Level, JieShuiGuoLevelDatas))

}  // namespace Pantrovia::LittleGame::JieShuiGuo
