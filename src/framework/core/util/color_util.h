#pragma once
// Packing 8-bit colours into 32-bit numbers and back, hex colour text, and a rough similarity test.
#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

namespace Tovaro::Orn {

class ColorUtil {
 public:
  enum class Format { RGBA = 0, ARGB = 1, RGB = 2 };

  /// RGBA: R in the top byte, A in the lowest; ARGB: A on top; RGB: R, G, B in the low three bytes.
  static uint32_t Color2Uint(glm::u8vec4 color, Format format = Format::RGB);
  /// The reverse, as 0..1 floats; RGB gives alpha 1.
  static glm::vec4 Uint2Color(uint32_t packed, Format format = Format::RGB);
  /// Hex text with an optional "0x" or "0X" (white space around it allowed). Throws
  /// std::invalid_argument "colorString is not uint parsable!" for anything else, "#" included.
  static glm::vec4 String2Color(std::string_view text, Format format = Format::RGB);
  /// Similar when the channels of the format differ by less than 256 / tolerance in sum; a tolerance of
  /// 0 makes no pair similar.
  static bool UintColorSimilar(uint32_t a, uint32_t b, Format format = Format::RGB, uint8_t tolerance = 8);
  /// Similar when the four channel differences sum to less than `diff`.
  static bool UintColorSimilar(uint8_t r1, uint8_t g1, uint8_t b1, uint8_t a1, uint8_t r2, uint8_t g2,
                               uint8_t b2, uint8_t a2, int32_t diff);
};

}  // namespace Tovaro::Orn
