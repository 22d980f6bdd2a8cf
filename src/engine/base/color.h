#pragma once
// A colour as the palette gives it: sRGB channels and alpha, each 0 to 1. Converts both ways with
// glm::vec4 (the renderer's material colours), and reads "f0483e" or "#f0483eff" hex text.
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace clay {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  constexpr Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr operator glm::vec4() const { return {r, g, b, a}; }

  /// "rrggbb" or "rrggbbaa", with or without a leading '#'. Throws std::invalid_argument naming the text
  /// and the expected form otherwise.
  static Color Hex(std::string_view text);
  /// The colour as "rrggbb", or "rrggbbaa" when it is not opaque.
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

}  // namespace clay
