/*
 * Enters the popcorn game's enum, its level record and its components into the engine's reflection
 * registry under the module handed in, pairing each C++ type with a dotted string name.
 */
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_types.h"

#include "engine/scene/component_registry.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_effects.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_item.h"
#include "game/littlegame/games/bao_mi_hua/bao_mi_hua_manager.h"

namespace Pantrovia::LittleGame::BaoMiHua {

void RegisterBaoMiHuaTypes(clay::ModuleInfo& m) {
  // The names are string literals that nothing ties to the C++ types, so renaming a class leaves
  // its registered name as it was. Enums, plain records and components each go through their own
  // call.
  clay::RegisterEnum<CornState>(m, "Pantrovia.LittleGame.BaoMiHua.CornState");
  clay::Register<BaoMiHuaLevelData>(m, "Pantrovia.LittleGame.BaoMiHua.BaoMiHuaLevelData");
  clay::RegisterComponent<BaoMiHuaItem>(m, "Pantrovia.LittleGame.BaoMiHua.BaoMiHuaItem");
  clay::RegisterComponent<BaoMiHuaItemPool>(m, "Pantrovia.LittleGame.BaoMiHua.BaoMiHuaItemPool");
  clay::RegisterComponent<PopcornEffectPool>(m, "Pantrovia.LittleGame.BaoMiHua.PopcornEffectPool");
  clay::RegisterComponent<IceItem>(m, "Pantrovia.LittleGame.BaoMiHua.IceItem");
  clay::RegisterComponent<FingerEffectControl>(m, "Pantrovia.LittleGame.BaoMiHua.FingerEffectControl");
  clay::RegisterComponent<BaoMiHuaHatch>(m, "Pantrovia.LittleGame.BaoMiHua.BaoMiHuaHatch");
  clay::RegisterComponent<BaoMiHuaManager>(m, "Pantrovia.LittleGame.BaoMiHua.BaoMiHuaManager");
}

}  // namespace Pantrovia::LittleGame::BaoMiHua
