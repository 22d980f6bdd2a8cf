#pragma once
// Registers the framework's facade entry points with the type registry, where the facade finds them by
// module, class and method name, and lists their modules.
#include "engine/reflect/registry.h"

namespace Tovaro::Orn {

void RegisterKalapiEntryPoints(clay::ModuleInfo& module);
/// The facade's targets in the framework's internal module: the code name and the channel and language
/// predicates.
void RegisterKalapiInternalTargets(clay::ModuleInfo& internal);

}  // namespace Tovaro::Orn
