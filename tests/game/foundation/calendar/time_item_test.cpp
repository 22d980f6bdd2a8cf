/*
 * Steps dates forward one day at a time and checks that month, year, month length and weekday all
 * move together. The step changes the item passed in, so repeated calls on one item walk through
 * the calendar.
 */
#include "game/foundation/calendar/time_item.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace Pantrovia;

TEST(TimeData, DaysMoveOnThroughMonthsAndYears) {
  // Each row holds the month, day and month length before the step, then the same three after it.
  // The length has to follow the new month: from 28 February (28 days) to 1 March (31 days).
  for (auto [month, day, dayMax, nextMonth, nextDay, nextMax] : {std::tuple{1, 31, 31, 2, 1, 28},
                                                                 {2, 28, 28, 3, 1, 31},
                                                                 {3, 31, 31, 4, 1, 30},
                                                                 {4, 12, 30, 4, 13, 30}}) {
    TimeItem item(1, month, day, 1, dayMax);
    TimeData::OnTakeChangeTimeItem(item);
    EXPECT_EQ(std::tuple(item.Month, item.Day, item.DayMax), std::tuple(nextMonth, nextDay, nextMax))
        << month;
  }
  TimeItem december(1, 12, 31, 3, 31);
  TimeData::OnTakeChangeTimeItem(december);
  EXPECT_EQ(std::tuple(december.Year, december.Month, december.Day, december.DayMax),
            std::tuple(2, 1, 1, 31));
}

TEST(TimeData, TheWeekdayAdvancesEveryDayFromTheFirstSaturday) {
  TimeItem item = TimeData::OnGetCurrentTimeItem(RestaurantType::日式);
  EXPECT_EQ(item.WeedDay, WeekDay::周六);
  const WeekDay expected[] = {WeekDay::周日, WeekDay::周一, WeekDay::周二, WeekDay::周三,
                              WeekDay::周四, WeekDay::周五, WeekDay::周六, WeekDay::周日};
  for (WeekDay day : expected) {
    TimeData::OnTakeChangeTimeItem(item);
    EXPECT_EQ(item.WeedDay, day);
    // The index stays one above the enum's value.
    EXPECT_EQ(item.WeekDayIndex, int(day) + 1);
  }
  // Eight steps from day 1.
  EXPECT_EQ(item.Day, 9);
  // A parameterless item starts outside the week and joins it by its weekday name.
  TimeItem blank;
  blank.DayMax = 31;
  TimeData::OnTakeChangeTimeItem(blank);
  EXPECT_EQ(blank.WeedDay, WeekDay::周二);
  EXPECT_EQ(blank.WeekDayIndex, 2);
}

}  // namespace
