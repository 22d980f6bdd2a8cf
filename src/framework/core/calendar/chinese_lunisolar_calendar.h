#pragma once
// A Gregorian date in the Chinese lunisolar calendar: lunar year, month, day and leap month, from two
// packed year tables covering the lunar years 1888 to 2111; and its Chinese texts: the date in Chinese
// numerals, the stem-branch year, month, day and double-hour, the zodiac animal and the solar term.
//
//   ChineseLunisolarCalendar c(DateTime(2020, 5, 23));
//   c.DateInChinese();  // 农历二零二零年闰四月初一
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/core/time/date_time.h"

namespace Tovaro::Orn {

class ChineseLunisolarCalendarException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

struct LunarHoliday {
  LunarHoliday(int m, int d, std::string n) : Month(m), Day(d), Name(std::move(n)) {}
  int Month;
  int Day;
  std::string Name;
};

class ChineseLunisolarCalendar {
 public:
  static constexpr int GanZhiStartYear = 1864;  // 甲子, the first of the sixty
  static constexpr int AnimalStartYear = 1900;  // a year of the rat
  static constexpr const char* HZNum = "零一二三四五六七八九";
  /// 1899-12-22, a 甲子 day.
  static DateTime GanZhiStartDay() { return DateTime(1899, 12, 22); }
  /// The lunar festivals: the calendar's own table, read by nothing here.
  static const std::array<LunarHoliday, 10>& LunarHolidays();

  /// Converts the date (its time of day matters only to HourInChinese). Throws
  /// ChineseLunisolarCalendarException for dates before 1888-02-12 or after 2111-12-31.
  explicit ChineseLunisolarCalendar(const DateTime& date);

  const DateTime& OriginDateTime() const { return _datetime; }
  int Year() const { return _lYear; }
  /// The month number; a leap month carries the number of the month it repeats.
  int Month() const { return _lMonth; }
  int Day() const { return _lDay; }
  bool IsLeapMonth() const { return _lIsLeapMonth; }
  /// Always false: the conversion works out no year flag.
  bool IsChineseLeapYear() const { return _lIsLeapYear; }

  /// 2020 gives 二零二零年.
  std::string YearInChinese() const;
  /// 正月, 二月 ... 腊月.
  std::string MonthInChinese() const;
  /// 初一, 十五, 廿九, 三十.
  std::string DayInChinese() const;
  /// 农历, the year, 闰 for a leap month, the month and the day.
  std::string DateInChinese() const;

  std::string GanZhiYearString() const;
  /// A leap month takes the stem and branch of the month it repeats.
  std::string GanZhiMonthString() const;
  /// Defined from 1899-12-22 on.
  std::string GanZhiDayString() const;
  std::string GanZhiDateString() const;
  /// The stem and branch of the date's double-hour: 23:00 still belongs to 亥, 23:01 to 子.
  std::string HourInChinese() const;

  /// 1 for the rat to 12 for the pig, by the Gregorian year (from 1900 on).
  int Animal() const;
  std::string AnimalString() const;
  /// The solar term that falls on the date's day, or empty.
  std::string ChineseTwentyFourDay() const;

  /// The `length` bits of `data` from bit `shift` up.
  static int GetBitInt(int data, int length, int shift);
  /// A day number: the difference of two is the days between the dates.
  static int64_t SolarToInt(int year, int month, int day);

 private:
  /// Whole days from 1899-12-22 to the date.
  int64_t DaysFromGanZhiStart() const;

  DateTime _datetime;
  int _lYear = 0, _lMonth = 0, _lDay = 0;
  bool _lIsLeapYear = false;
  bool _lIsLeapMonth = false;
};

namespace lunar_tables {
constexpr int kBaseYear = 1887;
/// Entry k describes the lunar year 1887 + k: its month lengths (bit 12 the first month, 1 for 30 days)
/// and, in bits 13 to 16, the month a leap month follows.
extern const std::array<int32_t, 225> kLunarMonthDays;
/// Entry k: the Gregorian date of the first day of the lunar year 1887 + k, as year << 9 | month << 5 | day.
extern const std::array<int32_t, 225> kSolar11;
}  // namespace lunar_tables

}  // namespace Tovaro::Orn
