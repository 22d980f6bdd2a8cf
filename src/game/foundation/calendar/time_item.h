#pragma once
// A plain game calendar: a date with a weekday, started on a fixed first day and moved on one day at a
// time, with fixed month lengths and no leap years. The restaurants keep their own weekday; this is a
// date counter beside them.
#include <cstdint>

#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/data/week_day.h"

namespace Pantrovia {

class TimeItem {
 public:
  TimeItem() = default;
  /// The weekday follows from weekDayIndex (1 is Monday, 7 Sunday); other indexes leave it Monday.
  TimeItem(int year, int month, int day, int weekDayIndex, int dayMax);

  int Year = 0;
  int Month = 0;
  int Day = 0;
  int WeekDayIndex = 0;
  WeekDay WeedDay = WeekDay::周一;
  int MonthMax = 12;
  int DayMax = 0;
  int WeekMax = 7;
};

struct TimeData {
  /// The calendar's first day for any restaurant: Saturday 1 January of year 1.
  static TimeItem OnGetCurrentTimeItem(RestaurantType type);
  /// Moves the item on by one day, in place, and returns it. The weekday index advances with the date.
  static TimeItem& OnTakeChangeTimeItem(TimeItem& item);
  /// Days of a month of the calendar.
  static int DaysInMonth(int month);
};

}  // namespace Pantrovia
