/*
 * Moves one restaurant's record on through days and stars and decides how its cook challenges
 * lean. The lose check compares the saved win streak with a limit that lives only in memory, and
 * draws that limit when there is none.
 */
#include "game/foundation/data/restaurant_data.h"

#include <limits>

#include "engine/base/random.h"

namespace Pantrovia::Data::Restaurant {
namespace {

constexpr int32_t kLockedDishesForEasyChallenge = 12;

}  // namespace

// Members such as RestaurantType share their type's name and hide it inside the class, hence the
// Pantrovia:: prefixes.
RestaurantData::RestaurantData(Pantrovia::RestaurantType type, Pantrovia::BuildingState state)
    : RestaurantType(type),
      DecorateData(type),
      FoodData(type),
      CookerData(type),
      DayCount(type == Pantrovia::RestaurantType::西式 ? 1 : 0),
      BuildingState(state),
      IsFirstEnterRestaurant(true) {}

void RestaurantData::ChangeDay() {
  // Saturating: a day count read at its top stays there rather than wrapping to a negative one.
  if (DayCount < std::numeric_limits<int32_t>::max()) ++DayCount;
  if (CurrentLevelDayCount < std::numeric_limits<int32_t>::max()) ++CurrentLevelDayCount;
  // Sunday is 6, the last value, so adding one there would give 7, which is no weekday.
  WeekDay = WeekDay == Pantrovia::WeekDay::周日 ? Pantrovia::WeekDay::周一
                                                : Pantrovia::WeekDay(int32_t(WeekDay) + 1);
}

void RestaurantData::AddStar() {
  RestaurantLevel = Pantrovia::RestaurantLevel(int32_t(RestaurantLevel) + 1);
  CurrentLevelDayCount = 0;
  isAscendStar = true;
}

bool RestaurantData::IsMustLoseChallengeThisTime() {
  // Zero means not drawn yet; a drawn limit is 2 or 4, so it can't be mistaken for it.
  if (_maxContinueWinCount == 0) ResetMaxWinChallengeCount();
  return ContinueWinChallengeCount == _maxContinueWinCount;
}

void RestaurantData::ResetMaxWinChallengeCount() { _maxContinueWinCount = clay::Random::Range(1, 3) * 2; }

bool RestaurantData::IsEasyToWinChallengeThisTime() const {
  return FoodData.LockFoodLists.size() >= size_t(kLockedDishesForEasyChallenge) || FreeChallengeTimes > 0;
}

}  // namespace Pantrovia::Data::Restaurant
