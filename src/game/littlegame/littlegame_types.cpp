#include "game/littlegame/littlegame_types.h"

#include "engine/scene/component_registry.h"
#include "game/littlegame/google_channel_back.h"

namespace Pantrovia::LittleGame {

void RegisterLittleGameTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<GoogleChannelBack>(m, "Pantrovia.LittleGame.GoogleChannelBack");
}

}  // namespace Pantrovia::LittleGame
