/*
 * Runs a Lua content file and copies what it returns into a tree of LuaValue that owns all its
 * data. LoadLuaFile sets up the state, runs the file and hands the result to Convert, which
 * recurses through the tables and closes over nothing from Lua. Convert leaves each table's named
 * fields sorted; both the lookup in Find and the stable text from Canonical depend on that order.
 */
#include "lua_table.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Pantrovia::SoundBake {
namespace {

constexpr int kMaxDepth = 64;

// Whole numbers print without a fraction, so 3 and 3.0 give the same text; 17 significant digits
// are enough to tell any two other doubles apart.
std::string FormatNumber(double v) {
  if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// `where` grows with each level into a path such as `pot.lua.layers[2].freq` for messages. A throw
// may leave values on the Lua stack, which is harmless because LoadLuaFile then closes the state.
LuaValue Convert(lua_State* L, int index, int depth, const std::string& where) {
  if (depth > kMaxDepth) throw std::runtime_error(where + ": tables nest deeper than 64 levels (a cycle?)");
  LuaValue value;
  switch (lua_type(L, index)) {
    case LUA_TNIL:
      break;
    case LUA_TBOOLEAN:
      value.kind = LuaValue::Kind::Bool;
      value.boolean = lua_toboolean(L, index);
      break;
    case LUA_TNUMBER:
      value.kind = LuaValue::Kind::Number;
      value.number = lua_tonumber(L, index);
      break;
    case LUA_TSTRING: {
      value.kind = LuaValue::Kind::String;
      size_t length = 0;
      const char* s = lua_tolstring(L, index, &length);
      value.text.assign(s, length);
      break;
    }
    case LUA_TTABLE: {
      value.kind = LuaValue::Kind::Table;
      // A relative index such as -1 would point at something else as soon as the loops below push
      // a value.
      index = lua_absindex(L, index);
      lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, index));
      for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, i);
        // A nil inside the array part is kept as a Nil item, so the items after it keep their
        // positions.
        value.items.push_back(Convert(L, -1, depth + 1, where + "[" + std::to_string(i) + "]"));
        lua_pop(L, 1);
      }
      lua_pushnil(L);
      while (lua_next(L, index) != 0) {
        // lua_next visits the array part again, so keys already copied into `items` are skipped.
        bool inArray = lua_isinteger(L, -2) && lua_tointeger(L, -2) >= 1 && lua_tointeger(L, -2) <= n;
        if (!inArray) {
          std::string key;
          if (lua_type(L, -2) == LUA_TSTRING) {
            key = lua_tostring(L, -2);
          } else if (lua_type(L, -2) == LUA_TNUMBER) {
            // Calling lua_tostring on a number key would turn it into a string on the stack and
            // confuse the next lua_next.
            key = FormatNumber(lua_tonumber(L, -2));
          } else {
            throw std::runtime_error(where + ": a table key must be a string or a number");
          }
          value.fields.emplace_back(key, Convert(L, -1, depth + 1, where + "." + key));
        }
        // Pops the value only; lua_next needs the key to find the next entry.
        lua_pop(L, 1);
      }
      std::sort(value.fields.begin(), value.fields.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      break;
    }
    default:
      throw std::runtime_error(where + ": holds a " + lua_typename(L, lua_type(L, index)) +
                               "; content tables may hold only numbers, strings, booleans and tables");
  }
  return value;
}

void AppendCanonical(const LuaValue& v, std::string& out) {
  switch (v.kind) {
    case LuaValue::Kind::Nil:
      out += "nil";
      break;
    case LuaValue::Kind::Bool:
      out += v.boolean ? "true" : "false";
      break;
    case LuaValue::Kind::Number:
      out += FormatNumber(v.number);
      break;
    case LuaValue::Kind::String:
      out += '"';
      // The length tells where the text ends, so a comma or brace inside a string cannot pass for
      // structure.
      out += std::to_string(v.text.size());
      out += ':';
      out += v.text;
      break;
    case LuaValue::Kind::Table:
      out += '{';
      // Items come first, then the sorted fields: a table holding 5 and freq = 440 becomes
      // {5,freq=440,}.
      for (const auto& item : v.items) {
        AppendCanonical(item, out);
        out += ',';
      }
      for (const auto& [key, item] : v.fields) {
        out += key;
        out += '=';
        AppendCanonical(item, out);
        out += ',';
      }
      out += '}';
      break;
  }
}

}  // namespace

// A binary search over the sorted fields. Array items are not searched, and a value that is not a
// table has no fields, so it gives nullptr. The pointer refers into this tree and lasts only while
// `fields` is unchanged.
const LuaValue* LuaValue::Find(std::string_view key) const {
  auto it = std::lower_bound(fields.begin(), fields.end(), key,
                             [](const auto& field, std::string_view k) { return field.first < k; });
  if (it == fields.end() || it->first != key) return nullptr;
  return &it->second;
}

// A value of another kind counts as absent: the string "440" yields the fallback and is not
// converted. String and Bool follow the same rule.
double LuaValue::Number(std::string_view key, double fallback) const {
  const LuaValue* v = Find(key);
  return v && v->kind == Kind::Number ? v->number : fallback;
}

std::string LuaValue::String(std::string_view key, std::string_view fallback) const {
  const LuaValue* v = Find(key);
  return v && v->kind == Kind::String ? v->text : std::string(fallback);
}

bool LuaValue::Bool(std::string_view key, bool fallback) const {
  const LuaValue* v = Find(key);
  return v && v->kind == Kind::Bool ? v->boolean : fallback;
}

std::string LuaValue::Canonical() const {
  std::string out;
  AppendCanonical(*this, out);
  return out;
}

LuaValue LoadLuaFile(const std::filesystem::path& file, const std::filesystem::path& moduleRoot) {
  lua_State* L = luaL_newstate();
  if (!L) throw std::runtime_error("out of memory while starting Lua for " + file.string());
  // Closes the state on every way out, including a throw from Convert.
  struct Closer {
    lua_State* L;
    ~Closer() { lua_close(L); }
  } closer{L};
  // Must come before the lines below, since it creates the `package` table they change.
  luaL_openlibs(L);
  // Content may `require` its own helpers (kits) from beside it, and nothing from the system.
  lua_getglobal(L, "package");
  std::string path = (moduleRoot / "?.lua").string();
  lua_pushstring(L, path.c_str());
  lua_setfield(L, -2, "path");
  lua_pushstring(L, "");
  lua_setfield(L, -2, "cpath");
  lua_pop(L, 1);
  // Errors carry the Lua stack, so a fault inside a shared kit names the content line that called it.
  lua_pushcfunction(L, [](lua_State* state) -> int {
    const char* message = lua_tostring(state, 1);
    luaL_traceback(state, state, message ? message : "(error object is not a string)", 1);
    return 1;
  });
  // The handler sits below the loaded chunk, so its index stays valid for lua_pcall. Loading does
  // not go through it, so a syntax error carries no traceback.
  const int handler = lua_gettop(L);
  if (luaL_loadfile(L, file.string().c_str()) != LUA_OK || lua_pcall(L, 0, 1, handler) != LUA_OK) {
    std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown Lua error";
    throw std::runtime_error(message);
  }
  // A file that returns nothing gives a Nil value, because lua_pcall was asked for exactly one
  // result. The tree is complete before `closer` closes the state.
  return Convert(L, -1, 0, file.filename().string());
}

}  // namespace Pantrovia::SoundBake
