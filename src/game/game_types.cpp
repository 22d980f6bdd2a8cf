#include "game/game_types.h"

#include "engine/reflect/registry.h"

namespace Pantrovia {

void RegisterGameTypes() { [[maybe_unused]] auto& m = clay::TypeRegistry::Module("app-main"); }

}  // namespace Pantrovia
