#pragma once
// Registers the download kit's types (its queue, packages and completion record).
namespace clay {
struct ModuleInfo;
}

namespace Tovaro::GameDownload {

void RegisterGameDownloadTypes(clay::ModuleInfo& m);

}  // namespace Tovaro::GameDownload
