#pragma once
// The chef look of the loading screen: the player's own chef, dressed in the saved look, stands in for
// the placeholder while the next scene loads, and its head picture is taken for the screens that show
// the player's face. Only what the loading screen needs is here; the mini-games' opponent builds on it.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/foundation/character/character_control.h"

namespace Pantrovia {

class CookLoadingManager : public clay::Component {
 public:
  /// Where the chef stands: a placeholder model that the player's chef replaces.
  clay::Ref<clay::Object> Character;
  /// The chef's little stage with its own camera, shown while the look is up.
  clay::Ref<clay::Object> Stage;

  /// Builds the player's chef for the look and takes its photo.
  void LoadCharacter();
  Character::CharacterControl* Chef() const { return _chef.Get(); }

 private:
  clay::Ref<Character::CharacterControl> _chef;
};

BOOST_DESCRIBE_STRUCT(CookLoadingManager, (clay::Component), (Character, Stage))

}  // namespace Pantrovia
