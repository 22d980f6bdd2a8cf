#pragma once
// The challenge display: the player's bar against the AI's, which fills itself block by block at a pace
// chosen by the chef's rank and changed as the race goes (the rubber band: the AI speeds up when the
// player leads and slows down when it trails, more keenly at higher ranks), or fixed after a streak.
// The first full bar ends the race once; the result panel follows with both chefs.
//
// The loading screen reuses it for the match look between two mini-games: the player's chef against an
// opponent (in two-player mode a girl chef in the player's clothes and hat, otherwise a random chef in
// them), whose look is saved for the game's bars and results, with their head photos taken.
#include <boost/describe.hpp>

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/character_data.h"
#include "game/littlegame/display/little_game_progress.h"
#include "game/littlegame/display/little_game_ui_base.h"

namespace Pantrovia::LittleGame {

enum class AILevel : int32_t { A = 0, B = 1, C = 2 };
BOOST_DESCRIBE_ENUM(AILevel, A, B, C)

class LittleGameResultControl;
class LittleGameMatchControl;
class LittleGameVSControl;

class LittleGameUIManager : public LittleGameUIBase {
 public:
  std::map<AILevel, TimeData> AIDictionary;
  LittleGameLevel GameLevel = LittleGameLevel::一阶;
  AILevel CurrentLevel = AILevel::C;
  TimeData CurrentTimeData;
  float TargetNum = 0;
  clay::Ref<clay::Object> ProgressObj;
  clay::Ref<LittleGameProgress> AIProgress;
  clay::Ref<LittleGamePlayerProgress> PlayerProgress;
  clay::Ref<LittleGameResultControl> ResultControl;
  /// The loading screen's match and versus shows.
  clay::Ref<LittleGameMatchControl> MatchControl;
  clay::Ref<LittleGameVSControl> VSControl;
  /// Set by the streak balancing: the pace is fixed and the rubber band off.
  bool isForceWin = false, isForceLose = false;
  /// The loading screen's stage: placeholders the dressed chefs replace, and its camera's stage.
  clay::Ref<clay::Object> PlayerCharacter;
  clay::Ref<clay::Object> OpponentCharacter;
  clay::Ref<clay::Object> Stage;

  void Start() override;
  void SetNormalData(bool isByRound, const std::vector<TimeData>& timeDatas,
                     std::function<void(bool)> playerCompleteCallback, bool isExchange);
  void InitUIData(Pantrovia::LittleGameType littleGameType, LittleGameLevel level, float targetNum) override;
  void StartUI() override;
  void SetPlayerFinishCount(int currentNum, int player1Or2) override;
  /// The rubber band; the AI's bar calls it at each of its add steps.
  void OnChangeAILevel();
  void AICompleteCallback();
  void PlayerCompleteCallback();
  void StartResult();
  /// The win or loss analytics, sent only while the streak is mild; always false.
  bool JudgeCurrentGameTypeWinState(Pantrovia::LittleGameType littleGameType, bool isWin);

  /// The start level of a rank, and the level the rubber band picks at a lead `d` (a share of the target).
  static AILevel StartLevelOf(LittleGameLevel rank);
  static AILevel BandLevelOf(LittleGameLevel rank, float d, AILevel current);
  /// The streak after a result: a win makes it max(ws, 0) + 1, a loss min(ws, 0) - 1.
  static int NextWinState(int winState, bool won);

  // ---- the loading screen ----
  void LoadingMatch();
  clay::Routine WaitSomeTimeToDoSomething(std::function<void()> action);
  void StartMatch();
  void StartTwoPlayerMatch();
  void StartVS();
  /// The opponent's look: `twoPlayers` a girl, else a random chef; both in the player's clothes and hat.
  static Data::Character::CharacterData OpponentLook(const Data::Character::CharacterData& player,
                                                     bool twoPlayers);
  /// A chef of `look` built in place of `placeholder` (same parent, pose and layer); null, with the
  /// placeholder left showing, when the content has no chef of that sex.
  static Character::CharacterControl* ReplaceWithChef(clay::Object& placeholder,
                                                      const Data::Character::CharacterData& look);

  /// The overlay only under a game manager: the loading screen's copy has none.
  void LoadExtraUIController() override;

 private:
  void EndAction();
  std::function<void(bool)> _playerCompleteCallback;
  bool _isByRound = false;
  bool _isExchange = false;
  int _playerScore = 0, _aiScore = 0;
  clay::Ref<Character::CharacterControl> _playerControl, _opponentControl;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameUIManager, (LittleGameUIBase),
                       (GameLevel, CurrentLevel, CurrentTimeData, TargetNum, ProgressObj, AIProgress,
                        PlayerProgress, ResultControl, MatchControl, VSControl, isForceWin, isForceLose,
                        PlayerCharacter, OpponentCharacter, Stage),
                       (), ())
};

}  // namespace Pantrovia::LittleGame

namespace Pantrovia {
using LittleGame::LittleGameUIManager;
}
