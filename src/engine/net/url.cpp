/*
 * Turns text into URL-safe form and back, and tells whether a host name means this machine.
 * Escaping and both decoders work byte by byte, so UTF-8 passes through without being parsed. The
 * two public decoders share one helper and differ just in how they read a plus sign. The functions
 * keep no state between calls.
 */
#include "engine/net/url.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace clay {
namespace {

constexpr std::string_view kEscaped = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+' && plusIsSpace) {
      // "a+b%2Fc" gives "a b/c" through Unescape and "a+b/c" through DecodePath. A cut-off "%2" at
      // the end is copied as it stands.
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

bool IsLoopbackIpv4(std::string_view host) {
  std::array<int, 4> parts{};
  size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at >= host.size() || host[at] != '.') return false;
      ++at;
    }
    size_t start = at;
    while (at < host.size() && std::isdigit(static_cast<unsigned char>(host[at]))) ++at;
    // Plain decimal only: octal, hex and short forms are left to the resolver, which is not asked.
    if (at == start || at - start > 3 || (at - start > 1 && host[start] == '0')) return false;
    std::from_chars(host.data() + start, host.data() + at, parts[size_t(i)]);
    if (parts[size_t(i)] > 255) return false;
  }
  return at == host.size() && parts[0] == 127;
}

}  // namespace

std::string Url::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 3 / 2);
  for (char c : text) {
    // Unsigned, so that UTF-8 bytes compare above 0x7E instead of as negative numbers: "é" becomes
    // "%c3%a9".
    auto byte = static_cast<unsigned char>(c);
    if (c == ' ') {
      out += '+';
    } else if (byte < 0x20 || byte > 0x7E || kEscaped.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

std::string Url::Unescape(std::string_view text) { return Decode(text, true); }

std::string Url::DecodePath(std::string_view text) { return Decode(text, false); }

bool Url::IsLoopbackHost(std::string_view host) {
  std::string lower(host);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (lower == "localhost") return true;
  if (lower == "[::1]" || lower == "::1") return true;
  return IsLoopbackIpv4(lower);
}

}  // namespace clay
