#include "game/cook/steps/steps_types.h"

#include "engine/scene/component_registry.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/swipe_controls.h"

namespace Pantrovia::Cook {

void RegisterStepsTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<ChopHalvesControl>(m, "Pantrovia.Cook.ChopHalvesControl");
  clay::RegisterComponent<ChopOnionControl>(m, "Pantrovia.Cook.ChopOnionControl");
  clay::RegisterComponent<ChopStrawberryControl>(m, "Pantrovia.Cook.ChopStrawberryControl");
  clay::RegisterComponent<PeelLettuceControl>(m, "Pantrovia.Cook.PeelLettuceControl");
  clay::RegisterComponent<CoverFlourControl>(m, "Pantrovia.Cook.CoverFlourControl");
  clay::RegisterComponent<CrushAlmondsControl>(m, "Pantrovia.Cook.CrushAlmondsControl");
  clay::RegisterComponent<ShredControl>(m, "Pantrovia.Cook.ShredControl");
}

}  // namespace Pantrovia::Cook
