// The framework's core types, in the order discovery lists them.
#include "engine/reflect/registry.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {

void RegisterCoreTypes() { [[maybe_unused]] auto& m = clay::TypeRegistry::Module("kq-orn"); }

}  // namespace Tovaro::Orn
