#include "jobs/data_job.h"

#include <fmt/format.h>
#include <lua.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>

#include "engine/anim/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_checks.h"
#include "engine/assets/template_io.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/dish/dish_check.h"
#include "game/cook/dish/dish_data.h"
#include "game/littlegame/little_game_check.h"
#include "host/runtime.h"
#include "jobs/scene_nav.h"
#include "lua/lua_read.h"
#include "lua/script_host.h"

namespace bake {
namespace {

using nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

ordered_json ToJson(lua_State* L, int index, int depth) {
  if (depth > kMaxDepth) throw ContentError("a table nests deeper than 64 levels (does it contain itself?)");
  index = lua_absindex(L, index);
  switch (lua_type(L, index)) {
    case LUA_TNIL:
      return nullptr;
    case LUA_TBOOLEAN:
      return bool(lua_toboolean(L, index));
    case LUA_TNUMBER:
      if (lua_isinteger(L, index)) return int64_t(lua_tointeger(L, index));
      {
        double d = lua_tonumber(L, index);
        if (!std::isfinite(d)) throw ContentError("a number is not finite");
        return d;
      }
    case LUA_TSTRING: {
      size_t n = 0;
      const char* s = lua_tolstring(L, index, &n);
      return std::string(s, n);
    }
    case LUA_TTABLE: {
      lua_Integer length = lua_Integer(lua_rawlen(L, index));
      // A sequence when every key is 1..n; an empty table is an empty list.
      bool sequence = true;
      std::map<std::string, ordered_json> fields;
      lua_pushnil(L);
      while (lua_next(L, index)) {
        if (lua_type(L, -2) == LUA_TNUMBER && lua_isinteger(L, -2)) {
          lua_Integer k = lua_tointeger(L, -2);
          if (k < 1 || k > length) sequence = false;
        } else if (lua_type(L, -2) == LUA_TSTRING) {
          sequence = false;
          fields[lua_tostring(L, -2)] = ToJson(L, -1, depth + 1);
        } else {
          lua_pop(L, 2);
          throw ContentError("a table key is neither a name nor a position");
        }
        lua_pop(L, 1);
      }
      if (sequence) {
        ordered_json list = ordered_json::array();
        for (lua_Integer i = 1; i <= length; ++i) {
          lua_rawgeti(L, index, i);
          list.push_back(ToJson(L, -1, depth + 1));
          lua_pop(L, 1);
        }
        return list;
      }
      if (length > 0) throw ContentError("a table mixes a list with named fields");
      ordered_json obj = ordered_json::object();
      for (auto& [k, v] : fields) obj[k] = std::move(v);
      return obj;
    }
    default:
      throw ContentError(
          fmt::format("a {} cannot be stored in content", lua_typename(L, lua_type(L, index))));
  }
}

// The template reader names what is wrong; content written by the kit carries the line that wrote each
// object and component ("where"), which we put in front.
std::string WithLine(const std::string& error, const ordered_json& j) {
  // The component the error names ("Camera.fieldOfView", "'Camra'") is the most precise place; else the
  // object it names.
  std::string objectWhere, componentWhere;
  std::function<void(const ordered_json&)> walk = [&](const ordered_json& o) {
    if (!componentWhere.empty() || !o.is_object()) return;
    bool named = o.contains("name") && o["name"].is_string() &&
                 error.find("'" + o["name"].get<std::string>() + "'") != std::string::npos;
    if (named && objectWhere.empty() && o.contains("where")) objectWhere = o["where"].get<std::string>();
    if (named && o.contains("components"))
      for (auto& c : o["components"]) {
        if (!c.contains("type") || !c.contains("where")) continue;
        std::string type = c["type"].get<std::string>();
        std::string shortType = type.substr(type.find_last_of('.') + 1);
        if (error.find(shortType + ".") != std::string::npos ||
            error.find("'" + type + "'") != std::string::npos) {
          componentWhere = c["where"].get<std::string>();
          return;
        }
      }
    for (const char* list : {"children", "roots"})
      if (o.contains(list))
        for (auto& e : o[list]) walk(e);
  };
  walk(j);
  std::string at = !componentWhere.empty() ? componentWhere : objectWhere;
  // Only the content line: the kit helper that recorded it adds nothing for the author.
  if (auto in = at.find(" (in "); in != std::string::npos) at = at.substr(0, in);
  return at.empty() ? error : at + ": " + error;
}

std::string RunScript(JobContext& job) {
  ScriptHost host(job.ContentRoot());
  std::string json;
  host.RunValue(job.Source(), [&](lua_State* L, int index) {
    if (!lua_istable(L, index)) throw ContentError("the script must return a table");
    json = ToJson(L, index, 0).dump(1);
  });
  for (auto& f : host.Required()) job.Depend(f.path, f.text);
  return json;
}

void Emit(JobContext& job, const std::string& extension, const std::string& json) {
  job.Write(job.AssetPath() + extension, std::vector<uint8_t>(json.begin(), json.end()));
}

JobKind Kind(std::string name, std::string suffix, std::function<void(JobContext&)> run) {
  JobKind k;
  k.name = std::move(name);
  k.suffix = std::move(suffix);
  k.version = 2;  // 2: assets named in fields are loaded and checked; scenes bake their nav meshes
  k.run = std::move(run);
  k.phase = phase::kReferences;
  return k;
}

// Reading a template loads the assets its fields name (a collider's mesh, a picture's sprite). In the
// bake they come from what the earlier phases wrote; one that is not there fails the job. Resources is
// one process-wide cache, so reads take turns and leave nothing cached behind them.
class AssetReads {
 public:
  explicit AssetReads(JobContext& job) : _job(job), _lock(Mutex()) {
    clay::Resources::SetBuiltinRoot(job.OutRoot());
    _listener = clay::Resources::Missing().Add([this](const std::string& path) { _missing.push_back(path); });
  }
  ~AssetReads() {
    clay::Resources::Missing().Remove(_listener);
    clay::Resources::UnloadUnusedAssets();
  }
  AssetReads(const AssetReads&) = delete;
  AssetReads& operator=(const AssetReads&) = delete;

