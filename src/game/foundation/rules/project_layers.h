#pragma once
// The render and hit-test layers the game names.
namespace Pantrovia {

struct ProjectLayers {
  static constexpr int Default = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Water = 4;
  static constexpr int UI = 5;
  static constexpr int EventTrigger = 8;
  static constexpr int 装饰摆件 = 9;   // decoration ornaments
  static constexpr int 金币UI = 10;    // the coin bar
  static constexpr int ui动作 = 15;    // UI animation
  static constexpr int 正在做菜 = 16;  // cooking in progress
  static constexpr int 副本引导 = 19;  // mini-game tutorial
  static constexpr int ExtraUI = 21;
  static constexpr int ModeSelectUI = 25;
  static constexpr int DynamicWaterPlaneCollider = 31;
};

}  // namespace Pantrovia
