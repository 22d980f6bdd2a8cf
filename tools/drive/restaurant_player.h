#pragma once
// The built-in player's way of playing a restaurant interior.
#include <memory>

#include "player.h"

namespace Pantrovia::Drive {

std::unique_ptr<PlayerStrategy> MakeRestaurantPlayer();

}  // namespace Pantrovia::Drive
