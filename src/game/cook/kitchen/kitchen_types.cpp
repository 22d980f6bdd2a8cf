#include "game/cook/kitchen/kitchen_types.h"

#include "engine/scene/component_registry.h"
#include "game/cook/kitchen/cooker_card.h"

namespace Pantrovia::Cook {

void RegisterKitchenTypes(clay::ModuleInfo& m) {
  clay::Register<CookerItem>(m, "Pantrovia.Cook.CookerItem");
  clay::RegisterComponent<CookerScrollItemBase>(m, "Pantrovia.Cook.CookerScrollItemBase");
}

}  // namespace Pantrovia::Cook
