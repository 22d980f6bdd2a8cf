/*
 * Turns a text request into positioned glyph quads on one atlas page, and supplies the materials
 * that draw them. Layout is the main path: Shape splits and shapes the text, FitSize picks a size
 * if best fit is on, and Place measures, fills the atlas and emits quads. Shaping does not depend
 * on size, so advances and line widths stay in ems until Measure and Place multiply by the font
 * size. Shapes, layouts and materials are cached separately, and cached layouts last only while
 * the atlas generation stays the same.
 */
#include "engine/text/font_text_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/material.h"
#include "engine/text/line_break.h"
#include "engine/text/utf8.h"
#include "engine/ui/sprite.h"

namespace clay {

namespace {

// Layouts and shapes are kept for texts drawn again; past these counts the caches start over, which
// costs one reshaping of what is on screen.
constexpr size_t kMaxShaped = 512, kMaxLayouts = 1024;
// Best fit tries whole sizes and a tolerance keeps rounding from refusing an exact fit.
constexpr float kFitTolerance = 1e-3f;

// Each field that affects placement has to be in the key, or requests differing only in it would
// share one cached result. Colour and outline are absent because they belong to the material.
std::string LayoutKey(const TextRequest& r) {
  return fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}", r.text, r.font,
                     r.fontSize, int(r.alignment), r.wrap, r.lineSpacing, r.size.x, r.size.y, r.bestFit,
                     r.minSize, r.maxSize);
}

}  // namespace

FontTextLayout::FontTextLayout(std::shared_ptr<FontLibrary> fonts, GlyphAtlas::Options atlas)
    : _fonts(std::move(fonts)), _atlas(atlas) {}

FontTextLayout::~FontTextLayout() = default;

const FontTextLayout::Shaped& FontTextLayout::Shape(const std::string& text, const std::string& font) {
  std::string key = font + '\x1f' + text;
  if (auto it = _shaped.find(key); it != _shaped.end()) return it->second;
  // Clearing ends references returned earlier, so a caller must finish with one shape before
  // asking for another.
  if (_shaped.size() >= kMaxShaped) _shaped.clear();
  Shaped s;
  s.chain = _fonts->Chain(font);
  std::u32string all = DecodeUtf8(text);
  if (!s.chain.empty() && !all.empty()) {
    std::u32string paragraph;
    auto finish = [&] {
      s.paragraphs.push_back(ShapeParagraph(paragraph, s.chain));
      s.breaks.push_back(BreakOpportunities(paragraph));
      paragraph.clear();
    };
    // Carriage returns are dropped, so "\r\n" counts as one line end. Text ending in a newline
    // gets a final empty paragraph, which still takes up a line; wholly empty text gets no
    // paragraphs.
    for (char32_t c : all) {
      if (c == U'\n') {
        finish();
      } else if (c == U'\t') {
        paragraph += U' ';
      } else if (c != U'\r') {
        paragraph += c;
      }
    }
    finish();
  }
  return _shaped.emplace(std::move(key), std::move(s)).first->second;
}

// Greedy filling, with `maxWidth` in ems. With every advance 0.5 and a limit of 1.6, "ab cd"
// reaches 1.5 after the space; "c" would make 2.0, so the line ends at the break before "c". The
// trailing space is trimmed, leaving a width of 1.0, and the next line starts at "c".
std::vector<FontTextLayout::Line> FontTextLayout::BreakLines(const Shaped& shaped, float maxWidth) {
  std::vector<Line> lines;
  for (size_t p = 0; p < shaped.paragraphs.size(); ++p) {
    const std::u32string& text = shaped.paragraphs[p].text;
    const std::vector<float>& advance = shaped.paragraphs[p].advances;
    const std::vector<bool>& breaks = shaped.breaks[p];
    const auto n = uint32_t(text.size());
    if (n == 0) lines.push_back({p, 0, 0, 0});
    for (uint32_t start = 0; start < n;) {
      float width = 0;
      uint32_t i = start, lastBreak = 0;
      for (; i < n; ++i) {
        // The break is noted before the width test, so a line can end right before the character
        // that overflows. `i > start` gives every line at least one character, without which a
        // very narrow box would loop forever.
        if (i > start && breaks[i]) lastBreak = i;
        // Spaces may hang past the edge; anything else that would cross it goes to the next line.
        if (i > start && !IsBreakingSpace(text[i]) && width + advance[i] > maxWidth + kFitTolerance) break;
        width += advance[i];
      }
      // A word wider than the line breaks where it must.
      uint32_t end = i == n ? n : lastBreak > start ? lastBreak : i;
      uint32_t content = end;
      while (content > start && IsBreakingSpace(text[content - 1])) --content;
      // The line stores the trimmed end, while the next one starts at `end`, so hanging spaces
      // count neither towards alignment nor towards the following line.
      Line line{p, start, content, 0};
      for (uint32_t k = start; k < content; ++k) line.width += advance[k];
      lines.push_back(line);
      start = end;
    }
  }
  return lines;
}

