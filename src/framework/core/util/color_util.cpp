/*
 * Converts colours through one table of bit shifts per format, so packing, unpacking and comparing
 * agree on where a channel lies. Text is parsed to a number first and then takes the same path as
 * a packed colour.
 */
#include "framework/core/util/color_util.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace Tovaro::Orn {
namespace {

/// Byte positions (shifts) of R, G, B, A; -1 for a channel the format lacks.
struct Layout {
  int r, g, b, a;
};
Layout LayoutOf(ColorUtil::Format format) {
  switch (format) {
    case ColorUtil::Format::RGBA:
      return {24, 16, 8, 0};
    case ColorUtil::Format::ARGB:
      return {16, 8, 0, 24};
    case ColorUtil::Format::RGB:
      break;
  }
  return {16, 8, 0, -1};
}
uint8_t ByteAt(uint32_t v, int shift) { return uint8_t(v >> shift); }

}  // namespace

uint32_t ColorUtil::Color2Uint(glm::u8vec4 c, Format format) {
  Layout l = LayoutOf(format);
  // In ARGB, red 255, green 128, blue 0 and alpha 255 pack to 0xFFFF8000; in RGB the top byte
  // stays 0 and alpha is dropped.
  uint32_t v = uint32_t(c.x) << l.r | uint32_t(c.y) << l.g | uint32_t(c.z) << l.b;
  if (l.a >= 0) v |= uint32_t(c.w) << l.a;
  return v;
}

glm::vec4 ColorUtil::Uint2Color(uint32_t packed, Format format) {
  Layout l = LayoutOf(format);
  uint8_t a = l.a >= 0 ? ByteAt(packed, l.a) : 255;
  return glm::vec4(ByteAt(packed, l.r), ByteAt(packed, l.g), ByteAt(packed, l.b), a) / 255.0f;
}

glm::vec4 ColorUtil::String2Color(std::string_view text, Format format) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // from_chars does not accept a "0x" prefix in base 16, so it is cut off here.
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  uint32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The whole text must be used up: "12G4" stops at the G and is refused, as are a bare "0x" and a
  // value over 32 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("colorString is not uint parsable!");
  return Uint2Color(value, format);
}

bool ColorUtil::UintColorSimilar(uint32_t a, uint32_t b, Format format, uint8_t tolerance) {
  // Also keeps the division below from dividing by zero.
  if (tolerance == 0) return false;
  Layout l = LayoutOf(format);
  int distance = 0;
  for (int shift : {l.r, l.g, l.b, l.a})
    if (shift >= 0) distance += std::abs(int(ByteAt(a, shift)) - int(ByteAt(b, shift)));
  // The division is whole: tolerance 8 gives a limit of 32, so a sum of 31 is similar and 32 is
  // not; above 128 the limit is 1 and only equal channels pass.
  return distance < 256 / tolerance;
}

bool ColorUtil::UintColorSimilar(uint8_t r1, uint8_t g1, uint8_t b1, uint8_t a1, uint8_t r2, uint8_t g2,
                                 uint8_t b2, uint8_t a2, int32_t diff) {
  int distance = std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) + std::abs(a1 - a2);
  return distance < diff;
}

}  // namespace Tovaro::Orn
