#pragma once
// The Western interior's opening: when the scene wakes while the first-run flag is still set, it clears
// the flag and shows the player's own chef arriving (the boy's or the girl's set-up, each driven by its
// own animation) instead of the restaurant; the set-up's last moment reloads the interior, which then
// opens as usual. Otherwise the restaurant shows at once.
#include <boost/describe.hpp>

#include <string>

#include "engine/scene/object.h"
#include "game/foundation/character/character_base.h"

namespace Pantrovia {

/// The chef of the opening: the shared chef model, dressed in the saved look.
class OpenCharacterControl : public Character::CharacterBase {
 public:
  /// Keeps the merged body drawn whatever the camera does. Skinning here never stops off screen, so there
  /// is nothing to switch on; the call stays for the opening's flow.
  void Init() {}

  BOOST_DESCRIBE_CLASS(OpenCharacterControl, (Character::CharacterBase), (), (), ())
};

/// Prepares the opening's chef model.
class OpenContontrol : public clay::Component {
 public:
  clay::Ref<OpenCharacterControl> CharacterControl;
  clay::Ref<OpenCharacterControl> GirlCharacterControl;

  /// Dresses the chef of the saved sex in the saved look.
  void InitData();

  BOOST_DESCRIBE_CLASS(OpenContontrol, (clay::Component), (CharacterControl, GirlCharacterControl), (), ())
};

class OpenManager : public clay::Component {
 public:
  /// The set-ups with the boy and the girl chef, and the restaurant's root, all inactive at load.
  clay::Ref<clay::Object> OpenObject;
  clay::Ref<clay::Object> OpenObjectGirl;
  clay::Ref<OpenContontrol> OpenControl;
  clay::Ref<clay::Object> RestaurantObject;

  void Awake() override;

  BOOST_DESCRIBE_CLASS(OpenManager, (clay::Component),
                       (OpenObject, OpenObjectGirl, OpenControl, RestaurantObject), (), ())
};

/// The opening's music: its set-up starts the piece as it shows.
class OpenMusic : public clay::Component {
 public:
  /// The sound key of the piece, played once.
  std::string Music;
  void OnEnable() override;

  BOOST_DESCRIBE_CLASS(OpenMusic, (clay::Component), (Music), (), ())
};

/// On an object the opening's animation turns on at its last moment: the opening is over.
class OpenEnd : public clay::Component {
 public:
  void OnEnable() override;

  BOOST_DESCRIBE_CLASS(OpenEnd, (clay::Component), (), (), ())
};

}  // namespace Pantrovia
