#pragma once
// Registers the front end's components (module "app-main"): the loading screen, the start scene, the
// welcome scene and chef editor, and the world map.

namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

void RegisterFrontendTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia
