/*
 * Declares the one call that registers the appliance types.
 */
#pragma once
namespace clay {
struct ModuleInfo;
}
namespace Pantrovia::Appliance {
void RegisterApplianceTypes(clay::ModuleInfo& m);
}
