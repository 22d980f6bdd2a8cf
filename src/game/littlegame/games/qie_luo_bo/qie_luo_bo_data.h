#pragma once
// Knife row's rows: for each chef rank a list of rows, and one for the arcade. A row is one kind of
// vegetable, two, three or five of them, and how long the knife takes across the table. Each rank's list
// ends with its only "难度三" row, whose end completes the race.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "game/foundation/data/little_game_level.h"

namespace Pantrovia::LittleGame::QieLuoBo {

enum class QieLuoBoLevel : int32_t { 难度一, 难度二, 难度三 };
BOOST_DESCRIBE_ENUM(QieLuoBoLevel, 难度一, 难度二, 难度三)

/// The row's vegetable; its value indexes the manager's templates.
enum class QieLuoBoType : int32_t { 白菜, 茄子, 胡萝卜 };
BOOST_DESCRIBE_ENUM(QieLuoBoType, 白菜, 茄子, 胡萝卜)

/// The side the knife is at.
enum class KnifeDirec : int32_t { 左, 中, 右 };
BOOST_DESCRIBE_ENUM(KnifeDirec, 左, 中, 右)

struct QieLuoBoLevelData {
  QieLuoBoLevel Level = QieLuoBoLevel::难度一;
  QieLuoBoType Type = QieLuoBoType::白菜;
  /// Vegetables in the row: 2, 3 or 5.
  int Number = 2;
  /// Seconds the knife takes from one side of the table to the other.
  float KnifeMoveTime = 2;
};
BOOST_DESCRIBE_STRUCT(QieLuoBoLevelData, (), (Level, Type, Number, KnifeMoveTime))

struct QieLuoBoData {
  Pantrovia::LittleGame::LittleGameLevel Level = Pantrovia::LittleGame::LittleGameLevel::一阶;
  std::vector<QieLuoBoLevelData> QieLuoBoLevelDatas;
};
BOOST_DESCRIBE_STRUCT(QieLuoBoData, (), (Level, QieLuoBoLevelDatas))

}  // namespace Pantrovia::LittleGame::QieLuoBo
