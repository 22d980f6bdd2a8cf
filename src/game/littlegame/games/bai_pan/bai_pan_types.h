#pragma once
// Plating's types, registered into the game's module.
#include "engine/reflect/registry.h"

namespace Pantrovia::LittleGame::BaiPan {

void RegisterBaiPanTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::LittleGame::BaiPan
