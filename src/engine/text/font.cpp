/*
 * Loads one face of a font file into two libraries: FreeType rasterises glyphs, HarfBuzz maps
 * characters and supplies line metrics. Both read the same file and face index, so a glyph number
 * from GlyphIndex is valid for RenderDistanceField. Opening, rendering and closing faces take one
 * process-wide mutex, because the faces share a single FT_Library. Rendering pads FreeType's
 * coverage bitmap, turns it into a distance field and returns that by value.
 */
#include "engine/text/font.h"

#include <fmt/format.h>

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/text/distance_field.h"
#include "engine/text/font_handles.h"

namespace clay {

namespace {

// One FreeType instance serves every font; it is made on first use and lives as long as the process.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType does not start");
    return l;
  }();
  return library;
}

std::mutex& FaceMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

Font::Handles::~Handles() {
  if (shaper) hb_font_destroy(shaper);
  std::lock_guard lock(FaceMutex());
  if (face) FT_Done_Face(face);
}

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, std::string name, int faceIndex) {
  std::unique_ptr<Font> font(new Font());
  font->_name = std::move(name);
  font->_file = file;
  font->_handles = std::make_unique<Handles>();
  Handles& h = *font->_handles;
  {
    std::lock_guard lock(FaceMutex());
    // A throw here leaves the lock's block first; only then does `font` unwind and ~Handles take
    // the same mutex, which is not recursive.
    if (FT_New_Face(Library(), file.c_str(), faceIndex, &h.face) != 0)
      throw std::runtime_error(
          fmt::format("font '{}': {} is missing or not a font file (face {}); install its "
                      "package or bake the fonts again",
                      font->_name, file.string(), faceIndex));
  }
  FT_Set_Pixel_Sizes(h.face, 0, kBaseSize);
  h.unitsPerEm = h.face->units_per_EM > 0 ? h.face->units_per_EM : 1000;

  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
  if (!blob) throw std::runtime_error(fmt::format("font '{}': cannot read {}", font->_name, file.string()));
  hb_face_t* face = hb_face_create(blob, unsigned(faceIndex));
  // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so the local
  // references can go at once.
  hb_blob_destroy(blob);
  h.shaper = hb_font_create(face);
  hb_face_destroy(face);
  // With the scale equal to the em, extents come back in font units: an ascender of 900 in a
  // 1000-unit em becomes 0.9.
  hb_font_set_scale(h.shaper, h.unitsPerEm, h.unitsPerEm);

  hb_font_extents_t extents{};
  hb_font_get_h_extents(h.shaper, &extents);
  float em = float(h.unitsPerEm);
  // Some fonts store the descender with the wrong sign; it always lies below the baseline.
  font->_metrics.ascender = std::abs(float(extents.ascender)) / em;
  font->_metrics.descender = std::abs(float(extents.descender)) / em;
  font->_metrics.lineGap = std::max(0.f, float(extents.line_gap) / em);
  if (font->_metrics.ascender + font->_metrics.descender <= 0) font->_metrics = FontMetrics{};
  return font;
}

Font::~Font() = default;

uint32_t Font::GlyphIndex(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_handles->shaper, character, &glyph) ? glyph : 0;
}

GlyphBitmap Font::RenderDistanceField(uint32_t glyph) const {
  GlyphBitmap out;
  std::lock_guard lock(FaceMutex());
  FT_Face face = _handles->face;
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    LogWarning("font '{}': glyph {} does not load; it draws blank", _name, glyph);
    return out;
  }
  // The slot belongs to the face and the next load overwrites it, so the lock is held until
  // DistanceField has read the buffer.
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return out;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    LogWarning("font '{}': glyph {} does not render; it draws blank", _name, glyph);
    return out;
  }
  const FT_Bitmap& b = slot->bitmap;
  if (b.width == 0 || b.rows == 0) return out;
  out.width = int(b.width) + 2 * kSpread;
  out.height = int(b.rows) + 2 * kSpread;
  out.left = slot->bitmap_left - kSpread;
  // The padding moves the corner outwards too: 34 rows with top 34 become 50 rows with top 42.
  out.top = slot->bitmap_top + kSpread;
  out.distance = DistanceField(b.buffer, int(b.width), int(b.rows), b.pitch, kSpread);
  return out;
}

}  // namespace clay
