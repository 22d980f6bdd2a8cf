#pragma once
// Plating's data: the foods, the recipes of a plate (how many outlines it carries and how many options
// the table is topped up to before it), and the round sets: the plates of one game, in order, as runs of
// one difficulty.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

namespace Pantrovia::LittleGame::BaiPan {

enum class Difficalty : int32_t { 难度1, 难度2, 难度3, 难度4, 难度5 };
BOOST_DESCRIBE_ENUM(Difficalty, 难度1, 难度2, 难度3, 难度4, 难度5)

/// Three sushi, three sweets, a cake and two biscuits.
enum class PlatingFoodName : int32_t { 寿司01, 寿司02, 寿司03, 糖01, 糖02, 糖03, 蛋糕, 饼干01, 饼干02 };
BOOST_DESCRIBE_ENUM(PlatingFoodName, 寿司01, 寿司02, 寿司03, 糖01, 糖02, 糖03, 蛋糕, 饼干01, 饼干02)

/// An outline on the plate, or an option on the table.
enum class FoodState : int32_t { 目标, 选项 };
BOOST_DESCRIBE_ENUM(FoodState, 目标, 选项)

struct DifficaltyData {
  BaiPan::Difficalty Difficalty = BaiPan::Difficalty::难度1;
  /// Outlines on a plate of this difficulty.
  int TargetNum = 1;
  /// Options the table is topped up to before such a plate.
  int OptionNum = 2;
};
BOOST_DESCRIBE_STRUCT(DifficaltyData, (), (Difficalty, TargetNum, OptionNum))

struct DifficaltyRoundData {
  BaiPan::Difficalty Difficalty = BaiPan::Difficalty::难度1;
  /// Plates of this difficulty, one after another.
  int RoundCount = 1;
};
BOOST_DESCRIBE_STRUCT(DifficaltyRoundData, (), (Difficalty, RoundCount))

/// A round set: the plates of one game, in order.
struct LevelDifficaltyRoundData {
  std::vector<DifficaltyRoundData> LevelDifficaltyRoundList;
};
BOOST_DESCRIBE_STRUCT(LevelDifficaltyRoundData, (), (LevelDifficaltyRoundList))

}  // namespace Pantrovia::LittleGame::BaiPan
