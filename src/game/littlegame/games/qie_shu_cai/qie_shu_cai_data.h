#pragma once
// Swipe cut's rounds: for each chef rank a list of rounds, and the arcade's own list whose rounds end in
// a crazy burst, a big pumpkin or nothing. A round is how many vegetables to cut, how many items a wave
// throws and how fast, and how likely a wave holds bombs. `Pos` is where a player's items are thrown from
// and to, and the pull that brings them down.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "game/foundation/data/little_game_level.h"

namespace Pantrovia::LittleGame::QieShuCai {

/// What is thrown; the text names its pool and, for a vegetable, its cut effect.
enum class QieShuCaiToolType : int32_t { 茄子, 土豆, 玉米, 胡萝卜, 白菜, 番茄, 炸弹, 南瓜 };
BOOST_DESCRIBE_ENUM(QieShuCaiToolType, 茄子, 土豆, 玉米, 胡萝卜, 白菜, 番茄, 炸弹, 南瓜)

enum class QieShuCaiLevel : int32_t { 难度一, 难度二, 难度三, 难度四, 难度五 };
BOOST_DESCRIBE_ENUM(QieShuCaiLevel, 难度一, 难度二, 难度三, 难度四, 难度五)

/// How an arcade round ends: nothing, a crazy burst opening the next round, or the big pumpkin.
enum class EndType : int32_t { 无, 狂欢, 大南瓜 };
BOOST_DESCRIBE_ENUM(EndType, 无, 狂欢, 大南瓜)

struct QieShuCaiLevelData {
  QieShuCaiLevel Level = QieShuCaiLevel::难度一;
  /// Vegetables to cut in this round (a whole number).
  float TargetNum = 0;
  int MinNumberEachWave = 1, MaxNumberEachWave = 1;
  /// Seconds between waves (and before the next round), and between two throws of a wave.
  float IntervalEachWave = 2, IntervalEachTime = 0.2f;
  float ObstacleProbability = 0;
  /// Bombs in a wave that holds some; at most MinNumberEachWave.
  int MinCount = 0, MaxCount = 0;
};
BOOST_DESCRIBE_STRUCT(QieShuCaiLevelData, (),
                      (Level, TargetNum, MinNumberEachWave, MaxNumberEachWave, IntervalEachWave,
                       IntervalEachTime, ObstacleProbability, MinCount, MaxCount))

struct QieShuCaiArcadeData {
  float TargetNum = 0;
  int MinNumberEachWave = 1, MaxNumberEachWave = 1;
  float IntervalEachWave = 2, IntervalEachTime = 0.2f;
  float ObstacleProbability = 0;
  int MinCount = 0, MaxCount = 0;
  Pantrovia::LittleGame::QieShuCai::EndType EndType = EndType::无;
};
BOOST_DESCRIBE_STRUCT(QieShuCaiArcadeData, (),
                      (TargetNum, MinNumberEachWave, MaxNumberEachWave, IntervalEachWave, IntervalEachTime,
                       ObstacleProbability, MinCount, MaxCount, EndType))

struct QieShuCaiData {
  Pantrovia::LittleGame::LittleGameLevel Level = Pantrovia::LittleGame::LittleGameLevel::一阶;
  std::vector<QieShuCaiLevelData> QieShuCaiLevelDatas;
};
BOOST_DESCRIBE_STRUCT(QieShuCaiData, (), (Level, QieShuCaiLevelDatas))

/// A player's throwing area: the start box, the crazy burst's height, the target box and the pull.
struct Pos {
  float minXPos = 0, maxXPos = 0, minYPos = 0, MaxYPos = 0, minZPos = 0, MaxZPos = 0;
  float CrazyLeftYPos = 0, CrazyRightYPos = 0;
  float minXPos_Target = 0, maxXPos_Target = 0, minYPos_Target = 0, MaxYPos_Target = 0;
  float minZPos_Target = 0, MaxZPos_Target = 0;
  /// Items fall with its opposite.
  glm::vec3 gravity{0, 9.8f, 0};
};
BOOST_DESCRIBE_STRUCT(Pos, (),
                      (minXPos, maxXPos, minYPos, MaxYPos, minZPos, MaxZPos, CrazyLeftYPos, CrazyRightYPos,
                       minXPos_Target, maxXPos_Target, minYPos_Target, MaxYPos_Target, minZPos_Target,
                       MaxZPos_Target, gravity))

}  // namespace Pantrovia::LittleGame::QieShuCai
