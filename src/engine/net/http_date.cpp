/*
 * Turns Unix seconds into the fixed 29-character HTTP date text and back. Both directions split a
 * time into whole days since 1970 and seconds of the day, and a pair of inverse functions maps the
 * day count to a calendar date. No state is kept between calls, so threads may use it freely.
 */
#include "engine/net/http_date.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

namespace clay {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int64_t kSecondsPerDay = 86400;

// Rounds down, where plain division rounds toward zero. Second -1 gives day -1, which leaves
// second 86399: 1969-12-31 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar. Counting from March makes the leap
// day the last of the year, so each 400-year era has a fixed shape.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // January and February belong to the year that began the March before.
  year -= month <= 2;
  int64_t era = FloorDiv(year, 400);
  int64_t yearOfEra = year - era * 400;
  // March is month 0 here and February 11. The fraction gives the days before a month: for April
  // (153 + 2) / 5 = 31, the length of March.
  int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + dayOfEra - 719468;
}

struct Civil {
  int64_t year;
  int month, day;
};

Civil CivilFromDays(int64_t days) {
  days += 719468;
  int64_t era = FloorDiv(days, 146097);
  int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 hits the right year. Day 1460
  // is the leap day closing year 3: (1460 - 1) / 365 = 3, where 1460 / 365 would give 4.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  int day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  int month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// Takes exactly `digits` digits, so signs and spaces fail. After a false return `out` may hold
// part of the number.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int64_t& out) {
  if (at + digits > text.size()) return false;
  out = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

// `month` must be 1 to 12, since it indexes the table; Parse rejects an unknown month name first.
int DaysInMonth(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::string HttpDate::Format(int64_t unixSeconds) {
  int64_t days = FloorDiv(unixSeconds, kSecondsPerDay);
  int64_t secondOfDay = unixSeconds - days * kSecondsPerDay;
  Civil date = CivilFromDays(days);
  // 1970-01-01 was a Thursday, the first entry of kWeekdays.
  auto weekday = kWeekdays[size_t(days - FloorDiv(days, 7) * 7)];
  // Zero padding keeps year 1 as "0001", so the text has the length Parse insists on.
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", weekday, date.day,
                     kMonths[size_t(date.month - 1)], date.year, secondOfDay / 3600, secondOfDay / 60 % 60,
                     secondOfDay % 60);
}

std::optional<int64_t> HttpDate::Parse(std::string_view text) {
  // "Sun, 06 Nov 1994 08:49:37 GMT": every field has a fixed place.
  constexpr size_t kLength = 29;
  if (text.size() != kLength || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
      text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
    return std::nullopt;
  int month = 0;
  for (size_t i = 0; i < kMonths.size(); ++i) {
    if (text.substr(8, 3) == kMonths[i]) month = int(i) + 1;
  }
  int64_t day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (month == 0 || !ReadNumber(text, 5, 2, day) || !ReadNumber(text, 12, 4, year) ||
      !ReadNumber(text, 17, 2, hour) || !ReadNumber(text, 20, 2, minute) || !ReadNumber(text, 23, 2, second))
    return std::nullopt;
  // 60 allows a leap second, which the count of Unix seconds folds into the next minute.
  if (year < 1 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 60)
    return std::nullopt;
  // The example above gives day 9075 and second 31777, so 784111777.
  return DaysFromCivil(year, month, int(day)) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

}  // namespace clay
