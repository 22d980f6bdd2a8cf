#include "game/cook/cook_resources.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/dish/face_tool.h"

namespace Pantrovia::Cook {

std::string CookResources::DishFolder(RestaurantType type) {
  return std::string(boost::describe::enum_to_string(type, "?")) + "菜品";
}

std::shared_ptr<DishData> CookResources::LoadDishData(std::string_view folder, std::string_view dishName) {
  auto dish = clay::Resources::Load<DishData>(fmt::format("DataAssets/{}/{}", folder, dishName));
  if (!dish)
    clay::LogError("菜品数据不存在: no dish data 'DataAssets/{}/{}'; add it under content/DataAssets/{}",
                   folder, dishName, folder);
  return dish;
}

ProgressBarDataItem CookResources::LoadProgressDataItem(std::string_view id) {
  auto data = clay::Resources::Load<CookProgressBarData>(kProgressBarData);
  if (data)
    if (const ProgressBarDataItem* row = data->GetProgressBarData(id)) return *row;
  clay::LogError("进度条配置缺少: no bar settings row '{}' in '{}'; a plain bar stands in until it is added",
                 id, kProgressBarData);
  return ProgressBarDataItem::Fallback(std::string(id));
}

std::shared_ptr<clay::Object> CookResources::LoadProgressBar(ProgressBarDirection direction) {
  switch (direction) {
    case ProgressBarDirection::横:
      return clay::Resources::Load<clay::Object>(kDialBar);
    case ProgressBarDirection::竖:
      return clay::Resources::Load<clay::Object>(kVerticalBar);
  }
  return nullptr;
}

std::shared_ptr<clay::Object> CookResources::LoadCookStep(RestaurantType type, std::string_view stepName) {
  return clay::Resources::Load<clay::Object>(
      fmt::format("做菜/步骤/{}/{}", boost::describe::enum_to_string(type, "?"), stepName));
}

std::shared_ptr<clay::Object> CookResources::LoadFinishedDish(RestaurantType, std::string_view dishName,
                                                              bool isBurned) {
  return clay::Resources::Load<clay::Object>(
      fmt::format("成品菜/{}/{}", isBurned ? "烧焦" : "正常", dishName));
}

std::shared_ptr<clay::Object> CookResources::LoadCookerTemplate(std::string_view cookerName) {
  return clay::Resources::Load<clay::Object>(fmt::format("厨具/{}", cookerName));
}

std::shared_ptr<CookTypeData> CookResources::LoadCookTypeData() {
  return clay::Resources::Load<CookTypeData>(kCookTypeData);
}

std::shared_ptr<FaceData> CookResources::LoadFaceData() { return clay::Resources::Load<FaceData>(kFaceData); }

}  // namespace Pantrovia::Cook