FontTextLayout::Measured FontTextLayout::Measure(const Shaped& shaped, const TextRequest& request,
                                                 float fontSize) {
  Measured m;
  if (shaped.chain.empty() || fontSize <= 0) return m;
  // An infinite width turns wrapping off and leaves one line per paragraph. Otherwise a box 200
  // wide at size 20 allows 10 ems.
  float maxWidth =
      request.wrap && request.size.x > 0 ? request.size.x / fontSize : std::numeric_limits<float>::infinity();
  m.lines = BreakLines(shaped, maxWidth);
  // Lines are spaced by the first font of the chain, so a line of Chinese in Latin text keeps the pitch.
  const FontMetrics& metrics = shaped.chain.front()->Metrics();
  m.lineAdvance = metrics.LineHeight() * request.lineSpacing * fontSize;
  float widest = 0;
  for (const Line& line : m.lines) widest = std::max(widest, line.width);
  m.size.x = widest * fontSize;
  // The line gap counts between lines but not below the last. With ascender 1, descender 0.25, gap
  // 0.1, spacing 1 and size 20, the advance is 27 and three lines are 2 * 27 + 25 = 79 high.
  if (!m.lines.empty())
    m.size.y = float(m.lines.size() - 1) * m.lineAdvance + (metrics.ascender + metrics.descender) * fontSize;
  return m;
}

float FontTextLayout::FitSize(const Shaped& shaped, const TextRequest& request) const {
  float lo = std::min(request.minSize, request.maxSize), hi = std::max(request.minSize, request.maxSize);
  // A box without area gives nothing to fit into, so the largest size is used.
  if (request.size.x <= 0 || request.size.y <= 0) return hi;
  auto fits = [&](float size) {
    Measured m = Measure(shaped, request, size);
    return m.size.x <= request.size.x + kFitTolerance && m.size.y <= request.size.y + kFitTolerance;
  };
  if (fits(hi)) return hi;
  // The largest whole size that fits; wrapping makes fit nearly monotonic in size, so halving finds it.
  int low = int(std::ceil(lo)), high = int(std::floor(hi));
  // When even the smallest size is too big, it is used anyway and the text overflows.
  if (low > high || !fits(float(low))) return lo;
  while (low < high) {
    // `low` always fits. Rounding up is what ends the loop: with low 23 and high 24, rounding down
    // would try 23 forever. From 10 to 40 with 23 the largest fit, it tries 25, 17, 21, 23 and 24.
    int mid = (low + high + 1) / 2;
    if (fits(float(mid)))
      low = mid;
    else
      high = mid - 1;
  }
  return float(low);
}

TextLayoutResult FontTextLayout::Place(const Shaped& shaped, const TextRequest& request, float fontSize) {
  TextLayoutResult result;
  result.fontSize = fontSize;
  Measured m = Measure(shaped, request, fontSize);
  result.size = m.size;
  if (m.lines.empty()) return result;

  std::vector<std::vector<PlacedGlyph>> arranged;
  std::vector<GlyphKey> keys;
  for (const Line& line : m.lines) {
    arranged.push_back(ArrangeLine(shaped.paragraphs[line.paragraph], line.start, line.end));
    for (const PlacedGlyph& g : arranged.back()) keys.push_back({g.font, g.glyph});
  }
  // All lines' glyphs are requested in one call so that they share a page, since a result carries
  // only one. If that fails, the result still has its size but no page or quads.
  int page = _atlas.Place(keys);
  if (page < 0) return result;
  result.page = _atlas.Page(page);

  const FontMetrics& metrics = shaped.chain.front()->Metrics();
  int anchor = int(request.alignment);
  // Alignment counts row by row from the upper left: 5 gives column 2 and row 1, so x is 1 (right)
  // and y is 0.5 (middle).
  float alignX = float(anchor % 3) * 0.5f, alignY = float(anchor / 3) * 0.5f;
  // y points up, so a 75-high text centred in a 100-high box has its top at 87.5.
  float top = request.size.y - (request.size.y - m.size.y) * alignY;
  float firstBaseline = top - metrics.ascender * fontSize;
  float scale = fontSize / float(Font::kBaseSize);
  for (size_t l = 0; l < m.lines.size(); ++l) {
    float left = (request.size.x - m.lines[l].width * fontSize) * alignX;
    float baseline = firstBaseline - float(l) * m.lineAdvance;
    for (const PlacedGlyph& g : arranged[l]) {
      const AtlasGlyph* a = _atlas.Find(page, {g.font, g.glyph});
      if (!a || a->Blank()) continue;
      GlyphQuad q;
      glm::vec2 pen = glm::vec2(left, baseline) + g.position * fontSize;
      float height = float(a->height) * scale;
      // The rectangle starts at its lower edge. At size 24 the scale is 0.5, so a bitmap 50 high
      // with top 42 spans from 4 below the baseline to 21 above it.
      q.rect = {pen.x + float(a->left) * scale, pen.y + float(a->top) * scale - height,
                float(a->width) * scale, height};
      _atlas.TexCoords(page, *a, q.uvMin, q.uvMax);
      result.glyphs.push_back(q);
    }
  }
  return result;
}

