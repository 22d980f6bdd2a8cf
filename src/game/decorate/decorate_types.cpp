/*
 * Enters the decoration types into the module's registry, each under a fixed text name, so that
 * they can be found by that name. Components, plain records and enums go through separate
 * registration calls, and the catalogue type is also declared as a data asset. A new decoration
 * type needs its own line here, with the call that fits its kind.
 */
#include "game/decorate/decorate_types.h"

#include "engine/assets/template_io.h"
#include "engine/scene/component_registry.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_idle_hint.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_obj_drag_control.h"
#include "game/decorate/decorate_popup.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"

namespace Pantrovia {

// Each name is the C++ type name behind the Pantrovia prefix. The two are separate text, so
// renaming a class does not change its registered name.
void RegisterDecorateTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<DecorationPosDir>(m, "Pantrovia.DecorationPosDir");
  clay::RegisterComponent<DecorateMeshrenderControl>(m, "Pantrovia.DecorateMeshrenderControl");
  clay::RegisterComponent<DecorateDeskControl>(m, "Pantrovia.DecorateDeskControl");
  clay::RegisterComponent<DecoratePosItemControl>(m, "Pantrovia.DecoratePosItemControl");
  clay::RegisterComponent<DecoratePosControl>(m, "Pantrovia.DecoratePosControl");
  clay::RegisterComponent<DecorateSceneManager>(m, "Pantrovia.DecorateSceneManager");
  clay::RegisterComponent<DecorateManager>(m, "Pantrovia.DecorateManager");
  clay::RegisterComponent<DecorateCompleteButton>(m, "Pantrovia.DecorateCompleteButton");
  clay::RegisterComponent<DecorateIdleHint>(m, "Pantrovia.DecorateIdleHint");
  // DecorateItem and the catalogue are registered with Register because they are data, not
  // components attached to a scene object.
  clay::Register<DecorateItem>(m, "Pantrovia.DecorateItem");
  clay::Register<DecorateItemScriptsObject>(m, "Pantrovia.DecorateItemScriptsObject");
  // The catalogue needs this second call besides its named registration: the first makes the type
  // known, this one marks it as a kind of data asset. It takes neither module nor name.
  clay::RegisterDataAssetType<DecorateItemScriptsObject>();
  clay::RegisterComponent<DecorateScrollItemBase>(m, "Pantrovia.DecorateScrollItemBase");
  clay::RegisterComponent<DecorateChoiceScrollItem>(m, "Pantrovia.DecorateChoiceScrollItem");
  clay::RegisterComponent<DecorateScrollUIBase>(m, "Pantrovia.DecorateScrollUIBase");
  clay::RegisterComponent<DecorateFloorScrollItem>(m, "Pantrovia.DecorateFloorScrollItem");
  clay::RegisterComponent<DecorateWallScrollItem>(m, "Pantrovia.DecorateWallScrollItem");
  clay::RegisterComponent<DecorateChairScrollItem>(m, "Pantrovia.DecorateChairScrollItem");
  clay::RegisterComponent<DecorateDecorationScrollItem>(m, "Pantrovia.DecorateDecorationScrollItem");
  clay::RegisterComponent<DecorateFloorScrollUI>(m, "Pantrovia.DecorateFloorScrollUI");
  clay::RegisterComponent<DecorateWallScrollUI>(m, "Pantrovia.DecorateWallScrollUI");
  clay::RegisterComponent<DecorateChairScrollUI>(m, "Pantrovia.DecorateChairScrollUI");
  // The odd spelling is the same in the class and in the text; a correction to the text alone
  // would change the name used for lookup.
  clay::RegisterComponent<DecorateDecorationlScrollUI>(m, "Pantrovia.DecorateDecorationlScrollUI");
  clay::RegisterComponent<DecorateChoiceButtonControl>(m, "Pantrovia.DecorateChoiceButtonControl");
  clay::RegisterComponent<DecorateChoiceButtonManager>(m, "Pantrovia.DecorateChoiceButtonManager");
  clay::RegisterComponent<DecorateUIContainButton>(m, "Pantrovia.DecorateUIContainButton");
  clay::RegisterComponent<DecorateUIContainControl>(m, "Pantrovia.DecorateUIContainControl");
  clay::RegisterComponent<DecorateObjDragControl>(m, "Pantrovia.DecorateObjDragControl");
}

}  // namespace Pantrovia
