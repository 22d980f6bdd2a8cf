#pragma once
// The frying steps' types: the iron plate, the pan and the deep fryer, with their stations' effects.
#include "engine/reflect/registry.h"

namespace Pantrovia::Cook {

void RegisterFryTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::Cook
