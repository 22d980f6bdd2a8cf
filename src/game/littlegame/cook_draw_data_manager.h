#pragma once
// Which of the ten mini-games the player owns. Every game keeps a piece count in the saved mini-game
// record ("传送带99": conveyor cut, 99 pieces) and is owned once its count reaches the target of the
// draw settings. A new save gets 99 pieces of every game, so all ten are owned from the first start.
// The store lives on "[Helper]" for the whole run.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia {

/// The draw settings: the pieces each game needs, and the lottery's chances.
struct CookDrawConfig {
  int bmhCount = 0, rsllCount = 0, bpCount = 0, jsgCount = 0, qscCount = 0, csdCount = 0, smzCount = 0,
      hgCount = 0, qlbCount = 0, blbCount = 0;
  float PoolTwoProbability = 0;
  int EmptyTimer = 0;
  std::vector<float> Probability;
};
BOOST_DESCRIBE_STRUCT(CookDrawConfig, (),
                      (bmhCount, rsllCount, bpCount, jsgCount, qscCount, csdCount, smzCount, hgCount,
                       qlbCount, blbCount, PoolTwoProbability, EmptyTimer, Probability))

namespace LittleGame {

class CookDrawDataManager : public HelperSingleton<CookDrawDataManager> {
 public:
  /// Pieces a new save starts with, for every game.
  static constexpr int kStartPieces = 99;

  /// The entries as shown; a copy of the saved ones made when the store wakes.
  std::vector<std::string> pretendDrawInfo;
  /// Owned games in type order, then the others.
  std::vector<LittleGameType> SelectGameIndexTable;
  /// The games not owned, in type order.
  std::vector<LittleGameType> UnlockGameIndexTable;

  std::shared_ptr<Data::LittleGame::LittleGameData> LittleGameData();
  void SetLittleGameData(std::shared_ptr<Data::LittleGame::LittleGameData> data) {
    _littleGameData = std::move(data);
  }
  std::shared_ptr<CookDrawConfig> GetCookDrawConfig();

  /// The game's entry name; " " for a type that is no game.
  static std::string GetGameName(LittleGameType type);
  int GetTargetCount(LittleGameType type);
  /// The list read: `info` when given, else the saved one (`getTrueData`) or the shown copy.
  int GetOwnedPieceCount(LittleGameType type, bool getTrueData,
                         const std::vector<std::string>* info = nullptr);
  int GetPieceDifference(LittleGameType type, bool getTrueData,
                         const std::vector<std::string>* info = nullptr);
  bool OwnedGame(LittleGameType type, bool getTrueData, const std::vector<std::string>* info = nullptr);
  int OwnedGameCount(bool getTrueData);
  LittleGameType GetRandomOwnedGame();
  /// Adds to the game's entry in `info`, or in the saved list; does not save.
  void AddPiece(LittleGameType type, int addCount, std::vector<std::string>* info = nullptr);
  void Save();
  /// Fills an empty list (the saved one when null) with the start pieces; saves in every case.
  void InitDrawData(std::vector<std::string>* info = nullptr);
  void InitGameData();
  void UpdateSelectGameIndexTable();
  void UpdateUnlockGameIndexTable();
  void CopyDrawInfo();

  void Awake() override;
  void Start() override;

  /// Reports the network kind only once a run.
  static void Reset() { _networkReported = false; }

 private:
  const std::vector<std::string>& ListOf(bool getTrueData, const std::vector<std::string>* info);
  std::shared_ptr<Data::LittleGame::LittleGameData> _littleGameData;
  std::shared_ptr<CookDrawConfig> _cookDrawConfig;
  static inline bool _networkReported = false;
};

BOOST_DESCRIBE_STRUCT(CookDrawDataManager, (clay::Component),
                      (pretendDrawInfo, SelectGameIndexTable, UnlockGameIndexTable))

}  // namespace LittleGame
}  // namespace Pantrovia
