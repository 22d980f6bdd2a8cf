#pragma once
// Which Chinese holiday period a date falls in, by an ordered table of rules over its Gregorian and lunar
// month and day; the first rule that holds decides.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "framework/core/time/date_time.h"

namespace Tovaro::Orn {

enum class ChineseHoliday {
  无 = 0,
  元旦 = 1,       // New Year's Day
  清明节 = 2,     // Qingming
  劳动节 = 3,     // Labour Day
  儿童节 = 4,     // Children's Day
  端午节 = 5,     // Dragon Boat Festival
  暑假 = 6,       // summer holiday
  中秋节 = 7,     // Mid-Autumn Festival
  国庆节 = 8,     // National Day
  寒假_春节 = 9,  // winter holiday and Spring Festival
  周末 = 99,      // weekend
};
BOOST_DESCRIBE_ENUM(ChineseHoliday, 无, 元旦, 清明节, 劳动节, 儿童节, 端午节, 暑假, 中秋节, 国庆节, 寒假_春节,
                    周末)

class HolidayUtil {
 public:
  /// The holiday of the first rule that holds, else 无. Dates outside the lunisolar calendar's range
  /// throw its exception.
  static ChineseHoliday GetHoliday(const DateTime& date);
  static bool IsInHoliday(const DateTime& date) { return GetHoliday(date) != ChineseHoliday::无; }
  /// Calls `matchResult` with (true, holiday) on a match, else (false, 无), and returns the match.
  static bool ComplexMatch(const DateTime& date,
                           const std::function<void(bool, ChineseHoliday)>& matchResult);

  struct HolidayRules {
    std::function<bool(int month, int day, int lunarMonth, int lunarDay)> condition;
    ChineseHoliday holiday;
  };
  /// The rules in the order they are tried.
  static const std::vector<HolidayRules>& Rules();
};

}  // namespace Tovaro::Orn
