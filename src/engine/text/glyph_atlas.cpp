/*
 * Packs glyph distance fields onto square texture pages in horizontal shelves, keeping the glyphs
 * of one text together on a single page. Place drives the work: Shape renders or recalls each
 * glyph's box, then Add asks Reserve for a spot and copies the field into the page's alpha.
 * Between those two steps a field waits in _pending, which is emptied when Place returns. Find and
 * TexCoords read the result back with the page index that Place gave. Growing a page raises
 * _generation, because texture coordinates taken earlier belong to the smaller page.
 */
#include "engine/text/glyph_atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/text/font.h"
#include "engine/ui/sprite.h"

namespace clay {

namespace {

// White everywhere, so filtering at a field's border never darkens the colour; alpha holds the field.
render::Image ClearImage(int width, int height) {
  render::Image image{width, height, {}};
  image.rgba.resize(size_t(width) * size_t(height) * 4);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    image.rgba[i + 3] = 0;
  }
  return image;
}

}  // namespace

GlyphAtlas::GlyphAtlas(Options options) : _options(options) {
  if (options.initialSize < 16 || options.maxSize < options.initialSize)
    throw std::invalid_argument(
        fmt::format("glyph atlas: pages of {} growing to {} pixels; the first size "
                    "must be at least 16 and at most the largest",
                    options.initialSize, options.maxSize));
}

GlyphAtlas::~GlyphAtlas() = default;

// The bounds check also catches the -1 that Place returns for blank text: cast to size_t it
// becomes a huge index, and at() throws.
const std::shared_ptr<TexturePage>& GlyphAtlas::Page(int index) const {
  return _pages.at(size_t(index)).page;
}

// Boxes cached here keep x and y at 0, since a position belongs to one page and is set on the copy
// that Add stores there. The returned reference survives later insertions because std::map never
// moves its elements.
const AtlasGlyph& GlyphAtlas::Shape(GlyphKey key) {
  auto it = _shapes.find(key);
  if (it != _shapes.end()) return it->second;
  GlyphBitmap bitmap = key.font->RenderDistanceField(key.glyph);
  AtlasGlyph g{bitmap.left, bitmap.top, bitmap.width, bitmap.height, 0, 0};
  if (!g.Blank()) _pending[key] = std::move(bitmap);
  return _shapes.emplace(key, g).first->second;
}

GlyphAtlas::Sheet& GlyphAtlas::NewSheet() {
  Sheet sheet;
  sheet.page = TexturePage::Editable(ClearImage(_options.initialSize, _options.initialSize),
                                     fmt::format("glyph atlas {}", _pages.size()));
  // The returned reference holds only until the next page is added, as the vector may then move
  // its sheets.
  _pages.push_back(std::move(sheet));
  return _pages.back();
}

void GlyphAtlas::Grow(Sheet& sheet) {
  const render::Image& old = sheet.page->Pixels();
  render::Image bigger = ClearImage(old.width * 2, old.height * 2);
  // The old pixels keep their place at the upper left, so glyph positions stay; only uvs change.
  for (int y = 0; y < old.height; ++y)
    std::copy_n(old.rgba.begin() + std::ptrdiff_t(y) * old.width * 4, old.width * 4,
                bigger.rgba.begin() + std::ptrdiff_t(y) * bigger.width * 4);
  // A new page, not the old one resized: layouts made before keep drawing from the old one, whose uvs
  // still hold, until they are laid out again.
  sheet.page = TexturePage::Editable(std::move(bigger), sheet.page->Name());
  // The shelves are left alone: the wider page gives each of them free room on its right, and the
  // taller one gives room for new shelves below.
  ++_generation;
}

// Finds room for a box, growing the page as often as the limit allows. For a height of 20, shelves
// 20 to 30 pixels high qualify; a taller one is refused so that small glyphs don't use it up.
bool GlyphAtlas::Reserve(Sheet& sheet, int width, int height, int& x, int& y) {
  for (;;) {
    const render::Image& image = sheet.page->Pixels();
    // The lowest shelf that is tall enough without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& s : sheet.shelves)
      if (s.height >= height && s.height * 2 <= height * 3 && s.x + width <= image.width &&
          (!best || s.height < best->height))
        best = &s;
    if (!best) {
      // Shelves are stacked without gaps, so the end of the last one is the first free row.
      int bottom = sheet.shelves.empty() ? 0 : sheet.shelves.back().y + sheet.shelves.back().height;
      if (bottom + height <= image.height && width <= image.width) {
        sheet.shelves.push_back({bottom, height, 0});
        best = &sheet.shelves.back();
      }
    }
    if (best) {
      x = best->x;
      y = best->y;
      best->x += width;
      return true;
    }
    // Sizes only double, so a page starting at 512 with a limit of 3000 stops at 2048. After
    // growing, the loop starts over and fetches the image again, as the old reference belongs to
    // the replaced page.
    if (image.width * 2 > _options.maxSize) return false;
    Grow(sheet);
  }
}

