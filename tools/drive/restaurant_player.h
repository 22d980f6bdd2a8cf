#pragma once
// The built-in player's way of playing a restaurant interior.
#include <memory>

#include "player.h"

namespace Pantrovia::Drive {

std::unique_ptr<PlayerStrategy> MakeRestaurantPlayer();

/// Forgets the dishes picked in the game played so far (a new game begins).
void ForgetRestaurantPicks();

}  // namespace Pantrovia::Drive
