#pragma once
// A Lua content file read into a plain tree, so the baker never holds a Lua state while it works.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pantrovia::SoundBake {

struct LuaValue {
  enum class Kind { Nil, Bool, Number, String, Table };
  Kind kind = Kind::Nil;
  bool boolean = false;
  double number = 0;
  std::string text;
  /// The array part, keys 1..n.
  std::vector<LuaValue> items;
  /// Every other key, sorted by name, so iteration order never depends on Lua's hashing.
  std::vector<std::pair<std::string, LuaValue>> fields;

  bool IsNil() const { return kind == Kind::Nil; }
  bool IsTable() const { return kind == Kind::Table; }
  const LuaValue* Find(std::string_view key) const;
  double Number(std::string_view key, double fallback) const;
  std::string String(std::string_view key, std::string_view fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  /// One text that changes whenever any value in the tree changes; the clip hashes are made of it.
  std::string Canonical() const;
};

/// Runs a content file and returns the value it returns. `moduleRoot` is where `require` looks.
/// Throws std::runtime_error naming the file and line on a Lua error.
LuaValue LoadLuaFile(const std::filesystem::path& file, const std::filesystem::path& moduleRoot);

}  // namespace Pantrovia::SoundBake
