/*
 * Reads C++ values from the Lua stack and throws ContentError when a value has the wrong type or
 * range. The readers build on each other: Number underlies Integer and Numbers, and Numbers
 * underlies the vectors, Points and Placement. Readers that push values pop them again on success;
 * Field is the exception and leaves its value for the caller.
 */
#include "lua/lua_read.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake::read {

namespace {

std::string TypeOf(lua_State* L, int index) { return luaL_typename(L, index); }

}  // namespace

float Number(lua_State* L, int index, const char* what) {
  // Tests the exact type, because lua_tonumber would also take a string such as "5".
  if (lua_type(L, index) != LUA_TNUMBER) {
    throw ContentError(fmt::format("{} must be a number, not {}", what, TypeOf(L, index)));
  }
  double v = lua_tonumber(L, index);
  if (!std::isfinite(v)) throw ContentError(fmt::format("{} must be finite", what));
  return float(v);
}

std::optional<float> OptNumber(lua_State* L, int index, const char* what) {
  if (lua_isnoneornil(L, index)) return std::nullopt;
  return Number(L, index, what);
}

// Accepts 3 and 3.0 alike and refuses 2.5.
int Integer(lua_State* L, int index, const char* what) {
  float v = Number(L, index, what);
  if (v != std::floor(v)) throw ContentError(fmt::format("{} must be a whole number, not {}", what, v));
  return int(v);
}

// Follows Lua's truth: just nil and false are false, so 0 reads as true.
bool Boolean(lua_State* L, int index) { return lua_toboolean(L, index); }

std::string String(lua_State* L, int index, const char* what) {
  // Numbers are refused before lua_tolstring is reached: it would convert them in place, which
  // breaks a lua_next loop when the value is its key.
  if (lua_type(L, index) != LUA_TSTRING) {
    throw ContentError(fmt::format("{} must be a string, not {}", what, TypeOf(L, index)));
  }
  size_t size;
  const char* s = lua_tolstring(L, index, &size);
  return std::string(s, size);
}

std::vector<float> Numbers(lua_State* L, int index, const char* what, int least, int most) {
  index = lua_absindex(L, index);
  if (!lua_istable(L, index))
    throw ContentError(fmt::format("{} must be a table of numbers, not {}", what, TypeOf(L, index)));
  int n = int(lua_rawlen(L, index));
  if (n < least || n > most) {
    throw ContentError(least == most
                           ? fmt::format("{} needs {} numbers, it has {}", what, least, n)
                           : fmt::format("{} needs {} to {} numbers, it has {}", what, least, most, n));
  }
  std::vector<float> out;
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, index, i);
    std::string item = fmt::format("{}[{}]", what, i);
    try {
      out.push_back(Number(L, -1, item.c_str()));
    } catch (...) {
      // The item is popped before the error goes on, so a caller that catches it finds the stack
      // as it was.
      lua_pop(L, 1);
      throw;
    }
    lua_pop(L, 1);
  }
  return out;
}

glm::vec2 Vec2(lua_State* L, int index, const char* what) {
  auto v = Numbers(L, index, what, 2, 2);
  return {v[0], v[1]};
}

glm::vec3 Vec3(lua_State* L, int index, const char* what) {
  auto v = Numbers(L, index, what, 3, 3);
  return {v[0], v[1], v[2]};
}

glm::vec3 Color(lua_State* L, int index, const char* what) {
  if (lua_type(L, index) == LUA_TNUMBER) {
    lua_Integer c = lua_tointeger(L, index);
    if (!lua_isinteger(L, index) || c < 0 || c > 0xffffff) {
      throw ContentError(fmt::format("{} must be a colour 0xRRGGBB", what));
    }
    // 0xFF8000 gives 255, 128 and 0, so about (1, .502, 0).
    return glm::vec3((c >> 16) & 255, (c >> 8) & 255, c & 255) / 255.f;
  }
  if (lua_istable(L, index)) {
    glm::vec3 c = Vec3(L, index, what);
    if (glm::any(glm::lessThan(c, glm::vec3(0))) || glm::any(glm::greaterThan(c, glm::vec3(1)))) {
      throw ContentError(fmt::format("{}: colour channels go from 0 to 1", what));
    }
    return c;
  }
  throw ContentError(
      fmt::format("{} must be a colour (0xRRGGBB or a palette name), not {}", what, TypeOf(L, index)));
}

