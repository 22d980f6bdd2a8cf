#include "driver.h"

#include "engine/flow/tween.h"
#include "framework/content/worker_thread_task.h"
#include "player.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_events.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/thread_pool.h"
#include "engine/flow/routine.h"
#include "engine/graphics/graphics.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/touch_targets.h"
#include "engine/net/web_request.h"
#include "engine/reflect/box_convert.h"
#include "engine/render/device.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "framework/kal/kal_call.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/storage/storage_data_tool.h"
#include "host/phone/phone_stand_in.h"
#include "host/window.h"

namespace Pantrovia::Drive {
namespace {

// How long a frame waits for other threads' work before it goes on without it.
constexpr double kSettleSeconds = 20;

// The wall clock of a driven run starts on a fixed date (2026-01-05 09:00 UTC, a Monday) and follows frames.
constexpr double kDrivenEpoch = 1767603600.0;

std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

int IntArg(const std::vector<std::string>& args, size_t i, const char* what) {
  if (i >= args.size()) throw CommandError(fmt::format("missing {}", what));
  try {
    size_t used = 0;
    int v = std::stoi(args[i], &used);
    if (used != args[i].size()) throw std::invalid_argument(args[i]);
    return v;
  } catch (const std::exception&) {
    throw CommandError(fmt::format("{} must be a whole number, not '{}'", what, args[i]));
  }
}

/// The text after the first `skip` words, as typed.
std::string Rest(std::string_view line, size_t skip) {
  size_t pos = 0;
  for (size_t i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string_view::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string_view::npos ? std::string() : std::string(line.substr(pos));
}

void CollectActive(clay::Object& o, std::vector<clay::Object*>& out) {
  if (!o.ActiveSelf()) return;
  out.push_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectActive(o.Child(i), out);
}

/// A JSON value as the facade passes it: numbers with a fraction as floats, others as whole numbers.
clay::Box ToBox(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      return clay::Box(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return clay::Box(j.get<int64_t>());
    case nlohmann::json::value_t::number_float:
      return clay::Box(j.get<double>());
    case nlohmann::json::value_t::string:
      return clay::Box(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      clay::BoxList list;
      for (auto& e : j) list.push_back(ToBox(e));
      return clay::Box(std::move(list));
    }
    case nlohmann::json::value_t::object: {
      clay::BoxDict dict;
      for (auto& [k, v] : j.items()) dict.emplace_back(k, ToBox(v));
      return clay::Box(std::move(dict));
    }
    default:
      return clay::Box();
  }
}

double ResidentMiB() {
  // The second field of /proc/self/statm is the resident set, in pages.
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long pages = 0, resident = 0;
  int n = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return n == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

}  // namespace

Driver::Driver(Host::Options options) : _options(std::move(options)) {
  // PANTROVIA_SIZE=WxH gives every driven run, the play tests' too, another screen shape for its pictures.
  if (const char* size = std::getenv("PANTROVIA_SIZE")) {
    int w = 0, h = 0;
    if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
      _options.width = w;
      _options.height = h;
    }
  }
  clay::SetTerminalLog(false);  // stdout is the protocol's; the log goes to events
  _hookIds.push_back(clay::AddLogSink([this](clay::LogLevel level, std::string_view text) {
    if (level == clay::LogLevel::Exception) return;  // reported as a fault event
    AddEvent(
        {{"kind", "log"}, {"level", std::string(clay::LogLevelName(level))}, {"text", std::string(text)}});
  }));
  _hookIds.push_back(clay::Faults::AddListener([this](std::string_view text) {
    AddEvent({{"kind", "fault"}, {"text", std::string(text)}});
  }));
  _missingId = clay::Resources::Missing().Add([this](const std::string& path) {
    AddEvent({{"kind", "missing"}, {"path", path}});
  });
  _soundIds[0] = clay::AudioEvents::Played().Add([this](std::string_view clip) {
    AddEvent({{"kind", "sound"}, {"clip", std::string(clip)}});
  });
  _soundIds[1] = clay::AudioEvents::Missing().Add([this](std::string_view path) {
    AddEvent({{"kind", "missing"}, {"path", std::string(path)}});
  });
  RegisterCommands();
}

Driver::~Driver() {
  clay::RemoveLogSink(_hookIds[0]);
  clay::Faults::RemoveListener(_hookIds[1]);
  clay::Resources::Missing().Remove(_missingId);
  clay::AudioEvents::Played().Remove(_soundIds[0]);
  clay::AudioEvents::Missing().Remove(_soundIds[1]);
  _runtime.reset();
  // GPU assets go while their context still exists; the cache forgets even those still held (an atlas
  // whose sprites a table keeps), so the next game on a new context loads them afresh.
  clay::Resources::ForgetAll();
  clay::Graphics::Detach();
  _device.reset();
}

bool Driver::Start(std::string& error) {
  clay::Random::Seed(_options.seed);
  Player::Reset();
  // Start-up work on other threads is awaited within its frame, so a driven run repeats exactly.
  Tovaro::Orn::WorkerThreadTask::SetAwaitWithinFrame(true);
  clay::WebRequest::SetAwaitWithinFrame(true);
  clay::Clock::Reset();
  clay::Clock::SetWallClockOrigin(kDrivenEpoch, true);
  // The picture: a context without a window, or with --window a real one that shows every frame. Without
  // either the game still plays; shot and stats refuse.
  try {
    if (_options.window) {
      clay::render::Device::PrepareWindow();
      _window = std::make_unique<Host::Window>("Pantrovia (driven)", _options.width, _options.height);
      _device = clay::render::Device::CreateForWindow(_window->Handle());
    } else {
      _device = clay::render::Device::CreateHeadless(_options.width, _options.height);
    }
    if (_options.draft) {
      auto quality = _device->GetQuality();
      quality.msaaSamples = 0;
      quality.fxaa = false;
      quality.shadowTaps = 0;
      _device->SetQuality(quality);
    }
    clay::Graphics::Attach(*_device);
    // Screen cameras draw only for shot and stats (in a window, every frame); texture cameras that game
    // logic reads draw every frame.
    clay::Graphics::InstallRenderPhase(_window != nullptr);
  } catch (const std::exception& e) {
    clay::LogWarning("No picture: {}", e.what());
  }
  _runtime = std::make_unique<Host::Runtime>(_options);
  if (!_runtime->Start(error)) return false;
  // Every call into the native layer is an event.
  _runtime->Phone().Calls().Add([this](const std::string& method, const nlohmann::json& args) {
    AddEvent({{"kind", "native"}, {"method", method}, {"args", args}});
  });
  return true;
}

void Driver::AddEvent(nlohmann::json event) {
  event["frame"] = clay::Clock::FrameCount();
  _events.push_back(std::move(event));
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !_quit; ++i) {
    // Work on other threads (a web request, a file download) ends before the next frame, so what it gives
    // back lands on a frame that the run's inputs decide, not on one that the machine's speed does.
    if (!clay::ThreadPool::SettleAll(kSettleSeconds))
      clay::LogWarning(
          "work on other threads still runs after {} s; frame {} goes on without it, so this run "
          "may not replay",
          kSettleSeconds, clay::Clock::FrameCount());
    // The window's own input is not played: touches come from the commands alone, so a run repeats.
    if (_window) _window->Pump({});
    _runtime->Frame(kFrameSeconds);
    if (_runtime->QuitRequested()) {
      _runtime->Quit();
      _quit = true;
    }
  }
}

void Driver::Touch(const std::string& phase, const Args& args) {
  int id = IntArg(args, 1, "touch id");
  int x = IntArg(args, 2, "x");
  int y = IntArg(args, 3, "y");
  if (id < 0) throw CommandError("touch id must not be negative");
  QueueTouch(phase, id, x, y);
}

void Driver::QueueTouch(const std::string& phase, int id, int x, int y) {
  AddEvent({{"kind", "touch"}, {"phase", phase}, {"id", id}, {"x", x}, {"y", y}});
  // The protocol counts from the top left, the engine from the bottom left.
  auto touchPhase = phase == "down"   ? clay::TouchPhase::Began
                    : phase == "move" ? clay::TouchPhase::Moved
                                      : clay::TouchPhase::Ended;
  clay::Input::QueueTouch(id, touchPhase, float(x), float(clay::Screen::Height() - y));
}

void Driver::RegisterCommands() {
  using nlohmann::json;
  _commands["step"] = [this](const Args& a, json&) {
    int n = IntArg(a, 1, "frame count");
    if (n < 0) throw CommandError("frame count must not be negative");
    Step(n);
  };
  _commands["down"] = [this](const Args& a, json&) { Touch("down", a); };
  _commands["move"] = [this](const Args& a, json&) { Touch("move", a); };
  _commands["up"] = [this](const Args& a, json&) { Touch("up", a); };
  _commands["play"] = [this](const Args& a, json&) {
    int n = IntArg(a, 1, "frame count");
    if (n < 0) throw CommandError("frame count must not be negative");
    Player::Play(*this, n);
  };
  _commands["goal"] = [](const Args& a, json& answer) {
    PlayerGoal goal;
    std::string what = a.size() > 1 ? a[1] : "";
    if (what == "restaurant") {
      if (a.size() > 2) goal.restaurant = a[2];
      if (!goal.restaurant.empty() && goal.restaurant != "日式")
        throw CommandError("goal restaurant takes no name or 日式 (the Japanese one)");
    } else if (what == "littlegame") {
      if (a.size() < 4)
        throw CommandError("goal littlegame needs a game and a mode, such as 拔萝卜大赛 challenge");
      goal.kind = PlayerGoal::Kind::LittleGame;
      goal.member = a[2];
      goal.mode = a[3];
      if (goal.mode != "challenge" && goal.mode != "arcade" && goal.mode != "two")
        throw CommandError("a mini-game's mode is challenge, arcade or two");
    } else if (what == "challenge") {
      goal.kind = PlayerGoal::Kind::Challenge;
    } else {
      throw CommandError("goal is restaurant [日式], littlegame MEMBER MODE or challenge");
    }
    Player::SetGoal(goal);
    answer["goal"] = goal.kind == PlayerGoal::Kind::LittleGame ? "littlegame " + goal.member + " " + goal.mode
                     : goal.kind == PlayerGoal::Kind::Challenge
                         ? "challenge"
                         : "restaurant" + (goal.restaurant.empty() ? "" : " " + goal.restaurant);
  };
  _commands["key"] = [](const Args& a, json&) {
    if (a.size() < 2) throw CommandError("key needs a name, such as Escape");
    clay::Input::QueueKey(a[1]);
  };
  _commands["targets"] = [](const Args&, json& answer) {
    json targets = json::array();
    for (auto& t : clay::TouchTargets::Collect()) {
      clay::Object* o = t.object.Get();
      int h = clay::Screen::Height();
      targets.push_back({{"path", o->Path()},
                         {"x", int(t.x)},
                         {"y", int(float(h) - t.y - t.height)},
                         {"w", int(t.width)},
                         {"h", int(t.height)}});
    }
    answer["targets"] = std::move(targets);
  };
  _commands["hits"] = [](const Args& a, json& answer) {
    // Everything under a point, topmost first: what a touch there would land on, and what it hides.
    int x = IntArg(a, 1, "x");
    int y = IntArg(a, 2, "y");
    json hits = json::array();
    for (auto& hit : clay::EventSystem::RaycastAll({float(x), float(clay::Screen::Height() - y)})) {
      clay::Object* o = hit.object.Get();
      if (!o) continue;
      json components = json::array();
      for (auto& c : o->Components()) components.push_back(c->Type().shortName);
      hits.push_back({{"path", o->Path()}, {"components", std::move(components)}});
    }
    answer["hits"] = std::move(hits);
    answer["touches_enabled"] = clay::EventSystem::Enabled();
  };
  _commands["events"] = [this](const Args&, json& answer) {
    answer["events"] = std::move(_events);
    _events = json::array();
  };
  _commands["find"] = [](const Args& a, json& answer) {
    if (a.size() < 2) throw CommandError("find needs a text");
    const std::string& text = a[1];
    json objects = json::array();
    for (clay::Scene* scene : clay::SceneManager::LoadedScenes()) {
      std::vector<clay::Object*> all;
      for (clay::Object* root : scene->RootObjects()) CollectActive(*root, all);
      for (clay::Object* o : all) {
        std::string path = o->Path();
        json components = json::array();
        bool carries = false;
        for (auto& c : o->Components()) {
          components.push_back(c->Type().shortName);
          carries |= c->Type().shortName == text;
        }
        if (path.find(text) == std::string::npos && !carries) continue;
        glm::vec3 p = o->GetTransform().Position();
        objects.push_back({{"path", path}, {"components", components}, {"x", p.x}, {"y", p.y}});
      }
    }
    answer["objects"] = std::move(objects);
  };
  _commands["get"] = [](const Args& a, json& answer) {
    if (a.size() < 3) throw CommandError("get needs a path and a component name");
    // The component is the last word; the path may contain spaces.
    std::string component = a.back();
    std::string path;
    for (size_t i = 1; i + 1 < a.size(); ++i) path += (i > 1 ? " " : "") + a[i];
    clay::Object* o = clay::Object::Find(path);
    if (!o) throw CommandError(fmt::format("no active object at '{}'", path));
    for (auto& c : o->Components()) {
      if (c->Type().shortName != component) continue;
      json fields = json::object();
      // A transform keeps its pose outside the described fields.
      if (auto* t = dynamic_cast<clay::Transform*>(c.get())) {
        auto vec = [](glm::vec3 v) { return json::parse(clay::ToBox(v).ToJson()); };
        fields["localPosition"] = vec(t->LocalPosition());
        fields["localEulerAngles"] = vec(t->LocalEulerAngles());
        fields["localScale"] = vec(t->LocalScale());
      }
      for (const clay::FieldInfo* f : c->Type().AllFields())
        fields[f->name] = json::parse(f->get(static_cast<clay::Reflectable*>(c.get())).ToJson());
      answer["fields"] = std::move(fields);
      return;
    }
    throw CommandError(fmt::format("'{}' has no component '{}'", path, component));
  };
  _commands["shot"] = [](const Args& a, json&) {
    if (a.size() < 2) throw CommandError("shot needs a file name");
    if (!clay::Graphics::Attached()) throw CommandError("this run has no picture (no drawing context)");
    clay::Graphics::Screenshot(a[1]);
  };
  _commands["size"] = [this](const Args& a, json&) {
    int w = IntArg(a, 1, "width");
    int h = IntArg(a, 2, "height");
    if (w < 16 || h < 16 || w > 8192 || h > 8192)
      throw CommandError(fmt::format("size {}x{}: each side must be 16 to 8192 pixels", w, h));
    if (_window) throw CommandError("size: a driven window keeps the size it opened with");
    // As a window's resize does: the picture follows at once, the layout in the next frame.
    if (_device) _device->ResizeHeadless(w, h);
    clay::Screen::SetSize(w, h);
  };
  _commands["stats"] = [](const Args&, json& answer) {
    if (!clay::Graphics::Attached()) throw CommandError("this run has no picture (no drawing context)");
    auto stats = clay::Graphics::Draw(true);
    answer["draw_calls"] = stats.drawCalls;
    answer["triangles"] = stats.triangles;
    answer["draw_ms"] = stats.drawMs;
    answer["shadow_texel"] = stats.shadowTexel;
    size_t objects = 0;
    for (clay::Scene* scene : clay::SceneManager::LoadedScenes()) {
      std::vector<clay::Object*> all;
      for (clay::Object* root : scene->RootObjects()) CollectActive(*root, all);
      objects += all.size();
    }
    answer["objects"] = objects;
    answer["routines"] = clay::RoutineCount();
    answer["tweens"] = clay::Tweens::Count();
    answer["rss_mib"] = ResidentMiB();
  };
  _commands["save"] = [](const Args&, json& answer) {
    // Read back from the preferences, not from the game's memory: this is what the next run will load.
    using Pantrovia::Data::StorageData::StorageDataTool;
    auto& prefs = *clay::Preferences::Main();
    json save = json::object();
    if (prefs.HasKey(StorageDataTool::kStorageName)) {
      auto stored = StorageDataTool::Decode(prefs.GetString(StorageDataTool::kStorageName));
      save = json::parse(StorageDataTool::RenderJson(*stored));
    }
    answer["save"] = std::move(save);
  };
  _commands["native"] = [this](const Args& a, json&) {
    if (a.size() < 2) throw CommandError("native needs a message name, such as END_SPLASH");
    // The text is the rest of the line as typed, spaces included.
    _runtime->Phone().Send(a[1], Rest(_line, 2));
  };
  _commands["open"] = [this](const Args& a, json&) {
    if (a.size() < 2) throw CommandError("open needs a scene name, such as 西式餐厅内景");
    // As a child who is past the chef editor, which clears the first-run flag, would come to it.
    Pantrovia::Data::StorageData::PlayerStorageData::SetIsFirstEnterGame(false);
    const std::string scene = Rest(_line, 1);
    // A package's scene comes from its package, as the game's loading screen takes it.
    if (Pantrovia::ResourcesLoader::IsPackageScene(scene)) {
      if (!Pantrovia::ResourcesLoader::LoadAssetbundleScene(scene))
        throw CommandError(fmt::format("the scene '{}' comes with its package, which is not here", scene));
    } else if (!clay::SceneManager::LoadScene(scene)) {
      throw CommandError(fmt::format("no scene '{}' is built in", scene));
    }
  };
  _commands["kal"] = [this](const Args& a, json& answer) {
    if (a.size() < 2)
      throw CommandError("kal needs an entry point, such as Global.GetLanguage, and a JSON array");
    std::string text = Rest(_line, 2);
    json args = text.empty() ? json::array() : json::parse(text, nullptr, false);
    if (!args.is_array()) throw CommandError(fmt::format("kal {}: the arguments are one JSON array", a[1]));
    std::vector<clay::Box> boxes;
    for (auto& v : args) boxes.push_back(ToBox(v));
    clay::Box result;
    try {
      result = Tovaro::KAL::CallByName(a[1], boxes);
    } catch (const std::invalid_argument& e) {
      throw CommandError(e.what());
    }
    answer["result"] = json::parse(result.ToJson(), nullptr, false);
  };
  _commands["quit"] = [this](const Args&, json&) {
    if (_runtime) _runtime->Quit();
    _quit = true;
  };
}

std::string Driver::Execute(std::string_view line) {
  using nlohmann::json;
  json answer = json::object();
  auto args = Split(line);
  _line = std::string(line);
  bool ok = true;
  if (args.empty()) {
    ok = false;
    answer["error"] = "empty command";
  } else if (auto it = _commands.find(args[0]); it == _commands.end()) {
    ok = false;
    answer["error"] = fmt::format("unknown command '{}'", args[0]);
  } else if (_quit && args[0] != "quit") {
    ok = false;
    answer["error"] = "the game has quit";
  } else {
    try {
      it->second(args, answer);
    } catch (const CommandError& e) {
      ok = false;
      answer["error"] = e.what();
    } catch (const std::exception& e) {
      ok = false;
      answer["error"] = fmt::format("{} failed: {}", args[0], e.what());
    }
  }
  answer["ok"] = ok;
  answer["frame"] = clay::Clock::FrameCount();
  clay::Scene* active = _quit ? nullptr : clay::SceneManager::ActiveScene();
  answer["scene"] = active ? active->Name() : "";
  answer["faults"] = clay::Faults::Count();
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Pantrovia::Drive
