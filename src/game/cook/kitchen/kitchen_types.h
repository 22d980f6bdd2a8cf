#pragma once
#include "engine/reflect/registry.h"

namespace Pantrovia::Cook {
/// The kitchen's cooker cards and the pieces of the stations added beside the cook core.
void RegisterKitchenTypes(clay::ModuleInfo& module);
}  // namespace Pantrovia::Cook
