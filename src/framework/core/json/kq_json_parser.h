#pragma once
// The framework's lenient JSON reader. It reads exactly one value from the start of the text and ignores
// what follows, takes commas as optional separators, and answers most malformed text with no value. Two
// kinds of input raise KQJsonError instead: the text ending exactly where a character is due (a lone "{",
// "[1,") and a "\u" escape without four hexadecimal digits. Objects and arrays nest at most kMaxDepth
// levels; deeper text is malformed, so a hostile reply cannot exhaust the stack.
#include <string_view>

#include "framework/core/json/kq_json_object.h"

namespace Tovaro::Orn {

class KQJsonParser {
 public:
  enum class TOKEN {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE,
    FALSE,
    NULL_,
  };
  static constexpr int kMaxDepth = 128;

  /// The first value of the text as a tree of wrappers; null when it holds no value.
  static KQJsonPtr Parse(std::string_view json);

  /// True for the white-space characters of the platform's character tables (U+FEFF is not one).
  static bool IsWhiteSpace(char32_t c);
  /// Empty, or white space only.
  static bool IsBlank(std::string_view json);
  /// White space and the seven characters that end a bare word: { } [ ] , : and the double quote.
  static bool IsWordBreak(char32_t c);

 private:
  explicit KQJsonParser(std::string_view json) : _json(json) {}

  bool AtEnd() const { return _pos >= _json.size(); }
  /// The next character (invalid UTF-8 reads as U+FFFD, one byte at a time); raises at the end.
  char32_t PeekChar();
  char32_t NextChar();
  char32_t Decode(size_t* length) const;
  std::string_view NextWord();
  void EatWhitespace();
  TOKEN NextToken();

  KQJsonPtr ParseByToken(TOKEN token);
  KQJsonPtr ParseObject();
  KQJsonPtr ParseArray();
  std::string ParseString();
  KQJsonPtr ParseNumber();

  std::string_view _json;
  size_t _pos = 0;
  int _depth = 0;
};

}  // namespace Tovaro::Orn
