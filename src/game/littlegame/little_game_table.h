#pragma once
// The one table of the ten mini-games: everything the framework needs to know about a game that is not
// its play. The start entry picks the scene from it, the game base its tutorial flag and analytics, the
// name show its jingle, voice and music, and the loading screen its least time. A new game is a row here
// and a game manager on LittleGameBase; nothing else in the framework names games one by one.
//
// Mini-game scenes are recognised by the "副本" their names carry (IsLittleGameScene), not by this table,
// so the loading screen and the map treat a scene not yet in a package the same way.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/analytics/event_collect_type.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia::LittleGame {

/// The modes a game can be played in, as bits of `LittleGameInfo::Modes`.
constexpr uint8_t ModeBit(GameMode mode) { return uint8_t(1u << int(mode)); }
constexpr uint8_t kAllModes =
    ModeBit(GameMode::挑战模式) | ModeBit(GameMode::双人模式) | ModeBit(GameMode::街机模式);

struct LittleGameInfo {
  Pantrovia::LittleGameType Type;
  /// The game's scene (knife row and swipe cut share one; its chooser reads the saved game).
  const char* Scene;
  uint8_t Modes;
  /// The loading screen's least time before this game, outside the two-player and arcade modes, whose
  /// own countdowns let it go sooner.
  float LoadingSeconds;
  /// The saved flag that the game's tutorial has been played once.
  bool Data::LittleGame::LittleGameData::*EnterFlag;
  /// The label of the entry event (`游戏进入`).
  const char* EntryLabel;
  /// The challenge's entered event; won and lost follow it in `EventCollectType`.
  EventCollectType ChallengeEnter;
  /// Sent when an arcade game ends, with the round reached.
  EventCollectType ArcadeEvent;
  // The name show: the jingle under the title, how long the title stays, the voice that says the name,
  // and the music of the game.
  const char* Jingle;
  float TitleSeconds;
  const char* NameVoice;
  const char* Music;
  /// Languages whose name voice stays silent (its length is still waited), blank-separated.
  const char* SilentNameLanguages;

  EventCollectType ChallengeWon() const { return EventCollectType(int(ChallengeEnter) + 1); }
  EventCollectType ChallengeLost() const { return EventCollectType(int(ChallengeEnter) + 2); }
  bool HasMode(GameMode mode) const { return (Modes & ModeBit(mode)) != 0; }
  bool NameVoiceSilentIn(std::string_view language) const;
};

/// Every game, in `LittleGameType` order.
const std::array<LittleGameInfo, 10>& LittleGames();
/// The row of `type`; null for the chef challenge, "无" or any other value.
const LittleGameInfo* FindLittleGame(Pantrovia::LittleGameType type);
/// The scene of `type`: "没有" for a type without a game.
std::string SceneOfLittleGame(Pantrovia::LittleGameType type);
/// The enumerator's own name ("拔萝卜大赛"), which names the game's title template, its second copy in a
/// two-player scene and its entry in the recent-games list.
std::string LittleGameMemberName(Pantrovia::LittleGameType type);
/// The game's icon, the sprite its carousel card and its title show ("frontend/select/game_<member>").
std::string LittleGameIconSprite(Pantrovia::LittleGameType type);
/// A mini-game scene's name contains "副本".
bool IsLittleGameScene(std::string_view sceneName);

}  // namespace Pantrovia::LittleGame
