#pragma once
// Templates, scenes, data assets (clips, state machines, catalogues) and materials: Lua scripts that
// return a table, written out as JSON and checked against the game's described types, so a misspelt
// component, field or enumerator, a wrong value or a dangling reference fails the bake with its line.
#include <filesystem>
#include <string>

#include "jobs/job.h"

struct lua_State;

namespace bake {

JobKind TemplateJobKind();  // *.tpl.lua   -> <asset>.tpl
JobKind SceneJobKind();     // *.scene.lua -> <asset>.scene
JobKind DataJobKind();      // *.asset.lua -> <asset>.asset
JobKind MaterialJobKind();  // *.mat.lua   -> <asset>.mat
JobKind ConfigJobKind();    // *.cfg       -> <asset>.cfg, as written (the application's configuration)
JobKind PlistJobKind();     // *.plist     -> <asset>.plist, as written (property lists)
JobKind PageJobKind();      // *.html      -> <asset>.html, as written (pages the web view shows)

/// The Lua value at `index` as JSON text: sequences become arrays, other tables objects with sorted keys.
std::string LuaToJson(lua_State* L, int index);

/// Registers every game type, once a process: checking content needs them.
void EnsureGameTypes();

/// Runs a content script that returns a table and gives it as JSON; a job (when given) depends on the
/// kit files it required. Previews run scripts outside any job.
std::string RunDataScript(const std::filesystem::path& contentRoot, const std::filesystem::path& script,
                          JobContext* job = nullptr);

}  // namespace bake
