/*
 * Loads a Lua table of bundles and turns it into a BundleTable, throwing at the first entry that
 * breaks a rule. ReadBundleTable takes the package list before the bundles, since a bundle's
 * package is checked against it. Strings and CheckKeys do the repeated checks, and the text passed
 * along as where gives an error its place.
 */
#include "bundles/bundle_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "lua_table.h"

namespace bake {
namespace {

using Pantrovia::SoundBake::LuaValue;

// An absent list counts as empty; a bare text in place of a list is refused, and so is a list with
// an item that is not a text.
std::vector<std::string> Strings(const LuaValue* list, const std::string& where) {
  std::vector<std::string> out;
  if (!list) return out;
  if (!list->IsTable()) throw std::runtime_error(where + " is not a list of texts");
  for (auto& item : list->items) {
    if (item.kind != LuaValue::Kind::String)
      throw std::runtime_error(where + " holds a value that is not a text");
    out.push_back(item.text);
  }
  return out;
}

// Without this a misspelt key would be ignored and its default used unnoticed.
void CheckKeys(const LuaValue& entry, std::initializer_list<std::string_view> known,
               const std::string& where) {
  for (auto& [key, value] : entry.fields)
    if (std::find(known.begin(), known.end(), key) == known.end())
      throw std::runtime_error(fmt::format("{}: unknown key '{}'", where, key));
}

}  // namespace

BundleTable ReadBundleTable(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
  LuaValue root = Pantrovia::SoundBake::LoadLuaFile(file, contentRoot);
  const std::string source = file.generic_string();
  if (!root.IsTable()) throw std::runtime_error(source + ": the file must return a table");
  CheckKeys(root, {"version", "bundles", "packages"}, source);
  BundleTable table;
  table.version = int(root.Number("version", 1));
  table.packages = Strings(root.Find("packages"), source + ": packages");
  const LuaValue* bundles = root.Find("bundles");
  if (!bundles || !bundles->IsTable()) throw std::runtime_error(source + ": 'bundles' must be a list");
  for (size_t i = 0; i < bundles->items.size(); ++i) {
    const LuaValue& entry = bundles->items[i];
    // i + 1 because Lua lists count from 1.
    std::string where = fmt::format("{}: bundles[{}]", source, i + 1);
    if (!entry.IsTable()) throw std::runtime_error(where + " is not a table");
    CheckKeys(entry, {"name", "folders", "from", "prefix", "package", "native", "permanent", "per_language"},
              where);
    BundleSpec spec;
    spec.name = entry.String("name", "");
    if (spec.name.empty()) throw std::runtime_error(where + " has no name");
    where += " (" + spec.name + ")";
    spec.folders = Strings(entry.Find("folders"), where + ": folders");
    if (spec.folders.empty()) throw std::runtime_error(where + " names no folder");
    spec.from = entry.String("from", "");
    // Any ".." is refused, even inside a name such as "a..b".
    if (spec.from.find("..") != std::string::npos || spec.from.starts_with('/'))
      throw std::runtime_error(where + ": 'from' must name a folder below the bake's output");
    spec.prefix = entry.String("prefix", "");
    spec.package = entry.String("package", "");
    spec.native = entry.Bool("native", false);
    spec.permanent = entry.Bool("permanent", false);
    spec.perLanguage = entry.Bool("per_language", false);
    // Exactly one of the two must hold. Native with package "x" compares true == true, and neither
    // of them compares false == false; both throw.
    if (spec.native == !spec.package.empty())
      throw std::runtime_error(where + " must be either native or in a package");
    if (!spec.package.empty() &&
        std::find(table.packages.begin(), table.packages.end(), spec.package) == table.packages.end())
      throw std::runtime_error(
          fmt::format("{} names the package '{}', which 'packages' does not list", where, spec.package));
    // Bundle names key the manifest and the state in BakeBundles, where a second entry would
    // replace the first.
    for (auto& other : table.bundles)
      if (other.name == spec.name) throw std::runtime_error(where + " is listed twice");
    table.bundles.push_back(std::move(spec));
  }
  return table;
}

}  // namespace bake
