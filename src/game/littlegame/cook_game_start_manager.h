#pragma once
// The start entry of every mini-game, kept across scene loads: which game is to be played and in which
// mode. A start records the game, the rank it is played at and the recent-games list in the saved
// mini-game record, then loads the game's scene through the loading screen. The map's panel, the select
// screen's carousel and the result screens all start games here; the mode survives the scene change in
// this manager, the rank in the record.
#include <boost/describe.hpp>

#include <memory>

#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia {

class CookGameStartManager : public HelperSingleton<CookGameStartManager> {
 public:
  /// More distinct games than this in the recent list empties it, so the next-game draw starts afresh.
  static constexpr size_t kMaxRecentGames = 9;

  /// The saved record this manager writes into; the same object the storage holds.
  std::shared_ptr<Data::LittleGame::LittleGameData> littleGameData;
  /// The held mode; challenge until the select screen's mode panel changes it.
  GameMode CurrentMode = GameMode::挑战模式;
  /// The held game; the carousel sets it just before its start.
  LittleGameType CurrentGame = LittleGameType::爆米花;

  /// Kept across scene loads with its "[Helper]" object.
  void Awake() override;

  void SetCurrentGame(LittleGameType gameType) { CurrentGame = gameType; }
  /// Reads the saved record again (after another part replaced it).
  void InitUIData();
  /// Records `gameType` as the game being played at the chef's rank, adds it to the recent list and
  /// loads its scene; the held game and mode become these.
  void StartLittleGame(LittleGameType gameType, GameMode gameMode);
  void StartLittleGame(GameMode gameMode) { StartLittleGame(CurrentGame, gameMode); }
  void StartLittleGame() { StartLittleGame(CurrentGame, CurrentMode); }

  /// What a start writes into the record, without loading: the recent list, `GameType` and `GameLevel`.
  static void RecordStart(Data::LittleGame::LittleGameData& record, LittleGameType gameType);
};

BOOST_DESCRIBE_STRUCT(CookGameStartManager, (clay::Component), (CurrentMode, CurrentGame))

}  // namespace Pantrovia
