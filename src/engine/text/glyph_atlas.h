#pragma once
// Glyph distance fields packed onto RGBA8 texture pages (white, the distance in alpha). A page starts
// small and doubles up to a limit as glyphs arrive (a grown page is a new TexturePage, so what was laid
// out on the smaller one stays right); then a new page starts. Every layout keeps all its
// glyphs on one page so a text stays one draw: a glyph already on an older page is copied to the newest
// one when a text needs it together with new glyphs that no longer fit there.
#include <glm/glm.hpp>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/text/font.h"

namespace clay {

class TexturePage;

struct GlyphKey {
  const Font* font = nullptr;
  uint32_t glyph = 0;
  auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasGlyph {
  /// The field's box from the pen on the baseline, in base pixels, y up (see GlyphBitmap).
  int left = 0, top = 0, width = 0, height = 0;
  /// Where it lies on its page, in pixels from the page's upper left.
  int x = 0, y = 0;

  bool Blank() const { return width == 0 || height == 0; }
};

class GlyphAtlas {
 public:
  struct Options {
    int initialSize = 512;
    int maxSize = 2048;
    int padding = 1;  // clear pixels between fields, so filtering never reads a neighbour
  };
  GlyphAtlas() : GlyphAtlas(Options{}) {}
  explicit GlyphAtlas(Options options);
  ~GlyphAtlas();

  /// Puts every glyph of `keys` on one page and returns its index, or -1 when all are blank. Glyphs
  /// that fit on no page even alone are logged and left out (Find returns null for them).
  int Place(std::span<const GlyphKey> keys);
  /// The glyph on that page; blank glyphs (spaces) are found on every page.
  const AtlasGlyph* Find(int page, GlyphKey key) const;
  /// Texture coordinates of a glyph's corners: lower left and upper right as drawn.
  void TexCoords(int page, const AtlasGlyph& glyph, glm::vec2& uvMin, glm::vec2& uvMax) const;

  int PageCount() const { return int(_pages.size()); }
  const std::shared_ptr<TexturePage>& Page(int index) const;
  /// Rises each time a page grows into a new, larger TexturePage with other texture coordinates.
  uint64_t Generation() const { return _generation; }
  /// Distance fields rendered so far (each glyph once, however many pages hold it).
  size_t RenderedCount() const { return _shapes.size(); }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct Sheet {
    std::shared_ptr<TexturePage> page;
    std::vector<Shelf> shelves;
    std::map<GlyphKey, AtlasGlyph> glyphs;
  };
  const AtlasGlyph& Shape(GlyphKey key);
  bool Add(Sheet& sheet, GlyphKey key);
  bool Reserve(Sheet& sheet, int width, int height, int& x, int& y);
  void Grow(Sheet& sheet);
  Sheet& NewSheet();

  Options _options;
  std::vector<Sheet> _pages;
  std::map<GlyphKey, AtlasGlyph> _shapes;    // box metrics of every rendered glyph
  std::map<GlyphKey, GlyphBitmap> _pending;  // fields Shape made during one Place, until Add copies them
  uint64_t _generation = 0;
};

}  // namespace clay
