#pragma once
// Registration of the restaurant day and its service floor: the day controller, the UI shell and the
// pause corner, the camera rig, the customer flow and its tables, the tutorial mask and the door.
#include "engine/reflect/registry.h"

namespace Pantrovia {
void RegisterRestaurantDayTypes(clay::ModuleInfo& module);
}
