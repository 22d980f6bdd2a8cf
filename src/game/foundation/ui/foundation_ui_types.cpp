#include "game/foundation/ui/foundation_ui_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia {

void RegisterFoundationUITypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<CommonUIButtonBase>(m, "Pantrovia.CommonUIButtonBase");
}

}  // namespace Pantrovia
