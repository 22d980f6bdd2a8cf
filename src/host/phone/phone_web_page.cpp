/*
 * Turns a page's HTML into a title and a flat list of text blocks with heading levels, without
 * building a tree. ParseWebPage scans for the few tags it knows and hands what each encloses to
 * Flatten, which reduces it to plain text; text outside those tags is dropped.
 */
#include "host/phone/phone_web_page.h"

#include <cctype>
#include <string_view>

namespace Pantrovia::Host {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The text between tags: inner tags dropped, entities decoded, runs of white space as one space.
std::string Flatten(std::string_view html) {
  static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
  std::string out;
  bool space = false;
  for (size_t i = 0; i < html.size();) {
    char c = html[i];
    if (c == '<') {
      size_t end = html.find('>', i);
      i = end == std::string_view::npos ? html.size() : end + 1;
      continue;
    }
    if (c == '&') {
      bool decoded = false;
      for (auto [name, value] : kEntities)
        if (html.substr(i, name.size()) == name) {
          out += value;
          i += name.size();
          decoded = true;
          space = false;
          break;
        }
      if (decoded) continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
    } else {
      if (space) out += ' ';
      space = false;
      out += c;
    }
    ++i;
  }
  return out;
}

}  // namespace

WebPage ParseWebPage(const std::string& html) {
  WebPage page;
  std::string lower = Lower(html);
  static constexpr std::pair<std::string_view, int> kBlocks[] = {{"title", -1}, {"h1", 1}, {"h2", 2},
                                                                 {"h3", 3},     {"p", 0},  {"li", 0}};
  for (size_t at = 0; (at = lower.find('<', at)) != std::string::npos;) {
    size_t nameEnd = lower.find_first_of(" \t\r\n>/", at + 1);
    if (nameEnd == std::string::npos) break;
    // A closing tag gives an empty name here, because the slash ends it at once, and so matches no
    // block.
    std::string_view name(lower.data() + at + 1, nameEnd - at - 1);
    size_t open = lower.find('>', at);
    if (open == std::string::npos) break;
    at = open + 1;
    for (auto [tag, heading] : kBlocks) {
      if (name != tag) continue;
      std::string close = "</" + std::string(tag);
      size_t end = lower.find(close, at);
      // A block that is never closed runs to the end of the page.
      if (end == std::string::npos) end = lower.size();
      // Tags are found in the lowered copy but the text is cut from the original to keep its case;
      // lowering goes byte by byte, so positions agree.
      std::string text = Flatten(std::string_view(html).substr(at, end - at));
      if (heading < 0)
        page.title = text;
      else if (!text.empty())
        page.blocks.push_back({heading, text});
      at = end;
      break;
    }
  }
  return page;
}

}  // namespace Pantrovia::Host
