#pragma once
// What the menu screen asks of the restaurant day around it: the restaurant and its star level, saving
// the record, the tutorial mask, the tap-swallowing panel, and the hand-over of the confirmed menu. With
// no restaurant day running (a menu opened on its own), the record is the save's and nothing is handed on.
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/food/food_item.h"

namespace clay {
class Transform;
}

namespace Pantrovia::Menu {

struct MenuDay {
  /// The running restaurant's type, else `fallback`.
  static RestaurantType Restaurant(RestaurantType fallback);
  static int Level(RestaurantType type);
  static void SaveData(RestaurantType type);
  static void SendCollection(const std::string& step);
  static void InitCookerData();
  static void OnDoneSelectFoods(const std::vector<FoodItem>& foods);
  static void StartDecorate();
  static void ShowUnclickPanel();
  /// The tutorial hole over `target` (its screen point through the UI camera); scale type 0 centre, 1 left.
  /// The hole follows the target, as the menu grows or moves, until the next hole or HideGuideMasks.
  static void SetGuideMask(clay::Transform* target, float width, float height, int scaleType);
  static void ScaleGuideMask(float width, float height, float duration, std::function<void()> done);
  static void ShowSecondGuideMask();
  static void HideGuideMasks();
};

}  // namespace Pantrovia::Menu
