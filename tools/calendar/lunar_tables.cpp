// Prints the lunar year tables of the framework's lunisolar calendar
// (src/framework/core/calendar/lunar_tables.cpp) from ICU's Chinese calendar, which works out new moons
// and solar terms astronomically at UTC+8. It is not part of the build; to run it:
//
//   g++ -std=c++20 -O2 tools/calendar/lunar_tables.cpp -o /tmp/lunar_tables
//       $(pkg-config --cflags --libs icu-i18n icu-uc) && /tmp/lunar_tables
//
// For each lunar year 1887 to 2111 it finds the first day of every month, then packs the first day of
// the year (year << 9 | month << 5 | day) and the month lengths (bit 12 for the first month, 1 for 30
// days, the leap month's bit after the month it repeats, and that month's number in bits 13 to 16).
#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct MonthStart {
  int year, month, day;  // Gregorian
  int lunarYear, lunarMonth;
  bool leap;
};

long DayNumber(int y, int m, int d) {
  m = (m + 9) % 12;
  y -= m / 10;
  return 365L * y + y / 4 - y / 100 + y / 400 + (m * 306 + 5) / 10 + (d - 1);
}

// The Chinese calendar's extended year of the Gregorian year 1 is 2638.
constexpr int kExtendedYearOffset = 2637;

}  // namespace

int main() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("GMT+08:00"));
  std::unique_ptr<icu::Calendar> chinese(
      icu::Calendar::createInstance(zone->clone(), icu::Locale("zh_CN@calendar=chinese"), status));
  std::unique_ptr<icu::Calendar> gregorian(
      icu::Calendar::createInstance(zone->clone(), icu::Locale("en_US@calendar=gregorian"), status));
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "ICU calendars are unavailable: %s\n", u_errorName(status));
    return 1;
  }
  std::vector<MonthStart> starts;
  gregorian->clear();
  gregorian->set(1886, 11, 1, 12, 0, 0);
  while (gregorian->get(UCAL_YEAR, status) < 2113) {
    chinese->setTime(gregorian->getTime(status), status);
    if (chinese->get(UCAL_DATE, status) == 1)
      starts.push_back({gregorian->get(UCAL_YEAR, status), gregorian->get(UCAL_MONTH, status) + 1,
                        gregorian->get(UCAL_DATE, status),
                        chinese->get(UCAL_EXTENDED_YEAR, status) - kExtendedYearOffset,
                        chinese->get(UCAL_MONTH, status) + 1, chinese->get(UCAL_IS_LEAP_MONTH, status) != 0});
    gregorian->add(UCAL_DATE, 1, status);
  }
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "ICU failed: %s\n", u_errorName(status));
    return 1;
  }
  std::vector<int> monthDays, firstDays;
  for (int year = 1887; year <= 2111; ++year) {
    size_t i = 0;
    while (!(starts[i].lunarYear == year && starts[i].lunarMonth == 1 && !starts[i].leap)) ++i;
    const MonthStart& first = starts[i];
    int bits = 0, month = 0;
    for (; starts[i].lunarYear == year; ++i, ++month) {
      const MonthStart &a = starts[i], &b = starts[i + 1];
      if (DayNumber(b.year, b.month, b.day) - DayNumber(a.year, a.month, a.day) == 30)
        bits |= 1 << (12 - month);
      if (a.leap) bits |= a.lunarMonth << 13;
    }
    monthDays.push_back(bits);
    firstDays.push_back(first.year << 9 | first.month << 5 | first.day);
  }
  for (auto [name, values] : {std::pair{"kLunarMonthDays", &monthDays}, {"kSolar11", &firstDays}}) {
    std::printf("const std::array<int32_t, %zu> %s = {\n", values->size(), name);
    for (size_t i = 0; i < values->size(); ++i)
      std::printf("%s0x%X,%s", i % 8 ? " " : "    ", (*values)[i],
                  i % 8 == 7 || i + 1 == values->size() ? "\n" : "");
    std::printf("};\n\n");
  }
}