// The value stays on the stack when it is nil too, so callers pop once whatever the answer.
bool Field(lua_State* L, int table, const char* name) {
  lua_getfield(L, table, name);
  return !lua_isnil(L, -1);
}

void CheckKeys(lua_State* L, int index, std::initializer_list<const char*> known, const char* what) {
  // The loop keeps a key on the stack, so an index such as -1 would come to mean the key instead
  // of the table.
  index = lua_absindex(L, index);
  lua_pushnil(L);
  while (lua_next(L, index)) {
    // Drops the value and keeps the key, which the next lua_next needs. Array items have integer
    // keys and pass unchecked.
    lua_pop(L, 1);
    if (lua_type(L, -1) == LUA_TSTRING) {
      const char* key = lua_tostring(L, -1);
      bool ok =
          std::any_of(known.begin(), known.end(), [&](const char* k) { return std::strcmp(k, key) == 0; });
      if (!ok) {
        std::string list;
        for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        // Built before the pop, while the string that `key` points into is still held by the
        // stack.
        std::string message = fmt::format("{} has no field '{}' (known: {})", what, key, list);
        lua_pop(L, 1);
        throw ContentError(message);
      }
    }
  }
}

glm::mat4 Placement(lua_State* L, int index) {
  index = lua_absindex(L, index);
  if (!lua_istable(L, index))
    throw ContentError(fmt::format("a placement must be a table, not {}", TypeOf(L, index)));
  if (lua_rawlen(L, index) == 16) {
    auto v = Numbers(L, index, "a placement matrix", 16, 16);
    glm::mat4 m;
    // Columns first: the 13th number (i = 12) lands in m[3][0], the x of the translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = v[size_t(i)];
    return m;
  }
  CheckKeys(L, index, {"rx", "ry", "rz", "s"}, "a placement");
  // Up to three numbers, the missing ones 0: {2, 1} is (2, 1, 0), and {ry = 90} turns in place.
  auto at = Numbers(L, index, "a placement's position", 0, 3);
  at.resize(3, 0.f);
  auto angle = [&](const char* name) {
    lua_getfield(L, index, name);
    std::optional<float> a = OptNumber(L, -1, name);
    lua_pop(L, 1);
    return glm::radians(a.value_or(0.f));
  };
  glm::vec3 scale(1);
  if (Field(L, index, "s")) {
    if (lua_type(L, -1) == LUA_TNUMBER) {
      scale = glm::vec3(Number(L, -1, "s"));
    } else {
      scale = Vec3(L, -1, "s");
    }
  }
  lua_pop(L, 1);
  glm::mat4 m = glm::translate(glm::mat4(1), {at[0], at[1], at[2]});
  // The engine's order: z first, then x, then y.
  m = glm::rotate(m, angle("ry"), {0, 1, 0});
  m = glm::rotate(m, angle("rx"), {1, 0, 0});
  m = glm::rotate(m, angle("rz"), {0, 0, 1});
  // A point is scaled first and moved last. With {1, 0, 0, ry = 90, s = 2} the point (0, 0, 1)
  // becomes (0, 0, 2), then (2, 0, 0), then (3, 0, 0).
  return glm::scale(m, scale);
}

// `least` counts points, `most` the numbers in one point. Each point is padded to four: {1, 2}
// becomes (1, 2, 0, 0).
std::vector<glm::vec4> Points(lua_State* L, int index, const char* what, int least, int most) {
  index = lua_absindex(L, index);
  if (!lua_istable(L, index))
    throw ContentError(fmt::format("{} must be a list of points, not {}", what, TypeOf(L, index)));
  int n = int(lua_rawlen(L, index));
  if (n < least) throw ContentError(fmt::format("{} needs at least {} points, it has {}", what, least, n));
  std::vector<glm::vec4> out;
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, index, i);
    std::string item = fmt::format("{} point {}", what, i);
    std::vector<float> v;
    try {
      v = Numbers(L, -1, item.c_str(), 2, most);
    } catch (...) {
      lua_pop(L, 1);
      throw;
    }
    lua_pop(L, 1);
    v.resize(4, 0.f);
    out.emplace_back(v[0], v[1], v[2], v[3]);
  }
  return out;
}

}  // namespace bake::read
