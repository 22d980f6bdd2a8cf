#pragma once
// One restaurant's saved progress: stars, days, the rest break, customers, medals, the world-map
// building, cook-challenge streaks, and its dish, cooker and decoration records. One record is kept for
// the Western and one for the Japanese restaurant.
#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "game/foundation/data/building_state.h"
#include "game/foundation/data/customer_name.h"
#include "game/foundation/data/restaurant_cooker_data.h"
#include "game/foundation/data/restaurant_decorate_data.h"
#include "game/foundation/data/restaurant_food_data.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/data/week_day.h"

namespace Pantrovia::Data::Restaurant {

class RestaurantData {
 public:
  /// Zero, false or empty everywhere but the cleaning-guide counter and the free challenge (1 each).
  RestaurantData() = default;
  /// A new restaurant at zero stars with its building in `state`; the Western one starts on day 1.
  RestaurantData(Pantrovia::RestaurantType type, Pantrovia::BuildingState state);

  /// One day on: both day counters grow and the weekday moves on, from Sunday to Monday.
  void ChangeDay();
  /// One star more (no upper bound here); the days at the level restart and the rise is to be shown.
  void AddStar();
  /// Whether the cook challenge in hand is one the player is set to lose: the win streak has reached a
  /// limit of 2 or 4, drawn on first use in every run.
  bool IsMustLoseChallengeThisTime();
  void ResetMaxWinChallengeCount();
  /// Easy when 12 or more dishes are still locked or a free challenge is left.
  bool IsEasyToWinChallengeThisTime() const;

  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  Pantrovia::RestaurantLevel RestaurantLevel = Pantrovia::RestaurantLevel::零星;
  RestaurantDecorateData DecorateData;
  RestaurantFoodData FoodData;
  RestaurantCookerData CookerData;
  int32_t DayCount = 0;
  int32_t CurrentLevelDayCount = 0;
  Pantrovia::WeekDay WeekDay = Pantrovia::WeekDay::周一;
  int32_t FoodMenuTimeADCount = 0;
  int32_t LastTargetCDTime = 0;  // the menu planner's cooldown time stamp
  bool IsResting = false;
  int32_t TargetRestTime = 0;
  int32_t StartRestTime = 0;
  std::vector<CustomerName> CurrentCustomerLists;  // one name a served group
  int32_t CustomerCount = 0;
  int32_t ClearningDataCount = 0;
  int32_t DecorateCount = 0;
  int32_t MedalCount = 0;
  bool IsShowNewMedal = false;
  int32_t TempCustomerCount = 0;
  int32_t TempClearningDayCount = 0;
  int32_t TempDecorateCount = 0;
  Pantrovia::BuildingState BuildingState = Pantrovia::BuildingState::未解锁;
  int32_t MaterialCount = 0;  // materials delivered to this building
  int32_t TempAddMaterialCount = 0;
  bool IsFirstEnterRestaurant = false;
  bool isAscendStar = false;  // a star rise is to be celebrated
  bool IsClearn = false;
  int32_t UnClearningDataCount = 0;  // days closed without cleaning
  int32_t LastGuideCleanCount = 1;
  bool IsWinChallenge = false;
  int32_t ContinueWinChallengeCount = 0;
  int32_t ContinueLoseChallengeCount = 0;
  int32_t LoseTenScoreCookTime = 0;
  int32_t FreeChallengeTimes = 1;
  /// A day has begun and not yet reached its settlement: a restart in its middle goes on with it instead
  /// of counting another.
  bool IsDayOpen = false;

 private:
  int32_t _maxContinueWinCount = 0;  // never saved: every run draws it again
};
BOOST_DESCRIBE_STRUCT(RestaurantData, (),
                      (RestaurantType, RestaurantLevel, DecorateData, FoodData, CookerData, DayCount,
                       CurrentLevelDayCount, WeekDay, FoodMenuTimeADCount, LastTargetCDTime, IsResting,
                       TargetRestTime, StartRestTime, CurrentCustomerLists, CustomerCount, ClearningDataCount,
                       DecorateCount, MedalCount, IsShowNewMedal, TempCustomerCount, TempClearningDayCount,
                       TempDecorateCount, BuildingState, MaterialCount, TempAddMaterialCount,
                       IsFirstEnterRestaurant, isAscendStar, IsClearn, UnClearningDataCount,
                       LastGuideCleanCount, IsWinChallenge, ContinueWinChallengeCount,
                       ContinueLoseChallengeCount, LoseTenScoreCookTime, FreeChallengeTimes, IsDayOpen))

}  // namespace Pantrovia::Data::Restaurant
