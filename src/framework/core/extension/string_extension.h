#pragma once
// String helpers of the framework.
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Tovaro {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

struct StringExtension {
  static constexpr std::string_view FileProtocol = "file://";
  /// The same text under its historical name; both belong to the interface.
  static constexpr std::string_view FileProtol = "file://";

  /// Puts "file://" in front of a path that holds no "://", then turns every backslash into "/".
  static std::string ToWWWUrl(std::string_view path);
  /// The first `startIndex` characters, `replacement`, then the text from startIndex + length on. Throws
  /// std::out_of_range when the range lies outside the text.
  static std::string Replace(std::string_view value, size_t startIndex, size_t length,
                             std::string_view replacement);
  /// Whether `value` occurs in `source`; the ignore-case form folds ASCII letters.
  static bool Contains(std::string_view source, std::string_view value, StringComparison comparison);
  /// MD5 of the text's UTF-8 bytes as 32 upper-case hex characters.
  static std::string ToMD5String(std::string_view text);
  /// `value` with `separator` between its characters (UTF-8 characters, not bytes), except next to a
  /// separator already there and after the last; empty for empty. Null stays null.
  static std::optional<std::string> AddSplit(const std::optional<std::string>& value,
                                             std::string_view separator = " ");

  /// The member of E named exactly `value` (case-sensitive; numbers are not accepted), else
  /// `defaultValue`. Null gives `defaultValue`.
  template <typename E>
  static E ToEnum(const std::optional<std::string_view>& value, E defaultValue = E{}) {
    if (!value) return defaultValue;
    E found = defaultValue;
    bool matched = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
      if (!matched && *value == d.name) {
        found = d.value;
        matched = true;
      }
    });
    return found;
  }
};

}  // namespace Tovaro
