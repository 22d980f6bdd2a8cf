#pragma once
// Text on the canvas, laid out by the current TextLayout (see text_layout.h): shaped with fall-back
// fonts once they are installed, aligned in the rectangle, wrapped, optionally fitted to it, measured
// for layouts, and optionally outlined (the game's numbers have a dark rim).
#include <boost/describe.hpp>

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace clay {

class Text : public Graphic {
 public:
  std::string text;  // UTF-8
  /// A font name ("quicksand", "wqy-microhei"); empty for the default. Characters it lacks fall back.
  std::string font;
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  /// Shrinks or grows the text to the largest size from bestFitMinSize to bestFitMaxSize that fits.
  bool bestFit = false;
  float bestFitMinSize = 10;
  float bestFitMaxSize = 40;
  float lineSpacing = 1;
  /// Outline around the glyphs, in canvas units; a width of 0 draws none.
  glm::vec4 outlineColor{0.227f, 0.133f, 0.149f, 1};
  float outlineWidth = 0;

  void PopulateMesh(UIMesh& mesh) const override;
  std::shared_ptr<TexturePage> Page() const override;
  std::shared_ptr<render::Material> DrawMaterial() const override;
  /// The text's own extent at this size, unwrapped: what a layout gives it.
  glm::vec2 PreferredSize() const override;
  /// The extent it takes inside its rectangle (wrapped).
  glm::vec2 Measure() const;
  /// The font size it is drawn at: fontSize, or the fitted size under best fit.
  float DrawnFontSize() const;
  /// The page and material it draws with once it holds text: its own, or for a text still empty (one
  /// filled in as the game plays) those of a digit in its font and size. What drawing it ahead takes.
  std::shared_ptr<TexturePage> PageOnceFilled() const;
  std::shared_ptr<render::Material> MaterialOnceFilled() const;

 private:
  TextRequest Request(bool wrapped) const;
};

BOOST_DESCRIBE_STRUCT(Text, (Graphic),
                      (text, font, fontSize, alignment, wrap, bestFit, bestFitMinSize, bestFitMaxSize,
                       lineSpacing, outlineColor, outlineWidth))

}  // namespace clay
