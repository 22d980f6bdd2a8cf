#pragma once
// The built-in player on the mini-games' select screen: it chooses the goal's way to play on the mode
// panel, turns the carousel to the goal's game by drags (a slow one flips one card, a fast one several)
// and taps it in the middle.
#include <memory>

#include "game/foundation/data/little_game_types.h"
#include "player.h"

namespace Pantrovia::Drive {

std::unique_ptr<PlayerStrategy> MakeSelectScreenPlayer();

/// The goal's way to play ("challenge", "arcade", "two") and its game by member name ("无" for no game).
GameMode GoalMode(const std::string& mode);
LittleGameType GoalGame(const std::string& member);

}  // namespace Pantrovia::Drive
