/*
 * Reads INI text in two passes that share one ParseState. ListSections first records the section
 * headers, then the library parser calls OnKey, which files each pair under a section already
 * listed. OnKey can only signal failure by its return value, so it leaves its message in the state
 * for ParseIni to throw.
 */
#include "engine/codec/ini.h"

#include <fmt/format.h>
#include <ini.h>

namespace clay {
namespace {

struct ParseState {
  IniFile file;
  std::string error;
};

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

/// The section headers in file order, empty ones included, which the parser's key callback never shows.
/// Returns the number of the first line that opens a section a second time, or 0.
int ListSections(std::string_view text, std::vector<IniSection>& sections) {
  int number = 0;
  // The bound includes text.size(), so text that ends in a newline gives one last empty line,
  // which does nothing.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto line = Trim(text.substr(start, end - start));
    ++number;
    // A UTF-8 byte order mark would otherwise hide a '[' at the start of the first line.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.starts_with('[')) {
      auto close = line.find(']');
      if (close != std::string_view::npos) {
        std::string name(line.substr(1, close - 1));  // kept as the parser keeps it, spaces included
        for (auto& s : sections)
          if (s.name == name) return number;
        sections.push_back({name, {}});
      }
    }
    start = end + 1;
  }
  return 0;
}

int OnKey(void* user, const char* section, const char* key, const char* value) {
  auto& s = *static_cast<ParseState*>(user);
  IniSection* target = &s.file.global;
  // The section name is empty for keys that come before any header.
  if (*section) {
    // The pointer taken here stays valid because this pass adds no sections.
    for (auto& candidate : s.file.sections)
      if (candidate.name == section) target = &candidate;
  }
  if (target->Find(key)) {
    s.error = fmt::format("the key '{}' appears twice in [{}]", key, section);
    // Zero tells the parser that the line failed; it then reports that line's number to ParseIni.
    return 0;
  }
  target->keys.emplace_back(key, value);
  return 1;
}

}  // namespace

// The pointer refers into keys, so it lasts only until that vector changes.
const std::string* IniSection::Find(std::string_view key) const {
  for (auto& [k, v] : keys)
    if (k == key) return &v;
  return nullptr;
}

const IniSection* IniFile::FindSection(std::string_view name) const {
  for (auto& s : sections)
    if (s.name == name) return &s;
  return nullptr;
}

IniFile ParseIni(std::string_view text) {
  ParseState state;
  if (int twice = ListSections(text, state.file.sections))
    throw CodecError(fmt::format("INI: line {} opens a section a second time; fix the file", twice));
  std::string copy(text);  // the parser wants a terminated string
  int line = ini_parse_string(copy.c_str(), OnKey, &state);
  if (line != 0) {
    throw CodecError(fmt::format(
        "INI: line {} is wrong{}{}; fix the file", line, state.error.empty() ? "" : ": ",
        state.error.empty() ? "it is neither a section, a key = value nor a comment" : state.error));
  }
  // A member is not moved implicitly on return; without std::move the whole file would be copied.
  return std::move(state.file);
}

}  // namespace clay
