#pragma once
// Registers the kitchen's types: enumerations, data assets and components (module "app-main").
namespace clay {
struct ModuleInfo;
}

namespace Pantrovia::Cook {

void RegisterCookTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia::Cook
