#pragma once
// INI text as configuration files use it: "[name]" opens a section, "key = value" adds a key to the current
// one (keys before any section go to the global section), ";" starts a comment, white space around keys
// and values is trimmed, names are case-sensitive. A duplicate key in a section, a section opened twice
// or a line that is none of these fails the whole parse.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/codec/codec_error.h"

namespace clay {

struct IniSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;  // in file order

  /// The value, or null when the key is absent.
  const std::string* Find(std::string_view key) const;
};

struct IniFile {
  IniSection global;
  std::vector<IniSection> sections;  // in file order

  const IniSection* FindSection(std::string_view name) const;
};

/// Throws CodecError naming the line that is wrong.
IniFile ParseIni(std::string_view text);

}  // namespace clay
