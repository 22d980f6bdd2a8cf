/*
 * Keeps a date-time as one count of milliseconds from 1970 and derives the calendar fields from it
 * on demand. The constructor goes from fields to the count through DaysFromCivil, and Split goes
 * back. Arithmetic ends in FromCivilMilliseconds, which enforces the range of years 1 to 9999.
 * Only Now involves a time zone, through TimeUtil.
 */
#include "framework/core/time/date_time.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "framework/core/time/time_util.h"

namespace Tovaro {
namespace {

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kMinMs = -62135596800000;  // 0001-01-01 00:00
constexpr int64_t kMaxMs = 253402300799999;  // 9999-12-31 23:59:59.999

// Rounds down where plain division cuts toward zero: -1 ms over a day gives -1, not 0, so times
// before 1970 land in the right day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

void Check(const char* field, int value, int low, int high) {
  if (value < low || value > high)
    throw std::out_of_range(fmt::format("DateTime {} {} is outside {} to {}", field, value, low, high));
}

}  // namespace

DateTime::DateTime() : _ms(kMinMs) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  Check("year", year, 1, 9999);
  Check("month", month, 1, 12);
  // Comes after the year and month checks because its upper bound depends on both: 29 for February
  // 2024, 28 for February 2023.
  Check("day", day, 1, DaysInMonth(year, month));
  Check("hour", hour, 0, 23);
  Check("minute", minute, 0, 59);
  Check("second", second, 0, 59);
  Check("millisecond", millisecond, 0, 999);
  _ms = DaysFromCivil(year, month, day) * kMsPerDay + ((hour * 60 + minute) * 60 + second) * int64_t(1000) +
        millisecond;
}

DateTime DateTime::FromCivilMilliseconds(int64_t ms) {
  if (ms < kMinMs || ms > kMaxMs)
    throw std::out_of_range(fmt::format("DateTime of {} ms since 1970 is outside the years 1 to 9999", ms));
  // A default DateTime has Fold false, which is how arithmetic clears the flag.
  DateTime d;
  d._ms = ms;
  return d;
}

DateTime DateTime::Now() { return TimeUtil::FromUnixSeconds(TimeUtil::WallClockSeconds()); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Check("month", month, 1, 12);
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days between civil dates, after H. Hinnant's days_from_civil: years begin in March, so the leap day is
// the last day of the shifted year.
int64_t DateTime::DaysFromCivil(int year, int month, int day) {
  // January and February count as the end of the previous year.
  int64_t y = year - (month <= 2);
  int64_t era = FloorDiv(y, 400);
  int64_t yoe = y - era * 400;
  int64_t mp = (month + 9) % 12;
  // Counts from 1 March. The first term is the days before the month: April has mp 1, giving 155 /
  // 5 = 31, and May has mp 2, giving 308 / 5 = 61.
  int64_t doy = (153 * mp + 2) / 5 + day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days; the last term shifts the count so that 1970-01-01 gives
  // 0.
  return era * 146097 + doe - 719468;
}

DateTime::Civil DateTime::Split() const {
  int64_t z = FloorDiv(_ms, kMsPerDay) + 719468;
  int64_t era = FloorDiv(z, 146097);
  int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. Day 1460 of an era, the leap day that closes
  // its fourth year, gives 1459 / 365 = 3 and not 4.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Undoes the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, March, and day 31 gives
  // 157 / 153 = 1, April.
  int64_t mp = (5 * doy + 2) / 153;
  int day = int(doy - (153 * mp + 2) / 5 + 1);
  int month = int(mp < 10 ? mp + 3 : mp - 9);
  int year = int(yoe + era * 400 + (month <= 2));
  return {year, month, day};
}

int DateTime::Year() const { return Split().year; }
int DateTime::Month() const { return Split().month; }
int DateTime::Day() const { return Split().day; }
// Whole hours less the hours of whole days. Both round down, so -1 ms gives -1 + 24 = 23.
int DateTime::Hour() const { return int(FloorDiv(_ms, 3600000) - FloorDiv(_ms, kMsPerDay) * 24); }
int DateTime::Minute() const { return int(FloorDiv(_ms, 60000) - FloorDiv(_ms, 3600000) * 60); }
int DateTime::Second() const { return int(FloorDiv(_ms, 1000) - FloorDiv(_ms, 60000) * 60); }
int DateTime::Millisecond() const { return int(_ms - FloorDiv(_ms, 1000) * 1000); }

int DateTime::DayOfYear() const {
  Civil c = Split();
  return int(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DayOfWeek DateTime::GetDayOfWeek() const {
  // 1970-01-01 was a Thursday.
  int64_t days = FloorDiv(_ms, kMsPerDay);
  // Adding 7 keeps the remainder from going negative, and 4 is Thursday: day -1 gives 10 % 7 = 3,
  // Wednesday.
  return DayOfWeek(int(((days % 7) + 7 + 4) % 7));
}

DateTime DateTime::Date() const { return FromCivilMilliseconds(FloorDiv(_ms, kMsPerDay) * kMsPerDay); }

DateTime DateTime::AddMilliseconds(double ms) const {
  // Rounds to the nearest millisecond, so adding 0.4 ms changes nothing.
  return FromCivilMilliseconds(_ms + int64_t(std::llround(ms)));
}

std::string DateTime::ToString() const {
  Civil c = Split();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(),
                     Second());
}

}  // namespace Tovaro