// False means only that the page has no room left; a blank glyph counts as added although nothing
// is stored for it.
bool GlyphAtlas::Add(Sheet& sheet, GlyphKey key) {
  if (sheet.glyphs.contains(key)) return true;
  AtlasGlyph g = Shape(key);
  if (g.Blank()) return true;
  int pad = _options.padding;
  int x = 0, y = 0;
  if (!Reserve(sheet, g.width + 2 * pad, g.height + 2 * pad, x, y)) return false;
  g.x = x + pad;
  g.y = y + pad;
  // The field Shape just made, or made again for a copy on a newer page (rare; keeping every field in
  // memory would cost more).
  auto pending = _pending.find(key);
  GlyphBitmap bitmap =
      pending != _pending.end() ? std::move(pending->second) : key.font->RenderDistanceField(key.glyph);
  if (pending != _pending.end()) _pending.erase(pending);
  // Fetched after Reserve, which may have replaced the page with a larger one.
  render::Image& image = sheet.page->Pixels();
  for (int row = 0; row < bitmap.height && row < g.height; ++row)
    for (int col = 0; col < bitmap.width && col < g.width; ++col)
      image.rgba[(size_t(g.y + row) * size_t(image.width) + size_t(g.x + col)) * 4 + 3] =
          bitmap.distance[size_t(row) * size_t(bitmap.width) + size_t(col)];
  sheet.page->MarkChanged();
  sheet.glyphs.emplace(key, g);
  return true;
}

int GlyphAtlas::Place(std::span<const GlyphKey> keys) {
  std::vector<GlyphKey> drawn;
  for (GlyphKey k : keys)
    if (!Shape(k).Blank()) drawn.push_back(k);
  // Drops the leftover fields on every return below, such as those of glyphs that fit nowhere.
  struct Forget {
    std::map<GlyphKey, GlyphBitmap>& pending;
    ~Forget() { pending.clear(); }
  } forget{_pending};
  if (drawn.empty()) return -1;
  for (size_t p = 0; p < _pages.size(); ++p)
    if (std::all_of(drawn.begin(), drawn.end(), [&](GlyphKey k) { return _pages[p].glyphs.contains(k); }))
      return int(p);
  // Only the newest page takes new glyphs. If the text doesn't fit, the glyphs already added stay
  // there for later texts, and the whole text starts again on a fresh page.
  if (!_pages.empty()) {
    Sheet& last = _pages.back();
    if (std::all_of(drawn.begin(), drawn.end(), [&](GlyphKey k) { return Add(last, k); }))
      return int(_pages.size() - 1);
  }
  Sheet& fresh = NewSheet();
  for (GlyphKey k : drawn)
    if (!Add(fresh, k))
      LogWarning(
          "glyph atlas: glyph {} of '{}' does not fit a page of {} pixels with the rest of its text; "
          "it is left out (shorten the text or raise the page size)",
          k.glyph, k.font->Name(), _options.maxSize);
  return int(_pages.size() - 1);
}

const AtlasGlyph* GlyphAtlas::Find(int page, GlyphKey key) const {
  // Blank glyphs are answered before the page is checked, so they are found even with page -1.
  if (auto s = _shapes.find(key); s != _shapes.end() && s->second.Blank()) return &s->second;
  if (page < 0 || page >= int(_pages.size())) return nullptr;
  const auto& glyphs = _pages[size_t(page)].glyphs;
  auto it = glyphs.find(key);
  return it == glyphs.end() ? nullptr : &it->second;
}

// On a 512 pixel page, a glyph at x 128, y 64, 32 wide and 64 high gets uvMin (0.25, 0.75) and
// uvMax (0.3125, 0.875).
void GlyphAtlas::TexCoords(int page, const AtlasGlyph& g, glm::vec2& uvMin, glm::vec2& uvMax) const {
  glm::vec2 size(Page(page)->Size());
  // Textures hold the picture's bottom row at v = 0.
  uvMin = {float(g.x) / size.x, 1 - float(g.y + g.height) / size.y};
  uvMax = {float(g.x + g.width) / size.x, 1 - float(g.y) / size.y};
}

}  // namespace clay
