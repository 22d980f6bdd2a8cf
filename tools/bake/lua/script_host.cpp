#include "lua/script_host.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "lua/bindings.h"
#include "lua/lua_read.h"

namespace bake {

namespace {

constexpr const char* kHostKey = "bake.host";
constexpr const char* kLoadedKey = "bake.loaded";
// The script being run, for errors raised where its own frame is gone (`return helper {...}` is a
// tail call, so a kit helper it returns from sees no caller).
constexpr const char* kScriptKey = "bake.script";
// Scripts draw "random" jitter from math.random; a fixed seed makes every bake give the same bytes.
constexpr lua_Integer kRandomSeed = 7;
constexpr const char* kKitFolder = "kit/";
constexpr int kHookEvery = 10000;  // instructions between checks of the limit

ScriptHost& HostOf(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kHostKey);
  auto* host = static_cast<ScriptHost*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return *host;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(fmt::format("cannot read {}", path.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool UnderKit(const char* source);

// The message handler: an error raised inside a kit helper also names the model line that called it.
int AddCaller(lua_State* L) {
  const char* message = lua_tostring(L, 1);
  if (!message) return 1;
  lua_Debug ar;
  for (int level = 1; lua_getstack(L, level, &ar); ++level) {
    lua_getinfo(L, "Sl", &ar);
    if (ar.currentline <= 0 || UnderKit(ar.source)) continue;
    char where[LUA_IDSIZE + 32];
    std::snprintf(where, sizeof where, "%s:%d", ar.short_src, ar.currentline);
    if (!std::strstr(message, where)) lua_pushfstring(L, "%s (called from %s)", message, where);
    return 1;
  }
  return 1;
}

// Loads a chunk and returns what it returned, or throws with Lua's message (which has the line).
void RunChunk(lua_State* L, const std::string& text, const std::string& chunkName, int results) {
  lua_pushcfunction(L, AddCaller);
  const int handler = lua_gettop(L);
  const bool ok = luaL_loadbufferx(L, text.data(), text.size(), ("@" + chunkName).c_str(), "t") == LUA_OK &&
                  lua_pcall(L, 0, results, handler) == LUA_OK;
  lua_remove(L, handler);
  if (!ok) {
    std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown error";
    lua_pop(L, 1);
    throw ContentError(message);
  }
}

bool UnderKit(const char* source) {
  return std::string_view(source).find(kKitFolder) != std::string_view::npos;
}

}  // namespace

// How a file is named in errors: below the content folder, with the folder's own name in front
// ("content/food/tomato.model.lua"), wherever the folder is.
std::string ScriptHost::ChunkName(const std::filesystem::path& path) const {
  std::filesystem::path rel = std::filesystem::relative(path, _root);
  if (rel.empty() || rel.native().starts_with("..")) return path.generic_string();
  return (_root.filename() / rel).generic_string();
}

std::string ScriptWhere(lua_State* L) {
  std::string first, outside;
  lua_Debug ar;
  for (int level = 1; lua_getstack(L, level, &ar); ++level) {
    lua_getinfo(L, "Sl", &ar);
    if (ar.currentline <= 0) continue;
    std::string here = fmt::format("{}:{}", ar.short_src, ar.currentline);
    if (first.empty()) first = here;
    if (!UnderKit(ar.source)) {
      outside = here;
      break;
    }
  }
  if (first.empty()) return "(native)";
  if (outside.empty()) {
    lua_getfield(L, LUA_REGISTRYINDEX, kScriptKey);
    std::string script = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    if (!script.empty() && first.find(script) == std::string::npos)
      return fmt::format("{} (in {})", script, first);
    return first;
  }
  if (outside == first) return first;
  return fmt::format("{} (in {})", outside, first);
}

ScriptHost::ScriptHost(std::filesystem::path contentRoot, int64_t instructionLimit)
    : _root(std::move(contentRoot)), _lua(luaL_newstate()), _instructionsLeft(instructionLimit) {
  if (!_lua) throw std::runtime_error("cannot start Lua: out of memory");
  lua_State* L = _lua;
  lua_sethook(L, CountInstructions, LUA_MASKCOUNT, kHookEvery);
  // Only libraries that cannot reach the file system, the clock or the environment.
  const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                {LUA_TABLIBNAME, luaopen_table},
                                {LUA_STRLIBNAME, luaopen_string},
                                {LUA_MATHLIBNAME, luaopen_math},
                                {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& lib : libraries) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  for (const char* unsafe : {"dofile", "loadfile", "load", "collectgarbage"}) {
    lua_pushnil(L);
    lua_setglobal(L, unsafe);
  }
  lua_getglobal(L, "math");
  lua_getfield(L, -1, "randomseed");
  lua_pushinteger(L, kRandomSeed);
  lua_call(L, 1, 0);
  lua_pop(L, 1);

  lua_pushlightuserdata(L, this);
  lua_setfield(L, LUA_REGISTRYINDEX, kHostKey);
  lua_newtable(L);
  PushBakeModule(L);
  lua_setfield(L, -2, "bake");
  lua_setfield(L, LUA_REGISTRYINDEX, kLoadedKey);
  lua_pushcfunction(L, Guarded<Require>);
  lua_setglobal(L, "require");
  // where() names the content line that called the kit helper calling it, for errors found later.
  lua_pushcfunction(L, [](lua_State* S) -> int {
    std::string at = ScriptWhere(S);
    lua_pushlstring(S, at.data(), at.size());
    return 1;
  });
  lua_setglobal(L, "where");
}

ScriptHost::~ScriptHost() { lua_close(_lua); }

void ScriptHost::CountInstructions(lua_State* L, lua_Debug*) {
  ScriptHost& host = HostOf(L);
  host._instructionsLeft -= kHookEvery;
  if (host._instructionsLeft < 0) {
    host._instructionsLeft = kHookEvery * 100;  // room for the error to unwind
    luaL_error(L, "the script runs too long (a loop that never ends?)");
  }
}

namespace {
std::map<std::filesystem::path, std::string>& Provided() {
  static std::map<std::filesystem::path, std::string> provided;
  return provided;
}
}  // namespace

void ScriptHost::ProvideSources(std::map<std::filesystem::path, std::string> sources) {
  Provided() = std::move(sources);
}

bool ScriptHost::Exists(const std::filesystem::path& path) {
  return Provided().count(path.lexically_normal()) > 0 || std::filesystem::exists(path);
}

std::string ScriptHost::LoadFile(const std::filesystem::path& path) {
  const auto& provided = Provided();
  if (!provided.empty())
    if (auto it = provided.find(path.lexically_normal()); it != provided.end()) return it->second;
  return ReadFile(path);
}

// require "kit.food" reads <content>/kit/food.lua, or <content>/kit/food/init.lua; "bake" is native. A data
// asset's script is required by its asset path and gives the data it describes: require
// "DataAssets.西式菜品.三明治" reads <content>/DataAssets/西式菜品/三明治.asset.lua, so a catalogue reads its
// rows from the recipes instead of writing them again.
int ScriptHost::Require(lua_State* L) {
  std::string name = read::String(L, 1, "the module name");
  lua_getfield(L, LUA_REGISTRYINDEX, kLoadedKey);
  int loaded = lua_gettop(L);
  int state = lua_getfield(L, loaded, name.c_str());
  if (state == LUA_TBOOLEAN && !lua_toboolean(L, -1)) {
    throw ContentError(fmt::format("module '{}' requires itself, through the modules it requires", name));
  }
  if (state != LUA_TNIL) return 1;
  lua_pop(L, 1);
  if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos) {
    throw ContentError(fmt::format("module '{}' is not a dotted name like \"kit.food\"", name));
  }
  ScriptHost& host = HostOf(L);
  std::string relative = name;
  for (char& c : relative) c = c == '.' ? '/' : c;
  const std::filesystem::path candidates[] = {host._root / (relative + ".lua"),
                                              host._root / relative / "init.lua",
                                              host._root / (relative + ".asset.lua")};
  auto found = std::find_if(std::begin(candidates), std::end(candidates),
                            [](const std::filesystem::path& p) { return std::filesystem::exists(p); });
  if (found == std::end(candidates)) {
    throw ContentError(fmt::format("no module '{}': looked for {}, {} and {}", name, candidates[0].string(),
                                   candidates[1].string(), candidates[2].string()));
  }
  const std::filesystem::path& path = *found;
  std::string text = host.LoadFile(path);
  host._required.push_back({path, text});
  // Mark it as loading, so a cycle fails clearly instead of recursing.
  lua_pushboolean(L, 0);
  lua_setfield(L, loaded, name.c_str());
  RunChunk(L, text, host.ChunkName(path), 1);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushboolean(L, 1);
  }
  lua_pushvalue(L, -1);
  lua_setfield(L, loaded, name.c_str());
  return 1;
}

Model ScriptHost::RunModel(const std::filesystem::path& script) {
  std::string text = LoadFile(script);
  const int top = lua_gettop(_lua);
  RunChunk(_lua, text, ChunkName(script), 1);
  Model m;
  try {
    m = ToModel(_lua, -1);
  } catch (const ContentError& e) {
    lua_settop(_lua, top);
    throw ContentError(fmt::format("{}: {}", ChunkName(script), e.what()));
  }
  lua_settop(_lua, top);
  return m;
}

void ScriptHost::RunValue(const std::filesystem::path& script,
                          const std::function<void(lua_State*, int)>& read) {
  std::string text = LoadFile(script);
  const int top = lua_gettop(_lua);
  const std::string chunk = ChunkName(script);
  lua_pushlstring(_lua, chunk.data(), chunk.size());
  lua_setfield(_lua, LUA_REGISTRYINDEX, kScriptKey);
  try {
    RunChunk(_lua, text, chunk, 1);
  } catch (const ContentError& e) {
    // An error raised past a tail call has no position; it still names the script.
    if (std::string(e.what()).find(chunk) == std::string::npos)
      throw ContentError(fmt::format("{}: {}", chunk, e.what()));
    throw;
  }
  try {
    read(_lua, lua_gettop(_lua));
  } catch (const ContentError& e) {
    lua_settop(_lua, top);
    throw ContentError(fmt::format("{}: {}", script.string(), e.what()));
  }
  lua_settop(_lua, top);
}

}  // namespace bake
