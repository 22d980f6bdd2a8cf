#include "game/foundation/calendar/time_item.h"

namespace Pantrovia {
namespace {

constexpr int kDaysInWeek = 7;

WeekDay WeekDayAt(int index) { return WeekDay(index - 1); }

}  // namespace

TimeItem::TimeItem(int year, int month, int day, int weekDayIndex, int dayMax)
    : Year(year), Month(month), Day(day), WeekDayIndex(weekDayIndex), DayMax(dayMax) {
  if (weekDayIndex >= 1 && weekDayIndex <= kDaysInWeek) WeedDay = WeekDayAt(weekDayIndex);
}

TimeItem TimeData::OnGetCurrentTimeItem(RestaurantType) { return TimeItem(1, 1, 1, 6, 31); }

int TimeData::DaysInMonth(int month) {
  switch (month) {
    case 2:
      return 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

TimeItem& TimeData::OnTakeChangeTimeItem(TimeItem& item) {
  if (item.Day == item.DayMax) {
    ++item.Month;
    item.Day = 1;
    if (item.Month > item.MonthMax) {
      item.Month = 1;
      ++item.Year;
      item.DayMax = 31;
    } else {
      item.DayMax = DaysInMonth(item.Month);
    }
  } else {
    ++item.Day;
  }
  // The weekday index moves on with the date, so it and the weekday name never part.
  if (item.WeekDayIndex >= 1 && item.WeekDayIndex <= item.WeekMax) {
    item.WeekDayIndex = item.WeekDayIndex == item.WeekMax ? 1 : item.WeekDayIndex + 1;
  } else {
    // An index outside the week follows the weekday name instead.
    item.WeekDayIndex = (int(item.WeedDay) + 1) % kDaysInWeek + 1;
  }
  item.WeedDay = WeekDayAt(item.WeekDayIndex);
  return item;
}

}  // namespace Pantrovia
