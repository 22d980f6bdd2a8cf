#pragma once
// Hotpot's types, registered into the game's module.
#include "engine/reflect/registry.h"

namespace Pantrovia::LittleGame::HuoGuo {

void RegisterHuoGuoTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::LittleGame::HuoGuo
