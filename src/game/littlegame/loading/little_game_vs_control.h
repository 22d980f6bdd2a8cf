#pragma once
// The versus show of the loading screen: the two chefs in their versus poses, each on a side bar with
// the chef's rank title in the player's language, a crash of the versus sign; in two-player mode the two
// chefs slide in from the sides and shake as they meet.
#include <boost/describe.hpp>

#include <functional>
#include <string>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/foundation/character/character_control.h"

namespace Pantrovia::LittleGame {

class LittleGameVSControl : public clay::Component {
 public:
  /// How far out a boy chef stands beside a girl chef on the side bars.
  static constexpr float kBoyShift = 0.074f;

  clay::Ref<clay::Transform> OurSideBar, OpponentSideBar, PlayerPoint, OpponentPoint, VSMark;
  clay::Ref<clay::Object> TwoPlayerVS;
  clay::Ref<clay::Transform> TwoPlayerPlayerPoint, TwoPlayerOpponentPoint;
  /// One child a language code, each holding one title a rank.
  clay::Ref<clay::Transform> PlayerTitleTextParent, OpponentTitleTextParent;

  void Init(Character::CharacterControl* Player, Character::CharacterControl* Opponent,
            std::function<void()> finishCallback);
  void StartShowVS();
  clay::Routine PlayVS();
  int GetCharacterLevelIndex() const;
  /// The rank title of the chef ("小白厨师" to "厨神").
  std::string GetCharacterLevel() const;
  static std::string TitleOf(int rank);

 private:
  void ShowTitle(clay::Transform* parent, int rank);
  std::function<void()> _finishCallback;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameVSControl, (clay::Component),
                       (OurSideBar, OpponentSideBar, PlayerPoint, OpponentPoint, VSMark, TwoPlayerVS,
                        TwoPlayerPlayerPoint, TwoPlayerOpponentPoint, PlayerTitleTextParent,
                        OpponentTitleTextParent),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
