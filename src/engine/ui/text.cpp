/*
 * Turns a text component's settings into a layout request and the resulting glyphs into quads. The
 * mesh, page and material are each worked out from the current settings through the shared text
 * layout, so they have to be asked for with matching requests to fit together.
 */
#include "engine/ui/text.h"

#include <array>

#include "engine/ui/sprite.h"

namespace clay {

TextRequest Text::Request(bool wrapped) const {
  TextRequest r;
  r.text = text;
  r.font = font;
  r.fontSize = fontSize;
  r.alignment = alignment;
  r.wrap = wrapped && wrap;
  r.lineSpacing = lineSpacing;
  // Taken from the rectangle as it is now, so a request is good only until the next resize.
  r.size = GetRectTransform().GetRect().Size();
  r.bestFit = bestFit;
  r.minSize = bestFitMinSize;
  r.maxSize = bestFitMaxSize;
  return r;
}

void Text::PopulateMesh(UIMesh& mesh) const {
  if (text.empty()) return;
  TextLayout& layout = CurrentTextLayout();
  TextLayoutResult laid = layout.Layout(Request(true));
  glm::vec2 origin = GetRectTransform().GetRect().Min();
  auto emit = [&](glm::vec2 shift, glm::vec4 color) {
    for (const GlyphQuad& g : laid.glyphs)
      mesh.AddQuad(origin + g.rect.Min() + shift, origin + g.rect.Max() + shift, g.uvMin, g.uvMax, color);
  };
  // A layout with a material of its own draws the outline in its shader.
  if (outlineWidth > 0 && !material && !layout.MaterialFor(laid.fontSize, outlineColor, outlineWidth)) {
    // Eight offset copies under the glyphs make a rim of even width at this size.
    glm::vec4 rim = outlineColor * glm::vec4(1, 1, 1, DrawColor().w);
    // The diagonals use 0.707 so that they are as long as the straight shifts: at width 2 they
    // move 1.414 each way, a distance of 2.
    const std::array<glm::vec2, 8> directions = {glm::vec2(1, 0),   {-1, 0},           {0, 1},
                                                 {0, -1},           {0.707f, 0.707f},  {-0.707f, 0.707f},
                                                 {0.707f, -0.707f}, {-0.707f, -0.707f}};
    for (glm::vec2 d : directions) emit(d * outlineWidth, rim);
  }
  // The fill goes in after the rim copies so that it lies over them.
  emit(glm::vec2(0), DrawColor());
}

std::shared_ptr<TexturePage> Text::Page() const {
  if (text.empty()) return nullptr;
  return CurrentTextLayout().PageFor(Request(true));
}

std::shared_ptr<render::Material> Text::DrawMaterial() const {
  // A material set on the component wins over the layout's.
  if (material || text.empty()) return material;
  return CurrentTextLayout().MaterialFor(DrawnFontSize(), outlineColor, outlineWidth);
}

namespace {
constexpr const char* kSampleText = "0";
}

std::shared_ptr<TexturePage> Text::PageOnceFilled() const {
  if (!text.empty()) return Page();
  TextRequest r = Request(true);
  // Stands in for the missing text, so the page can be known before there is anything to draw.
  r.text = kSampleText;
  return CurrentTextLayout().PageFor(r);
}

std::shared_ptr<render::Material> Text::MaterialOnceFilled() const {
  if (material || !text.empty()) return DrawMaterial();
  TextRequest r = Request(true);
  r.text = kSampleText;
  float size = bestFit ? CurrentTextLayout().Layout(r).fontSize : fontSize;
  return CurrentTextLayout().MaterialFor(size, outlineColor, outlineWidth);
}

float Text::DrawnFontSize() const {
  // Under best fit the size is a result of the layout, so it takes a full layout to learn it.
  return bestFit ? CurrentTextLayout().Layout(Request(true)).fontSize : fontSize;
}

glm::vec2 Text::PreferredSize() const {
  TextRequest r = Request(false);
  // Without wrapping or the rectangle's size, the answer does not depend on how large the
  // component is now; Measure() uses both.
  r.size = glm::vec2(0);
  return CurrentTextLayout().Layout(r).size;
}

glm::vec2 Text::Measure() const { return CurrentTextLayout().Layout(Request(true)).size; }

}  // namespace clay
