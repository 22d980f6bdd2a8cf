/*
 * Checks the lunar calendar tables, the date conversion built on them and the holiday rules. The
 * two helpers unpack the packed integers of the tables, so the first test can prove that each
 * lunar year ends the day before the next one begins. The later tests rely on that data: they
 * convert Gregorian dates, then compare names, cycle signs, solar terms and holidays with fixed
 * expected values. The holiday test also pins the engine's wall clock, which it has to release
 * again at its end.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "framework/core/calendar/chinese_lunisolar_calendar.h"
#include "framework/core/calendar/holiday_util.h"
#include "framework/core/time/time_util.h"

namespace Tovaro::Orn {
namespace {

using C = ChineseLunisolarCalendar;

// Bits 13 to 16 hold the number of the leap month, or 0 for none, and a nonzero number means 13
// months. Bit 12 is the first month and lower bits follow in order; a set bit means 30 days, a
// clear one 29. For 0x1694 there is no leap month and six bits are set, so 12 * 29 + 6 = 354.
int YearDays(int32_t data) {
  int days = 0, months = C::GetBitInt(data, 4, 13) ? 13 : 12;
  for (int i = 0; i < months; ++i) days += C::GetBitInt(data, 1, 12 - i) ? 30 : 29;
  return days;
}
// The packed date keeps the year from bit 9 up, the month in bits 5 to 8 and the day in bits 0 to
// 4. 0xEC04C unpacks to 1888, 2, 12.
int64_t FirstDayNumber(int32_t packed) {
  return C::SolarToInt(C::GetBitInt(packed, 12, 9), C::GetBitInt(packed, 4, 5), C::GetBitInt(packed, 5, 0));
}

TEST(LunarTables, AgreeWithTheTellingRowsAndChainFromYearToYear) {
  using namespace lunar_tables;
  struct Row {
    int k;
    int32_t solar, months;
    int days;
  };
  for (auto r : {Row{1, 0xEC04C, 0x1694, 354},
                 {13, 0xED83F, 0x1096D, 384},
                 {113, 0xFA045, 0x192C, 354},
                 {133, 0xFC839, 0x8E95, 384},
                 {136, 0xFCE36, 0x49B5, 384},
                 {146, 0xFE23F, 0x1695D, 384},
                 {224, 0x107E48, 0x15AC, 355}}) {
    EXPECT_EQ(kSolar11[size_t(r.k)], r.solar) << "row " << r.k;
    EXPECT_EQ(kLunarMonthDays[size_t(r.k)], r.months) << "row " << r.k;
    EXPECT_EQ(YearDays(kLunarMonthDays[size_t(r.k)]), r.days) << "row " << r.k;
  }
  // The bound is k + 1 because each row is compared with its successor; the last row serves only
  // as that successor.
  for (size_t k = 0; k + 1 < kSolar11.size(); ++k) {
    EXPECT_EQ(FirstDayNumber(kSolar11[k]) + YearDays(kLunarMonthDays[k]), FirstDayNumber(kSolar11[k + 1]))
        << "lunar year " << kBaseYear + int(k);
    int32_t data = kLunarMonthDays[k];
    EXPECT_LE(C::GetBitInt(data, 4, 13), 12) << "leap month of " << kBaseYear + int(k);
    // Only a thirteenth month reads bit 0, so in a common year a set bit there would never be
    // counted by YearDays.
    if (!C::GetBitInt(data, 4, 13)) {
      EXPECT_EQ(data & 1, 0) << "a common year uses bits 12 to 1 only";
    }
    // A lunar year starts in January or February of the Gregorian year of the same number.
    EXPECT_EQ(C::GetBitInt(kSolar11[k], 12, 9), kBaseYear + int(k));
    EXPECT_GE(C::GetBitInt(kSolar11[k], 4, 5), 1);
    EXPECT_LE(C::GetBitInt(kSolar11[k], 4, 5), 2);
  }
}

TEST(ChineseLunisolarCalendar, ConvertsAndNamesDates) {
  struct Case {
    DateTime date;
    int year, month, day;
    bool leap;
    const char* text;
  };
  for (auto& c : {
           Case{DateTime(2020, 1, 25), 2020, 1, 1, false, "农历二零二零年正月初一"},
           {DateTime(2020, 5, 23), 2020, 4, 1, true, "农历二零二零年闰四月初一"},
           {DateTime(2024, 2, 9), 2023, 12, 30, false, "农历二零二三年腊月三十"},
           {DateTime(2024, 2, 10), 2024, 1, 1, false, "农历二零二四年正月初一"},
           {DateTime(2000, 1, 1), 1999, 11, 25, false, "农历一九九九年十一月廿五"},
           {DateTime(2024, 9, 17), 2024, 8, 15, false, "农历二零二四年八月十五"},
           {DateTime(2033, 12, 22), 2033, 11, 1, true, "农历二零三三年闰十一月初一"},
           {DateTime(1888, 2, 12), 1888, 1, 1, false, "农历一八八八年正月初一"},
           {DateTime(2111, 12, 31), 2111, 12, 1, false, "农历二一一一年腊月初一"},
       }) {
    // Dates before the lunar new year belong to the previous lunar year: 2000-01-01 gives year
    // 1999, month 11. A leap month keeps the number of the month it repeats, so only IsLeapMonth
    // tells the two apart.
    C cal(c.date);
    EXPECT_EQ(cal.Year(), c.year) << c.date.ToString();
    EXPECT_EQ(cal.Month(), c.month) << c.date.ToString();
    EXPECT_EQ(cal.Day(), c.day) << c.date.ToString();
    EXPECT_EQ(cal.IsLeapMonth(), c.leap) << c.date.ToString();
    EXPECT_EQ(cal.DateInChinese(), c.text) << c.date.ToString();
    EXPECT_FALSE(cal.IsChineseLeapYear());
  }
  // The supported range starts at the first day of lunar 1888 and ends with 2111-12-31; the days
  // just outside both ends throw.
  EXPECT_THROW(C(DateTime(1888, 2, 11)), ChineseLunisolarCalendarException);
  EXPECT_THROW(C(DateTime(2112, 1, 1)), ChineseLunisolarCalendarException);
}

TEST(ChineseLunisolarCalendar, StemsBranchesAnimalsAndTerms) {
  EXPECT_EQ(C(DateTime(2020, 1, 25)).GanZhiYearString(), "庚子年");
  EXPECT_EQ(C(DateTime(2024, 2, 10)).GanZhiDayString(), "甲辰日");
  EXPECT_EQ(C(DateTime(2000, 1, 1)).GanZhiDayString(), "戊午日");
  // 1899-12-22 opens a sixty-day cycle. 2000-01-01 comes 36534 days later, and 36534 mod 60 is 54,
  // which gives stem 4 (戊) and branch 6 (午), counted from zero.
  EXPECT_EQ(C(DateTime(1899, 12, 22)).GanZhiDayString(), "甲子日");
  EXPECT_EQ(C(DateTime(2000, 1, 1)).AnimalString(), "龙") << "the Gregorian year decides the animal";
  EXPECT_EQ(C(DateTime(2000, 1, 1)).Animal(), 5);
  EXPECT_EQ(C(DateTime(2033, 12, 22)).GanZhiMonthString(), "甲子月");
  EXPECT_EQ(C(DateTime(2033, 11, 22)).GanZhiMonthString(), "甲子月") << "the leap month repeats month 11";
  EXPECT_EQ(C(DateTime(2024, 2, 10)).GanZhiDateString(), "甲辰年丙寅月甲辰日");
  EXPECT_EQ(C(DateTime(2023, 6, 22)).ChineseTwentyFourDay(), "夏至");
  EXPECT_EQ(C(DateTime(2024, 12, 21)).ChineseTwentyFourDay(), "冬至");
  EXPECT_EQ(C(DateTime(2024, 4, 4)).ChineseTwentyFourDay(), "清明");
  // A term is named on its starting day only; the day after gives an empty string.
  EXPECT_EQ(C(DateTime(2024, 4, 5)).ChineseTwentyFourDay(), "");
  // 2024-02-10 is a 甲 day, so its 子 hour is 甲子 and the stems run on from there.
  for (auto [h, m, text] : {std::tuple{23, 0, "乙亥"},
                            {23, 30, "甲子"},
                            {0, 0, "甲子"},
                            {1, 0, "甲子"},
                            {1, 30, "乙丑"},
                            {12, 0, "庚午"},
                            {22, 59, "乙亥"}})
    EXPECT_EQ(C(DateTime(2024, 2, 10, h, m)).HourInChinese(), text) << h << ":" << m;
}

// The prefix changes with the tens: 初 up to ten, 廿 from 21 to 29, while 20 and 30 have names of
// their own.
TEST(ChineseLunisolarCalendar, DayNames) {
  for (auto [day, text] : {std::pair{1, "初一"},
                           {10, "初十"},
                           {15, "十五"},
                           {20, "二十"},
                           {21, "廿一"},
                           {29, "廿九"},
                           {30, "三十"}}) {
    // Day `day` of the second month of lunar 2024, which has 30 days.
    C cal(DateTime(2024, 3, 10).AddDays(day - 1));
    // Confirms the date arithmetic first, since a name compared for the wrong day would mislead.
    ASSERT_EQ(cal.Day(), day);
    EXPECT_EQ(cal.DayInChinese(), text) << day;
  }
}

TEST(HolidayUtil, RulesInOrder) {
  // A wall clock in 2024 fixes "the current year" of the weekend rule.
  clay::Clock::Reset();
  // Noon in mid-June is far from either end of the year, so no time zone offset can move the clock
  // out of 2024.
  clay::Clock::SetWallClockOrigin(TimeUtil::ToUnixSeconds(DateTime(2024, 6, 15, 12, 0)), true);
  for (auto [date, holiday] : {
           std::pair{DateTime(2020, 1, 25), ChineseHoliday::寒假_春节},
           {DateTime(2024, 9, 17), ChineseHoliday::中秋节},
           {DateTime(2023, 6, 22), ChineseHoliday::端午节},
           {DateTime(2024, 7, 15), ChineseHoliday::暑假},
           {DateTime(2024, 10, 3), ChineseHoliday::国庆节},
           {DateTime(2024, 1, 2), ChineseHoliday::元旦},
           {DateTime(2024, 4, 4), ChineseHoliday::无},
           {DateTime(2024, 4, 5), ChineseHoliday::清明节},
           {DateTime(2024, 11, 16), ChineseHoliday::周末},
           {DateTime(2024, 11, 14), ChineseHoliday::无},
           {DateTime(2025, 11, 16), ChineseHoliday::周末},  // the 16 November of 2024 was a Saturday
       })
    EXPECT_EQ(HolidayUtil::GetHoliday(date), holiday) << date.ToString();

  // Both variables start with values the callback must change, so the checks below also prove that
  // it ran, even though nothing matched.
  bool seen = true;
  ChineseHoliday got = ChineseHoliday::周末;
  EXPECT_FALSE(HolidayUtil::ComplexMatch(DateTime(2024, 11, 14),
                                         [&](bool m, ChineseHoliday h) { seen = m, got = h; }));
  EXPECT_FALSE(seen);
  EXPECT_EQ(got, ChineseHoliday::无);
  EXPECT_TRUE(HolidayUtil::IsInHoliday(DateTime(2024, 10, 1)));
  // The calendar's range error reaches the caller instead of turning into "no holiday".
  EXPECT_THROW(HolidayUtil::GetHoliday(DateTime(1800, 1, 1)), ChineseLunisolarCalendarException);
  // The clock is shared static state, so the fixed origin must not carry over into later tests.
  clay::Clock::Reset();
}

}  // namespace
}  // namespace Tovaro::Orn
