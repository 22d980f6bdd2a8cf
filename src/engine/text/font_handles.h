#pragma once
// Internal to engine/text: the FreeType face and HarfBuzz font behind a clay::Font.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/text/font.h"

namespace clay {

struct Font::Handles {
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;  // scaled to font units: positions come out in units of the em square
  int unitsPerEm = 1000;

  ~Handles();
};

}  // namespace clay
