#pragma once
// Registers the package download types (downloader, server choice, key list) into a module.
namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn {

void RegisterDownloadTypes(clay::ModuleInfo& m);

}  // namespace Tovaro::Orn
