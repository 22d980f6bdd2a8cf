/*
 * Stateless text helpers: URL building, range replacement, substring search, hashing and character
 * spacing. Each builds its result in a new value and leaves its input unchanged.
 */
#include "framework/core/extension/string_extension.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/codec/md5.h"

namespace Tovaro {

std::string StringExtension::ToWWWUrl(std::string_view path) {
  // The prefix is added only when no "://" occurs anywhere in the path; backslashes are turned
  // round in either case.
  std::string url = path.find("://") == std::string_view::npos ? std::string(FileProtocol) : std::string();
  url += path;
  std::replace(url.begin(), url.end(), '\\', '/');
  return url;
}

std::string StringExtension::Replace(std::string_view value, size_t startIndex, size_t length,
                                     std::string_view replacement) {
  // The start is tested first so that the subtraction cannot wrap below zero. Adding start and
  // length instead could overflow and let a huge length pass.
  if (startIndex > value.size() || length > value.size() - startIndex)
    throw std::out_of_range(
        fmt::format("Replace of {} characters from {} reaches past the text of {} characters", length,
                    startIndex, value.size()));
  std::string out(value.substr(0, startIndex));
  out += replacement;
  out += value.substr(startIndex + length);
  return out;
}

bool StringExtension::Contains(std::string_view source, std::string_view value, StringComparison comparison) {
  if (comparison == StringComparison::Ordinal) return source.find(value) != std::string_view::npos;
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which is
  // undefined.
  auto lower = [](unsigned char c) { return char(std::tolower(c)); };
  auto it = std::search(source.begin(), source.end(), value.begin(), value.end(),
                        [&](char a, char b) { return lower(a) == lower(b); });
  // An empty value counts as found even in an empty source, where the search returns the end.
  return it != source.end() || value.empty();
}

std::string StringExtension::ToMD5String(std::string_view text) {
  std::string hex = clay::Md5Hex(clay::ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return hex;
}

std::optional<std::string> StringExtension::AddSplit(const std::optional<std::string>& value,
                                                     std::string_view separator) {
  // Null stays null, while an empty string comes back as an empty string.
  if (!value) return std::nullopt;
  // Split into UTF-8 characters, so that a Chinese name is spaced by character.
  std::vector<std::string_view> chars;
  std::string_view s = *value;
  for (size_t i = 0; i < s.size();) {
    // A character is its first byte plus the continuation bytes (10xxxxxx) after it, so a
    // three-byte character moves the index by 3.
    size_t n = 1;
    while (i + n < s.size() && (uint8_t(s[i + n]) & 0xC0) == 0x80) ++n;
    chars.push_back(s.substr(i, n));
    i += n;
  }
  std::string out;
  for (size_t i = 0; i < chars.size(); ++i) {
    out += chars[i];
    bool isSeparator = chars[i] == separator;
    bool followsSeparator = i > 0 && chars[i - 1] == separator;
    bool last = i + 1 == chars.size();
    // The test for the last character comes before the look at the next one, which keeps the index
    // in range. "ABC" with "-" gives "A-B-C", with nothing added at the end.
    if (!isSeparator && !followsSeparator && !last && chars[i + 1] != separator) out += separator;
  }
  return out;
}

}  // namespace Tovaro
