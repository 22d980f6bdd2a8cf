#pragma once
// Unix timestamps in seconds to and from local date-times. The conversions go through the device's time
// zone rules at the instant concerned, so a timestamp survives the round trip across any change of UTC
// offset (summer time, a zone that changed its offset).
//
//   uint32_t s = TimeUtil::ToTimeStamp(DateTime(2024, 7, 1, 12, 0));
//   TimeUtil::FromTimeStamp(s);  // 2024-07-01 12:00 again
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/time/date_time.h"

namespace Tovaro {

class TimeUtil {
 public:
  /// The Unix seconds of a local date-time, as an unsigned 32-bit number: fractions are cut off toward
  /// zero, and a time before 1970 gives the two's complement of the negative count. The inverse of
  /// FromTimeStamp. A local time that a clock change skips is read with the offset before the change; one
  /// that occurs twice is taken as the later.
  static uint32_t ToTimeStamp(const DateTime& local);
  /// 1970-01-01 00:00 UTC plus `seconds`, as local time.
  static DateTime FromTimeStamp(uint32_t seconds);
  /// The decimal text of ToTimeStamp.
  static std::string TimeStampToString(const DateTime& local);
  /// FromTimeStamp of an unsigned 32-bit decimal (white space around it allowed). Throws
  /// std::invalid_argument for other text and std::out_of_range above 4294967295.
  static DateTime TimeStampFromString(std::string_view text);

  /// Exact signed Unix seconds of a local date-time, milliseconds included.
  static double ToUnixSeconds(const DateTime& local);
  /// Local date-time of Unix seconds, to the millisecond.
  static DateTime FromUnixSeconds(double seconds);
  /// The engine's wall clock, in Unix seconds: the only source of the current time.
  static double WallClockSeconds();
};

}  // namespace Tovaro
