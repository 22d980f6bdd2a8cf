#pragma once
// One font face: which characters it has, its line metrics, and its glyphs as signed-distance fields.
// Distance fields are made once at a base size from FreeType's anti-aliased coverage; the atlas stores them
// and the text shader draws them at any size, with an outline or a soft edge. The font libraries stay inside
// engine/text.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace clay {

/// A glyph's distance field: 128 is the outline, higher is inside, one step of 128 / kSpread a pixel.
struct GlyphBitmap {
  int width = 0, height = 0;
  /// The bitmap's upper left corner from the pen position on the baseline, in base pixels, y up.
  int left = 0, top = 0;
  std::vector<uint8_t> distance;  // rows from the top

  bool Empty() const { return width == 0 || height == 0; }
};

/// Line metrics in ems: a font size of 32 makes an em 32 units tall.
struct FontMetrics {
  float ascender = 0.8f;   // above the baseline
  float descender = 0.2f;  // below it, positive
  float lineGap = 0;

  float LineHeight() const { return ascender + descender + lineGap; }
};

class Font {
 public:
  /// Pixels an em covers in the distance fields. Large enough that Chinese strokes keep their shape.
  static constexpr int kBaseSize = 48;
  /// Base pixels of distance a field holds on each side of an edge: the widest outline at the base size.
  static constexpr int kSpread = 8;

  /// Opens a TrueType or OpenType file, or face `faceIndex` of a collection. Throws std::runtime_error
  /// naming the file when it is missing or not a font.
  static std::unique_ptr<Font> Open(const std::filesystem::path& file, std::string name, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return _name; }
  const std::filesystem::path& File() const { return _file; }
  const FontMetrics& Metrics() const { return _metrics; }
  /// The glyph a character maps to, or 0 when the font lacks it.
  uint32_t GlyphIndex(char32_t character) const;
  bool HasCharacter(char32_t character) const { return GlyphIndex(character) != 0; }
  /// The glyph's distance field at the base size; empty for blank glyphs such as the space.
  GlyphBitmap RenderDistanceField(uint32_t glyph) const;

  /// The font library handles, for the shaper (defined in font_handles.h, inside engine/text only).
  struct Handles;
  Handles& Internal() const { return *_handles; }

 private:
  Font() = default;

  std::string _name;
  std::filesystem::path _file;
  FontMetrics _metrics;
  std::unique_ptr<Handles> _handles;
};

}  // namespace clay
