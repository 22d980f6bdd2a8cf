#pragma once
// Text as the framework's JSON reads and writes it: numbers with "." as decimal separator whatever the
// locale, in the general formats of the platform the files come from ("0.333333343", "1E-05"); and
// characters decoded from UTF-8, with invalid bytes read as U+FFFD one at a time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tovaro::Orn::json_detail {

/// Decimal integer text with an optional sign; nothing else, and nothing out of range.
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);
/// Sign, digits, an optional "." with digits, an optional exponent; at least one digit.
std::optional<double> ParseDouble(std::string_view text);

/// The general format with `digits` significant digits: trailing zeros dropped, the exponent form
/// ("1E-05", "1.5E+20") below 1e-5 and at or above 10^digits.
std::string FormatGeneral(double v, int digits);
/// Round-trip text: 7 significant digits when they read back as the same float, else 9.
std::string FormatRoundTrip(float v);
/// Round-trip text: 15 significant digits when they read back as the same double, else 17.
std::string FormatRoundTrip(double v);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
/// The character at `pos` and its length in bytes (1 for an invalid byte, read as U+FFFD).
char32_t DecodeUtf8(std::string_view text, size_t pos, size_t* length);
void AppendUtf8(std::string& out, char32_t c);

/// Trims white space (ASCII) from both ends.
std::string_view Trim(std::string_view text);

}  // namespace Tovaro::Orn::json_detail
