/*
 * Declares the fire components' registration function; ModuleInfo is only forward-declared.
 */
#pragma once
namespace clay {
class ModuleInfo;
}
namespace Pantrovia::Cook {
void RegisterFireTypes(clay::ModuleInfo& m);
}