TextLayoutResult FontTextLayout::Layout(const TextRequest& request) {
  // Layouts made before a page grew point at the smaller page; they are made again on the larger one.
  if (_layoutsGeneration != _atlas.Generation()) {
    _layouts.clear();
    _layoutsGeneration = _atlas.Generation();
  }
  std::string key = LayoutKey(request);
  if (auto it = _layouts.find(key); it != _layouts.end()) return it->second;
  const Shaped& shaped = Shape(request.text, request.font);
  float size = request.bestFit ? FitSize(shaped, request) : request.fontSize;
  TextLayoutResult result = Place(shaped, request, size);
  if (_layouts.size() >= kMaxLayouts) _layouts.clear();
  // Place may itself have grown a page. Older layouts are dropped then, but this one took its
  // texture coordinates after the growth and can be stored.
  if (_layoutsGeneration != _atlas.Generation()) {
    _layouts.clear();
    _layoutsGeneration = _atlas.Generation();
  }
  _layouts[key] = result;
  return result;
}

std::shared_ptr<TexturePage> FontTextLayout::PageFor(const TextRequest& request) {
  return Layout(request).page;
}

// An outline 2 wide at size 24 is 4 base pixels, half the spread of 8, so the reach is 0.5; from a
// width of 4 upwards it stays at 1.
std::shared_ptr<render::Material> FontTextLayout::MaterialFor(float fontSize, glm::vec4 outlineColor,
                                                              float outlineWidth) {
  // The field reaches kSpread base pixels beyond the glyph's edge; an outline is a share of that reach.
  float reach = fontSize > 0 && outlineWidth > 0
                    ? std::min(1.f, outlineWidth * float(Font::kBaseSize) / fontSize / float(Font::kSpread))
                    : 0.f;
  return Material(outlineColor, reach, 0);
}

std::shared_ptr<render::Material> FontTextLayout::Material(glm::vec4 outlineColor, float outlineReach,
                                                           float softness) {
  outlineReach = std::clamp(outlineReach, 0.f, 1.f);
  // Without an outline its colour is irrelevant; zeroing it lets all such texts share one
  // material.
  if (outlineReach == 0) outlineColor = glm::vec4(0);
  auto q = [](float v, float steps) { return int(std::lround(std::clamp(v, 0.f, 1.f) * steps)); };
  // Rounding to whole steps lets nearly equal values find the same material. It is shared by every
  // text with that key, so changing it in place would alter them all.
  auto key = std::make_tuple(q(outlineColor.x, 255), q(outlineColor.y, 255), q(outlineColor.z, 255),
                             q(outlineColor.w, 255), q(outlineReach, 256), q(softness, 256));
  auto& material = _materials[key];
  if (!material) {
    material = std::make_shared<render::Material>(render::shader::kText, "UI/Text");
    material->SetColor("_OutlineColor", outlineColor);
    material->SetFloat("_OutlineWidth", float(std::get<4>(key)) / 256);
    material->SetFloat("_Softness", float(std::get<5>(key)) / 256);
  }
  return material;
}

std::shared_ptr<FontTextLayout> InstallFontText(std::filesystem::path contentFonts) {
  auto layout = std::make_shared<FontTextLayout>(std::make_shared<FontLibrary>(std::move(contentFonts)));
  // The installed layout and the returned pointer are the same object, so both use the same caches
  // and atlas.
  SetTextLayout(layout);
  return layout;
}

}  // namespace clay
