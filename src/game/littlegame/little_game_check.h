#pragma once
// The mini-games' content rules, which the bake applies to every scene holding a game: the AI's three
// paces (fastest first, 2 to 12 seconds, not exchanged), each game's own data (its rank lists, arcade
// list and race targets, checked by the game), pools that grow from inactive templates, and the second
// player's copy under "<member>玩家二". Each fault names the game and the remedy.
#include <optional>
#include <string>
#include <vector>

#include "game/littlegame/time_data.h"

namespace clay {
class Object;
}

namespace Pantrovia::LittleGame {

/// The AI's paces: three, fastest first, each from 2 to 12 seconds a block.
std::optional<std::string> CheckPaces(const std::vector<TimeData>& paces, bool isExchange);
/// A race's target: a whole multiple of ten (the bar's ten blocks), at least `least`.
std::optional<std::string> CheckRaceTarget(float target, float least);
/// Every rule, over the roots of one scene; nullopt when the scene holds no game or keeps them all.
std::optional<std::string> CheckLittleGameScene(const std::vector<clay::Object*>& roots);

}  // namespace Pantrovia::LittleGame
