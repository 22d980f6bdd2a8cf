#include "engine/text/line_break.h"

namespace clay {

namespace {

// Characters that never start a line (closing punctuation) and never end one (opening brackets).
constexpr std::u32string_view kNoStart =
    U"!%),.:;?]}¢°’”‰′″℃、。〉》」』】〕〗〙〛ゝゞヽヾ・ー！％），．：；？］｝｡｣､･ﾞﾟ…‥〜～";
constexpr std::u32string_view kNoEnd = U"([{£¥‘“〈《「『【〔〖〘〚（［｛｢＄￡￥";

}  // namespace

bool IsBreakingSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x2006) || c == 0x2008 ||
         c == 0x2009 || c == 0x200A || c == 0x205F || c == 0x3000;
}

bool IsWideCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||  // hangul jamo
         (c >= 0x2E80 && c <= 0x303F) ||  // radicals, CJK symbols and punctuation
         (c >= 0x3040 && c <= 0x30FF) ||  // kana
         (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, kana extensions
         (c >= 0x3400 && c <= 0x4DBF) ||  // extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

std::vector<bool> BreakOpportunities(std::u32string_view text) {
  std::vector<bool> breaks(text.size(), false);
  for (size_t i = 1; i < text.size(); ++i) {
    char32_t before = text[i - 1], here = text[i];
    if (IsBreakingSpace(here)) continue;  // spaces hang at the end of the line they follow
    if (kNoStart.find(here) != std::u32string_view::npos) continue;
    if (kNoEnd.find(before) != std::u32string_view::npos) continue;
    if (IsBreakingSpace(before)) {
      breaks[i] = true;
    } else if (IsWideCharacter(before) || IsWideCharacter(here)) {
      breaks[i] = true;
    } else if (before == U'-' && i >= 2 && !IsBreakingSpace(text[i - 2])) {
      breaks[i] = true;  // "well-known" may break after the hyphen, "a -1" not
    }
  }
  return breaks;
}

}  // namespace clay
