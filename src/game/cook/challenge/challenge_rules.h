#pragma once
// The cook challenge's rules, apart from its scene: which dish is challenged, which AI level meets the
// player, what the AI scores and how long it takes, who wins (the balancing that reads the restaurant's
// saved challenge record) and what the outcome writes into that record. The manager draws its random
// numbers through these functions, so a test can run every row of the decision with fixed draws.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/cook/dish/cook_step.h"
#include "game/foundation/data/restaurant_data.h"

namespace Pantrovia::Cook::Challenge {

/// A random integer in [min, max] (both included); the game's random source unless a test gives one.
using Draw = std::function<int(int min, int max)>;
int GameDraw(int min, int max);

/// The dish this challenge is cooked with: the first locked dish, else (every dish unlocked) the last
/// unlocked one, which a win does not unlock again. Empty when the record has no dish at all.
std::string ChallengedDish(const Data::Restaurant::RestaurantData& record);

/// The AI level for `lockedDishes` still locked: more locked dishes (earlier in the game) meet a gentler
/// chef. Above 10 gives 1, above 8 gives 2, above 6 gives 3, 4 or more gives 4, fewer give 5.
int AILevelForLockedDishes(int lockedDishes);

struct AIResult {
  int Seconds = 0;
  int Score = 0;
};
/// The AI's result for a dish whose steps (every step below the root) are `steps`: up to four of them,
/// drawn at random, set its pace; level 1 takes their slow time and scores 5 to 7, levels 2 to 5 take
/// 0.8 to 0.5 of their fast time and score 10. Any other level scores 0 in 0 s.
AIResult DrawAIResult(int level, const std::vector<CookStep>& steps, const Draw& draw = GameDraw);

/// What the decision reads.
struct DecisionInput {
  bool ForceWin = false;       // the scene's test setting
  bool Easy = false;           // the record's easy-to-win test
  bool MustLose = false;       // the record's must-lose test
  int PlayerTotal = 0;         // p
  int PlayerSeconds = 0;       // tp
  int AITotal = 0;             // A
  int AISeconds = 0;           // T
  int AITimeForReminders = 0;  // the time the reminders counted against (row 8)
};
struct Decision {
  int Row = 0;  // the row of the rules that decided, 1 to 9
  int AITotalShown = 0;
  int AISecondsShown = 0;
  bool PlayerWins = false;
  bool ShowTime = false;
};
Decision Decide(const DecisionInput& in, const Draw& draw = GameDraw);

/// Writes the outcome into the record: the streaks, the ten-point loss time, the dish a win unlocks and
/// the completion flags. `playerTotal` and `playerSeconds` are the result panel's.
void ApplyOutcome(Data::Restaurant::RestaurantData& record, bool playerWins, int playerTotal,
                  int playerSeconds);

/// The time the reminders count against: the AI's own, or after two losses in a row the stored ten-point
/// time.
int ReminderTime(const Data::Restaurant::RestaurantData& record, int aiSeconds);

/// The AI's remarks of level `level`: mocking ("v08009" to "v08023", three a level) and urging.
std::string MockingVoiceKey(int level, const Draw& draw = GameDraw);
std::string UrgeVoiceKey(int level);

}  // namespace Pantrovia::Cook::Challenge
