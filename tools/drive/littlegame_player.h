#pragma once
// The built-in player's way of playing the mini-games: it answers the pause panel, watches the shows,
// plays each copy of the game by touches (with a finger a half in two-player mode, both at once), and
// stops at the result, which it leaves when it is no longer the goal.
#include <memory>

#include "player.h"

namespace Pantrovia::Drive {

std::unique_ptr<PlayerStrategy> MakeLittleGamePlayer();

}  // namespace Pantrovia::Drive
