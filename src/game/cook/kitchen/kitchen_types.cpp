/*
 * Registers the kitchen's card, mark, progress and station types with the module under fixed
 * names, one call per type.
 */
#include "game/cook/kitchen/kitchen_types.h"

#include "engine/scene/component_registry.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/cook_place_burn.h"
#include "game/cook/kitchen/cooker_card.h"
#include "game/cook/kitchen/cooker_progress_control.h"
#include "game/cook/kitchen/put_cooker_mark.h"

namespace Pantrovia::Cook {

void RegisterKitchenTypes(clay::ModuleInfo& m) {
  // The name is a literal of its own, so renaming the C++ class does not change it. CookerItem
  // goes through Register, the component types below through RegisterComponent.
  clay::Register<CookerItem>(m, "Pantrovia.Cook.CookerItem");
  clay::RegisterComponent<CookerScrollItemBase>(m, "Pantrovia.Cook.CookerScrollItemBase");
  clay::RegisterComponent<PutCookerMark>(m, "Pantrovia.Cook.PutCookerMark");
  clay::RegisterComponent<CookerProgressControl>(m, "Pantrovia.Cook.CookerProgressControl");
  clay::RegisterComponent<DeepFryCookPlace>(m, "Pantrovia.Cook.DeepFryCookPlace");
  clay::RegisterComponent<PotCookPlace>(m, "Pantrovia.Cook.PotCookPlace");
  clay::RegisterComponent<OvenCookPlace>(m, "Pantrovia.Cook.OvenCookPlace");
  clay::RegisterComponent<CookPlaceGetBurnControl>(m, "Pantrovia.Cook.CookPlaceGetBurnControl");
}

}  // namespace Pantrovia::Cook
