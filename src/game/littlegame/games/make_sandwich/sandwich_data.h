#pragma once
// The sandwich game's data: the ingredients, the difficulties (which ingredients are on offer, how many
// of them are breads, how tall a wanted sandwich is) and the round sets: the sandwiches of one game, in
// order, as runs of one difficulty.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

namespace Pantrovia::LittleGame::MakeSandwich {

enum class IngredientType : int32_t {
  白面包,
  绿面包,
  三角面包,
  黄瓜片,
  西红柿,
  包菜丝,
  黄奶酪,
  粉奶酪,
  香肠片,
  培根
};
BOOST_DESCRIBE_ENUM(IngredientType, 白面包, 绿面包, 三角面包, 黄瓜片, 西红柿, 包菜丝, 黄奶酪, 粉奶酪, 香肠片,
                    培根)
inline constexpr int kIngredientTypes = 10;

/// An index into a settings list.
enum class DifficaltyLevel : int32_t { 难度1, 难度2, 难度3, 难度4, 难度5, 难度6 };
BOOST_DESCRIBE_ENUM(DifficaltyLevel, 难度1, 难度2, 难度3, 难度4, 难度5, 难度6)

struct Difficalty {
  DifficaltyLevel Level = DifficaltyLevel::难度1;
  /// The first BreadCount entries of OptionTypeList are breads.
  int BreadCount = 1;
  /// The ingredients on offer at this difficulty, breads first.
  std::vector<IngredientType> OptionTypeList;
  /// The least and the most layers of a wanted sandwich, both included.
  int MinOptionCount = 3, MaxOptionCount = 3;
};
BOOST_DESCRIBE_STRUCT(Difficalty, (), (Level, BreadCount, OptionTypeList, MinOptionCount, MaxOptionCount))

struct DifficaltyRoundPair {
  DifficaltyLevel Level = DifficaltyLevel::难度1;
  /// Sandwiches of that difficulty, one after another.
  int Round = 1;
};
BOOST_DESCRIBE_STRUCT(DifficaltyRoundPair, (), (Level, Round))

/// A round set: the sandwiches of one game, in order.
struct DifficaltyRoundPairCount {
  std::vector<DifficaltyRoundPair> DifficaltyRoundPairCountList;
};
BOOST_DESCRIBE_STRUCT(DifficaltyRoundPairCount, (), (DifficaltyRoundPairCountList))

}  // namespace Pantrovia::LittleGame::MakeSandwich
