#pragma once
// Runs content scripts in a sandbox: the standard string, table, math and utf8 libraries, a `require`
// that only reads below the content folder (and records what it read, for the bake cache), and the
// native `bake` module. Each host owns its own Lua state, so jobs never share script state.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"

struct lua_State;
struct lua_Debug;

namespace bake {

struct ScriptFile {
  std::filesystem::path path;  // as opened, below the content folder
  std::string text;
};

class ScriptHost {
 public:
  /// Scripts that run past `instructionLimit` Lua instructions stop with an error (a loop that never
  /// ends must fail the bake, not hang it).
  explicit ScriptHost(std::filesystem::path contentRoot, int64_t instructionLimit = kDefaultInstructionLimit);
  static constexpr int64_t kDefaultInstructionLimit = 400'000'000;
  ~ScriptHost();
  ScriptHost(const ScriptHost&) = delete;
  ScriptHost& operator=(const ScriptHost&) = delete;

  /// Runs a model script; its result must be a model (bake.model or kit.model). Errors carry the
  /// file and line.
  Model RunModel(const std::filesystem::path& script);

  /// Runs any other content script and hands its result (at `index` on the stack) to `read`, which
  /// may throw ContentError; the error then names the script.
  void RunValue(const std::filesystem::path& script, const std::function<void(lua_State*, int index)>& read);

  /// Every file the scripts required so far (the script itself is not listed).
  const std::vector<ScriptFile>& Required() const { return _required; }

  const std::filesystem::path& ContentRoot() const { return _root; }

  /// Texts every host reads in place of the files at their paths (made sources, by their normal path);
  /// an empty map reads files alone again. Set it before the scripts run, not while they do.
  static void ProvideSources(std::map<std::filesystem::path, std::string> sources);
  /// Whether a script at `path` is there to run: a file, or a made source provided in its place.
  static bool Exists(const std::filesystem::path& path);

 private:
  static int Require(lua_State* L);
  static void CountInstructions(lua_State* L, lua_Debug* ar);
  std::string ChunkName(const std::filesystem::path& path) const;
  std::string LoadFile(const std::filesystem::path& path);

  std::filesystem::path _root;
  lua_State* _lua;
  int64_t _instructionsLeft;
  std::vector<ScriptFile> _required;
};

/// "content/food/tomato.model.lua:5", or with "(in kit/food.lua:30)" when a kit helper made the call.
std::string ScriptWhere(lua_State* L);

}  // namespace bake
