#include "framework/core/time/time_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tovaro {
namespace {

/// Sets the process's time zone for one test and puts the old one back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (_old)
      setenv("TZ", _old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _old;
};

TEST(TimeUtil, TimestampsAreTrueUnixSecondsWhateverTheOffsetOfTheDay) {
  struct Case {
    const char* zone;
    DateTime local;
    uint32_t unix;
  };
  // Summer time, and zones whose standard offset changed since 1970 (Moscow was +3 in 1970 and +4 in
  // 2012; Shanghai had summer time in 1986 to 1991): subtracting the epoch in local time gets these wrong.
  for (auto& c : {
           Case{"UTC", DateTime(1970, 1, 1), 0},
           Case{"Europe/London", DateTime(2024, 7, 1, 12, 0), 1719831600},
           Case{"Europe/London", DateTime(2024, 1, 1, 12, 0), 1704110400},
           Case{"Europe/London", DateTime(1970, 1, 1, 1, 0), 0},  // London was on +1 all year then
           Case{"Europe/Moscow", DateTime(2012, 6, 1, 12, 0), 1338537600},
           Case{"Asia/Shanghai", DateTime(1988, 6, 1, 12, 0), 581137200},
           Case{"America/New_York", DateTime(2024, 3, 10, 3, 30), 1710055800},
       }) {
    ZoneScope zone(c.zone);
    EXPECT_EQ(TimeUtil::ToTimeStamp(c.local), c.unix) << c.zone << " " << c.local.ToString();
    EXPECT_EQ(TimeUtil::FromTimeStamp(c.unix), c.local) << c.zone << " " << c.unix;
    EXPECT_EQ(TimeUtil::TimeStampToString(c.local), std::to_string(c.unix));
  }
}

TEST(TimeUtil, RoundTripHoldsAcrossClockChanges) {
  ZoneScope zone("Europe/London");
  // Every half hour through the spring and autumn changes of 2024.
  for (uint32_t start : {1711846800u, 1729990800u})
    for (uint32_t s = start; s < start + 4 * 3600; s += 1800)
      EXPECT_EQ(TimeUtil::ToTimeStamp(TimeUtil::FromTimeStamp(s)), s) << s;
  // 01:30 on 31 March is skipped: read with the winter offset. On 27 October it shows twice: a date
  // typed in is the earlier showing.
  EXPECT_EQ(TimeUtil::ToTimeStamp(DateTime(2024, 3, 31, 1, 30)), 1711848600u);
  EXPECT_EQ(TimeUtil::ToTimeStamp(DateTime(2024, 10, 27, 1, 30)), 1729989000u);
}

TEST(TimeUtil, FractionsAreCutTowardZeroAndEarlierTimesWrap) {
  ZoneScope zone("UTC");
  EXPECT_EQ(TimeUtil::ToTimeStamp(DateTime(2000, 1, 1, 0, 0, 1, 999)), 946684801u);
  EXPECT_EQ(TimeUtil::ToTimeStamp(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0u);
  EXPECT_EQ(TimeUtil::ToTimeStamp(DateTime(1969, 12, 31, 23, 59, 59)), 0xFFFFFFFFu);
}

TEST(TimeUtil, TimestampTextMustBeAnUnsigned32BitNumber) {
  ZoneScope zone("UTC");
  EXPECT_EQ(TimeUtil::TimeStampFromString(" 86400 "), DateTime(1970, 1, 2));
  EXPECT_EQ(TimeUtil::TimeStampFromString("4294967295"), DateTime(2106, 2, 7, 6, 28, 15));
  for (const char* bad : {"", "-1", "12a", "1.5", "0x10"})
    EXPECT_THROW(TimeUtil::TimeStampFromString(bad), std::invalid_argument) << bad;
  EXPECT_THROW(TimeUtil::TimeStampFromString("4294967296"), std::out_of_range);
}

TEST(DateTime, FieldsWeekdaysAndRangeChecks) {
  DateTime d(2024, 2, 29, 23, 59, 58, 7);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 23);
  EXPECT_EQ(d.Minute(), 59);
  EXPECT_EQ(d.Second(), 58);
  EXPECT_EQ(d.Millisecond(), 7);
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(d.GetDayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(d.AddSeconds(2), DateTime(2024, 3, 1, 0, 0, 0, 7));
  EXPECT_EQ(DateTime(1899, 12, 22).GetDayOfWeek(), DayOfWeek::Friday);
  EXPECT_EQ(DateTime(1, 1, 1), DateTime());
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
}

}  // namespace
}  // namespace Tovaro
