// The game's sound types, in the order discovery lists them.
#include "game/foundation/audio/foundation_audio_types.h"
#include "engine/scene/component_registry.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_loop_ins.h"

namespace Pantrovia {

void RegisterFoundationAudioTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<AudioPlayManager>(m, "Pantrovia.AudioPlayManager");
  clay::RegisterComponent<CharacterLoopIns>(m, "Pantrovia.CharacterLoopIns");
}

}  // namespace Pantrovia
