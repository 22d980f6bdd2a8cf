#pragma once
// The frying steps' types: the iron plate, the pan and the deep fryer, with their stations' effects.
#include <optional>
#include <string>

#include "engine/reflect/registry.h"

namespace clay {
class Object;
}

namespace Pantrovia::Cook {

/// A food fried side by side shows each side's browned look at the end of its range: side A's range must
/// rise and side B's fall, or that side shows its end look from the first move of its pointer. The fault
/// names the template and the range.
std::optional<std::string> CheckSideRanges(const clay::Object& root);

void RegisterFryTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::Cook
