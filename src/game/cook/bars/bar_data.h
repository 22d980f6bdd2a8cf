#pragma once
// Progress-bar settings: one row per bar id in the shared asset "DataAssets/进度条配置", and the colour
// enumerations every bar shares. The rules that turn a row into blocks, grades and scores are in
// bar_rules.h.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Pantrovia::Cook {

// Scoring colours of the blocks: green 10, yellow 5, blue 2, red 0.
enum class BarBlockColor : int32_t { 绿 = 0, 黄 = 1, 蓝 = 2, 红 = 3 };
BOOST_DESCRIBE_ENUM(BarBlockColor, 绿, 黄, 蓝, 红)

// Which colour each block scores: green-red, yellow-green-red, yellow-green-yellow, red-yellow-green.
enum class CookProgressBarColorType : int32_t { 绿红 = 0, 黄绿红 = 1, 黄绿黄 = 2, 红黄绿 = 3 };
BOOST_DESCRIBE_ENUM(CookProgressBarColorType, 绿红, 黄绿红, 黄绿黄, 红黄绿)

// The bar's variant: normal; Done button hidden; two pointers (the food's second side); seasoning (a
// faster second pointer, Done hidden); stirring.
enum class ProgressBarType : int32_t { 普通 = 0, 简单起锅隐藏 = 1, 上下游标 = 2, 调料 = 3, 搅拌 = 4 };
BOOST_DESCRIBE_ENUM(ProgressBarType, 普通, 简单起锅隐藏, 上下游标, 调料, 搅拌)

struct ProgressBarDataItem {
  std::string ID;
  CookProgressBarColorType ColorType = CookProgressBarColorType::黄绿红;
  ProgressBarType BarType = ProgressBarType::普通;
  /// Lengths of blocks 0 to 3 as fractions of the bar; they sum to 1.
  glm::vec4 ColorWeights{0, 0.6f, 0.3f, 0.1f};
  /// Seconds the pointer takes at normal speed to travel its whole range.
  float Time = 10;
  float OptimumDuration = 0;

  /// The row a bar uses when the settings have none for `id`: a plain yellow-green-red bar of ten seconds.
  static ProgressBarDataItem Fallback(std::string id);
};
BOOST_DESCRIBE_STRUCT(ProgressBarDataItem, (), (ID, ColorType, BarType, ColorWeights, Time, OptimumDuration))

struct CookProgressBarData {
  std::vector<ProgressBarDataItem> ProgressBarDataList;

  /// The first row whose ID equals `id` exactly, or null.
  const ProgressBarDataItem* GetProgressBarData(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(CookProgressBarData, (), (ProgressBarDataList))

}  // namespace Pantrovia::Cook
