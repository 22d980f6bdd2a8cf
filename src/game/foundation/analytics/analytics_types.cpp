// The analytics types, in the order discovery lists them.
#include "game/foundation/analytics/analytics_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/foundation/analytics/collecting_manager.h"

namespace Pantrovia {

void RegisterAnalyticsTypes(clay::ModuleInfo& m) {
  // Enums go in first, then the data records, then the component that sends them.
  clay::RegisterEnum<EventCollectType>(m, "Pantrovia.EventCollectType");
  clay::RegisterEnum<EventToolType>(m, "Pantrovia.EventToolType");
  clay::RegisterEnum<LevelStatus>(m, "Pantrovia.LevelStatus");
  clay::RegisterEnum<BonusType>(m, "Pantrovia.BonusType");
  // These four are the plain records that CollectingManager fills and serialises to JSON, so they
  // use Register; only the manager itself is registered as a component.
  clay::Register<UseData>(m, "Pantrovia.UseData");
  clay::Register<BaughtData>(m, "Pantrovia.BaughtData");
  clay::Register<BonusData>(m, "Pantrovia.BonusData");
  clay::Register<LevelData>(m, "Pantrovia.LevelData");
  clay::RegisterComponent<CollectingManager>(m, "Pantrovia.CollectingManager");
}

}  // namespace Pantrovia
