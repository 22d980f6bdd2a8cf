/*
 * Names the holiday period of a date by converting it to the lunar calendar and trying a fixed
 * table of conditions until one holds. GetHoliday does the search, and ComplexMatch passes its
 * answer to a callback as well. The conditions see months and days but no year, so the weekend
 * rule takes its year from the clock.
 */
#include "framework/core/calendar/holiday_util.h"

#include "framework/core/calendar/chinese_lunisolar_calendar.h"

namespace Tovaro::Orn {
namespace {

/// The month and day fall on a Saturday or Sunday in the current year of the engine's wall clock (as the
/// self-promotion asks about today). A 29 February of a common year does not count.
bool WeekendThisYear(int month, int day) {
  int year = DateTime::Now().Year();
  // Checked before the DateTime is built, because 29 February names no day in a common year.
  if (day > DateTime::DaysInMonth(year, month)) return false;
  DayOfWeek w = DateTime(year, month, day).GetDayOfWeek();
  return w == DayOfWeek::Saturday || w == DayOfWeek::Sunday;
}

}  // namespace

// Order matters where periods overlap: 2020-10-01 is both lunar 8-15 and National Day, and gives
// 中秋节 because that rule stands first. The weekend rule comes last, as it can hold for dates inside
// the other periods.
const std::vector<HolidayUtil::HolidayRules>& HolidayUtil::Rules() {
  static const std::vector<HolidayRules> rules = {
      {[](int, int, int lm, int ld) { return (lm == 12 && ld >= 16) || (lm == 1 && ld <= 15); },
       ChineseHoliday::寒假_春节},
      {[](int, int, int lm, int ld) { return lm == 5 && ld >= 5 && ld <= 7; }, ChineseHoliday::端午节},
      {[](int, int, int lm, int ld) { return lm == 8 && ld >= 15 && ld <= 17; }, ChineseHoliday::中秋节},
      {[](int m, int d, int, int) { return m == 1 && d >= 1 && d <= 3; }, ChineseHoliday::元旦},
      {[](int m, int d, int, int) { return m == 4 && d >= 5 && d <= 7; }, ChineseHoliday::清明节},
      {[](int m, int d, int, int) { return m == 5 && d >= 1 && d <= 3; }, ChineseHoliday::劳动节},
      {[](int m, int d, int, int) { return m == 6 && d >= 1 && d <= 3; }, ChineseHoliday::儿童节},
      {[](int m, int d, int, int) { return (m == 6 && d >= 29) || m == 7 || m == 8 || (m == 9 && d == 1); },
       ChineseHoliday::暑假},
      {[](int m, int d, int, int) { return m == 10 && d >= 1 && d <= 7; }, ChineseHoliday::国庆节},
      {[](int m, int d, int, int) { return WeekendThisYear(m, d); }, ChineseHoliday::周末},
  };
  return rules;
}

ChineseHoliday HolidayUtil::GetHoliday(const DateTime& date) {
  ChineseLunisolarCalendar lunar(date);
  for (auto& rule : Rules())
    if (rule.condition(date.Month(), date.Day(), lunar.Month(), lunar.Day())) return rule.holiday;
  return ChineseHoliday::无;
}

bool HolidayUtil::ComplexMatch(const DateTime& date,
                               const std::function<void(bool, ChineseHoliday)>& matchResult) {
  ChineseHoliday h = GetHoliday(date);
  bool matched = h != ChineseHoliday::无;
  // An empty callback is allowed; the caller then has just the return value.
  if (matchResult) matchResult(matched, h);
  return matched;
}

}  // namespace Tovaro::Orn
