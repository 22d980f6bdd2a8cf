#pragma once
// The fixed names of the game's scenes. Other code classifies them by parts of the name, which the names
// therefore carry exactly: "西式" Western, "日式" Japanese, "内景" an interior, "副本" a mini-game,
// "厨师挑战" the cook challenge. Which mini-game plays in which scene is the mini-games' own table; the
// swipe-cut and knife-row games share one scene.
#include <array>
#include <string_view>

namespace Pantrovia {

struct ProjectSceneNames {
  static constexpr const char* 欢迎场景 = "欢迎场景";  // the welcome scene (title and chef editor)
  static constexpr const char* Loading = "Loading";
  static constexpr const char* InitializeProject = "InitializeProject";  // start-up's hand-over scene
  static constexpr const char* 角色选择 = "角色选择";          // chef choice (earlier scene, unused)
  static constexpr const char* 地图选择界面 = "地图选择界面";  // the earlier map scene, still tested
  static constexpr const char* 西式餐厅内景 = "西式餐厅内景";
  static constexpr const char* 西式餐厅外景 = "西式餐厅外景白天";
  static constexpr const char* 西式餐厅外景夜晚 = "西式餐厅外景-夜晚";
  static constexpr const char* 日式餐厅内景 = "日式场景内景";
  static constexpr const char* 日式餐厅外景 = "日式餐厅外景";
  static constexpr const char* 日式餐厅外景夜晚 = "日式餐厅外景-夜晚";
  static constexpr const char* 副本选择场景 = "小游戏选择(暂用)";  // the mini-game chooser
  static constexpr const char* 厨师挑战场景 = "(厨师挑战)厨师挑战2级";
  static constexpr const char* 爆米花场景 = "(副本)比赛爆米花";
  static constexpr const char* 日式料理场景 = "(副本)日式料理";
  static constexpr const char* 食物摆盘场景 = "(副本)比赛摆盘";
  static constexpr const char* 接水果场景 = "(副本)接水果";
  static constexpr const char* 切蔬菜场景 = "(副本)比赛切蔬菜";
  static constexpr const char* 传送带切东西场景 = "(副本)传送带切东西";
  static constexpr const char* 做三明治场景 = "(副本)比赛做三明治";
  static constexpr const char* 火锅场景 = "(副本)通用桌面（关东煮）";
  static constexpr const char* 切萝卜场景 = "(副本)比赛切蔬菜";
  static constexpr const char* 拔萝卜场景 = "(副本)拔萝卜";
  static constexpr const char* Pantrovia欢迎场景 = "Pantrovia欢迎场景";  // the world map

  /// Every field in declaration order.
  static constexpr std::array<const char*, 23> kAll = {
      欢迎场景,         Loading,      角色选择,     地图选择界面,     西式餐厅内景,     西式餐厅外景,
      西式餐厅外景夜晚, 日式餐厅内景, 日式餐厅外景, 日式餐厅外景夜晚, 副本选择场景,     厨师挑战场景,
      爆米花场景,       日式料理场景, 食物摆盘场景, 接水果场景,       切蔬菜场景,       传送带切东西场景,
      做三明治场景,     火锅场景,     切萝卜场景,   拔萝卜场景,       Pantrovia欢迎场景};
};

}  // namespace Pantrovia
