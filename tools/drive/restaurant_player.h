#pragma once
// The built-in player's way of playing a restaurant interior.
#include <memory>

#include "player.h"

namespace Pantrovia::Drive {

std::unique_ptr<PlayerStrategy> MakeRestaurantPlayer();

/// Cooks the next dish the kitchen's order board shows, to green at every step, by touches; false when
/// the board shows nothing to cook. The restaurant day and the cook challenge cook with it.
bool CookNextDish(PlayerContext& c);

/// Forgets the dishes picked in the game played so far (a new game begins).
void ForgetRestaurantPicks();

}  // namespace Pantrovia::Drive
