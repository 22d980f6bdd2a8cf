#pragma once
// Registers the analytics reporter, its event catalogues and records (module "app-main").
namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

void RegisterAnalyticsTypes(clay::ModuleInfo& m);

}  // namespace Pantrovia
