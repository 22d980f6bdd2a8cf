/*
 * Turns hex colour text into float channels and back, one byte per channel. Parsing rejects
 * malformed text by throwing, while writing clamps channels outside 0 to 1.
 */
#include "engine/base/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace clay {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Byte(float channel) { return int(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

}  // namespace

Color Color::Hex(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits[0] == '#') digits.remove_prefix(1);
  float channels[4] = {0, 0, 0, 1};
  // Both accepted lengths are even, so digits[i + 1] below stays in range.
  bool ok = digits.size() == 6 || digits.size() == 8;
  for (size_t i = 0; ok && i < digits.size(); i += 2) {
    int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
    ok = hi >= 0 && lo >= 0;
    // "f0" gives 15 * 16 + 0 = 240, stored as about 0.941; a bad digit's value is never returned,
    // since ok is then false and the throw follows.
    channels[i / 2] = float(hi * 16 + lo) / 255.f;
  }
  if (!ok)
    throw std::invalid_argument(
        fmt::format("colour '{}' is not hex text; write six or eight hex digits, as \"f0483e\"", text));
  return {channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
  // Opacity is judged after rounding: an alpha of 0.999 becomes 255 and is left out.
  if (Byte(a) == 255) return fmt::format("{:02x}{:02x}{:02x}", Byte(r), Byte(g), Byte(b));
  return fmt::format("{:02x}{:02x}{:02x}{:02x}", Byte(r), Byte(g), Byte(b), Byte(a));
}

}  // namespace clay
