#pragma once
// The base of the three mode displays (challenge with its AI race, two players on a split screen, the
// arcade countdown): the one display of a mini-game scene. A game talks to whichever its mode made only
// through this base: it hands over its target, starts the race or clock, reports its count and asks for
// the name show, the start after the tutorial, the end show, floating texts and the miss effect, which
// the base routes to the overlay. The base also owns the race's single end (EndRace) and the result
// screens' two ways on: the same game again, or another one.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/flow/routine.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/character_data.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/little_game_level.h"
#include "game/foundation/data/little_game_types.h"

namespace clay {
class Camera;
class Transform;
}  // namespace clay

namespace Pantrovia::Character {
class CharacterControl;
}

namespace Pantrovia::LittleGame {

class ExtraUIController;
class CookMealPauseControl;

class LittleGameUIBase : public Singleton<LittleGameUIBase> {
 public:
  clay::Ref<clay::Camera> UICamera;
  Pantrovia::LittleGameType LittleGameType = Pantrovia::LittleGameType::爆米花;
  /// Seconds between the end of the game and the end show; the game sets it.
  float DelayShowResultTime = 0.5f;
  /// Player 1's overlay, or the whole screen's outside two-player mode.
  clay::Ref<ExtraUIController> ExtraUIControllerOne;
  clay::Ref<Pantrovia::LittleGame::CookMealPauseControl> CookMealPauseControl;

  /// The pause control's state.
  bool isPause() const;

  // ---- the engine's steps and the virtual operations, in their slot order ----
  /// Builds the overlay; does not register the display (Instance finds it by searching).
  void Awake() override;
  void OnDestroy() override;
  /// The corner buttons become pause buttons.
  void Start() override;
  virtual void InitUIData(Pantrovia::LittleGameType littleGameType, LittleGameLevel level,
                          float targetNum) = 0;
  virtual void StartUI() = 0;
  virtual void SetPlayerFinishCount(int currentNum, int player1Or2) = 0;
  virtual void LoadExtraUIController();
  virtual void ShowUIText(glm::vec3 screenPos, const std::string& value, float duration, float scale,
                          int playerCode);
  virtual void ShowLittleGameName(Pantrovia::LittleGameType type, std::function<void()> action,
                                  bool playSound, int playerCode);
  virtual void ShowLittleGameStartAfterGuide(std::function<void()> action, float delayStartTime,
                                             int playerCode);
  virtual void ShowLittleGameEnd(std::function<void()> action, float delay, int playerCode);
  virtual void PlayFailEffect(int playerCode);

  // ---- the rest ----
  /// Replays the current game at the chef's rank now.
  void PlayAgain();
  /// Starts a game not played recently, in the held mode.
  void PlayNext();
  /// Draws the next game as PlayNext does, updating the record's recent list; a pure choice for tests.
  static Pantrovia::LittleGameType DrawNextGame(Data::LittleGame::LittleGameData& record);
  clay::Routine WaitSomeTimeToDosomething(float time, std::function<void()> action);

  /// The race is over: the first call answers true and every later one false, so a late report from
  /// either side never ends the game a second time.
  bool EndRace();
  bool IsRaceOver() const { return _raceOver; }

 protected:
  /// A chef of `look` for a result panel, made under this display (hidden when `hidden`).
  Character::CharacterControl* MakeResultChef(const Data::Character::CharacterData& look, bool hidden);
  /// The overlay template made under the parent of this display's parent, set to `state`.
  ExtraUIController* MakeOverlay(int state);

 private:
  bool _raceOver = false;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameUIBase, (clay::Component),
                       (UICamera, LittleGameType, DelayShowResultTime, ExtraUIControllerOne,
                        CookMealPauseControl),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
