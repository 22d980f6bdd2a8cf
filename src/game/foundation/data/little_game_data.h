#pragma once
// The saved mini-game progress: the chef's rank and stars, arcade best scores, which games were entered
// once, and the pieces held for unlocking games.
#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/data/little_game_level.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia::Data::LittleGame {

class LittleGameData {
 public:
  using Level = Pantrovia::LittleGame::LittleGameLevel;

  /// Games with an arcade score: LittleGameType 0 to 9.
  static constexpr int32_t kScoredGames = 10;

  LittleGameData() = default;
  explicit LittleGameData(LittleGameType type) : GameType(type) {}

  /// The arcade best score of a game; -1, with an error logged, for a type without one.
  int32_t GetHighestPoint(LittleGameType type);
  /// Overwrites the arcade best score of a game (the caller keeps the higher one); a type without one is
  /// logged and ignored.
  void SetHighestPoint(LittleGameType type, int32_t point);

  LittleGameType GameType = LittleGameType::爆米花;
  Level CharacterLevel = Level::一阶;
  int32_t CharacterStar = 0;
  Level TempCharacterLevel = Level::一阶;
  Level GameLevel = Level::一阶;
  std::vector<std::string> UsedLittleGameTypeName;
  std::vector<int32_t> ArcadeHighestPoints;  // empty until the first score is read or written
  int32_t GameWinState = 0;
  bool IsEnterCookChalange = false;
  bool IsEnterBaoMiHua = false;
  bool IsEnterRiShiLiaoLi = false;
  bool IsEnterShiWuBaiPan = false;
  bool IsEnterJieShuiGuo = false;
  bool IsEnterQieShuCai = false;
  bool IsEnterChuanSongDai = false;
  bool IsEnterSanMingZhi = false;
  bool IsEnterHuoGuo = false;
  bool IsEnterQieLuoBo = false;
  bool IsEnterBaLuoBo = false;
  std::vector<std::string> LittleGameDrawInfo;

 private:
  bool CheckScored(LittleGameType type);
};
BOOST_DESCRIBE_STRUCT(LittleGameData, (),
                      (GameType, CharacterLevel, CharacterStar, TempCharacterLevel, GameLevel,
                       UsedLittleGameTypeName, ArcadeHighestPoints, GameWinState, IsEnterCookChalange,
                       IsEnterBaoMiHua, IsEnterRiShiLiaoLi, IsEnterShiWuBaiPan, IsEnterJieShuiGuo,
                       IsEnterQieShuCai, IsEnterChuanSongDai, IsEnterSanMingZhi, IsEnterHuoGuo,
                       IsEnterQieLuoBo, IsEnterBaLuoBo, LittleGameDrawInfo))

}  // namespace Pantrovia::Data::LittleGame
