#pragma once
// Builds MS-NRBF fixtures by hand: hex for the fixed fields, Str for length-prefixed strings (a 7-bit
// length, low group first, then UTF-8), so each record of a fixture reads as one commented line.
#include <cctype>
#include <string>
#include <string_view>

#include "engine/codec/codec_error.h"

namespace codec_test {

inline constexpr std::string_view kCore =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// "[[System.String, mscorlib, ...],[System.Object, mscorlib, ...]]" for the given type names.
inline std::string Args(std::initializer_list<std::string_view> types) {
  std::string out = "[";
  for (auto t : types) {
    if (out.size() > 1) out += ',';
    out += "[" + std::string(t) + ", " + std::string(kCore) + "]";
  }
  return out + "]";
}

struct Stream {
  clay::Bytes bytes;

  Stream& Hex(std::string_view hex) {
    int high = -1;
    for (char c : hex) {
      if (std::isspace(static_cast<unsigned char>(c))) continue;
      int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
      if (high < 0) {
        high = v;
      } else {
        bytes.push_back(uint8_t(high << 4 | v));
        high = -1;
      }
    }
    return *this;
  }
  Stream& Str(std::string_view s) {
    for (auto n = uint32_t(s.size());; n >>= 7) {
      bytes.push_back(uint8_t((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
      if (n <= 0x7f) break;
    }
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  Stream& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return *this;
  }
};

}  // namespace codec_test
