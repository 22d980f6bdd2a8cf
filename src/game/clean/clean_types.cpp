/*
 * Registers the cleaning components with the module passed in, so this is the one place that ties
 * each class to its registered name.
 */
#include "game/clean/clean_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/clean/back_room_look.h"
#include "game/clean/back_room_sun.h"
#include "game/clean/clean_canvas_control.h"
#include "game/clean/clean_idle_hint.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_steps.h"
#include "game/clean/clean_tool.h"
#include "game/clean/cleaner_anim_control.h"
#include "game/clean/cleaner_split_screen_control.h"

namespace Pantrovia::Clean {

// Every name is "Pantrovia." followed by the class name, for example "Pantrovia.CleanTool" for
// CleanTool. The name is a plain string that the compiler does not compare with the class, so
// renaming a class means changing both by hand. A component added here also needs the header that
// declares it among the includes above.
void RegisterCleanTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<BackRoomLook>(m, "Pantrovia.BackRoomLook");
  clay::RegisterComponent<BackRoomSun>(m, "Pantrovia.BackRoomSun");
  clay::RegisterComponent<CleanItemControl>(m, "Pantrovia.CleanItemControl");
  clay::RegisterComponent<CleanGradeControl>(m, "Pantrovia.CleanGradeControl");
  clay::RegisterComponent<CleanManager>(m, "Pantrovia.CleanManager");
  // The two step bases are registered as components in their own right, ahead of the five tasks
  // built on them: oil, window and floor derive from CleanCanvasStepBase, water and plate directly
  // from CleanStepControlBase.
  clay::RegisterComponent<CleanStepControlBase>(m, "Pantrovia.CleanStepControlBase");
  clay::RegisterComponent<CleanCanvasStepBase>(m, "Pantrovia.CleanCanvasStepBase");
  clay::RegisterComponent<CleanTool>(m, "Pantrovia.CleanTool");
  clay::RegisterComponent<CleanIdleHint>(m, "Pantrovia.CleanIdleHint");
  clay::RegisterComponent<CleanCanvasControl>(m, "Pantrovia.CleanCanvasControl");
  clay::RegisterComponent<CleanOilStepControl>(m, "Pantrovia.CleanOilStepControl");
  clay::RegisterComponent<CleanWindowStepControl>(m, "Pantrovia.CleanWindowStepControl");
  clay::RegisterComponent<CleanFloorStepControl>(m, "Pantrovia.CleanFloorStepControl");
  clay::RegisterComponent<CleanWaterStepControl>(m, "Pantrovia.CleanWaterStepControl");
  clay::RegisterComponent<CleanPlateStepControl>(m, "Pantrovia.CleanPlateStepControl");
  clay::RegisterComponent<CleanerAnimControl>(m, "Pantrovia.CleanerAnimControl");
  clay::RegisterComponent<CleanerSplitScreenControl>(m, "Pantrovia.CleanerSplitScreenControl");
  clay::RegisterComponent<CleanSettlementSplitScreenCameraControl>(
      m, "Pantrovia.CleanSettlementSplitScreenCameraControl");
  clay::RegisterComponent<CleanSettlementPanelControl>(m, "Pantrovia.CleanSettlementPanelControl");
}

}  // namespace Pantrovia::Clean
