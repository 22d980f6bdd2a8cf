#pragma once
// HTTP dates ("Mon, 01 Jan 0001 00:00:00 GMT") as whole Unix seconds. The range reaches back to the year 1,
// because a download that has nothing stored yet asks If-Modified-Since with the earliest date there is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace clay {

struct HttpDate {
  /// 0001-01-01 00:00:00 UTC.
  static constexpr int64_t kYearOne = -62135596800;

  /// The IMF-fixdate form of RFC 9110, always four digits of year.
  static std::string Format(int64_t unixSeconds);
  /// Reads the IMF-fixdate form; the weekday is not checked, since senders get it wrong and it adds
  /// nothing. Anything else gives nullopt, and a request header that does not read is then ignored.
  static std::optional<int64_t> Parse(std::string_view text);
};

}  // namespace clay
