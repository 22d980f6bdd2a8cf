/*
 * Parses the XML in one forward pass and throws at the first thing it cannot accept.
 * ParseDictionary drives a Reader whose whole state is the text and a cursor that moves only
 * forward. ReadTag steps past a tag; ReadText or SkipElement then takes the content, and both
 * expect the cursor just behind the opening tag. Parsing ends at the dictionary's closing tag, so
 * whatever follows it is not looked at.
 */
#include "product/escape/property_list.h"

#include <fmt/format.h>

#include <cstdint>

namespace Tovaro::Product {
namespace {

/// A cursor over the XML text that knows just enough of XML for property lists.
class Reader {
 public:
  // Holds a view, not a copy, so the text must outlive the Reader.
  explicit Reader(std::string_view text) : _text(text) {}

  [[noreturn]] void Fail(std::string_view what) const {
    // The position is that of the cursor, which for a bad entity is the start of the text holding
    // it, since ReadText decodes before it moves on.
    throw PropertyListError(fmt::format("property list, at byte {}: {}", _pos, what));
  }

  /// Skips white space, the declaration, the document type and comments.
  void SkipMisc() {
    for (;;) {
      while (_pos < _text.size() && IsSpace(_text[_pos])) ++_pos;
      // The comment test must come before the plain "<!" test, which would also match and stop at
      // the first '>' inside a comment such as <!-- a > b -->.
      if (Starts("<?"))
        SkipPast("?>");
      else if (Starts("<!--"))
        SkipPast("-->");
      else if (Starts("<!"))
        SkipPast(">");
      else
        return;
    }
  }

  struct Tag {
    std::string name;
    bool closing = false;
    bool empty = false;  // <string/>
  };

  Tag ReadTag() {
    SkipMisc();
    if (!Starts("<")) Fail("an element is due");
    ++_pos;
    Tag tag;
    if (Starts("/")) {
      tag.closing = true;
      ++_pos;
    }
    size_t end = _text.find('>', _pos);
    if (end == std::string_view::npos) Fail("an element is not closed with '>'");
    std::string_view inside = _text.substr(_pos, end - _pos);
    // For <integer a="1"/> the trailing slash sets `empty` and is cut off, then the name ends at
    // the space: "integer". Attributes are dropped.
    if (!inside.empty() && inside.back() == '/') {
      tag.empty = true;
      inside.remove_suffix(1);
    }
    size_t nameEnd = 0;
    while (nameEnd < inside.size() && !IsSpace(inside[nameEnd])) ++nameEnd;
    tag.name = std::string(inside.substr(0, nameEnd));
    _pos = end + 1;
    return tag;
  }

  /// The text up to the closing tag of `name`, entities decoded.
  std::string ReadText(const std::string& name) {
    std::string closing = "</" + name + ">";
    // The closing tag must be spelled exactly like this, with no space inside; any markup before
    // it is taken as text.
    size_t end = _text.find(closing, _pos);
    if (end == std::string_view::npos) Fail("<" + name + "> is not closed");
    std::string out = Decode(_text.substr(_pos, end - _pos));
    _pos = end + closing.size();
    return out;
  }

  /// Skips the rest of an element whose opening tag was read, nested elements included.
  void SkipElement(const Tag& open) {
    if (open.empty) return;
    // One level stands for the tag already read. In <array><string>a</string><true/></array> the
    // depth goes 1, 2, 1, stays 1 at <true/>, and reaches 0 at the end. Names are not compared.
    int depth = 1;
    while (depth > 0) {
      size_t lt = _text.find('<', _pos);
      if (lt == std::string_view::npos) Fail("<" + open.name + "> is not closed");
      _pos = lt;
      // Handled here because ReadTag would skip the comment and then fail on plain text following
      // it.
      if (Starts("<!--")) {
        SkipPast("-->");
        continue;
      }
      Tag t = ReadTag();
      if (t.closing)
        --depth;
      else if (!t.empty)
        ++depth;
    }
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  // The cursor never passes the end of the text, so substr cannot throw; near the end it gives a
  // shorter piece, which does not match.
  bool Starts(std::string_view s) const { return _text.substr(_pos, s.size()) == s; }
  void SkipPast(std::string_view end) {
    size_t at = _text.find(end, _pos);
    if (at == std::string_view::npos) Fail(fmt::format("'{}' is missing", end));
    _pos = at + end.size();
  }

  std::string Decode(std::string_view raw) const {
    std::string out;
    // A single pass whose output is not decoded again: "&amp;lt;" becomes the text "&lt;", not
    // "<".
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        out += raw[i];
        continue;
      }
      size_t semi = raw.find(';', i);
      if (semi == std::string_view::npos) Fail("an '&' without ';'");
      std::string_view name = raw.substr(i + 1, semi - i - 1);
      if (name == "lt")
        out += '<';
      else if (name == "gt")
        out += '>';
      else if (name == "amp")
        out += '&';
      else if (name == "quot")
        out += '"';
      else if (name == "apos")
        out += '\'';
      else if (name.size() > 1 && name[0] == '#')
        AppendUtf8(out, CodePoint(name.substr(1)));
      else
        Fail(fmt::format("unknown entity '&{};'", name));
      // Stands on the semicolon; the loop's increment steps past it.
      i = semi;
    }
    return out;
  }

  // Takes what follows the '#': "x4E2D" is read in base 16, "65" in base 10.
  uint32_t CodePoint(std::string_view digits) const {
    int base = 10;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
      base = 16;
      digits.remove_prefix(1);
    }
    if (digits.empty()) Fail("an empty character reference");
    uint32_t value = 0;
    for (char c : digits) {
      // 99 exceeds both bases, so a character that is no digit fails the same test as a hex letter
      // in a decimal number.
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : 99;
      if (d >= base) Fail("a bad character reference");
      value = value * uint32_t(base) + uint32_t(d);
      // Checked after each digit, so the next multiplication by at most 16 cannot overflow 32
      // bits.
      if (value > 0x10FFFF) Fail("a character reference beyond Unicode");
    }
    return value;
  }

  // The lead byte tells the length and each following byte carries six bits: 0x20AC becomes E2 82
  // AC.
  static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }

  std::string_view _text;
  size_t _pos = 0;
};

}  // namespace

PropertyListEntries PropertyList::ParseDictionary(std::string_view xml) {
  Reader r(xml);
  Reader::Tag top = r.ReadTag();
  // The <plist> wrapper is optional; a bare <dict> is accepted too.
  if (top.name == "plist" && !top.closing) top = r.ReadTag();
  if (top.name != "dict" || top.closing) r.Fail("the top level must be a <dict>, not <" + top.name + ">");
  PropertyListEntries entries;
  if (top.empty) return entries;
  for (;;) {
    Reader::Tag tag = r.ReadTag();
    if (tag.closing && tag.name == "dict") break;
    if (tag.name != "key" || tag.closing) r.Fail("a <key> is due in the dictionary, not <" + tag.name + ">");
    std::string key = tag.empty ? std::string() : r.ReadText("key");
    Reader::Tag value = r.ReadTag();
    // Catches a key directly followed by </dict>, which would otherwise be taken for its value.
    if (value.closing) r.Fail("the key '" + key + "' has no value");
    if (value.name == "string") {
      entries.emplace_back(std::move(key), value.empty ? std::string() : r.ReadText("string"));
    } else {
      // Skipping the whole element keeps keys of a nested dictionary out of the result and its
      // </dict> from ending this loop.
      r.SkipElement(value);
      entries.emplace_back(std::move(key), std::nullopt);
    }
  }
  return entries;
}

}  // namespace Tovaro::Product
