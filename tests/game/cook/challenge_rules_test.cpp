/*
 * Checks the rules of a cooking challenge one function at a time: the AI's level, the dish at
 * stake, the AI's drawn result, the verdict, the record written afterwards and the voice keys.
 * Randomness enters through a Draw, which the tests replace with a scripted list of answers, so
 * each table row has one exact result. Restaurant records are built in memory with numbered dish
 * names, so a name tells which list and position a dish came from.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/cook/challenge/challenge_rules.h"

using namespace Pantrovia::Cook;
using namespace Pantrovia::Cook::Challenge;
using Pantrovia::FoodItem;
using Pantrovia::Data::Restaurant::RestaurantData;

namespace {

// A draw that answers from a list and checks each answer lies in the range asked for.
struct Script {
  // Answers are taken from the front, so they must be listed in the order the rule under test asks
  // for them. What is left afterwards was never asked for.
  std::deque<int> answers;
  Draw Get() {
    // The returned draw holds a pointer to this Script, so the Script has to outlive it and stay
    // where it is while the rule runs.
    return [this](int min, int max) {
      if (answers.empty()) return min;
      int v = answers.front();
      answers.pop_front();
      // These checks do not stop the draw: an answer outside the range fails the test but is still
      // returned, and the rule runs on with it.
      EXPECT_GE(v, min);
      EXPECT_LE(v, max);
      return v;
    };
  }
};

// Sets just the two durations that pace the AI. In the pacing table the first serves as the fast
// time and the second as the slow time.
CookStep Step(float a, float c) {
  CookStep s;
  s.ALevelDuraiton = a;
  s.CLevelDuraiton = c;
  return s;
}

// Record(3, 2) gives locked L0, L1, L2 and unlocked U0, U1. The other fields keep their defaults,
// so a test that depends on one has to set it itself.
RestaurantData Record(int locked, int unlocked) {
  RestaurantData r;
  for (int i = 0; i < locked; ++i)
    r.FoodData.LockFoodLists.push_back(FoodItem{.ItemName = "L" + std::to_string(i)});
  for (int i = 0; i < unlocked; ++i)
    r.FoodData.UnlockFoodLists.push_back(FoodItem{.ItemName = "U" + std::to_string(i)});
  return r;
}

}  // namespace

// The cases stand on both sides of each step between levels: 11 and 10, 9 and 8, 7 and 6, 4 and 3.
// More locked dishes mean a lower level.
TEST(ChallengeRules, AILevelFollowsTheLockedDishes) {
  const std::pair<int, int> cases[] = {{12, 1}, {11, 1}, {10, 2}, {9, 2}, {8, 3},
                                       {7, 3},  {6, 4},  {4, 4},  {3, 5}, {0, 5}};
  for (auto [locked, level] : cases) EXPECT_EQ(AILevelForLockedDishes(locked), level) << locked << " locked";
}

TEST(ChallengeRules, TheChallengedDishIsTheFirstLockedElseTheLastUnlocked) {
  EXPECT_EQ(ChallengedDish(Record(3, 2)), "L0");
  // Every real save has every dish unlocked: the last unlocked one is challenged.
  EXPECT_EQ(ChallengedDish(Record(0, 14)), "U13");
  // Neither list has an element here, so the rule has to answer without reading a front or a back.
  EXPECT_EQ(ChallengedDish(Record(0, 0)), "");
}

TEST(ChallengeRules, TheAIPacesItselfByAtMostFourOfTheDishsSteps) {
  std::vector<CookStep> six = {Step(10, 20), Step(10, 20), Step(10, 20),
                               Step(10, 20), Step(10, 20), Step(10, 20)};
  std::vector<CookStep> two = {Step(10, 30), Step(6, 12)};
  // The seconds can be worked by hand. Four fast steps make 4 * 10 = 40, and levels 2 to 5 expect
  // 0.8, 0.7, 0.6 and 0.5 of that: 32, 28, 24 and 20. Level 1 sums the slow times instead, 4 * 20
  // = 80. With two steps that is 30 + 12 = 42 at level 1 and (10 + 6) * 0.5 = 8 at level 5.
  struct Case {
    int level;
    const std::vector<CookStep>* steps;
    // Levels 0 and 6 lie outside the range 1 to 5 and expect zero for both values.
    int seconds, score;
  } cases[] = {
      {1, &six, 80, 5},  // the slow time of four steps, 5 to 7 points (the draw's first answer below)
      {2, &six, 32, 10},
      {3, &six, 28, 10},
      {4, &six, 24, 10},
      {5, &six, 20, 10},
      // A dish of fewer steps counts the steps it has.
      {1, &two, 42, 5},
      {5, &two, 8, 10},
      {0, &six, 0, 0},
      {6, &six, 0, 0},
  };
  for (const auto& c : cases) {
    // The shuffle's swaps keep every step in place (index 0 each time), then the score draw.
    Script s;
    // One answer is queued per step of the dish, not per step counted: six for the six-step dish
    // although four pace the AI. If the shuffle asked for fewer, a 0 would be left for level 1's
    // score draw, outside its 5 to 7.
    for (size_t i = 0; i < c.steps->size(); ++i) s.answers.push_back(0);
    s.answers.push_back(5);
    AIResult r = DrawAIResult(c.level, *c.steps, s.Get());
    EXPECT_EQ(r.Seconds, c.seconds) << "level " << c.level << ", " << c.steps->size() << " steps";
    EXPECT_EQ(r.Score, c.score) << "level " << c.level;
  }
}

// The flags weigh more than the totals: a forced win stands at 0 points against 10, and a player
// who must lose does so even at 9 against 5, with the AI's shown total raised to 10.
TEST(ChallengeRules, EveryRowOfTheDecision) {
  struct Case {
    const char* what;
    DecisionInput in;
    // How a draw is used depends on the row. It can be the shown total itself (2 gives 2, 8 gives
    // 8), be taken off the player's total (10 - 9 = 1), be taken off the player's time (40 - 3 =
    // 37) or be added to the AI's reminder time (45 + 2 = 47).
    std::vector<int> draws;
    // The row number is compared too because different rules can end alike: rows 5 and 7 both show
    // 10 points and a lost challenge.
    Decision out;
  } cases[] = {
      {"forced win",
       {.ForceWin = true, .PlayerTotal = 0, .AITotal = 10, .AISeconds = 30},
       {},
       {1, 10, 30, true, false}},
      {"easy, nothing cooked",
       {.Easy = true, .PlayerTotal = 0, .AITotal = 10, .AISeconds = 30},
       {2},
       {2, 2, 30, false, false}},
      {"easy, 1 point against more",
       {.Easy = true, .PlayerTotal = 1, .AITotal = 10, .AISeconds = 30},
       {},
       {3, 0, 30, true, false}},
      {"easy, 10 against 10",
       {.Easy = true, .PlayerTotal = 10, .AITotal = 10, .AISeconds = 30},
       {9},
       {3, 1, 30, true, false}},
      {"easy, the AI lower",
       {.Easy = true, .PlayerTotal = 8, .AITotal = 6, .AISeconds = 30},
       {},
       {4, 6, 30, true, false}},
      {"the AI higher", {.PlayerTotal = 6, .AITotal = 10, .AISeconds = 30}, {}, {5, 10, 30, false, false}},
      {"must lose with 10",
       {.MustLose = true, .PlayerTotal = 10, .PlayerSeconds = 40, .AITotal = 10},
       {3},
       {6, 10, 37, false, true}},
      {"must lose with 9", {.MustLose = true, .PlayerTotal = 9, .AITotal = 5}, {}, {7, 10, 0, false, false}},
      {"must lose with 6", {.MustLose = true, .PlayerTotal = 6, .AITotal = 5}, {8}, {7, 8, 0, false, false}},
      {"equal, the AI slower",
       {.PlayerTotal = 10, .PlayerSeconds = 40, .AITotal = 10, .AITimeForReminders = 45},
       {2},
       {8, 10, 47, true, true}},
      {"equal, equal times go to the player",
       {.PlayerTotal = 10, .PlayerSeconds = 40, .AITotal = 10, .AITimeForReminders = 40},
       {4},
       {8, 10, 44, true, true}},
      {"equal, the AI faster",
       {.PlayerTotal = 10, .PlayerSeconds = 40, .AITotal = 10, .AITimeForReminders = 30},
       {},
       {8, 10, 30, false, true}},
      {"the player higher", {.PlayerTotal = 10, .AITotal = 6, .AISeconds = 20}, {}, {9, 6, 20, true, false}},
  };
  for (auto& c : cases) {
    // The Script is a named local, so the answers left over can be checked after Decide has
    // returned.
    Script s{std::deque<int>(c.draws.begin(), c.draws.end())};
    Decision d = Decide(c.in, s.Get());
    EXPECT_EQ(d.Row, c.out.Row) << c.what;
    EXPECT_EQ(d.AITotalShown, c.out.AITotalShown) << c.what;
    EXPECT_EQ(d.AISecondsShown, c.out.AISecondsShown) << c.what;
    EXPECT_EQ(d.PlayerWins, c.out.PlayerWins) << c.what;
    EXPECT_EQ(d.ShowTime, c.out.ShowTime) << c.what;
    EXPECT_TRUE(s.answers.empty()) << c.what << ": a draw was not asked for";
  }
}

// Expected values follow a few rules. A win moves one dish from locked to unlocked if there is
// one, adds to the win streak and clears the loss streak; a loss does the reverse to the streaks
// and leaves the dishes alone.
TEST(ChallengeRules, TheOutcomeWritesTheRecord) {
  struct Case {
    const char* what;
    int locked, unlocked;
    bool wins;
    int total, seconds;
    // A loss with 10 points stores its seconds plus 10, with 120 as the ceiling: 100 gives 110,
    // while 115 would give 125 and is held at 120. A loss below 10 points stores -1.
    int wonInRow, lostInRow, tenPointTime, lockedAfter, unlockedAfter;
    bool newDish, allUnlocked;
  } cases[] = {
      {"a win unlocks the first locked dish", 3, 2, true, 8, 50, 2, 0, 0, 2, 3, true, false},
      {"a win on the last locked dish", 1, 13, true, 8, 50, 2, 0, 0, 0, 14, true, true},
      {"a win with nothing locked unlocks nothing", 0, 14, true, 8, 50, 2, 0, 0, 0, 14, false, true},
      {"a loss with 10 points after 100 s", 3, 2, false, 10, 100, 0, 2, 110, 3, 2, false, false},
      {"a loss with 10 points after 115 s", 3, 2, false, 10, 115, 0, 2, 120, 3, 2, false, false},
      {"a loss with 9 points", 3, 2, false, 9, 30, 0, 2, -1, 3, 2, false, false},
  };
  for (const auto& c : cases) {
    RestaurantData r = Record(c.locked, c.unlocked);
    // Both streaks start at 1, so growing (2), being cleared (0) and being left alone (1) can be
    // told apart.
    r.ContinueWinChallengeCount = 1;
    r.ContinueLoseChallengeCount = 1;
    // Starts at a value that none of the loss rows expects, so each of them shows that the field
    // was written.
    r.LoseTenScoreCookTime = 0;
    r.FreeChallengeTimes = 1;
    ApplyOutcome(r, c.wins, c.total, c.seconds);
    EXPECT_EQ(r.IsWinChallenge, c.wins) << c.what;
    EXPECT_EQ(r.ContinueWinChallengeCount, c.wonInRow) << c.what;
    EXPECT_EQ(r.ContinueLoseChallengeCount, c.lostInRow) << c.what;
    EXPECT_EQ(r.LoseTenScoreCookTime, c.tenPointTime) << c.what;
    EXPECT_EQ(int(r.FoodData.LockFoodLists.size()), c.lockedAfter) << c.what;
    EXPECT_EQ(int(r.FoodData.UnlockFoodLists.size()), c.unlockedAfter) << c.what;
    EXPECT_EQ(r.FoodData.IsTakeNewFoodItem, c.newDish) << c.what;
    // This flag follows from an empty locked list, not from a dish having just been won: the row
    // with 14 unlocked dishes expects it without a new dish.
    EXPECT_EQ(r.FoodData.IsAllUnlck, c.allUnlocked) << c.what;
    // Free tries are balancing: an outcome never spends one.
    EXPECT_EQ(r.FreeChallengeTimes, 1) << c.what;
    // The won dish is appended, giving U0, U1, L0 for the first row. With nothing locked the last
    // name stays U13, so that row is left out.
    if (c.wins && c.locked > 0) {
      EXPECT_EQ(r.FoodData.UnlockFoodLists.back().ItemName, "L0") << c.what;
    }
  }
}

// The stored time replaces the one passed in when there are at least two losses in a row and a
// ten-point time exists. One loss keeps the 40 despite the stored 110.
TEST(ChallengeRules, AfterTwoLossesTheTenPointTimePacesTheReminders) {
  RestaurantData r;
  r.ContinueLoseChallengeCount = 2;
  r.LoseTenScoreCookTime = 110;
  EXPECT_EQ(ReminderTime(r, 40), 110);
  r.ContinueLoseChallengeCount = 1;
  EXPECT_EQ(ReminderTime(r, 40), 40);
  r.ContinueLoseChallengeCount = 3;
  // -1 is what a loss below 10 points leaves behind, so even three losses in a row fall back to
  // the time passed in.
  r.LoseTenScoreCookTime = -1;
  EXPECT_EQ(ReminderTime(r, 40), 40);
}

TEST(ChallengeRules, VoiceKeysOfEachLevel) {
  // A set compares the keys without regard to order, and it would come out smaller if two picks
  // gave the same key.
  std::set<std::string> level3;
  // Each level owns three neighbouring picks starting at 3 * (level - 1), so level 3 draws 6 to 8.
  // Pick 0 gives v08009, hence 6 gives v08015.
  for (int pick : {6, 7, 8}) {
    Script s{{pick}};
    level3.insert(MockingVoiceKey(3, s.Get()));
  }
  EXPECT_EQ(level3, (std::set<std::string>{"v08015", "v08016", "v08017"}));
  // Each urging key is the level's last mocking key with _1 added: level 3 ends at v08017 and
  // urges with v08017_1.
  const char* urges[] = {"v08011_1", "v08014_1", "v08017_1", "v08020_1", "v08023_1"};
  for (int level = 1; level <= 5; ++level) EXPECT_EQ(UrgeVoiceKey(level), urges[level - 1]);
  // The two ends of the whole range, 0 at level 1 and 14 at level 5. The script also checks that
  // each lies within the range its level asks for.
  Script first{{0}}, last{{14}};
  EXPECT_EQ(MockingVoiceKey(1, first.Get()), "v08009");
  EXPECT_EQ(MockingVoiceKey(5, last.Get()), "v08023");
}
