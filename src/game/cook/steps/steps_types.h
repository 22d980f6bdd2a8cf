#pragma once
// The step controls of the cutting board, registered by their full names.
#include <optional>
#include <string>

#include "engine/reflect/registry.h"

namespace clay {
class Object;
}

namespace Pantrovia::Cook {
void RegisterStepsTypes(clay::ModuleInfo& module);
/// The bake's rule for the board steps whose bar is sized by form B: their counts must be odd.
std::optional<std::string> CheckBoardCounts(const clay::Object& root);
}  // namespace Pantrovia::Cook
