#pragma once
// Reading arguments from Lua without Lua's own checks, which unwind with longjmp and would skip C++
// destructors. These throw ContentError instead; Guarded turns that into a Lua error with a line.
#include <lua.hpp>

#include <glm/glm.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ScriptWhere(lua_State* L);

/// Wraps a binding so a C++ exception becomes a Lua error naming the content line.
template <int (*F)(lua_State*)>
int Guarded(lua_State* L) {
  {
    std::string message;
    try {
      return F(L);
    } catch (const std::exception& e) {
      message = ScriptWhere(L) + ": " + e.what();
    }
    lua_pushlstring(L, message.data(), message.size());
  }
  return lua_error(L);
}

namespace read {

float Number(lua_State* L, int index, const char* what);
std::optional<float> OptNumber(lua_State* L, int index, const char* what);
int Integer(lua_State* L, int index, const char* what);
bool Boolean(lua_State* L, int index);
std::string String(lua_State* L, int index, const char* what);
/// {x, y} or {x, y, z} or {x, y, z, w}: `count` numbers from the table's array part; missing ones
/// take `fill` when `least` allows.
std::vector<float> Numbers(lua_State* L, int index, const char* what, int least, int most);
glm::vec2 Vec2(lua_State* L, int index, const char* what);
glm::vec3 Vec3(lua_State* L, int index, const char* what);
/// A colour: 0xRRGGBB, or {r, g, b} from 0 to 1.
glm::vec3 Color(lua_State* L, int index, const char* what);
/// A placement {x, y, z, rx=, ry=, rz=, s= (number or {x, y, z})}, Euler angles in degrees applied
/// z, then x, then y; or a 4x4 matrix given as 16 numbers in columns.
glm::mat4 Placement(lua_State* L, int index);
/// A list of points {{x, y}, ...} with 2 to `most` numbers each (extra ones default to 0).
std::vector<glm::vec4> Points(lua_State* L, int index, const char* what, int least, int most);

/// Pushes t[name] and returns whether it is present (not nil). The caller pops.
bool Field(lua_State* L, int table, const char* name);
/// Throws naming the first key of table `index` not in `known`: catches typos in content.
void CheckKeys(lua_State* L, int index, std::initializer_list<const char*> known, const char* what);

}  // namespace read
}  // namespace bake
