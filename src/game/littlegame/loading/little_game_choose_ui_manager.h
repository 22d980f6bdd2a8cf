#pragma once
// The matching-then-versus sequence for a caller that brings its own two chefs: the search, then the
// versus show, then the caller's action.
#include <boost/describe.hpp>

#include <functional>

#include "engine/scene/component.h"
#include "game/foundation/character/character_control.h"

namespace Pantrovia::LittleGame {

class LittleGameMatchControl;
class LittleGameVSControl;

class LittleGameChooseUIManager : public clay::Component {
 public:
  clay::Ref<LittleGameMatchControl> MatchControl;
  clay::Ref<LittleGameVSControl> VSControl;

  void InitUIData(Character::CharacterControl* player, Character::CharacterControl* opponent);
  /// The search, then the versus show, then `action`.
  void StartMatch(std::function<void()> action);
  void StartVS();
  void OnCompleteVSCallback();

 private:
  clay::Ref<Character::CharacterControl> _playerControl, _opponentControl;
  std::function<void()> _completeCallback;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameChooseUIManager, (clay::Component), (MatchControl, VSControl), (), ())
};

}  // namespace Pantrovia::LittleGame
