#include "game/game_types.h"

#include "engine/reflect/registry.h"
#include "game/showcase/cheer_button.h"

namespace Pantrovia {

void RegisterGameTypes() {
  auto& m = clay::TypeRegistry::Module("app-main");
  Showcase::RegisterShowcaseTypes(m);
}

}  // namespace Pantrovia
