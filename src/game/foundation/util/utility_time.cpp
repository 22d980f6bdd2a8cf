/*
 * Converts between local date-times and Unix seconds, measuring both ways from the same local
 * epoch.
 */
#include "framework/core/time/time_util.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {
namespace {

/// 1970-01-01 00:00 UTC on the local clock.
Tovaro::DateTime LocalEpoch() { return Tovaro::TimeUtil::FromUnixSeconds(0); }

}  // namespace

int32_t Utility::ConvertDateTimeStamp(const Tovaro::DateTime& time) {
  // Whole seconds; the division drops the milliseconds, so 1999 ms gives 1.
  return int32_t((time.CivilMilliseconds() - LocalEpoch().CivilMilliseconds()) / 1000);
}

Tovaro::DateTime Utility::ConvertTimeStampToDataTime(int64_t time) {
  return LocalEpoch().AddSeconds(double(time));
}

}  // namespace Pantrovia
