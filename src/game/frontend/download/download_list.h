#pragma once
// Registers the game's package download types (the queue, the packages, the facade, the record).
namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

void RegisterDownloadTypes(clay::ModuleInfo& m);

}  // namespace Pantrovia
