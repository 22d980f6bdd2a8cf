/*
 * Enters the kitchen's heating components, cookers and step controls alike, in a module's
 * component registry. RegisterHeatStepTypes hands the caller's ModuleInfo to one RegisterComponent
 * call per class, which pairs the C++ type with a text name. The matching header declares just
 * that function, so a caller needs none of the cooker and control headers included here. No state
 * is kept between calls; the whole effect is on the ModuleInfo passed in.
 */
#include "game/cook/steps/heat/heat_types.h"

#include "engine/scene/component_registry.h"
#include "game/cook/cookers/drink_machine_cooker.h"
#include "game/cook/cookers/oven_cooker.h"
#include "game/cook/cookers/pot_cooker.h"
#include "game/cook/cookers/sake_pot_cooker.h"
#include "game/cook/steps/heat/bake_control.h"
#include "game/cook/steps/heat/bean_paste_control.h"
#include "game/cook/steps/heat/boil_control.h"
#include "game/cook/steps/heat/boil_filling_control.h"
#include "game/cook/steps/heat/get_drink_control.h"
#include "game/cook/steps/heat/heat_step_control.h"

namespace Pantrovia::Cook {

// Each string is "Pantrovia.Cook." followed by the class name as spelt in C++. The compiler checks
// the type but not the string, so renaming a class leaves its registered name as it was.
void RegisterHeatStepTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<PotCooker>(m, "Pantrovia.Cook.PotCooker");
  clay::RegisterComponent<OvenCooker>(m, "Pantrovia.Cook.OvenCooker");
  clay::RegisterComponent<DrinkMachineCooker>(m, "Pantrovia.Cook.DrinkMachineCooker");
  clay::RegisterComponent<HeatStepControl>(m, "Pantrovia.Cook.HeatStepControl");
  clay::RegisterComponent<BoilControl>(m, "Pantrovia.Cook.BoilControl");
  clay::RegisterComponent<BoilRedBeanSoupControl>(m, "Pantrovia.Cook.BoilRedBeanSoupControl");
  clay::RegisterComponent<BoilRiceControl>(m, "Pantrovia.Cook.BoilRiceControl");
  clay::RegisterComponent<BoilRedBeanPasteControl>(m, "Pantrovia.Cook.BoilRedBeanPasteControl");
  clay::RegisterComponent<BoilWithFillingControl>(m, "Pantrovia.Cook.BoilWithFillingControl");
  clay::RegisterComponent<BoilWithCreamControl>(m, "Pantrovia.Cook.BoilWithCreamControl");
  clay::RegisterComponent<BoilWithSaltControl>(m, "Pantrovia.Cook.BoilWithSaltControl");
  clay::RegisterComponent<BakeControl>(m, "Pantrovia.Cook.BakeControl");
  clay::RegisterComponent<BakePastaControl>(m, "Pantrovia.Cook.BakePastaControl");
  clay::RegisterComponent<GetDrinkControl>(m, "Pantrovia.Cook.GetDrinkControl");
  clay::RegisterComponent<SakePotCooker>(m, "Pantrovia.Cook.SakePotCooker");
  clay::RegisterComponent<GetSakeControl>(m, "Pantrovia.Cook.GetSakeControl");
}

}  // namespace Pantrovia::Cook
