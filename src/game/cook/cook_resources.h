#pragma once
// Where the kitchen's templates and data assets live in the built-in resources. A missing dish or bar row
// is logged and answered so the kitchen can go on: a dish gives null, a bar row falls back to a plain
// bar.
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
  static constexpr const char* kProgressBarData = "DataAssets/进度条配置";
  static constexpr const char* kCookTypeData = "DataAssets/做法数据配置";
  static constexpr const char* kFaceData = "DataAssets/表情配置";
  static constexpr const char* kDialBar = "做菜/做菜进度条-横";
  static constexpr const char* kVerticalBar = "做菜/做菜进度条-竖";

  /// The dish folder of a restaurant: its type's member name followed by "菜品" ("西式菜品").
  static std::string DishFolder(RestaurantType type);
  /// "DataAssets/" + folder + "/" + name, or null (logged).
  static std::shared_ptr<DishData> LoadDishData(std::string_view restaurantFold, std::string_view dishName);
  /// The bar settings row of `id`; a missing row is logged and replaced by ProgressBarDataItem::Fallback.
  static ProgressBarDataItem LoadProgressDataItem(std::string_view id);
  /// The dial or the vertical bar template; null for another value.
  static std::shared_ptr<clay::Object> LoadProgressBar(ProgressBarDirection direction);
  /// A step's template: "做菜/步骤/" + the restaurant type's member name + "/" + the step's name.
  static std::shared_ptr<clay::Object> LoadCookStep(RestaurantType type, std::string_view stepName);
  /// A finished dish: "成品菜/正常/" or "成品菜/烧焦/" + the dish's name.
  static std::shared_ptr<clay::Object> LoadFinishedDish(RestaurantType type, std::string_view dishName,
                                                        bool isBurned);
  /// A cooker by name from "厨具/".
  static std::shared_ptr<clay::Object> LoadCookerTemplate(std::string_view cookerName);
  static std::shared_ptr<CookTypeData> LoadCookTypeData();
  static std::shared_ptr<FaceData> LoadFaceData();
};

}  // namespace Pantrovia::Cook
