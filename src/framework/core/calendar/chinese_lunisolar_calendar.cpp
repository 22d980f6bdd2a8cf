/*
 * Converts a Gregorian date to its lunar year, month and day once, in the constructor, and spells
 * it out in Chinese on request. The constructor alone reads the packed year tables. The const
 * methods then index the character tables: year and month names go by the lunar fields, while day
 * and hour names, the animal and the solar term go by the kept Gregorian date.
 */
#include "framework/core/calendar/chinese_lunisolar_calendar.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace Tovaro::Orn {
namespace {

// The texts as UTF-8 characters, indexed as the calendar counts.
constexpr std::array<std::string_view, 10> kGan = {"甲", "乙", "丙", "丁", "戊",
                                                   "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kZhi = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> kAnimal = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                      "马", "羊", "猴", "鸡", "狗", "猪"};
constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 10> kNStr1 = {"日", "一", "二", "三", "四",
                                                     "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 4> kNStr2 = {"初", "十", "廿", "卅"};
constexpr std::array<std::string_view, 13> kMonthString = {
    "出错", "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "腊月"};
constexpr std::array<std::string_view, 24> kSolarTerms = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
/// Minutes of each solar term within a year, from the base instant.
constexpr std::array<int, 24> kTermInfo = {0,      21208,  42467,  63836,  85337,  107014, 128867, 150921,
                                           173149, 195551, 218072, 240693, 263343, 285989, 308563, 331033,
                                           353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758};
constexpr double kMinutesPerTropicalYear = 525948.76;

// Month fits four bits and day five, so packed dates compare in calendar order.
int Pack(int y, int m, int d) { return y << 9 | m << 5 | d; }

// Keeps the result in 0 to m - 1 for a negative a too, fit for an index: Mod(-1, 60) is 59.
int64_t Mod(int64_t a, int64_t m) { return ((a % m) + m) % m; }

}  // namespace

const std::array<LunarHoliday, 10>& ChineseLunisolarCalendar::LunarHolidays() {
  static const std::array<LunarHoliday, 10> holidays = {LunarHoliday(1, 1, "春节"),
                                                        LunarHoliday(1, 15, "元宵节"),
                                                        LunarHoliday(5, 5, "端午节"),
                                                        LunarHoliday(7, 7, "七夕情人节"),
                                                        LunarHoliday(7, 15, "中元节 盂兰盆节"),
                                                        LunarHoliday(8, 15, "中秋节"),
                                                        LunarHoliday(9, 9, "重阳节"),
                                                        LunarHoliday(12, 8, "腊八节"),
                                                        LunarHoliday(12, 23, "北方小年(扫房)"),
                                                        LunarHoliday(12, 24, "南方小年(掸尘)")};
  return holidays;
}

int ChineseLunisolarCalendar::GetBitInt(int data, int length, int shift) {
  return (data & (((1 << length) - 1) << shift)) >> shift;
}

// Months count from March, with January and February in the year before, so a leap day ends the
// counted year. (m * 306 + 5) / 10 is the days before month m: 31 for April, 61 for May.
int64_t ChineseLunisolarCalendar::SolarToInt(int year, int month, int day) {
  int64_t m = (month + 9) % 12;
  int64_t y = year - m / 10;
  return 365 * y + y / 4 - y / 100 + y / 400 + (m * 306 + 5) / 10 + (day - 1);
}

ChineseLunisolarCalendar::ChineseLunisolarCalendar(const DateTime& date) : _datetime(date) {
  using namespace lunar_tables;
  int y = date.Year(), m = date.Month(), d = date.Day();
  // Comes before the lookups because the year becomes the index: 2112 would ask for entry 225, one
  // past the end.
  if (Pack(y, m, d) < kSolar11[1] || Pack(y, m, d) > Pack(2111, 12, 31))
    throw ChineseLunisolarCalendarException(fmt::format(
        "the lunisolar calendar covers 1888-02-12 to 2111-12-31; {:04}-{:02}-{:02} lies outside", y, m, d));
  int k = y - kBaseYear;
  // Before the lunar New Year a date belongs to the previous lunar year: 2020-01-10 uses the entry
  // for 2019.
  if (Pack(y, m, d) < kSolar11[size_t(k)]) --k;
  int first = kSolar11[size_t(k)];
  int fy = GetBitInt(first, 12, 9), fm = GetBitInt(first, 4, 5), fd = GetBitInt(first, 5, 0);
  // One-based, so the first day gives 1; 2020-05-23, in the year starting on 2020-01-25, gives
  // 120.
  int64_t offset = SolarToInt(y, m, d) - SolarToInt(fy, fm, fd) + 1;
  int data = kLunarMonthDays[size_t(k)];
  int leap = GetBitInt(data, 4, 13);
  int counter = 1;
  // Takes off whole months until the rest fits in one: 120 loses 119 days over four months,
  // leaving day 1 and counter 5.
  for (int bit = 12; bit >= 0; --bit) {
    int length = GetBitInt(data, 1, bit) ? 30 : 29;
    if (offset <= length) break;
    offset -= length;
    ++counter;
  }
  _lYear = kBaseYear + k;
  _lDay = int(offset);
  // The counter includes the leap month, so numbers from it on drop by one: with leap 4, counter 5
  // is the leap month 4 and counter 6 is month 5.
  if (leap != 0 && counter > leap) {
    _lMonth = counter - 1;
    _lIsLeapMonth = counter == leap + 1;
  } else {
    _lMonth = counter;
  }
}

std::string ChineseLunisolarCalendar::YearInChinese() const {
  std::string digits = std::to_string(_lYear), out;
  for (size_t i = 0; i < digits.size() && i < 4; ++i)
    if (digits[i] >= '0' && digits[i] <= '9') out += kDigits[size_t(digits[i] - '0')];
  return out + "年";
}

std::string ChineseLunisolarCalendar::MonthInChinese() const {
  return std::string(kMonthString.at(size_t(_lMonth)));
}

std::string ChineseLunisolarCalendar::DayInChinese() const {
  switch (_lDay) {
    case 0:
      return "";
    // The round days have their own texts, as the two tables would join to 十日, 廿日 and 卅日.
    case 10:
      return "初十";
    case 20:
      return "二十";
    case 30:
      return "三十";
  }
  return std::string(kNStr2.at(size_t(_lDay / 10))) + std::string(kNStr1.at(size_t(_lDay % 10)));
}

std::string ChineseLunisolarCalendar::DateInChinese() const {
  return "农历" + YearInChinese() + (_lIsLeapMonth ? "闰" : "") + MonthInChinese() + DayInChinese();
}

std::string ChineseLunisolarCalendar::GanZhiYearString() const {
  // 2020 gives 156 mod 60 = 36, so stem 6 and branch 0: 庚子年.
  int64_t a = Mod(_lYear - GanZhiStartYear, 60);
  return std::string(kGan[size_t(a % 10)]) + std::string(kZhi[size_t(a % 12)]) + "年";
}

std::string ChineseLunisolarCalendar::GanZhiMonthString() const {
  // Month 1 is 寅, month 11 子 and month 12 丑.
  int branch = _lMonth <= 10 ? _lMonth + 1 : _lMonth - 11;
  int s = int(Mod(_lYear - GanZhiStartYear, 60) % 10);
  // By year stem, the stem index just before month 1. In 2020 the year stem is 6, so month 4 gets
  // 3 + 4 = 7, 辛.
  static constexpr std::array<int, 10> kOffsets = {1, 3, 5, 7, -1, 1, 3, 5, 7, -1};
  int stem = int(Mod(kOffsets[size_t(s)] + _lMonth, 10));
  return std::string(kGan[size_t(stem)]) + std::string(kZhi[size_t(branch)]) + "月";
}

int64_t ChineseLunisolarCalendar::DaysFromGanZhiStart() const {
  return DateTime::DaysFromCivil(_datetime.Year(), _datetime.Month(), _datetime.Day()) -
         DateTime::DaysFromCivil(1899, 12, 22);
}

std::string ChineseLunisolarCalendar::GanZhiDayString() const {
  int64_t a = Mod(DaysFromGanZhiStart(), 60);
  return std::string(kGan[size_t(a % 10)]) + std::string(kZhi[size_t(a % 12)]) + "日";
}

std::string ChineseLunisolarCalendar::GanZhiDateString() const {
  return GanZhiYearString() + GanZhiMonthString() + GanZhiDayString();
}

std::string ChineseLunisolarCalendar::HourInChinese() const {
  // Minutes past the hour round up, so a double-hour ends on the odd hour: 1:00 gives index 0, 子,
  // and 1:01 gives 1, 丑. 23:01 makes 24, which wraps to 子.
  int h = _datetime.Hour() + (_datetime.Minute() != 0 ? 1 : 0);
  int index = h < 24 ? h / 2 : 0;
  // The 子 hour of a day with stem g has the stem 2g; the twelve hours go on through the stems.
  int g = int(Mod(DaysFromGanZhiStart(), 60) % 10);
  int stem = (2 * g + index) % 10;
  return std::string(kGan[size_t(stem)]) + std::string(kZhi[size_t(index)]);
}

// Changes on 1 January, not at the lunar New Year. For 1899 Mod turns -1 into 11, so the result is
// 12.
int ChineseLunisolarCalendar::Animal() const { return int(Mod(_datetime.Year() - AnimalStartYear, 12)) + 1; }

std::string ChineseLunisolarCalendar::AnimalString() const {
  return std::string(kAnimal[size_t(Mod(_datetime.Year() - AnimalStartYear, 12))]);
}

std::string ChineseLunisolarCalendar::ChineseTwentyFourDay() const {
  const DateTime base(1900, 1, 6, 2, 5, 0);
  int year = _datetime.Year();
  // Works out each term's instant in the date's year and compares days only. In 1900 term 1 lies
  // 21208 minutes after the base, at 19:33 on 20 January, so that whole day is 大寒.
  for (size_t i = 0; i < kSolarTerms.size(); ++i) {
    double minutes = (year - 1900) * kMinutesPerTropicalYear + kTermInfo[i];
    if (base.AddMinutes(minutes).DayOfYear() == _datetime.DayOfYear()) return std::string(kSolarTerms[i]);
  }
  return "";
}

}  // namespace Tovaro::Orn
