#include "game/frontend/frontend_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/frontend/common/idle_motion.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/frontend/start/initialize_project.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/cook_loading_manager.h"
#include "game/littlegame/little_game_ui_manager.h"

namespace Pantrovia {

void RegisterFrontendTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<SceneLoadingType>(m, "Pantrovia.SceneLoadingType");
  clay::RegisterComponent<IdleMotion>(m, "Pantrovia.IdleMotion");
  clay::RegisterComponent<SceneLoadingManager>(m, "Pantrovia.SceneLoadingManager");
  clay::RegisterComponent<InitializeProject>(m, "Pantrovia.InitializeProject");
  // The parts of the mini-game framework that the loading screen shows.
  clay::RegisterComponent<CookGameStartManager>(m, "Pantrovia.CookGameStartManager");
  clay::RegisterComponent<CookLoadingManager>(m, "Pantrovia.CookLoadingManager");
  clay::RegisterComponent<LittleGameUIManager>(m, "Pantrovia.LittleGameUIManager");
}

}  // namespace Pantrovia
