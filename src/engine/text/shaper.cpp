#include "engine/text/shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <stdexcept>

#include "engine/text/font_handles.h"

namespace clay {

namespace {

bool IsNeutral(hb_script_t script) { return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED; }

// Scripts of the characters, with neutral ones (spaces, digits, punctuation, marks) taking the script
// of the text around them, so "Hello, world" is one run and not five.
std::vector<hb_script_t> Scripts(std::u32string_view text) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(text.size());
  for (size_t i = 0; i < text.size(); ++i) scripts[i] = hb_unicode_script(unicode, text[i]);
  hb_script_t last = HB_SCRIPT_COMMON;
  for (size_t i = 0; i < text.size(); ++i)
    if (IsNeutral(scripts[i]))
      scripts[i] = last;
    else
      last = scripts[i];
  // Leading neutrals take the first real script.
  last = HB_SCRIPT_COMMON;
  for (size_t i = text.size(); i-- > 0;)
    if (IsNeutral(scripts[i]))
      scripts[i] = last;
    else
      last = scripts[i];
  return scripts;
}

// The font for each character: the first of the chain that has it. A neutral character keeps the font
// of the character before it when that font has it, so a space between Chinese words stays Chinese.
std::vector<Font*> Fonts(std::u32string_view text, std::span<Font* const> chain) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<Font*> fonts(text.size(), nullptr);
  Font* previous = nullptr;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    bool neutral = IsNeutral(hb_unicode_script(unicode, c));
    Font* pick = nullptr;
    if (neutral && previous && previous->HasCharacter(c)) pick = previous;
    for (size_t f = 0; !pick && f < chain.size(); ++f)
      if (chain[f]->HasCharacter(c)) pick = chain[f];
    if (!pick) pick = previous ? previous : chain[0];  // draws the font's missing-glyph box
    fonts[i] = pick;
    previous = pick;
  }
  // Neutral characters at the start go with the first real character when its font has them too.
  size_t first = 0;
  while (first < text.size() && IsNeutral(hb_unicode_script(unicode, text[first]))) ++first;
  for (size_t i = 0; first < text.size() && i < first; ++i)
    if (fonts[first]->HasCharacter(text[i])) fonts[i] = fonts[first];
  return fonts;
}

std::vector<int> Levels(std::u32string_view text, bool& rightToLeft) {
  const auto length = FriBidiStrIndex(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
  fribidi_get_bidi_types(chars, length, types.data());
  fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) ==
      0)
    throw std::runtime_error("text: the bidi algorithm ran out of memory");
  rightToLeft = FRIBIDI_IS_RTL(direction);
  return {levels.begin(), levels.end()};
}

void Shape(std::u32string_view text, ShapedRun& run, hb_script_t script, hb_buffer_t* buffer) {
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), run.start,
                      int(run.end - run.start));
  hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, script);
  hb_buffer_set_language(buffer, hb_language_get_default());
  const Font::Handles& h = run.font->Internal();
  hb_shape(h.shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  float em = float(h.unitsPerEm);
  run.glyphs.resize(count);
  for (unsigned i = 0; i < count; ++i)
    run.glyphs[i] = {run.font, info[i].codepoint, info[i].cluster, float(pos[i].x_advance) / em,
                     glm::vec2(float(pos[i].x_offset), float(pos[i].y_offset)) / em};
}

}  // namespace

ShapedParagraph ShapeParagraph(std::u32string_view text, std::span<Font* const> chain) {
  if (chain.empty()) throw std::invalid_argument("text: no font to shape with; the font chain is empty");
  ShapedParagraph p;
  p.text = text;
  p.advances.assign(text.size(), 0);
  if (text.empty()) return p;
  std::vector<hb_script_t> scripts = Scripts(text);
  std::vector<Font*> fonts = Fonts(text, chain);
  std::vector<int> levels = Levels(text, p.rightToLeft);

  hb_buffer_t* buffer = hb_buffer_create();
  for (uint32_t start = 0; start < text.size();) {
    uint32_t end = start + 1;
    while (end < text.size() && fonts[end] == fonts[start] && levels[end] == levels[start] &&
           scripts[end] == scripts[start])
      ++end;
    ShapedRun run;
    run.start = start;
    run.end = end;
    run.font = fonts[start];
    run.level = levels[start];
    Shape(text, run, scripts[start], buffer);
    for (const ShapedGlyph& g : run.glyphs) p.advances.at(g.cluster) += g.advance;
    p.runs.push_back(std::move(run));
    start = end;
  }
  hb_buffer_destroy(buffer);
  return p;
}

std::vector<PlacedGlyph> ArrangeLine(const ShapedParagraph& paragraph, uint32_t start, uint32_t end,
                                     float* width) {
  // The runs the line touches, then the bidi reordering: from the highest level down to the lowest odd
  // one, every stretch of runs at that level or above turns round.
  std::vector<const ShapedRun*> pieces;
  int highest = 0, lowestOdd = 1 << 30;
  for (const ShapedRun& run : paragraph.runs) {
    if (run.end <= start || run.start >= end) continue;
    pieces.push_back(&run);
    highest = std::max(highest, run.level);
    if (run.level % 2) lowestOdd = std::min(lowestOdd, run.level);
  }
  for (int level = highest; level >= lowestOdd; --level)
    for (size_t i = 0; i < pieces.size();) {
      if (pieces[i]->level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < pieces.size() && pieces[j]->level >= level) ++j;
      std::reverse(pieces.begin() + std::ptrdiff_t(i), pieces.begin() + std::ptrdiff_t(j));
      i = j;
    }
  std::vector<PlacedGlyph> placed;
  float x = 0;
  for (const ShapedRun* run : pieces)
    for (const ShapedGlyph& g : run->glyphs) {
      if (g.cluster < start || g.cluster >= end) continue;
      placed.push_back({g.font, g.glyph, g.cluster, glm::vec2(x, 0) + g.offset});
      x += g.advance;
    }
  if (width) *width = x;
  return placed;
}

}  // namespace clay
