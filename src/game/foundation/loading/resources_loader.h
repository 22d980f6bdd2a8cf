#pragma once
// Where every template, sprite, texture and data asset of the game lives. Built-in resources are found by
// path without extension; content-package assets by their full asset path ("Assets/Yumbria/..." with the
// extension). The loader keeps nothing: each call asks its store anew, and a path that names nothing
// gives null.
#include <memory>

#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"

namespace Pantrovia {

class ResourcesLoader {
 public:
  /// The food catalogue of a restaurant: built-in "DataAssets/" + type.
  static std::shared_ptr<FoodItemScriptsObject> LoadFoodScriptsObject(RestaurantType type);
};

}  // namespace Pantrovia
