#pragma once
namespace clay {
class ModuleInfo;
}

namespace Pantrovia {
/// The daily menu, medals, the star row and the star-up ceremony.
void RegisterProgressionTypes(clay::ModuleInfo& m);
}  // namespace Pantrovia
