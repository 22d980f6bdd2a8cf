#pragma once
// The engine's URL escaping, shared by web request forms, the content paths of the downloads and the local
// server that must read those paths back.
#include <string>
#include <string_view>

namespace clay {

struct Url {
  /// Escapes UTF-8 text for a URL or a form: a space becomes "+"; control bytes, bytes above 0x7E and the
  /// characters & ; : < > = ? ' / \ ! # % + $ , { } | ^ [ ] @ " ` become "%" and two lower-case hex digits.
  static std::string Escape(std::string_view text);
  /// The inverse of Escape: "+" is a space and "%" with two hex digits is that byte. A "%" not followed by
  /// two hex digits stays as it is.
  static std::string Unescape(std::string_view text);
  /// Decodes "%" escapes only, leaving "+" alone, as a URL path is read.
  static std::string DecodePath(std::string_view text);

  /// Whether `host` (as in a URL: brackets around IPv6) names this machine without asking a resolver:
  /// "localhost", 127.0.0.0/8 in dotted decimal, or ::1.
  static bool IsLoopbackHost(std::string_view host);
};

}  // namespace clay
