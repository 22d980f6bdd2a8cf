// The framework's content types, in the order discovery lists them.
#include "engine/reflect/registry.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {

void RegisterContentTypes() { [[maybe_unused]] auto& m = clay::TypeRegistry::Module("kq-orn"); }

}  // namespace Tovaro::Orn
