#include "game/decorate/decorate_types.h"

#include "engine/scene/component_registry.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"

namespace Pantrovia {

void RegisterDecorateTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<DecorationPosDir>(m, "Pantrovia.DecorationPosDir");
  clay::RegisterComponent<DecorateMeshrenderControl>(m, "Pantrovia.DecorateMeshrenderControl");
  clay::RegisterComponent<DecorateDeskControl>(m, "Pantrovia.DecorateDeskControl");
  clay::RegisterComponent<DecoratePosItemControl>(m, "Pantrovia.DecoratePosItemControl");
  clay::RegisterComponent<DecoratePosControl>(m, "Pantrovia.DecoratePosControl");
  clay::RegisterComponent<DecorateSceneManager>(m, "Pantrovia.DecorateSceneManager");
  clay::RegisterComponent<DecorateManager>(m, "Pantrovia.DecorateManager");
}

}  // namespace Pantrovia
