#pragma once
// The mini-game match look of the loading screen: the player's chef against an opponent on a little
// stage of their own. In two-player mode the opponent is a girl chef in the player's clothes and hat;
// otherwise a chef of a random look and sex in them. The opponent's look is saved for the match.
#include <boost/describe.hpp>

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/character_data.h"

namespace Pantrovia {

class LittleGameUIManager : public clay::Component {
 public:
  /// Where the two chefs stand: placeholders that the dressed chefs replace.
  clay::Ref<clay::Object> PlayerCharacter;
  clay::Ref<clay::Object> OpponentCharacter;
  /// The chefs' stage with its own camera, shown while the look is up.
  clay::Ref<clay::Object> Stage;

  /// Shows the player's chef against an opponent.
  void LoadingMatch();

  /// The opponent's look: `twoPlayers` a girl, else a random chef; both in the player's clothes and hat.
  static Data::Character::CharacterData OpponentLook(const Data::Character::CharacterData& player,
                                                     bool twoPlayers);
  /// A chef of `look` built in place of `placeholder` (same parent, pose and layer); null, with the
  /// placeholder left showing, when the content has no chef of that sex.
  static Character::CharacterControl* ReplaceWithChef(clay::Object& placeholder,
                                                      const Data::Character::CharacterData& look);
};

BOOST_DESCRIBE_STRUCT(LittleGameUIManager, (clay::Component), (PlayerCharacter, OpponentCharacter, Stage))

}  // namespace Pantrovia
