/*
 * Registers a set of component classes with the module it is given, each under a fixed text name.
 * One function makes the calls in a row, and the includes above bring in the class definitions
 * they need. It keeps no state of its own; everything goes into the module passed in.
 */
#include "game/foundation/ui/foundation_ui_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/foundation/devtools/up_level_test.h"
#include "game/foundation/oldmenu/food_menu_manager.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/foundation/ui/fading_effects.h"
#include "game/foundation/ui/object_button.h"
#include "game/foundation/ui/shake_hint.h"
#include "game/foundation/ui/time_left_ring.h"

namespace Pantrovia {

// Nothing here registers itself at program start, so these types are registered through this
// function only when it is called. A new component needs its header included above and a line of
// its own here.
void RegisterFoundationUITypes(clay::ModuleInfo& m) {
  // The name is a literal separate from the class, so renaming the class leaves the registered
  // name as it was, and the compiler does not check that the two agree.
  clay::RegisterComponent<CommonUIButtonBase>(m, "Pantrovia.CommonUIButtonBase");
  clay::RegisterComponent<ShakeHint>(m, "Pantrovia.ShakeHint");
  clay::RegisterComponent<ObjectButton>(m, "Pantrovia.ObjectButton");
  clay::RegisterComponent<MoveWithWater>(m, "Pantrovia.MoveWithWater");
  clay::RegisterComponent<GoDisappear>(m, "Pantrovia.GoDisappear");
  clay::RegisterComponent<GoFade>(m, "Pantrovia.GoFade");
  clay::RegisterComponent<TimeLeftRing>(m, "Pantrovia.TimeLeftRing");
  clay::RegisterComponent<UpLevelTest>(m, "Pantrovia.UpLevelTest");
  // From here on the classes sit in the nested Menu namespace, but the registered names leave that
  // part out: Menu::FoodMenuManager becomes "Pantrovia.FoodMenuManager".
  clay::RegisterComponent<Menu::FoodMenuManager>(m, "Pantrovia.FoodMenuManager");
  clay::RegisterComponent<Menu::FoodMenuScrollUIBase>(m, "Pantrovia.FoodMenuScrollUIBase");
  clay::RegisterComponent<Menu::FoodMenuScrollUI>(m, "Pantrovia.FoodMenuScrollUI");
  clay::RegisterComponent<Menu::FoodMenuScrollItemBase>(m, "Pantrovia.FoodMenuScrollItemBase");
  clay::RegisterComponent<Menu::FoodMenuScrollItem>(m, "Pantrovia.FoodMenuScrollItem");
  clay::RegisterComponent<Menu::FoodMenuChoiceControl>(m, "Pantrovia.FoodMenuChoiceControl");
  clay::RegisterComponent<Menu::FoodMenuChoiceManager>(m, "Pantrovia.FoodMenuChoiceManager");
  clay::RegisterComponent<Menu::FoodMenuTimeControl>(m, "Pantrovia.FoodMenuTimeControl");
  clay::RegisterComponent<Menu::FoodMenuPriceControl>(m, "Pantrovia.FoodMenuPriceControl");
  clay::RegisterComponent<Menu::FoodMenuCompleteButton>(m, "Pantrovia.FoodMenuCompleteButton");
  clay::RegisterComponent<Menu::FoodMenuCoinControl>(m, "Pantrovia.FoodMenuCoinControl");
  clay::RegisterComponent<Menu::FoodMenuFreeFoodManager>(m, "Pantrovia.FoodMenuFreeFoodManager");
  clay::RegisterComponent<Menu::FoodMenuFreeFoodControl>(m, "Pantrovia.FoodMenuFreeFoodControl");
  clay::RegisterComponent<Menu::FoodMenuFreeDragControl>(m, "Pantrovia.FoodMenuFreeDragControl");
}

}  // namespace Pantrovia
