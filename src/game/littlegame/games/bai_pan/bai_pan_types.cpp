/*
 * Registers the game's enums, data structs and components with a module under one dotted prefix.
 * The enums and plain structs go through their own register calls, and the four component classes
 * go through RegisterComponent.
 */
#include "game/littlegame/games/bai_pan/bai_pan_types.h"

#include "engine/scene/component_registry.h"
#include "game/littlegame/games/bai_pan/bai_pan_manager.h"
#include "game/littlegame/games/bai_pan/food_item_control.h"

namespace Pantrovia::LittleGame::BaiPan {

void RegisterBaiPanTypes(clay::ModuleInfo& m) {
  // Every name below is this prefix plus the C++ type name, spelled exactly as in the code.
  const std::string ns = "Pantrovia.LittleGame.BaiPan.";
  clay::RegisterEnum<Difficalty>(m, ns + "Difficalty");
  clay::RegisterEnum<PlatingFoodName>(m, ns + "PlatingFoodName");
  clay::RegisterEnum<FoodState>(m, ns + "FoodState");
  clay::Register<DifficaltyData>(m, ns + "DifficaltyData");
  clay::Register<DifficaltyRoundData>(m, ns + "DifficaltyRoundData");
  clay::Register<LevelDifficaltyRoundData>(m, ns + "LevelDifficaltyRoundData");
  clay::RegisterComponent<BaiPanMagager>(m, ns + "BaiPanMagager");
  clay::RegisterComponent<FoodItem>(m, ns + "FoodItem");
  clay::RegisterComponent<FoodItemControl>(m, ns + "FoodItemControl");
  clay::RegisterComponent<PutEffectPool>(m, ns + "PutEffectPool");
}

}  // namespace Pantrovia::LittleGame::BaiPan
