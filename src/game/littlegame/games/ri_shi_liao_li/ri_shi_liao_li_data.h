#pragma once
// Japanese chopping's data: its five foods and the arcade's difficulty steps.
#include <boost/describe.hpp>

namespace Pantrovia::LittleGame::RiShiLiaoLi {

/// The foods on the board; a member's name is also in the names of its cut effects.
enum class FoodType { 寿司, 厚蛋烧, 三文鱼, 叉烧肉, 炸猪排 };
BOOST_DESCRIBE_ENUM(FoodType, 寿司, 厚蛋烧, 三文鱼, 叉烧肉, 炸猪排)

/// One arcade difficulty step: cuts per food from `minPieceCount` (inclusive) to `maxPieceCount`
/// (exclusive), the first `typeCount` foods in play, for `count` dishes before the next step.
struct ArcadeRiShiDifficult {
  int minPieceCount = 3;
  int maxPieceCount = 5;
  int typeCount = 4;
  int count = 3;
};
BOOST_DESCRIBE_STRUCT(ArcadeRiShiDifficult, (), (minPieceCount, maxPieceCount, typeCount, count))

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
