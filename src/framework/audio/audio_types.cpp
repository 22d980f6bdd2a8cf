// The framework's audio types, in the order discovery lists them.
#include "engine/reflect/registry.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {

void RegisterAudioTypes() { [[maybe_unused]] auto& m = clay::TypeRegistry::Module("kq-orn"); }

}  // namespace Tovaro::Orn
