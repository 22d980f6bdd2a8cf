#pragma once
// The text layout the canvas uses once fonts are installed: UTF-8 shaped with the font chain, broken
// into lines (at spaces, and between any two Chinese characters), aligned in the rectangle, optionally
// fitted to it, and drawn from signed-distance glyphs on atlas pages with the text shader.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaper.h"
#include "engine/ui/text_layout.h"

namespace clay {

class FontTextLayout : public TextLayout {
 public:
  explicit FontTextLayout(std::shared_ptr<FontLibrary> fonts, GlyphAtlas::Options atlas = {});
  ~FontTextLayout() override;

  TextLayoutResult Layout(const TextRequest& request) override;
  std::shared_ptr<TexturePage> PageFor(const TextRequest& request) override;
  std::shared_ptr<render::Material> MaterialFor(float fontSize, glm::vec4 outlineColor,
                                                float outlineWidth) override;
  /// The shared text material for an outline given in the field's own terms (0..1 of its reach) and a
  /// softness (0..1); texts that ask for the same values share it, so the canvas batches them.
  std::shared_ptr<render::Material> Material(glm::vec4 outlineColor, float outlineReach, float softness);

  FontLibrary& Fonts() { return *_fonts; }
  GlyphAtlas& Atlas() { return _atlas; }

 private:
  struct Shaped {
    std::vector<Font*> chain;
    std::vector<ShapedParagraph> paragraphs;
    std::vector<std::vector<bool>> breaks;
  };
  struct Line {
    size_t paragraph = 0;
    uint32_t start = 0, end = 0;  // code points, trailing spaces left out
    float width = 0;              // ems
  };
  struct Measured {
    std::vector<Line> lines;
    glm::vec2 size{0};
    float lineAdvance = 0;
  };

  const Shaped& Shape(const std::string& text, const std::string& font);
  static std::vector<Line> BreakLines(const Shaped& shaped, float maxWidth);
  static Measured Measure(const Shaped& shaped, const TextRequest& request, float fontSize);
  float FitSize(const Shaped& shaped, const TextRequest& request) const;
  TextLayoutResult Place(const Shaped& shaped, const TextRequest& request, float fontSize);

  std::shared_ptr<FontLibrary> _fonts;
  GlyphAtlas _atlas;
  std::map<std::string, Shaped> _shaped;
  std::map<std::string, TextLayoutResult> _layouts;
  uint64_t _layoutsGeneration = 0;
  std::map<std::tuple<int, int, int, int, int, int>, std::shared_ptr<render::Material>> _materials;
};

/// Makes Text components draw with the game's fonts: a FontTextLayout over the fonts of `contentFonts`
/// (empty: the built-in resources' "fonts" folder, else the system's), installed with SetTextLayout.
std::shared_ptr<FontTextLayout> InstallFontText(std::filesystem::path contentFonts = {});

}  // namespace clay
