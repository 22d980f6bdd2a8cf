#pragma once
// The decoration of one restaurant as saved; unlock lists hold member names as text.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "game/foundation/data/decoration_types.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Data::Restaurant {

/// One ornament placed in a slot.
struct DecorationItemInfo {
  std::string ItemName;
  DecorationPutType PutType = DecorationPutType::没有东西;
  Pantrovia::DecorationType DecorationType = Pantrovia::DecorationType::收藏柜;
};
BOOST_DESCRIBE_STRUCT(DecorationItemInfo, (), (ItemName, PutType, DecorationType))

struct RestaurantDecorateData {
  RestaurantDecorateData() = default;
  /// A new restaurant: the first set, wallpaper and floor, unlocked and in use, and no ornament.
  explicit RestaurantDecorateData(RestaurantType)
      : UnlockChairs{"桌椅1"},
        UnlockWalls{"墙纸1"},
        UnlockFloors{"地板1"},
        DecoreTion(DecorationType::没有东西) {}

  ChairType Chair = ChairType::桌椅1;
  std::vector<std::string> UnlockChairs;
  WallType Wall = WallType::墙纸1;
  std::vector<std::string> UnlockWalls;
  FloorType Floor = FloorType::地板1;
  std::vector<std::string> UnlockFloors;
  Pantrovia::DecorationType DecoreTion = Pantrovia::DecorationType::收藏柜;  // ornament in use
  std::vector<DecorationItemInfo> decorationItemInfos;
  std::vector<std::string> UnlockDecorations;
  int32_t DecorateScore = 0;
};
BOOST_DESCRIBE_STRUCT(RestaurantDecorateData, (),
                      (Chair, UnlockChairs, Wall, UnlockWalls, Floor, UnlockFloors, DecoreTion,
                       decorationItemInfos, UnlockDecorations, DecorateScore))

}  // namespace Pantrovia::Data::Restaurant
