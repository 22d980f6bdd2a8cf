#pragma once
// Registers the saved records, their enumerations and the food catalogue (module "app-main").
namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

void RegisterFoundationDataTypes(clay::ModuleInfo& m);

}  // namespace Pantrovia
