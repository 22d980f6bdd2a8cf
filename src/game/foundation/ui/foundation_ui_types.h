#pragma once
// The game's own widgets and small visual components, registered into the game's module.
namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

void RegisterFoundationUITypes(clay::ModuleInfo& m);

}  // namespace Pantrovia
