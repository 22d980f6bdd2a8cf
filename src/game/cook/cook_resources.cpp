/*
 * Forwards each kitchen load to ResourcesLoader, copying the string_view names into std::string on
 * the way, and keeps no state between calls. Only the dish and bar row loads check their result
 * and log here; the other loads hand back what the loader gives, so a null there reaches the
 * caller as it is.
 */
#include "game/cook/cook_resources.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/dish/face_tool.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_profile.h"

namespace Pantrovia::Cook {

// A type value that has no described member name gives the folder "?菜品".
std::string CookResources::DishFolder(RestaurantType type) {
  return std::string(boost::describe::enum_to_string(type, "?")) + "菜品";
}

std::shared_ptr<DishData> CookResources::LoadDishData(std::string_view folder, std::string_view dishName) {
  auto dish = ResourcesLoader::LoadDishData<DishData>(std::string(folder), std::string(dishName));
  if (!dish)
    clay::LogError("菜品数据不存在: no dish data '{}' in '{}'; add it to the restaurant's dish folder",
                   dishName, folder);
  return dish;
}

ProgressBarDataItem CookResources::LoadProgressDataItem(std::string_view id) {
  // The row is returned as a copy, so a bar that changes its settings leaves the loaded row as it
  // was.
  if (const ProgressBarDataItem* row =
          ResourcesLoader::LoadProgressDataItem<CookProgressBarData>(std::string(id)))
    return *row;
  clay::LogError("进度条配置缺少: no bar settings row '{}'; a plain bar stands in until it is added", id);
  return ProgressBarDataItem::Fallback(std::string(id));
}

std::shared_ptr<clay::Object> CookResources::LoadProgressBar(ProgressBarDirection direction) {
  return ResourcesLoader::LoadProgressBar(direction);
}

std::shared_ptr<clay::Object> CookResources::LoadCookStep(RestaurantType type, std::string_view stepName) {
  return ResourcesLoader::LoadCookStep(type, std::string(stepName));
}

std::shared_ptr<clay::Object> CookResources::LoadFinishedDish(RestaurantType type, std::string_view dishName,
                                                              bool isBurned) {
  return ResourcesLoader::LoadFinishedDish(type, std::string(dishName), isBurned);
}

std::shared_ptr<clay::Object> CookResources::LoadCookerTemplate(std::string_view cookerName) {
  return ResourcesLoader::LoadCookerTemplate(std::string(cookerName));
}

std::shared_ptr<clay::Object> CookResources::LoadCookerTemplate(RestaurantType type,
                                                                std::string_view cookerName) {
  const std::string& folder = RestaurantProfile::Of(type).Cookers;
  // An empty folder in the profile sends the request to the built-in cookers: "A级锅" is then loaded
  // by its name alone, without a folder.
  if (folder.empty()) return LoadCookerTemplate(cookerName);
  return ResourcesLoader::LoadCookerTemplate(folder, std::string(cookerName));
}

std::shared_ptr<CookTypeData> CookResources::LoadCookTypeData() {
  return ResourcesLoader::LoadCookTypeData<CookTypeData>();
}

std::shared_ptr<FaceData> CookResources::LoadFaceData() { return ResourcesLoader::LoadFaceData<FaceData>(); }

}  // namespace Pantrovia::Cook
