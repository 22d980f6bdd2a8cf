#pragma once
// The sandwich game's types, registered into the game's module.
#include "engine/reflect/registry.h"

namespace Pantrovia::LittleGame::MakeSandwich {

void RegisterSandwichTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::LittleGame::MakeSandwich
