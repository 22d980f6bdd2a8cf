#pragma once
// Conveyor cut's types, registered into the game's module.
#include "engine/reflect/registry.h"

namespace Pantrovia::LittleGame::ChuanSongDai {

void RegisterChuanSongDaiTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::LittleGame::ChuanSongDai
