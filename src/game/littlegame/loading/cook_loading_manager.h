#pragma once
// The chef look of the loading screen: the player's own chef, dressed in the saved look, stands in for
// the placeholder while the next scene loads, and its head picture is taken for the screens that show
// the player's face. In two-player mode the second player's chef (a girl in the player's clothes and hat)
// is made beside it, out of sight, its look saved and its head photographed too.
#include <boost/describe.hpp>

#include <glm/glm.hpp>

#include <functional>

#include "engine/flow/routine.h"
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

  /// Where the second player's chef is made, out of the stage camera's sight.
  static constexpr glm::vec3 kAside{100, 100, 100};

  /// Builds the player's chef (and in two-player mode the second player's) and takes their photos.
  void LoadCharacter();
  /// One frame, the player's photo; one frame, the opponent's when there is one; one frame, `action`.
  clay::Routine TakeCharacterPicture(std::function<void()> action);
  Character::CharacterControl* Chef() const { return _chef.Get(); }
  Character::CharacterControl* Opponent() const { return _opponent.Get(); }

 private:
  clay::Ref<Character::CharacterControl> _chef, _opponent;
};

BOOST_DESCRIBE_STRUCT(CookLoadingManager, (clay::Component), (Character, Stage))

}  // namespace Pantrovia
