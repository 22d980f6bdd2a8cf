#pragma once
// The base of every mini-game's manager. One manager sits in each game scene (two in two-player mode,
// one a screen half). The base owns everything around the game's play, as the kitchen's step base does
// for a cooking step: it takes the held mode, reads the saved record, sends the entry analytics, builds
// the mode's display and hands it the end hook, balances the AI after a streak, shows the game's name,
// starts the tutorial or the play, reports the count (never after the end), finishes the tutorial, and
// sends the arcade round at the end. A game overrides only its play:
//
//   PrepareGame        picks its rounds and answers the count that wins the race
//   LittleGameGuide    the guided first item
//   LittleGameNormal   BeginPlay(), then its first round
//   CompleteCallback   stops its spawning (calling the base first)
//   GetArcadeRound     the round the player reached
//
// and calls ReportCount, Success, Fail and FinishGuide as it plays. Its camera poses for the split
// screen go in InitPlayerOneCamera and InitPlayerTwoCamera.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/scene/component.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/little_game_level.h"
#include "game/foundation/data/little_game_types.h"
#include "game/littlegame/time_data.h"
#include "game/littlegame/two_player_input_control.h"

namespace clay {
class Camera;
}

namespace Pantrovia::LittleGame {

class LittleGameUIBase;
struct LittleGameInfo;

class LittleGameBase : public clay::Component {
 public:
  /// 0 in challenge and arcade mode; 1 the left half and 2 the right half of the split screen.
  int PlayerCode = 0;
  Pantrovia::GameMode GameMode = Pantrovia::GameMode::挑战模式;
  Pantrovia::LittleGameType LittleGameType = Pantrovia::LittleGameType::爆米花;
  /// The rank the game is played at: the saved record's `GameLevel`.
  Pantrovia::LittleGame::LittleGameLevel LittleGameLevel = Pantrovia::LittleGame::LittleGameLevel::一阶;
  clay::Ref<LittleGameUIBase> UIManager;
  std::shared_ptr<Data::LittleGame::LittleGameData> LittleGameData;
  /// The tutorial has been played (always false in two-player mode: both players get it there).
  bool IsEnter = false;
  /// The AI's three paces, fastest first unless `IsExchange`.
  std::vector<TimeData> TimeDataLits{{1, 0}, {2, 0}, {3, 0}};
  /// The game reports whole rounds and the AI fills one whole block a step.
  bool IsRound = false;
  bool IsExchange = false;

  // ---- the engine's steps ----
  void Awake() override;
  /// The start sequence; then PrepareGame, the display's set-up and the name show.
  void Start() override;

  // ---- the hooks, in their slot order ----
  virtual void InitPlayerOneCamera() {}
  /// The arcade round reached, for the arcade analytics.
  virtual int GetArcadeRound() { return -1; }
  virtual void InitPlayerTwoCamera() {}
  virtual void InitCameraInFourToThree() {}
  virtual void InitCameraInSixteenToNine() {}
  virtual void InitCameraInTwentyTwoToTen() {}
  virtual void InitCameraInTwentyFiveToTen() {}
  virtual void LittleGameGuide() {}
  virtual void LittleGameNormal() {}
  virtual void Success() {}
  virtual void Fail();
  /// The end, from the display: true when this side finished first. The base stops the reports and
  /// sends the arcade round; games stop their spawning after calling it.
  virtual void CompleteCallback(bool isSuccess);

  // ---- the rest ----
  /// The stored tutorial flag of this game; false for a type without one.
  bool JudgeCurrentGameType() const;
  /// The tutorial is over: stored, except in two-player mode.
  void SetLittleGameGuidEnd();
  void SendEnterEvent();
  void SendChallengeEnterEvent();
  /// The win-streak balancing of the AI (challenge only).
  void OnJudgeGameWinStateAndAILevel();
  void SaveData();

  /// What the bake checks of this game's own data (rank lists, arcade list, targets, holes); nullopt
  /// when it keeps the rules, else the fault with its remedy.
  virtual std::optional<std::string> CheckContent() const { return std::nullopt; }
  /// This game's row of the game table (null for a type without a game).
  const LittleGameInfo* Info() const;
  /// The display has ended the game: counts are no longer reported.
  bool IsGameOver() const { return _isGameOver; }
  /// Normal play has begun and the game has not ended.
  bool IsPlaying() const { return _isPlaying && !_isGameOver; }
  /// The touch filter of this player's half; games read their touches through it.
  TwoPlayerInputControl& InputControl() { return _input; }

 protected:
  /// The game picks its round data by `LittleGameLevel` (or the arcade's) and answers the count that
  /// wins the race; the display is set up with it.
  virtual float PrepareGame() = 0;
  /// Seconds between the end of the game and the end show.
  virtual float ResultDelay() const { return 0.5f; }

  /// Starts the race or the clock; games call it first thing in LittleGameNormal.
  void BeginPlay();
  /// The count shown on this player's bar or counter; ignored once the game is over.
  void ReportCount(int count);
  /// The tutorial's item is done: the flag is stored and the start banner leads to LittleGameNormal.
  void FinishGuide();
  /// A floating text at a world point, as `camera` sees it, on this player's half.
  void ShowTextAt(clay::Camera& camera, glm::vec3 world, const std::string& text, float duration,
                  float scale);
  /// Calls `action` after `seconds` of game time, unless this manager is gone by then.
  clay::Tween Later(float seconds, std::function<void()> action);

 private:
  /// The display of the mode, made under this manager, or the one the other player's copy made.
  void CreateOrFindDisplay();
  void ShowName();

  TwoPlayerInputControl _input{0};
  bool _isGameOver = false;
  bool _isPlaying = false;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameBase, (clay::Component),
                       (PlayerCode, GameMode, LittleGameType, LittleGameLevel, UIManager, IsEnter,
                        TimeDataLits, IsRound, IsExchange),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
