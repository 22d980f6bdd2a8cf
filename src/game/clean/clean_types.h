#pragma once
namespace clay {
class ModuleInfo;
}

namespace Pantrovia::Clean {
/// The end-of-day cleaning: the activity, its steps and tool, the hired cleaner and the tiles.
void RegisterCleanTypes(clay::ModuleInfo& m);
}  // namespace Pantrovia::Clean
