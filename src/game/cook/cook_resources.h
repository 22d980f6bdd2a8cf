#pragma once
// The kitchen's loads, with the kitchen's answers to what is missing: a missing dish is logged and gives
// null, a missing bar row is logged and replaced by a plain bar, so the kitchen can go on. Where each
// asset lives is ResourcesLoader's business alone.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/cook_type.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Cook {

class DishData;
struct FaceData;
struct CookTypeData;

struct CookResources {
  /// The dish folder of a restaurant: its type's member name followed by "菜品" ("西式菜品").
  static std::string DishFolder(RestaurantType type);
  /// The dish `dishName` of `restaurantFold`, or null (logged).
  static std::shared_ptr<DishData> LoadDishData(std::string_view restaurantFold, std::string_view dishName);
  /// The bar settings row of `id`; a missing row is logged and replaced by ProgressBarDataItem::Fallback.
  static ProgressBarDataItem LoadProgressDataItem(std::string_view id);
  /// The dial or the vertical bar template; null for another value.
  static std::shared_ptr<clay::Object> LoadProgressBar(ProgressBarDirection direction);
  /// A step's template by its restaurant and name, or null (logged).
  static std::shared_ptr<clay::Object> LoadCookStep(RestaurantType type, std::string_view stepName);
  /// A finished dish, normal or burnt.
  static std::shared_ptr<clay::Object> LoadFinishedDish(RestaurantType type, std::string_view dishName,
                                                        bool isBurned);
  /// A cooker template by name ("A级锅", "可乐机") from the built-in cookers.
  static std::shared_ptr<clay::Object> LoadCookerTemplate(std::string_view cookerName);
  /// A graded cooker ("A级锅") of the restaurant `type`, from where its profile keeps its cookers.
  static std::shared_ptr<clay::Object> LoadCookerTemplate(RestaurantType type, std::string_view cookerName);
  static std::shared_ptr<CookTypeData> LoadCookTypeData();
  static std::shared_ptr<FaceData> LoadFaceData();
};

}  // namespace Pantrovia::Cook
