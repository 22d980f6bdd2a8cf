#pragma once
// Shaping: one paragraph of code points becomes glyphs. Each character gets the first font of the
// chain that has it (neutral characters such as spaces stay with their neighbour's font), the bidi
// algorithm gives its direction, and each run of one font, script and direction is shaped as a whole,
// so Arabic letters join, ligatures form and pairs kern. Lines then take slices of the paragraph and
// come out in visual order: an Arabic word reads right to left inside Latin text and the reverse.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace clay {

class Font;

struct ShapedGlyph {
  Font* font = nullptr;
  uint32_t glyph = 0;
  uint32_t cluster = 0;  // the first code point of the glyph's cluster, in the paragraph
  float advance = 0;     // ems
  glm::vec2 offset{0};   // ems, y up
};

struct ShapedRun {
  uint32_t start = 0, end = 0;  // code points [start, end)
  Font* font = nullptr;
  int level = 0;                    // bidi embedding level; odd reads right to left
  std::vector<ShapedGlyph> glyphs;  // in visual order within the run
};

struct ShapedParagraph {
  std::u32string text;
  std::vector<ShapedRun> runs;  // in reading order
  /// Per code point: the advance of the glyphs its cluster begins with, in ems (0 inside a cluster).
  std::vector<float> advances;
  bool rightToLeft = false;  // the paragraph's base direction, from its first strong character
};

/// Shapes one paragraph (no line breaks inside) with the font chain; `chain` must not be empty.
ShapedParagraph ShapeParagraph(std::u32string_view text, std::span<Font* const> chain);

struct PlacedGlyph {
  Font* font = nullptr;
  uint32_t glyph = 0;
  uint32_t cluster = 0;
  glm::vec2 position{0};  // the pen on the baseline, in ems from the line's left end
};

/// The glyphs of code points [start, end) from left to right, and the line's width in ems.
std::vector<PlacedGlyph> ArrangeLine(const ShapedParagraph& paragraph, uint32_t start, uint32_t end,
                                     float* width = nullptr);

}  // namespace clay
