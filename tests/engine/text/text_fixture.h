#pragma once
// The game's fonts, opened once for the whole test program (they come from the system's font packages
// when no baked content is set), and helpers to shape and read glyphs back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/shaper.h"
#include "engine/text/utf8.h"

namespace clay::testing {

inline FontLibrary& GameFontLibrary() {
  static FontLibrary library;
  return library;
}

inline ShapedParagraph Shape(const std::string& text, const std::string& font = "") {
  return ShapeParagraph(DecodeUtf8(text), GameFontLibrary().Chain(font));
}

/// The names of the fonts of each code point's glyphs, in reading order ("q" for quicksand ...).
inline std::vector<std::string> FontsByCharacter(const ShapedParagraph& p) {
  std::vector<std::string> names(p.text.size());
  for (const ShapedRun& run : p.runs)
    for (uint32_t i = run.start; i < run.end; ++i) names[i] = run.font->Name();
  return names;
}

/// The clusters of a whole paragraph's line, left to right.
inline std::vector<uint32_t> VisualClusters(const ShapedParagraph& p) {
  std::vector<uint32_t> clusters;
  for (const PlacedGlyph& g : ArrangeLine(p, 0, uint32_t(p.text.size()))) clusters.push_back(g.cluster);
  return clusters;
}

}  // namespace clay::testing
