#pragma once
// Where a line may break: after spaces and hyphens, and between any two Chinese or Japanese characters,
// except before closing punctuation (，。！ and the like) and after opening brackets.
#include <string_view>
#include <vector>

namespace clay {

bool IsBreakingSpace(char32_t c);
/// Ideographs, kana, hangul and full-width forms: text that breaks between characters.
bool IsWideCharacter(char32_t c);

/// For each code point, whether a line may start there (the first is always false).
std::vector<bool> BreakOpportunities(std::u32string_view text);

}  // namespace clay
