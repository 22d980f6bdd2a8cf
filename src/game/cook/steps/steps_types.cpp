#include "game/cook/steps/steps_types.h"

#include "engine/scene/component_registry.h"
#include "game/cook/steps/chocolate_control.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/mix_controls.h"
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
  clay::RegisterComponent<MixStepControl>(m, "Pantrovia.Cook.MixStepControl");
  clay::RegisterComponent<MixPasteControl>(m, "Pantrovia.Cook.MixPasteControl");
  clay::RegisterComponent<MixMeatStuffingControl>(m, "Pantrovia.Cook.MixMeatStuffingControl");
  clay::RegisterComponent<MixMashedPotatoControl>(m, "Pantrovia.Cook.MixMashedPotatoControl");
  clay::RegisterComponent<BeatEggControl>(m, "Pantrovia.Cook.BeatEggControl");
  clay::RegisterComponent<StirPotatoControl>(m, "Pantrovia.Cook.StirPotatoControl");
  clay::RegisterComponent<StuffChickenControl>(m, "Pantrovia.Cook.StuffChickenControl");
  clay::RegisterComponent<FoldPastryControl>(m, "Pantrovia.Cook.FoldPastryControl");
  clay::RegisterComponent<MilkChocolatesControl>(m, "Pantrovia.Cook.MilkChocolatesControl");
}

}  // namespace Pantrovia::Cook
