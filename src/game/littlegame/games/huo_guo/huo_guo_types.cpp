/*
 * Adds Hotpot's enums, data types and components to the module it is given, each under a full
 * dotted name. Enums, plain data and scene components each go through their own register call.
 * This code keeps no state of its own.
 */
#include "game/littlegame/games/huo_guo/huo_guo_types.h"

#include "engine/scene/component_registry.h"
#include "game/littlegame/effects/little_game_flow_effect_controller.h"
#include "game/littlegame/games/huo_guo/huo_guo_click_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_item_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"
#include "game/littlegame/games/huo_guo/huo_guo_plate.h"

namespace Pantrovia::LittleGame::HuoGuo {

void RegisterHuoGuoTypes(clay::ModuleInfo& m) {
  // This one belongs to LittleGame itself, so its name has no HuoGuo part.
  clay::RegisterComponent<LittleGameFlowEffectController>(
      m, "Pantrovia.LittleGame.LittleGameFlowEffectController");
  clay::RegisterEnum<HuoGuoLevel>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoLevel");
  clay::RegisterEnum<HuoGuoToolType>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoToolType");
  clay::RegisterEnum<HuoGuoToolInitType>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoToolInitType");
  // These two are not components: the manager holds them by value in its own lists.
  clay::Register<HuoGuoLevelData>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoLevelData");
  clay::Register<HuoGuoData>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoData");
  clay::RegisterComponent<HuoGuoPlate>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoPlate");
  clay::RegisterComponent<HuoGuoClickControl>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoClickControl");
  clay::RegisterComponent<HuoGuoItemControl>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoItemControl");
  clay::RegisterComponent<HuoGuoManager>(m, "Pantrovia.LittleGame.HuoGuo.HuoGuoManager");
}

}  // namespace Pantrovia::LittleGame::HuoGuo
