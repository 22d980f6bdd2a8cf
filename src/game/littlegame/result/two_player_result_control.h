/*
 * Declares a component with two kinds of state: public scene references, which are described for
 * reflection, and private run state, which Init fills. Init is the entry point and starts the
 * whole show; the two public Show methods are steps of it. The result flag has its real value only
 * after Init.
 */
#pragma once
// The two-player result: both score bars grow, the board swings in, the winner's side lights up, the
// chefs cheer and mourn, the winner is crowned, and the next-game and play-again buttons follow. Nothing
// is saved.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::LittleGame {

class TwoPlayerResultControl : public clay::Component {
 public:
  clay::Ref<clay::Text> PlayerOneScoreText, PlayerTwoScoreText;
  clay::Ref<clay::Transform> ScoreBar;
  clay::Ref<clay::RectTransform> OurSlidBar, OpponentSlidBar;
  clay::Ref<clay::Object> Line;
  clay::Ref<Pantrovia::CommonUIButtonBase> NextBtn, AgainBtn;
  // The chefs are parented to the points and the win and lose effects to the crowns, so moving
  // these transforms moves what is shown there.
  clay::Ref<clay::Transform> PlayerPoint, OpponentPoint, CrownOne, CrownTwo;
  clay::Ref<clay::Object> WinEffect, LoseEffect;
  // Entry 0 is shown when player one wins and entry 1 otherwise; a shorter list shows nothing for
  // the index it lacks.
  std::vector<clay::Ref<clay::Object>> Stages;
  clay::Ref<clay::Object> stageLight1P, stageLight2P, scoreLight1P, scoreLight2P;

  void Init(int playerOneScore, int playerTwoScore, Character::CharacterControl* Player,
            Character::CharacterControl* Opponent, std::function<void()> nextCallback,
            std::function<void()> againCallback);
  void ShowPanel(clay::RectTransform& panel, float duration);
  void ShowCharactersResult(bool playerOneWin);
  bool PlayerOneWon() const { return _playerOneWin; }

 private:
  clay::Routine ShowResult();
  void OnClick(const std::function<void()>& action);
  int _playerOneScore = 0, _playerTwoScore = 0;
  bool _playerOneWin = true;
  // Kept as members because the clicks come seconds after Init has returned.
  std::function<void()> _nextCallback, _againCallback;
  clay::Ref<Character::CharacterControl> _player, _opponent;

 public:
  // A new scene reference must be added to this list too, or Boost.Describe will not report it.
  BOOST_DESCRIBE_CLASS(TwoPlayerResultControl, (clay::Component),
                       (PlayerOneScoreText, PlayerTwoScoreText, ScoreBar, OurSlidBar, OpponentSlidBar, Line,
                        NextBtn, AgainBtn, PlayerPoint, OpponentPoint, CrownOne, CrownTwo, WinEffect,
                        LoseEffect, Stages, stageLight1P, stageLight2P, scoreLight1P, scoreLight2P),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
