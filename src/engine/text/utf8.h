#pragma once
// UTF-8 to code points and back. Text arrives as UTF-8 from templates and tables; shaping and line
// breaking work on code points, and glyph clusters point back at them.
#include <string>
#include <string_view>

namespace clay {

/// The code points of `text`; a malformed or truncated sequence becomes one U+FFFD each, so bad input
/// shows as a replacement box instead of losing the rest of the string.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace clay
