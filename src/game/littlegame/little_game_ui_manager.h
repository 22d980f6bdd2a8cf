#pragma once
// The mini-game match look of the loading screen: the player's chef against an opponent. Only what the
// loading screen needs is here; the match animations build on it.
#include <boost/describe.hpp>

#include "engine/scene/component.h"

namespace Pantrovia {

class LittleGameUIManager : public clay::Component {
 public:
  clay::Ref<clay::Object> PlayerCharacter;
  clay::Ref<clay::Object> OpponentCharacter;

  /// Shows the player's chef against an opponent.
  void LoadingMatch();
};

BOOST_DESCRIBE_STRUCT(LittleGameUIManager, (clay::Component), (PlayerCharacter, OpponentCharacter))

}  // namespace Pantrovia
