#pragma once
// The persistent start manager of the mini-games: it remembers the mode the last mini-game was started
// in, which the loading screen reads for its minimum time. Only what the front end needs is here; the
// mini-game start flow builds on it.
#include <boost/describe.hpp>

#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/little_game_types.h"

namespace Pantrovia {

class CookGameStartManager : public HelperSingleton<CookGameStartManager> {
 public:
  /// The mode of the last mini-game started; challenge until another is chosen.
  GameMode CurrentMode = GameMode::挑战模式;

  /// Kept across scene loads with its "[Helper]" object.
  void Awake() override;
};

BOOST_DESCRIBE_STRUCT(CookGameStartManager, (clay::Component), (CurrentMode))

}  // namespace Pantrovia
