#include "game/cook/steps/fry/fry_types.h"

#include "engine/scene/component_registry.h"
#include "game/cook/steps/fry/deep_fry_control.h"
#include "game/cook/steps/fry/egg_muffin_controls.h"
#include "game/cook/steps/fry/fry_control.h"
#include "game/cook/steps/fry/iron_plate_fry_control.h"
#include "game/cook/steps/fry/make_omelette_control.h"
#include "game/cook/steps/fry/two_sided_fry_control.h"

namespace Pantrovia::Cook {

void RegisterFryTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<DeepFryControl>(m, "Pantrovia.Cook.DeepFryControl");
  clay::RegisterComponent<FryControl>(m, "Pantrovia.Cook.FryControl");
  clay::RegisterComponent<FryFatBeefControl>(m, "Pantrovia.Cook.FryFatBeefControl");
  clay::RegisterComponent<MakeOmeletteControl>(m, "Pantrovia.Cook.MakeOmeletteControl");
  clay::RegisterComponent<TwoSidedFryControl>(m, "Pantrovia.Cook.TwoSidedFryControl");
  clay::RegisterComponent<IronPlateFryControl>(m, "Pantrovia.Cook.IronPlateFryControl");
  clay::RegisterComponent<IronPlateFrySkewerControl>(m, "Pantrovia.Cook.IronPlateFrySkewerControl");
  clay::RegisterComponent<LandedFryControl>(m, "Pantrovia.Cook.LandedFryControl");
  clay::RegisterComponent<IronPlateFryEggControl>(m, "Pantrovia.Cook.IronPlateFryEggControl");
  clay::RegisterComponent<IronPlateFryMuffinControl>(m, "Pantrovia.Cook.IronPlateFryMuffinControl");
  clay::RegisterComponent<TamagoyakiControl>(m, "Pantrovia.Cook.TamagoyakiControl");
}

}  // namespace Pantrovia::Cook
