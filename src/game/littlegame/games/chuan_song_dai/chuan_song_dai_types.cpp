/*
 * Makes the conveyor game's enums, data records and components known to the engine's reflection
 * under their full dotted names. One function does it all, adding each type to the module it is
 * given.
 */
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_types.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_character_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_item_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_machine.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_manager.h"

namespace Pantrovia::LittleGame::ChuanSongDai {

// Goes from the enums to the records and then to the components, so a new type belongs in the
// matching group. A component takes RegisterComponent, a plain record Register and an enum
// RegisterEnum.
void RegisterChuanSongDaiTypes(clay::ModuleInfo& m) {
  // The prefix ends in a dot because each type's name is appended directly. Those names are plain
  // text that the compiler does not compare with the types, so renaming a type means changing its
  // text by hand.
  const std::string ns = "Pantrovia.LittleGame.ChuanSongDai.";
  clay::RegisterEnum<ChuanSongDaiLevel>(m, ns + "ChuanSongDaiLevel");
  clay::RegisterEnum<CutType>(m, ns + "CutType");
  clay::RegisterEnum<ChuanSongDaiFruitTypeInLevelOne>(m, ns + "ChuanSongDaiFruitTypeInLevelOne");
  clay::RegisterEnum<ChuanSongDaiFruitTypeInLevelTwo>(m, ns + "ChuanSongDaiFruitTypeInLevelTwo");
  clay::RegisterEnum<ChuanSongDaiFruitTypeInLevelThree>(m, ns + "ChuanSongDaiFruitTypeInLevelThree");
  clay::RegisterEnum<ChuanSongDaiFruitTypeInLevelFour>(m, ns + "ChuanSongDaiFruitTypeInLevelFour");
  clay::RegisterEnum<ChuanSongDaiFruitTypeInLevelFive>(m, ns + "ChuanSongDaiFruitTypeInLevelFive");
  clay::Register<ChuanSongDaiLevelData>(m, ns + "ChuanSongDaiLevelData");
  clay::Register<ChuanSongDaiData>(m, ns + "ChuanSongDaiData");
  clay::RegisterComponent<ChuanSongDaiManager>(m, ns + "ChuanSongDaiManager");
  clay::RegisterComponent<ChuanSongDaiMachine>(m, ns + "ChuanSongDaiMachine");
  clay::RegisterComponent<ChuanSongDaiTrigger>(m, ns + "ChuanSongDaiTrigger");
  clay::RegisterComponent<ChuanSongDaiItemControl>(m, ns + "ChuanSongDaiItemControl");
  clay::RegisterComponent<ChuanSongDaiPart>(m, ns + "ChuanSongDaiPart");
  clay::RegisterComponent<ChuanSongDaiCharacterControl>(m, ns + "ChuanSongDaiCharacterControl");
}

}  // namespace Pantrovia::LittleGame::ChuanSongDai
