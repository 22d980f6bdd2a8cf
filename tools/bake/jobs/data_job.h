#pragma once
// Templates, scenes, data assets (clips, state machines, catalogues) and materials: Lua scripts that
// return a table, written out as JSON and checked against the game's described types, so a misspelt
// component, field or enumerator, a wrong value or a dangling reference fails the bake with its line.
#include <string>

#include "jobs/job.h"

struct lua_State;

namespace bake {

JobKind TemplateJobKind();  // *.tpl.lua   -> <asset>.tpl
JobKind SceneJobKind();     // *.scene.lua -> <asset>.scene
JobKind DataJobKind();      // *.asset.lua -> <asset>.asset
JobKind MaterialJobKind();  // *.mat.lua   -> <asset>.mat

/// The Lua value at `index` as JSON text: sequences become arrays, other tables objects with sorted keys.
std::string LuaToJson(lua_State* L, int index);

}  // namespace bake
