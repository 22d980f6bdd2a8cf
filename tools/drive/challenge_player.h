#pragma once
// The built-in player's way of playing the cook challenge: it watches the opening, takes the dish's
// slip, cooks every step to green by touches, answers the pause panel and watches the comparison, the
// dish show, the result and the win's coins until the challenge returns to the restaurant.
#include <memory>

#include "player.h"

namespace Pantrovia::Drive {

std::unique_ptr<PlayerStrategy> MakeChallengePlayer();

}  // namespace Pantrovia::Drive
