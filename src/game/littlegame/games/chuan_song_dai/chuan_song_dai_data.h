#pragma once
// Conveyor cut's rounds: for each chef rank a list of rounds, and one for the arcade. A round is its
// difficulty (which picks the items that ride and the belt's speed), how many items to cut, the pause
// between two spawns, how long an item rides from the belt's start to its end, and the bombs' chance.
// Each difficulty's items are an enumeration whose texts name the items' pools.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "game/foundation/data/little_game_level.h"

namespace Pantrovia::LittleGame::ChuanSongDai {

enum class ChuanSongDaiLevel : int32_t { 难度一, 难度二, 难度三, 难度四, 难度五 };
BOOST_DESCRIBE_ENUM(ChuanSongDaiLevel, 难度一, 难度二, 难度三, 难度四, 难度五)

/// What a chop met: an item cut, a bomb (the chef is stunned), nothing (the knife bounces off the belt).
enum class CutType : int32_t { 切, 眩晕, 反弹 };
BOOST_DESCRIBE_ENUM(CutType, 切, 眩晕, 反弹)

enum class ChuanSongDaiFruitTypeInLevelOne : int32_t { 紫甘菜, 南瓜, 西瓜 };
BOOST_DESCRIBE_ENUM(ChuanSongDaiFruitTypeInLevelOne, 紫甘菜, 南瓜, 西瓜)
enum class ChuanSongDaiFruitTypeInLevelTwo : int32_t { 茄子, 南瓜, 西瓜, 白菜 };
BOOST_DESCRIBE_ENUM(ChuanSongDaiFruitTypeInLevelTwo, 茄子, 南瓜, 西瓜, 白菜)
enum class ChuanSongDaiFruitTypeInLevelThree : int32_t { 土豆, 茄子, 胡萝卜, 玉米, 香蕉 };
BOOST_DESCRIBE_ENUM(ChuanSongDaiFruitTypeInLevelThree, 土豆, 茄子, 胡萝卜, 玉米, 香蕉)
enum class ChuanSongDaiFruitTypeInLevelFour : int32_t { 葡萄, 洋葱, 土豆, 胡萝卜, 香蕉 };
BOOST_DESCRIBE_ENUM(ChuanSongDaiFruitTypeInLevelFour, 葡萄, 洋葱, 土豆, 胡萝卜, 香蕉)
enum class ChuanSongDaiFruitTypeInLevelFive : int32_t { 番茄, 青苹果, 橙子, 草莓, 葡萄 };
BOOST_DESCRIBE_ENUM(ChuanSongDaiFruitTypeInLevelFive, 番茄, 青苹果, 橙子, 草莓, 葡萄)

struct ChuanSongDaiLevelData {
  ChuanSongDaiLevel Level = ChuanSongDaiLevel::难度一;
  /// Items to cut in this round.
  int TargetNumber = 0;
  /// The pause between two spawns is drawn between these, in seconds.
  float MaxIntervalTime = 2, MinIntervalTime = 1;
  /// Seconds an item takes from the belt's start to its end.
  float MoveTime = 6;
  /// The chance a spawn is a bomb, when the spacing allows one.
  float ObstacleProbability = 0;
};
BOOST_DESCRIBE_STRUCT(ChuanSongDaiLevelData, (),
                      (Level, TargetNumber, MaxIntervalTime, MinIntervalTime, MoveTime, ObstacleProbability))

struct ChuanSongDaiData {
  Pantrovia::LittleGame::LittleGameLevel Level = Pantrovia::LittleGame::LittleGameLevel::一阶;
  std::vector<ChuanSongDaiLevelData> ChuanSongDaiLevelDatas;
};
BOOST_DESCRIBE_STRUCT(ChuanSongDaiData, (), (Level, ChuanSongDaiLevelDatas))

}  // namespace Pantrovia::LittleGame::ChuanSongDai
