#pragma once
// The mini-game framework's types, registered into the game's module.
#include "engine/reflect/registry.h"

namespace Pantrovia::LittleGame {

void RegisterLittleGameTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::LittleGame
