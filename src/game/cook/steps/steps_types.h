#pragma once
// The step controls of the cutting board, registered by their full names.
#include "engine/reflect/registry.h"

namespace Pantrovia::Cook {
void RegisterStepsTypes(clay::ModuleInfo& module);
}
