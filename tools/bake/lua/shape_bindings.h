#pragma once
// Shapes as Lua values (userdata holding an Sdf).
#include <lua.hpp>

#include "geometry/sdf.h"

namespace bake {

void PushShape(lua_State* L, Sdf shape);
/// The shape at `index`, or a ContentError naming `what`.
const Sdf& CheckShape(lua_State* L, int index, const char* what);
bool IsShape(lua_State* L, int index);
/// Registers the shape type and leaves the `bake.shape` table on the stack.
void PushShapeModule(lua_State* L);

}  // namespace bake
