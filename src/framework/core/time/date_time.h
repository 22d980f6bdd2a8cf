#pragma once
// A date and time of day on the civil calendar, without a time zone: what a clock on the wall shows.
// TimeUtil converts it to and from Unix seconds through the device's local time zone; the lunisolar
// calendar and the holiday rules read its fields. Millisecond precision.
//
//   DateTime d(2024, 2, 10, 23, 30);
//   d.DayOfYear();                  // 41
//   d.AddDays(1).Date();            // 2024-02-11 00:00
#include <cstdint>
#include <string>

namespace Tovaro {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  /// 0001-01-01 00:00.
  DateTime();
  /// Throws std::out_of_range naming the field when a part is outside its range (month 13, 30 February,
  /// hour 24, a year outside 1 to 9999).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  /// Milliseconds since 1970-01-01 00:00 on the same calendar (no time zone involved).
  static DateTime FromCivilMilliseconds(int64_t ms);
  int64_t CivilMilliseconds() const { return _ms; }

  /// The device's local time now, from the engine's wall clock.
  static DateTime Now();
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  /// Days since 1970-01-01 of a date on the civil calendar.
  static int64_t DaysFromCivil(int year, int month, int day);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  /// 1 for 1 January.
  int DayOfYear() const;
  DayOfWeek GetDayOfWeek() const;
  /// The same day at 00:00.
  DateTime Date() const;

  DateTime AddDays(double days) const { return AddMilliseconds(days * 86400000.0); }
  DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
  DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60000.0); }
  DateTime AddMilliseconds(double ms) const;

  /// "2024-02-10 23:30:00".
  std::string ToString() const;

  /// Of a local time that the clocks show twice (when summer time ends): whether it is the second
  /// occurrence. Set by TimeUtil::FromUnixSeconds so that its round trip holds; arithmetic clears it, and
  /// comparisons ignore it.
  bool Fold() const { return _fold; }
  DateTime WithFold(bool fold) const {
    DateTime d = *this;
    d._fold = fold;
    return d;
  }

  bool operator==(const DateTime& o) const { return _ms == o._ms; }
  auto operator<=>(const DateTime& o) const { return _ms <=> o._ms; }

 private:
  struct Civil {
    int year, month, day;
  };
  Civil Split() const;

  int64_t _ms = 0;
  bool _fold = false;
};

}  // namespace Tovaro
