#pragma once
// The native `bake` module: `bake.shape` builds distance shapes, `bake.part` turns shapes into model
// parts, `bake.place` moves parts, and `bake.model` gathers them. Content rarely calls it directly;
// content/kit wraps it in a vocabulary of palette colours, foods, furniture and faces.
#include <lua.hpp>

#include "model/model.h"

namespace bake {

/// Leaves the module table on the stack.
void PushBakeModule(lua_State* L);

/// The model a script returned at `index`, or a ContentError.
Model ToModel(lua_State* L, int index);

}  // namespace bake
