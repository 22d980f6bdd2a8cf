/*
 * Enters the appliance drawer's types in the given module's reflection data, each under its full
 * dotted name. Enums, components and the catalogue struct go through different calls, so a new
 * type has to be added with the call that fits its sort.
 */
#include "game/appliance/appliance_types.h"

#include "engine/assets/template_io.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/appliance/cooker_manager.h"
#include "game/appliance/cooker_shop_item.h"

namespace Pantrovia::Appliance {

void RegisterApplianceTypes(clay::ModuleInfo& m) {
  clay::Register<CookerItemScriptsObject>(m, "Pantrovia.Appliance.CookerItemScriptsObject");
  // The catalogue struct is no component: besides its reflection entry it is registered as a data
  // asset type, the form in which CookerManager::InitData loads one catalogue for each cooker
  // kind.
  clay::RegisterDataAssetType<CookerItemScriptsObject>();
  clay::RegisterEnum<CookerButtonState>(m, "Pantrovia.Appliance.CookerButtonState");
  clay::RegisterComponent<CookerButtonControl>(m, "Pantrovia.Appliance.CookerButtonControl");
  clay::RegisterComponent<CookerButtonManager>(m, "Pantrovia.Appliance.CookerButtonManager");
  clay::RegisterComponent<CookerOpenButton>(m, "Pantrovia.Appliance.CookerOpenButton");
  clay::RegisterComponent<CookerManager>(m, "Pantrovia.Appliance.CookerManager");
  clay::RegisterComponent<CookerScrollUIBase>(m, "Pantrovia.Appliance.CookerScrollUIBase");
  clay::RegisterComponent<CookerShopItem>(m, "Pantrovia.Appliance.CookerShopItem");
  clay::RegisterComponent<CookerScrollGuoItem>(m, "Pantrovia.Appliance.CookerScrollGuoItem");
  clay::RegisterComponent<CookerScrollTieBanGuoItem>(m, "Pantrovia.Appliance.CookerScrollTieBanGuoItem");
  clay::RegisterComponent<CookerScrollYouZhaItem>(m, "Pantrovia.Appliance.CookerScrollYouZhaItem");
  clay::RegisterComponent<CookerScrollKaoXiangItem>(m, "Pantrovia.Appliance.CookerScrollKaoXiangItem");
}

}  // namespace Pantrovia::Appliance
