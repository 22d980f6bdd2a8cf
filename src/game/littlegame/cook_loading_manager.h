#pragma once
// The chef look of the loading screen: the player's chef cooking while the next scene loads. Only what
// the loading screen needs is here; the mini-games' opponent and photos build on it.
#include <boost/describe.hpp>

#include "engine/scene/component.h"

namespace Pantrovia {

class CookLoadingManager : public clay::Component {
 public:
  /// The chef model of the look, dressed in the player's saved look.
  clay::Ref<clay::Object> Character;

  /// Builds the player's chef for the look.
  void LoadCharacter();
};

BOOST_DESCRIBE_STRUCT(CookLoadingManager, (clay::Component), (Character))

}  // namespace Pantrovia
