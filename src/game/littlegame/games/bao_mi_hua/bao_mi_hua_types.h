#pragma once
// Popcorn's types, registered into the game's module.
#include "engine/reflect/registry.h"

namespace Pantrovia::LittleGame::BaoMiHua {

void RegisterBaoMiHuaTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::LittleGame::BaoMiHua
