#pragma once
// The dishes of one restaurant as saved.
#include <boost/describe/class.hpp>

#include <vector>

#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"

namespace Pantrovia::Data::Restaurant {

/// Picks the constructor that marks every dish unlocked.
struct AllUnlocked {};

struct RestaurantFoodData {
  RestaurantFoodData() = default;
  /// A new restaurant: the lists still have to be filled from the catalogue. The type is not kept.
  explicit RestaurantFoodData(RestaurantType) : isFirstInit(true) {}
  /// Every dish unlocked; the caller fills UnlockFoodLists.
  explicit RestaurantFoodData(AllUnlocked) : IsAllUnlck(true) {}

  bool isFirstInit = false;
  bool IsAllUnlck = false;
  bool IsTakeNewFoodItem = false;  // a newly unlocked dish waits to be taken
  std::vector<FoodItem> LockFoodLists;
  std::vector<FoodItem> UnlockFoodLists;
  std::vector<FoodItem> ChosedFreeFood;  // dishes chosen free in the current cycle
};
BOOST_DESCRIBE_STRUCT(RestaurantFoodData, (),
                      (isFirstInit, IsAllUnlck, IsTakeNewFoodItem, LockFoodLists, UnlockFoodLists,
                       ChosedFreeFood))

}  // namespace Pantrovia::Data::Restaurant
