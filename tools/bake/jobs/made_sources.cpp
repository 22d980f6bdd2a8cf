/*
 * Collects source texts that Lua scripts generate and lets content scripts read them as if they
 * were files. MakeSources runs the scripts and gathers results and errors together, so one bad
 * script does not stop the others. A ProvidedSources built from the result then hands the texts to
 * ScriptHost for as long as it lives.
 */
#include "jobs/made_sources.h"

#include <fmt/format.h>
#include <lua.hpp>

#include <algorithm>

#include "lua/lua_read.h"
#include "lua/script_host.h"

namespace bake {

namespace {

// The strict comparison leaves out a file named just ".sources.lua", with nothing before the
// suffix.
bool IsMadeSourcesScript(const std::filesystem::path& p) {
  const std::string name = p.filename().string();
  const std::string suffix = kMadeSourcesSuffix;
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// Keys are stored in normal form, so the query is normalised too: "a/./b" finds "a/b". The pointer
// refers into the map and lasts only as long as its entry.
const MadeSources::Source* MadeSources::Find(const std::filesystem::path& path) const {
  auto it = sources.find(path.lexically_normal());
  return it == sources.end() ? nullptr : &it->second;
}

MadeSources MakeSources(const std::filesystem::path& content) {
  MadeSources made;
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content))
    if (entry.is_regular_file() && IsMadeSourcesScript(entry.path())) scripts.push_back(entry.path());
  // Directory iteration has no fixed order. Sorting settles which of two clashing scripts keeps
  // the path: the earlier one.
  std::sort(scripts.begin(), scripts.end());
  const std::filesystem::path root = content.lexically_normal();
  for (const std::filesystem::path& script : scripts) {
    // Held apart until the script has finished, so a script that fails halfway contributes
    // nothing.
    std::map<std::filesystem::path, std::string> mine;
    try {
      ScriptHost host(content);
      host.RunValue(script, [&](lua_State* L, int index) {
        if (!lua_istable(L, index))
          throw ContentError("the script must return a table of source paths to texts");
        // A nil key starts the walk. Each lua_next leaves the key at -2 and the value at -1; only
        // the value is popped, as the key is needed for the next step.
        lua_pushnil(L);
        while (lua_next(L, index)) {
          // Types are checked before lua_tostring, which would turn a number key into a string in
          // place and confuse lua_next.
          if (lua_type(L, -2) != LUA_TSTRING || lua_type(L, -1) != LUA_TSTRING)
            throw ContentError(
                "each entry is a source path below the content folder and its text, both strings");
          std::string relative = lua_tostring(L, -2), text = lua_tostring(L, -1);
          lua_pop(L, 1);
          std::filesystem::path path = (root / relative).lexically_normal();
          std::filesystem::path below = path.lexically_relative(root);
          // Tested after normalising, so "a/../b" passes as "b" while "a/../../b" starts with ".."
          // and is refused.
          if (relative.empty() || std::filesystem::path(relative).is_absolute() || below.empty() ||
              *below.begin() == "..")
            throw ContentError(fmt::format("'{}' is not a path below the content folder", relative));
          mine.emplace(std::move(path), std::move(text));
        }
      });
    } catch (const std::exception& e) {
      made.errors.push_back(e.what());
      continue;
    }
    // Entries are judged one by one: a clash drops that entry and keeps the script's others.
    for (auto& [path, text] : mine) {
      const std::string relative = path.lexically_relative(root).generic_string();
      if (std::filesystem::exists(path)) {
        made.errors.push_back(fmt::format("{}: makes '{}', which {} already holds; keep one of the two",
                                          script.string(), relative, path.string()));
      } else if (const MadeSources::Source* other = made.Find(path)) {
        made.errors.push_back(fmt::format("{}: makes '{}', which {} makes too", script.string(), relative,
                                          other->script.string()));
      } else {
        made.sources.emplace(path, MadeSources::Source{std::move(text), script});
      }
    }
  }
  return made;
}

// The texts are copied, so `made` need not outlive this object.
ProvidedSources::ProvidedSources(const MadeSources& made) {
  std::map<std::filesystem::path, std::string> texts;
  for (const auto& [path, source] : made.sources) texts.emplace(path, source.text);
  ScriptHost::ProvideSources(std::move(texts));
}

// Leaves an empty set instead of restoring an earlier one, so two of these must not overlap.
ProvidedSources::~ProvidedSources() { ScriptHost::ProvideSources({}); }

}  // namespace bake
