#pragma once
// The two-player display: two players share one device lying between them, the left half player 1's and
// the right half player 2's, each with its own copy of the game, its own overlay turned towards it and
// its own bar. The first full bar ends both copies at once and opens the two-player result. While it
// lives the screen takes several fingers at once, so both players can touch together.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "game/littlegame/display/little_game_progress.h"
#include "game/littlegame/display/little_game_ui_base.h"

namespace Pantrovia::LittleGame {

class TwoPlayerResultControl;

class TwoPlayerModeUIManager : public LittleGameUIBase {
 public:
  /// The name of the object holding the second copy: the game's member name and this.
  static constexpr const char* kSecondCopySuffix = "玩家二";

  clay::Ref<clay::Object> ProressObj;
  clay::Ref<TwoPlayerProgress> PlayerOneProgress, PlayerTwoProgress;
  clay::Ref<Pantrovia::LittleGame::TwoPlayerResultControl> TwoPlayerResultControl;
  clay::Ref<ExtraUIController> ExtraUIControllerTwo;
  int finishGuidePlayerCount = 0;

  /// Overlays, multi-touch on, and the second copy of the game woken.
  void Awake() override;
  void Start() override;
  /// Multi-touch back to what it was.
  void OnDestroy() override;
  void InitUIData(Pantrovia::LittleGameType type, LittleGameLevel level, float targetNum) override;
  void StartUI() override;
  void SetPlayerFinishCount(int currentNum, int player1Or2) override;
  void LoadExtraUIController() override;
  void ShowUIText(glm::vec3 screenPos, const std::string& value, float duration, float scale,
                  int playerCode) override;
  void ShowLittleGameName(Pantrovia::LittleGameType type, std::function<void()> action, bool playSound,
                          int playerCode) override;
  void ShowLittleGameStartAfterGuide(std::function<void()> action, float delayStartTime,
                                     int playerCode) override;
  void ShowLittleGameEnd(std::function<void()> action, float delay, int playerCode) override;
  void PlayFailEffect(int playerCode) override;

  void SetData(bool isByRound, std::function<void(bool)> completeCallback);
  void PlayerOneCompleteCallback();
  void PlayerTwoCompleteCallback();
  void StartResult();

  /// The game type the second copy is found by: the saved record's, which every starter writes.
  static Pantrovia::LittleGameType PlayingGame();

 private:
  ExtraUIController* OverlayOf(int playerCode) const;
  void EndAction();
  std::vector<std::function<void(bool)>> _completeCallbacks;
  bool _isByRonud = false;
  bool _multiTouchBefore = false;
  int _playerOneScore = 0, _playerTwoScore = 0;

 public:
  BOOST_DESCRIBE_CLASS(TwoPlayerModeUIManager, (LittleGameUIBase),
                       (ProressObj, PlayerOneProgress, PlayerTwoProgress, TwoPlayerResultControl,
                        ExtraUIControllerTwo, finishGuidePlayerCount),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
