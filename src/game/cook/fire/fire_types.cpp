/*
 * Registers the five fire components with a module in one call, each under a dotted string name.
 * The names are spelled out here instead of being derived from the C++ types, so renaming a class
 * leaves its registered name unchanged until the string is edited too.
 */
#include "game/cook/fire/fire_types.h"

#include "engine/scene/component_registry.h"
#include "game/cook/fire/fire_control.h"
#include "game/cook/fire/fire_extinguisher.h"
#include "game/cook/fire/fire_man_control.h"
#include "game/cook/fire/fire_progress_bar.h"
#include "game/cook/fire/fire_sign_bubble.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::Cook {

void RegisterFireTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<FireControl>(m, "Pantrovia.Cook.FireControl");
  clay::RegisterComponent<FireProgressBar>(m, "Pantrovia.Cook.FireProgressBar");
  clay::RegisterComponent<FireExtinguisher>(m, "Pantrovia.Cook.FireExtinguisher");
  clay::RegisterComponent<FireManControl>(m, "Pantrovia.Cook.FireManControl");
  clay::RegisterComponent<FireSignBubble>(m, "Pantrovia.Cook.FireSignBubble");
}

}  // namespace Pantrovia::Cook
