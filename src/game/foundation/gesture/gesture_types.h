#pragma once
// The touch gestures, registered into the game's module.
namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

void RegisterGestureTypes(clay::ModuleInfo& m);

}  // namespace Pantrovia
