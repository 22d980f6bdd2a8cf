#pragma once
// What the menu screen asks of the restaurant day around it: the restaurant and its star level, saving
// the record, the tutorial mask, the tap-swallowing panel, and the hand-over of the confirmed menu. With
// no restaurant day running (a menu opened on its own), the record is the save's and nothing is handed on.
#include <glm/glm.hpp>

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
  /// The tutorial's second layer, its own hole over `next` (the confirm button), framed with room for its
  /// pulse; the rest of the screen stays dim.
  static void ShowSecondGuideMask(clay::Transform* next);
  static void HideGuideMasks();
  /// A hole's size for `target`: at least `least`, and the target's own size on the screen (in canvas
  /// units) with a margin, so that the frame never cuts into it.
  static glm::vec2 GuideHoleSize(clay::Transform* target, glm::vec2 least);
};

}  // namespace Pantrovia::Menu
