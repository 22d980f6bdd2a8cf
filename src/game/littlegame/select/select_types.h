#pragma once
// The mini-games' ways in: the select screen, its carousel and controllers, the ownership store, the
// developer chooser.
#include "engine/reflect/registry.h"

namespace Pantrovia::LittleGame {

void RegisterSelectScreenTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::LittleGame
