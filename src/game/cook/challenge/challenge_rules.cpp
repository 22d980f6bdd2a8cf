/*
 * Computes the challenge's numbers without state of its own: input comes as arguments and chance
 * only through Draw. DrawAIResult gives the pace and score that Decide weighs against the
 * player's, and Decide may show other values than those drawn. ApplyOutcome writes the record,
 * whose losing streak and stored time ReminderTime reads back.
 */
#include "game/cook/challenge/challenge_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"

namespace Pantrovia::Cook::Challenge {
namespace {
constexpr int kAIStepsCounted = 4;
constexpr int kTenPointExtraSeconds = 10, kTenPointTimeCap = 120;
// The fast levels' share of the steps' A-grade time, by level 2 to 5.
constexpr float kFastShare[] = {0.8f, 0.7f, 0.6f, 0.5f};
}  // namespace

// The +1 makes max itself reachable.
int GameDraw(int min, int max) { return clay::Random::Range(min, max + 1); }

std::string ChallengedDish(const Data::Restaurant::RestaurantData& record) {
  const auto& food = record.FoodData;
  if (!food.LockFoodLists.empty()) return food.LockFoodLists.front().ItemName;
  if (!food.UnlockFoodLists.empty()) return food.UnlockFoodLists.back().ItemName;
  return {};
}

int AILevelForLockedDishes(int n) {
  if (n > 10) return 1;
  if (n > 8) return 2;
  if (n > 6) return 3;
  if (n >= 4) return 4;
  return 5;
}

AIResult DrawAIResult(int level, const std::vector<CookStep>& steps, const Draw& draw) {
  if (level < 1 || level > 5) return {};
  std::vector<size_t> order(steps.size());
  // Indexes are shuffled, so the caller's steps keep their order.
  std::iota(order.begin(), order.end(), size_t(0));
  // A shuffle by the draw, as the game's list shuffle does it.
  for (size_t i = 0; i < order.size(); ++i) std::swap(order[i], order[size_t(draw(0, int(i)))]);
  // A dish of fewer steps paces the AI by the steps it has.
  size_t counted = std::min(order.size(), size_t(kAIStepsCounted));
  float seconds = 0;
  for (size_t k = 0; k < counted; ++k) {
    const CookStep& s = steps[order[k]];
    seconds += level == 1 ? s.CLevelDuraiton : s.ALevelDuraiton;
  }
  if (level == 1) return {int(seconds), draw(5, 7)};
  // Level 5 reads the last share, index 3; a sum of 45 s gives 22.5, cut to 22.
  return {int(seconds * kFastShare[level - 2]), 10};
}

// Rows are tested in order and the first match decides, so later rows rely on the earlier ones
// having failed.
Decision Decide(const DecisionInput& in, const Draw& draw) {
  const int p = in.PlayerTotal, tp = in.PlayerSeconds, A = in.AITotal, T = in.AISeconds;
  if (in.ForceWin) return {1, A, T, true, false};
  if (in.Easy && p <= 0) return {2, draw(1, 2), T, false, false};
  if (in.Easy && A >= p) {
    // p is at least 1 here. p = 1 has no range to draw from and shows 0; p = 6 shows 1 or 2,
    // always below the player.
    int r = p == 1 ? 1 : draw(1, p - 1);
    return {3, std::min(p - r, 2), T, true, false};
  }
  if (in.Easy) return {4, A, T, true, false};
  if (p < A) return {5, A, T, false, false};
  if (in.MustLose && p == 10) return {6, 10, tp - draw(1, 5), false, true};
  // p = 7 draws 8 or 9; p = 9 would leave an empty range, so it gets 10.
  if (in.MustLose) return {7, p == 9 ? 10 : draw(p + 1, 9), T, false, false};
  if (p == A) {
    int t = in.AITimeForReminders;
    bool wins = t >= tp;
    // With t and tp both 60 the player wins and the AI shows 61 to 64 s.
    if (wins) t += draw(1, 4);
    return {8, A, t, wins, true};
  }
  return {9, A, T, true, false};
}

void ApplyOutcome(Data::Restaurant::RestaurantData& record, bool playerWins, int playerTotal,
                  int playerSeconds) {
  record.IsWinChallenge = playerWins;
  if (playerWins) {
    ++record.ContinueWinChallengeCount;
    record.ContinueLoseChallengeCount = 0;
    auto& food = record.FoodData;
    // With every dish unlocked the challenge was the last unlocked one: nothing more to unlock.
    if (!food.LockFoodLists.empty()) {
      food.UnlockFoodLists.push_back(food.LockFoodLists.front());
      food.LockFoodLists.erase(food.LockFoodLists.begin());
      food.IsTakeNewFoodItem = true;
    }
    // Tested after the unlock, so winning the last locked dish sets the flag at once.
    if (food.LockFoodLists.empty()) food.IsAllUnlck = true;
    return;
  }
  ++record.ContinueLoseChallengeCount;
  // 70 s stores 80 and 115 s stores 120; -1 makes ReminderTime fall back to the AI's time.
  record.LoseTenScoreCookTime =
      playerTotal == 10 ? std::min(playerSeconds + kTenPointExtraSeconds, kTenPointTimeCap) : -1;
  record.ContinueWinChallengeCount = 0;
  record.ResetMaxWinChallengeCount();
}

int ReminderTime(const Data::Restaurant::RestaurantData& record, int aiSeconds) {
  if (record.ContinueLoseChallengeCount >= 2 && record.LoseTenScoreCookTime > 0)
    return record.LoseTenScoreCookTime;
  return aiSeconds;
}

std::string MockingVoiceKey(int level, const Draw& draw) {
  // Level 1 draws 0 to 2, giving v08009 to v08011.
  return "v0" + std::to_string(draw(3 * level - 3, 3 * level - 1) + 8009);
}

std::string UrgeVoiceKey(int level) { return "v0" + std::to_string(3 * level + 8008) + "_1"; }

}  // namespace Pantrovia::Cook::Challenge
