#include "framework/core/time/time_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/base/clock.h"

namespace Tovaro {
namespace {

bool Local(int64_t unix, std::tm& out) {
  std::time_t t = std::time_t(unix);
  return localtime_r(&t, &out) != nullptr;
}

/// The zone's offset from UTC at an instant, in seconds.
int64_t OffsetAt(int64_t unix) {
  std::tm tm{};
  return Local(unix, tm) ? tm.tm_gmtoff : 0;
}

/// Whole Unix seconds of the local date-time's whole seconds. The offsets a day before and a day after
/// give the candidates (a zone changes its offset at most once in two days); a candidate counts when it
/// shows the same wall-clock time again. Two count where the clocks went back: Fold picks the later. None
/// counts where the clocks jumped ahead: the offset before the jump applies.
int64_t LocalToUnix(const DateTime& local) {
  int64_t wall = DateTime::DaysFromCivil(local.Year(), local.Month(), local.Day()) * 86400 +
                 (local.Hour() * 60 + local.Minute()) * 60 + local.Second();
  int64_t before = wall - OffsetAt(wall - 86400);
  int64_t after = wall - OffsetAt(wall + 86400);
  auto shows = [&](int64_t unix) {
    std::tm tm{};
    return Local(unix, tm) && tm.tm_year + 1900 == local.Year() && tm.tm_mon + 1 == local.Month() &&
           tm.tm_mday == local.Day() && tm.tm_hour == local.Hour() && tm.tm_min == local.Minute() &&
           tm.tm_sec == local.Second();
  };
  bool beforeShows = shows(before), afterShows = shows(after);
  if (beforeShows && afterShows && before != after)
    return local.Fold() ? std::max(before, after) : std::min(before, after);
  if (afterShows && !beforeShows) return after;
  return before;
}

}  // namespace

double TimeUtil::ToUnixSeconds(const DateTime& local) {
  return double(LocalToUnix(local)) + local.Millisecond() / 1000.0;
}

uint32_t TimeUtil::ToTimeStamp(const DateTime& local) {
  int64_t whole = LocalToUnix(local);
  // Cut toward zero: before 1970 a fraction of a second brings the count closer to 0.
  if (whole < 0 && local.Millisecond() > 0) ++whole;
  return uint32_t(whole);
}

DateTime TimeUtil::FromUnixSeconds(double seconds) {
  double whole = std::floor(seconds);
  int ms = int(std::llround((seconds - whole) * 1000.0));
  if (ms == 1000) {
    whole += 1;
    ms = 0;
  }
  std::tm tm{};
  if (!Local(int64_t(whole), tm))
    throw std::out_of_range(fmt::format("{} Unix seconds cannot be expressed as a local date", seconds));
  DateTime local(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  // The second showing of a wall-clock time that occurs twice.
  return local.WithFold(LocalToUnix(local) != int64_t(whole));
}

DateTime TimeUtil::FromTimeStamp(uint32_t seconds) { return FromUnixSeconds(double(seconds)); }

std::string TimeUtil::TimeStampToString(const DateTime& local) { return std::to_string(ToTimeStamp(local)); }

DateTime TimeUtil::TimeStampFromString(std::string_view text) {
  auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  uint32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range)
    throw std::out_of_range(fmt::format("timestamp \"{}\" is above 4294967295 seconds", text));
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument(
        fmt::format("timestamp \"{}\" is not a whole number of seconds from 0 to 4294967295", text));
  return FromTimeStamp(value);
}

double TimeUtil::WallClockSeconds() { return clay::Clock::WallClock(); }

}  // namespace Tovaro
