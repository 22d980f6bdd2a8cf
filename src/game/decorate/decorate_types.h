#pragma once
// Registration of the room's decoration: the tables, the placement registry, the scene dressing and the
// editor's controller.
#include "engine/reflect/registry.h"

namespace Pantrovia {
void RegisterDecorateTypes(clay::ModuleInfo& module);
}