  /// Throws naming the first asset that was asked for and not found, and where (the object's line).
  void Check(const ordered_json& object) const {
    if (_missing.empty()) return;
    std::string where = object.is_object() && object.contains("where") ? object["where"].get<std::string>()
                                                                       : _job.Source().string();
    throw ContentError(
        fmt::format("{}: '{}' is not an asset of the content (no model, picture or template "
                    "makes it); check the path",
                    where, _missing.front()));
  }

  /// Makes the job depend on the baked assets the JSON names, so it is checked again when they change.
  void DependOnNamed(const ordered_json& j) {
    if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      if (s.empty() || s.size() > 200) return;
      for (const char* extension : {".mesh", ".atlas"})
        if (std::filesystem::exists(_job.OutRoot() / (s + extension))) _job.ReadOutput(s + extension);
      if (auto slash = s.rfind('/'); slash != std::string::npos)
        if (std::filesystem::exists(_job.OutRoot() / (s.substr(0, slash) + ".atlas")))
          _job.ReadOutput(s.substr(0, slash) + ".atlas");
    } else if (j.is_structured()) {
      for (const auto& e : j) DependOnNamed(e);
    }
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  JobContext& _job;
  std::lock_guard<std::mutex> _lock;
  clay::ListenerId _listener = 0;
  std::vector<std::string> _missing;
};

}  // namespace

std::string LuaToJson(lua_State* L, int index) { return ToJson(L, index, 0).dump(1); }

void EnsureGameTypes() {
  static std::once_flag once;
  std::call_once(once, [] { Pantrovia::Host::RegisterAllTypes(); });
}

std::string RunDataScript(const std::filesystem::path& contentRoot, const std::filesystem::path& script,
                          JobContext* job) {
  ScriptHost host(contentRoot);
  std::string json;
  host.RunValue(script, [&](lua_State* L, int index) {
    if (!lua_istable(L, index)) throw ContentError("the script must return a table");
    json = ToJson(L, index, 0).dump(1);
  });
  if (job)
    for (auto& f : host.Required()) job->Depend(f.path, f.text);
  return json;
}

JobKind TemplateJobKind() {
  return Kind("template", ".tpl.lua", [](JobContext& job) {
    EnsureGameTypes();
    std::string json = RunScript(job);
    AssetReads reads(job);
    try {
      auto t = clay::ReadTemplate(json, "template");
      if (auto fault = clay::CheckTemplate(*t)) throw ContentError(job.Source().string() + ": " + *fault);
      reads.Check(ordered_json::parse(json));
      job.Note(fmt::format("{} objects", t->GetComponentsInChildren<clay::Transform>(true).size()));
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& e) {
      throw ContentError(WithLine(e.what(), ordered_json::parse(json)));
    }
    reads.DependOnNamed(ordered_json::parse(json));
    Emit(job, ".tpl", json);
  });
}

JobKind SceneJobKind() {
  return Kind("scene", ".scene.lua", [](JobContext& job) {
    EnsureGameTypes();
    std::string json = RunScript(job);
    auto j = ordered_json::parse(json);
    if (!j.contains("name") || !j["name"].is_string())
      throw ContentError(job.Source().string() + ": a scene needs a name");
    AssetReads reads(job);
    std::vector<std::unique_ptr<clay::Object>> roots;
    for (auto& root : j.value("roots", ordered_json::array())) {
      try {
        roots.push_back(clay::ReadTemplate(root.dump(), job.Source().string()));
        reads.Check(root);
      } catch (const ContentError&) {
        throw;
      } catch (const std::exception& e) {
        throw ContentError(WithLine(e.what(), root));
      }
    }
    {
      std::vector<clay::Object*> all;
      for (auto& r : roots) all.push_back(r.get());
      if (auto fault = Pantrovia::LittleGame::CheckLittleGameScene(all))
        throw ContentError(job.Source().string() + ": " + *fault);
    }
    reads.DependOnNamed(j["roots"]);
    std::string note = fmt::format("scene '{}'", j["name"].get<std::string>());
    if (j.contains("nav")) {
      std::vector<clay::Object*> placed;
      for (auto& r : roots) placed.push_back(r.get());
      std::string navNote;
      try {
        job.Write(job.AssetPath() + ".nav", BakeSceneNav(placed, j["nav"], navNote));
      } catch (const std::exception& e) {
        throw ContentError(fmt::format("{}: {}", j.value("where", job.Source().string()), e.what()));
      }
      note += ", " + navNote;
      // The mesh loads with the scene, before any agent wakes.
      ordered_json loader = {
          {"name", "Navigation"},
          {"components", {{{"type", "Clay.NavMeshData"}, {"fields", {{"navMesh", job.AssetPath()}}}}}}};
      j["roots"].insert(j["roots"].begin(), loader);
      j.erase("nav");
      json = j.dump(1);
    }
    job.Note(note);
    Emit(job, ".scene", json);
  });
}

// Every state of a state machine plays something, and what it plays is a clip of the content.
void CheckController(const clay::AnimatorController& c, const std::filesystem::path& content) {
  auto check = [&](const std::string& layer, const std::string& state, const std::string& clip) {
    if (std::filesystem::exists(content / (clip + ".asset.lua"))) return;
    throw std::runtime_error(
        fmt::format("state '{}.{}' plays '{}', which is not a clip of the content ({} is missing)", layer,
                    state, clip, (content / (clip + ".asset.lua")).string()));
  };
  for (const auto& layer : c.layers)
    for (const auto& state : layer.states) {
      if (state.clip.empty() && state.blend.empty())
        throw std::runtime_error(
            fmt::format("state '{}.{}' has no clip; give it one or a blend", layer.name, state.name));
      if (!state.clip.empty()) check(layer.name, state.name, state.clip);
      for (const auto& child : state.blend) check(layer.name, state.name, child.clip);
    }
}

// A dish is cooked from its steps, their templates and the bar rows they ask for: a dish that lacks
// any of them is refused here rather than found short in the kitchen.
void CheckDish(const Pantrovia::Cook::DishData& dish, JobContext& job) {
  const std::filesystem::path& root = job.ContentRoot();
  const std::filesystem::path barsScript = root / "DataAssets/进度条配置.asset.lua";
  std::ifstream in(barsScript, std::ios::binary);
  if (!in) throw std::runtime_error("the dish needs the bar settings " + barsScript.string());
  job.Depend(barsScript, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  auto bars = std::static_pointer_cast<Pantrovia::Cook::CookProgressBarData>(
      clay::ReadDataAsset(RunDataScript(root, barsScript, &job), barsScript.string()).ptr);
  // The dish folder is the restaurant's name and "菜品"; its steps' templates are in the same restaurant's
  // step folder.
  std::string restaurant = job.Source().parent_path().filename().string();
  if (const std::string suffix = "菜品"; restaurant.ends_with(suffix))
    restaurant.resize(restaurant.size() - suffix.size());
  auto fault = Pantrovia::Cook::CheckDishContent(dish, *bars, [&](const std::string& step) {
    return std::filesystem::exists(root / "做菜/步骤" / restaurant / (step + ".tpl.lua"));
  });
  if (fault) throw std::runtime_error(*fault);
}

JobKind DataJobKind() {
  return Kind("data", ".asset.lua", [](JobContext& job) {
    EnsureGameTypes();
    std::string json = RunScript(job);
    // A data asset may name pictures (a chef's skin colours): they are read from what the earlier
    // phases wrote, in turn with the templates, so nobody else's missing asset is blamed on them.
    AssetReads reads(job);
    try {
      clay::BoxObject asset = clay::ReadDataAsset(json, job.Source().string());
      if (asset.type == &clay::TypeOf<clay::AnimatorController>())
        CheckController(*std::static_pointer_cast<clay::AnimatorController>(asset.ptr), job.ContentRoot());
      if (asset.type == &clay::TypeOf<Pantrovia::Cook::DishData>())
        CheckDish(*std::static_pointer_cast<Pantrovia::Cook::DishData>(asset.ptr), job);
    } catch (const std::exception& e) {
      auto j = ordered_json::parse(json);
      throw ContentError(j.contains("where") ? j["where"].get<std::string>() + ": " + e.what() : e.what());
    }
    Emit(job, ".asset", json);
  });
}

JobKind MaterialJobKind() {
  return Kind("material", ".mat.lua", [](JobContext& job) {
    std::string json = RunScript(job);
    auto j = ordered_json::parse(json);
    for (auto& [k, v] : j.items())
      if (k != "shader" && k != "floats" && k != "colors" && k != "vectors" && k != "textures" &&
          k != "blend" && k != "doubleSided" && k != "where")
        throw ContentError(fmt::format("{}: a material has no '{}'", job.Source().string(), k));
    Emit(job, ".mat", json);
  });
}

// The application's configuration ships as it is written: the game reads it with its own INI reader.
JobKind ConfigJobKind() {
  return Kind("config", ".cfg", [](JobContext& job) {
    std::ifstream in(job.Source(), std::ios::binary);
    Emit(job, ".cfg", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  });
}

// Property lists (the back key's tips) ship as written: the product layer reads their XML itself.
JobKind PlistJobKind() {
  return Kind("plist", ".plist", [](JobContext& job) {
    std::ifstream in(job.Source(), std::ios::binary);
    Emit(job, ".plist", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  });
}

// Pages of the app's assets (the privacy agreement) ship as written: the phone's web view reads them.
JobKind PageJobKind() {
  return Kind("page", ".html", [](JobContext& job) {
    std::ifstream in(job.Source(), std::ios::binary);
    Emit(job, ".html", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  });
}

}  // namespace bake
