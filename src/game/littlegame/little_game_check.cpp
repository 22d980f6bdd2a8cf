/*
 * Checks a scene's mini-game content and returns the first fault as text, or nullopt.
 * CheckLittleGameScene takes the roots in turn, testing pools before games, and puts the object's
 * path before each fault. For a game it tests the table row, the paces, the game's own
 * CheckContent and last the second player's copy. CheckRaceTarget is a separate helper that this
 * walk does not call itself.
 */
#include "game/littlegame/little_game_check.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "game/littlegame/effects/little_game_pool_manager.h"
#include "game/littlegame/little_game_base.h"
#include "game/littlegame/little_game_table.h"

namespace Pantrovia::LittleGame {

namespace {
constexpr float kFastest = 2, kSlowest = 12;
constexpr const char* kSecondCopy = "玩家二";

// The template is tested for null before its active state is read, so the order of the tests
// matters.
std::optional<std::string> CheckPools(const LittleGamePoolManager& pools) {
  for (const ObjectPoolInfo& info : pools.ObjectPoolInfos) {
    clay::Object* made = pools.TemplateOf(info.obj);
    if (!made)
      return fmt::format("the pool '{}' has no template: give its manager an inactive child of that name",
                         info.obj);
    if (made->ActiveSelf())
      return fmt::format("the pool '{}''s template is active: make it inactive", info.obj);
    if (!info.isAutoGrow) return fmt::format("the pool '{}' may not grow: set isAutoGrow", info.obj);
  }
  return std::nullopt;
}

// Depth first, starting with the object itself; with duplicate names the first in child order is
// returned.
const clay::Object* FindNamed(const clay::Object& o, const std::string& name) {
  if (o.Name() == name) return &o;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (auto* found = FindNamed(o.Child(i), name)) return found;
  return nullptr;
}
}  // namespace

// Equal neighbours pass, so 4, 4, 6 is accepted, while 3, 5, 4 is reported as pace 3 being faster
// than pace 2. Only moveTime is examined, not duraTime.
std::optional<std::string> CheckPaces(const std::vector<TimeData>& paces, bool isExchange) {
  if (isExchange) return std::string("IsExchange is set: give the paces fastest first instead");
  if (paces.size() != 3) return fmt::format("{} AI paces: give three (TimeDataLits)", paces.size());
  for (size_t i = 0; i < paces.size(); ++i) {
    if (paces[i].moveTime < kFastest || paces[i].moveTime > kSlowest)
      return fmt::format("AI pace {} takes {} s a block: keep it from {} to {} s", i + 1, paces[i].moveTime,
                         kFastest, kSlowest);
    if (i > 0 && paces[i].moveTime < paces[i - 1].moveTime)
      return fmt::format("AI pace {} is faster than pace {}: give them fastest first", i + 1, i);
  }
  return std::nullopt;
}

std::optional<std::string> CheckRaceTarget(float target, float least) {
  // 25 leaves a remainder of 5 and is refused. Zero and negative tens pass this test, so `least`
  // has to rule them out.
  if (target != std::trunc(target) || std::fmod(target, 10.f) != 0)
    return fmt::format("a race target of {}: make it a whole multiple of 10, one for each block of the bar",
                       target);
  if (target < least) return fmt::format("a race target of {}: make it at least {}", target, least);
  return std::nullopt;
}

std::optional<std::string> CheckLittleGameScene(const std::vector<clay::Object*>& roots) {
  for (clay::Object* root : roots) {
    for (auto* pools : root->GetComponentsInChildren<LittleGamePoolManager>(true))
      if (auto fault = CheckPools(*pools)) return pools->GetObject().Path() + ": " + *fault;
    for (auto* game : root->GetComponentsInChildren<LittleGameBase>(true)) {
      std::string where = game->GetObject().Path();
      const LittleGameInfo* info = game->Info();
      if (!info) return where + ": a game of no known type; set LittleGameType to one of the ten games";
      if (auto fault = CheckPaces(game->TimeDataLits, game->IsExchange)) return where + ": " + *fault;
      if (auto fault = game->CheckContent()) return where + ": " + *fault;
      // The second copy is itself a game in this walk; without this it would be asked for a
      // further copy.
      if (game->PlayerCode == 2) continue;
      // The second player's copy: an active holder whose first child, inactive, is the same game.
      std::string holder = LittleGameMemberName(info->Type) + kSecondCopy;
      // The search covers this root alone, so a holder under another root does not count.
      const clay::Object* second = FindNamed(*root, holder);
      const clay::Object* first = second && second->ChildCount() > 0 ? &second->Child(0) : nullptr;
      auto* copy = first ? first->GetComponent<LittleGameBase>() : nullptr;
      // The null tests stand before the calls that use each pointer; keep that order when adding a
      // condition.
      if (!second || !second->ActiveSelf() || !first || first->ActiveSelf() || !copy ||
          copy->PlayerCode != 2 || copy->LittleGameType != game->LittleGameType)
        return where + ": two players need a second copy: an active '" + holder +
               "' whose first child, inactive, holds the same game with PlayerCode 2";
    }
  }
  return std::nullopt;
}

}  // namespace Pantrovia::LittleGame
