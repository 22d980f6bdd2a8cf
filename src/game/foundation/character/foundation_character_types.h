#pragma once
// The chef's look, actor and parts, registered into the game's module.
namespace clay {
struct ModuleInfo;
}

namespace Pantrovia::Character {

void RegisterCharacterTypes(clay::ModuleInfo& m);

}  // namespace Pantrovia::Character
