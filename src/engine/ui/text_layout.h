#pragma once
// The seam between UI text and fonts. A TextLayout turns a string into glyph quads on one texture page
// (a font atlas), measured and aligned inside a rectangle. The font system (shaping, fall-back fonts,
// right-to-left text) installs its own with SetTextLayout; until then a built-in 5 x 7 pixel font draws
// ASCII, which debug labels always use.
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"

namespace clay {

class TexturePage;
namespace render {
class Material;
}

struct TextRequest {
  std::string text;  // UTF-8
  std::string font;  // a font asset path; empty for the default
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// Lines longer than the rectangle break at spaces.
  bool wrap = true;
  float lineSpacing = 1;  // times the font's line height
  glm::vec2 size{0};      // the rectangle glyphs are aligned in
  /// Takes the largest size from minSize to maxSize at which the text fits the rectangle, in place of
  /// fontSize (a rectangle of no size takes maxSize).
  bool bestFit = false;
  float minSize = 10, maxSize = 40;
};

struct GlyphQuad {
  Rect rect;  // relative to the rectangle's lower left corner
  glm::vec2 uvMin{0}, uvMax{1};
};

struct TextLayoutResult {
  std::shared_ptr<TexturePage> page;
  std::vector<GlyphQuad> glyphs;
  /// The laid-out text's extent: the widest line and the height of all lines.
  glm::vec2 size{0};
  /// The font size the glyphs were laid out at (the fitted one under best fit).
  float fontSize = 0;
};

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  virtual TextLayoutResult Layout(const TextRequest& request) = 0;
  /// The page a request's glyphs land on, without laying it out if the layout can tell (the canvas asks
  /// it to batch neighbours).
  virtual std::shared_ptr<TexturePage> PageFor(const TextRequest& request) { return Layout(request).page; }
  /// The material that draws this layout's pages, with an outline `outlineWidth` canvas units wide at
  /// `fontSize`; null when the pages are plain pictures drawn by the canvas's own material (Text then
  /// draws an outline as offset copies).
  virtual std::shared_ptr<render::Material> MaterialFor(float fontSize, glm::vec4 outlineColor,
                                                        float outlineWidth) {
    (void)fontSize, (void)outlineColor, (void)outlineWidth;
    return nullptr;
  }
};

/// The layout Text components use; never null.
TextLayout& CurrentTextLayout();
/// Installs the font system's layout; null goes back to the built-in pixel font.
void SetTextLayout(std::shared_ptr<TextLayout> layout);
/// The built-in pixel font: ASCII only (others draw as '?'), glyphs `fontSize` high with their spacing.
TextLayout& PixelFontLayout();

/// Writes `text` (printable ASCII; other characters show as '?') into an RGBA picture in the built-in pixel
/// font, each font pixel `scale` pixels wide, from (x, y) at the top left of the first glyph; rows count
/// from the top. Tools use it to label pictures (contact sheets, clip strips).
void DrawPixelText(std::vector<uint8_t>& rgba, int width, int height, int x, int y, std::string_view text,
                   int scale, glm::u8vec4 color);

}  // namespace clay
