#include "framework/core/json/kq_json_parser.h"

#include "framework/core/json/json_text.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {
namespace {

/// Raised when objects or arrays nest deeper than kMaxDepth; the whole text then reads as no value.
struct TooDeep {};

using json_detail::AppendUtf8;

constexpr char32_t kReplacement = json_detail::kReplacementCharacter;

/// Collects a string's characters; "\u" escapes are UTF-16 code units, so a surrogate pair becomes one
/// character and a lone surrogate the replacement character.
class StringBuilder {
 public:
  void Append(char32_t c) {
    Flush();
    AppendUtf8(_out, c);
  }
  void AppendUnit(char32_t unit) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      Flush();
      _high = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (_high) {
        AppendUtf8(_out, 0x10000 + ((_high - 0xD800) << 10) + (unit - 0xDC00));
        _high = 0;
      } else {
        AppendUtf8(_out, kReplacement);
      }
    } else {
      Append(unit);
    }
  }
  std::string Take() {
    Flush();
    return std::move(_out);
  }

 private:
  void Flush() {
    if (_high) AppendUtf8(_out, kReplacement);
    _high = 0;
  }
  std::string _out;
  char32_t _high = 0;
};

int HexValue(char32_t c) {
  if (c >= '0' && c <= '9') return int(c - '0');
  if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
  return -1;
}

}  // namespace

bool KQJsonParser::IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool KQJsonParser::IsWordBreak(char32_t c) {
  switch (c) {
    case '{':
    case '}':
    case '[':
    case ']':
    case ',':
    case ':':
    case '"':
      return true;
    default:
      return IsWhiteSpace(c);
  }
}

KQJsonPtr KQJsonParser::Parse(std::string_view json) {
  KQJsonParser parser(json);
  try {
    return parser.ParseByToken(parser.NextToken());
  } catch (const TooDeep&) {
    return nullptr;
  }
}

char32_t KQJsonParser::Decode(size_t* length) const { return json_detail::DecodeUtf8(_json, _pos, length); }

bool KQJsonParser::IsBlank(std::string_view json) {
  for (size_t i = 0, length = 0; i < json.size(); i += length)
    if (!IsWhiteSpace(json_detail::DecodeUtf8(json, i, &length))) return false;
  return true;
}

char32_t KQJsonParser::PeekChar() {
  if (AtEnd()) {
    KQJsonError error("KQJson: the text ended where another character was expected");
    ULog::Info("Wrong char index:", -1);
    ULog::Exception(error);
    throw error;
  }
  size_t length;
  return Decode(&length);
}

char32_t KQJsonParser::NextChar() {
  char32_t c = PeekChar();
  size_t length;
  Decode(&length);
  _pos += length;
  return c;
}

std::string_view KQJsonParser::NextWord() {
  size_t start = _pos;
  while (!AtEnd()) {
    size_t length;
    if (IsWordBreak(Decode(&length))) break;
    _pos += length;
  }
  return _json.substr(start, _pos - start);
}

void KQJsonParser::EatWhitespace() {
  while (IsWhiteSpace(PeekChar())) {
    NextChar();
    if (AtEnd()) break;
  }
}

KQJsonParser::TOKEN KQJsonParser::NextToken() {
  EatWhitespace();
  if (AtEnd()) return TOKEN::NONE;
  switch (PeekChar()) {
    case '"':
      return TOKEN::STRING;
    case ',':
      NextChar();
      return TOKEN::COMMA;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      return TOKEN::NUMBER;
    case ':':
      return TOKEN::COLON;
    case '[':
      return TOKEN::SQUARED_OPEN;
    case ']':
      NextChar();
      return TOKEN::SQUARED_CLOSE;
    case '{':
      return TOKEN::CURLY_OPEN;
    case '}':
      NextChar();
      return TOKEN::CURLY_CLOSE;
    default:
      break;
  }
  auto word = NextWord();
  if (word == "false") return TOKEN::FALSE;
  if (word == "true") return TOKEN::TRUE;
  if (word == "null") return TOKEN::NULL_;
  return TOKEN::NONE;
}

KQJsonPtr KQJsonParser::ParseByToken(TOKEN token) {
  switch (token) {
    case TOKEN::CURLY_OPEN:
      return ParseObject();
    case TOKEN::SQUARED_OPEN:
      return ParseArray();
    case TOKEN::STRING:
      return std::make_shared<KQJsonObject>(ParseString());
    case TOKEN::NUMBER:
      return ParseNumber();
    case TOKEN::TRUE:
      return std::make_shared<KQJsonObject>(true);
    case TOKEN::FALSE:
      return std::make_shared<KQJsonObject>(false);
    case TOKEN::NULL_:
      return std::make_shared<KQJsonObject>();
    default:
      return nullptr;
  }
}

KQJsonPtr KQJsonParser::ParseObject() {
  if (++_depth > kMaxDepth) throw TooDeep{};
  json_detail::DictBuilder members;
  NextChar();  // {
  for (;;) {
    TOKEN token = NextToken();
    if (token == TOKEN::COMMA) continue;
    if (token == TOKEN::NONE) return nullptr;
    if (token == TOKEN::CURLY_CLOSE) break;
    std::string key = ParseString();
    if (NextToken() != TOKEN::COLON) return nullptr;
    NextChar();  // :
    members.Set(std::move(key), ParseByToken(NextToken()));
  }
  --_depth;
  return members.Make();
}

KQJsonPtr KQJsonParser::ParseArray() {
  if (++_depth > kMaxDepth) throw TooDeep{};
  KQJsonList items;
  NextChar();  // [
  for (;;) {
    TOKEN token = NextToken();
    if (token == TOKEN::COMMA) continue;
    if (token == TOKEN::NONE || token == TOKEN::COLON) return nullptr;
    if (token == TOKEN::SQUARED_CLOSE) break;
    items.push_back(ParseByToken(token));
  }
  --_depth;
  return json_detail::MakeList(std::move(items));
}

std::string KQJsonParser::ParseString() {
  StringBuilder s;
  NextChar();  // the opening quote, whatever it is
  while (!AtEnd()) {
    char32_t c = NextChar();
    if (c == '"') break;
    if (c != '\\') {
      s.Append(c);
      continue;
    }
    if (AtEnd()) break;
    char32_t e = NextChar();
    switch (e) {
      case '"':
      case '\\':
      case '/':
        s.Append(e);
        break;
      case 'b':
        s.Append('\b');
        break;
      case 'f':
        s.Append('\f');
        break;
      case 'n':
        s.Append('\n');
        break;
      case 'r':
        s.Append('\r');
        break;
      case 't':
        s.Append('\t');
        break;
      case 'u': {
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
          int h = AtEnd() ? -1 : HexValue(NextChar());
          if (h < 0) throw KQJsonError("KQJson: a \\u escape needs four hexadecimal digits");
          unit = unit * 16 + char32_t(h);
        }
        s.AppendUnit(unit);
        break;
      }
      default:
        break;  // an unknown escape drops both characters
    }
  }
  return s.Take();
}

KQJsonPtr KQJsonParser::ParseNumber() {
  auto word = NextWord();
  if (word.find('.') == std::string_view::npos)
    return std::make_shared<KQJsonObject>(json_detail::ParseInt64(word).value_or(0));
  return std::make_shared<KQJsonObject>(json_detail::ParseDouble(word).value_or(0.0));
}

}  // namespace Tovaro::Orn
