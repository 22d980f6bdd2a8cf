#pragma once
// The heat steps' types: the shared pattern, the pot, oven and drink steps and their cookers.
#include "engine/reflect/registry.h"

namespace Pantrovia::Cook {

void RegisterHeatStepTypes(clay::ModuleInfo& m);

}  // namespace Pantrovia::Cook
