#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace clay {
namespace {

struct Registered {
  std::string name;
  int buildIndex;
  SceneSource source;
};

struct PendingLoad {
  const Registered* scene;
  LoadSceneMode mode;
  std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
  int framesWaited = 0;
  std::shared_ptr<ScenePreparation> prep;       // what was read ahead so far
  bool prepared = false;                        // nothing left to read ahead (or reading ahead failed)
  bool prepFailed = false;                      // the build reads everything itself and reports the fault
  size_t codeReadsDone = 0;                     // of the scene's reads by code, run once `prepared`
  std::vector<std::shared_ptr<void>> codeHeld;  // what they returned
};

// A preparation outlives its build by this many frame ends (a second at 60 frames a second), so the
// components' first Starts and what the scene's opening loads find what it read still loaded. A scene
// left sooner drops its preparation as it goes: what it read is not kept beside the next scene's, and
// what the next scene reads is not noted as the one left's own.
constexpr int kSettlingFrames = 60;

struct Settling {
  std::shared_ptr<ScenePreparation> prep;
  std::vector<std::shared_ptr<void>> codeHeld;
  int framesLeft;
  int scene;  // the handle of the scene it prepared
};

struct PendingUnload {
  std::string name;
  std::shared_ptr<AsyncOperation> op;
};

// A scene read ahead for its templates alone, while its holder keeps it.
struct AheadOnly {
  std::weak_ptr<ScenePreparation> prep;
  bool done = false;
};

struct ReadByCode {
  std::string scene, what;
  SceneManager::CodeRead read;
};

struct State {
  std::vector<Registered> registry;
  std::vector<ReadByCode> codeReads;
  std::vector<AheadOnly> readAheadOnly;
  std::vector<std::unique_ptr<Scene>> loaded;  // in load order
  std::unique_ptr<Scene> kept;
  Scene* active = nullptr;
  std::vector<PendingLoad> loads;
  std::vector<PendingUnload> unloads;
  std::vector<Settling> settling;
  int nextHandle = 1;
  Signal<Scene&, LoadSceneMode> sceneLoaded;
  Signal<Scene&> sceneUnloaded;
  Signal<Scene*, Scene*> activeChanged;
};

State& S() {
  static State s;
  return s;
}

const Registered* FindRegistered(std::string_view name) {
  for (auto& r : S().registry)
    if (r.name == name) return &r;
  return nullptr;
}

// The scene's reads by code, in the order they were added.
std::vector<const ReadByCode*> CodeReadsOf(const std::string& scene) {
  std::vector<const ReadByCode*> out;
  for (const ReadByCode& r : S().codeReads)
    if (r.scene == scene) out.push_back(&r);
  return out;
}

// Runs the load's next read by code; false when none is left.
bool RunNextCodeRead(PendingLoad& load) {
  auto reads = CodeReadsOf(load.scene->name);
  if (load.codeReadsDone >= reads.size()) return false;
  const ReadByCode& r = *reads[load.codeReadsDone++];
  Guard(fmt::format("reading ahead {} for scene '{}'", r.what, r.scene), [&] {
    for (auto& asset : r.read())
      if (asset) load.codeHeld.push_back(std::move(asset));
  });
  return true;
}

}  // namespace

// Reaches into Scene on behalf of the manager's helpers.
struct SceneLoader {
  static void Unload(Scene& scene) {
    // Destroy callbacks run for every object, then the scene goes.
    auto roots = scene.RootObjects();
    for (Object* root : roots) Engine::DestroyNow(root, nullptr);
    scene._loaded = false;
    std::erase_if(S().settling, [&](const Settling& settling) { return settling.scene == scene._handle; });
  }

  static void ActivateLoad(PendingLoad& load) {
    auto& s = S();
    if (load.mode == LoadSceneMode::Single) {
      auto old = std::move(s.loaded);
      s.loaded.clear();
      s.active = nullptr;
      for (auto& scene : old) {
        SceneLoader::Unload(*scene);
        s.sceneUnloaded.Emit(*scene);
      }
    }
    auto scene = std::make_unique<Scene>();
    scene->_name = load.scene->name;
    scene->_buildIndex = load.scene->buildIndex;
    scene->_handle = s.nextHandle++;
    Scene* raw = scene.get();
    s.loaded.push_back(std::move(scene));
    Scene* previous = s.active;
    bool becomesActive = load.mode == LoadSceneMode::Single || !s.active;
    if (becomesActive) s.active = raw;
    // Objects the builder creates without a parent land in this scene.
    Scene* saved = s.active;
    s.active = raw;
    std::shared_ptr<ScenePreparation> prep = load.prepFailed ? nullptr : load.prep;
    Guard(fmt::format("building scene '{}'", raw->_name), [&] {
      // A background load finishes what it began reading ahead; a plain load reads only what it builds.
      if (!prep && !load.prepFailed && load.op && load.scene->source.prepare)
        prep = load.scene->source.prepare();
      if (prep)
        while (!prep->Step()) {
        }
      if (load.op)
        while (RunNextCodeRead(load)) {
        }
      if (load.scene->source.build) load.scene->source.build(*raw, prep.get());
    });
    if (prep || !load.codeHeld.empty())
      s.settling.push_back({std::move(prep), std::move(load.codeHeld), kSettlingFrames, raw->_handle});
    s.active = becomesActive ? raw : saved;
    raw->_loaded = true;
    if (becomesActive) s.activeChanged.Emit(previous, raw);
    s.sceneLoaded.Emit(*raw, load.mode);
    if (load.op) {
      load.op->SetProgress(1);
      load.op->Finish();
    }
  }

  /// How far a background load has read ahead, 0 to 1: the scene's own and then its reads by code.
  static float ReadAheadProgress(const PendingLoad& load) {
    float own = load.prep && !load.prepared ? std::clamp(load.prep->Progress(), 0.f, 1.f) : 1.f;
    size_t byCode = CodeReadsOf(load.scene->name).size();
    if (byCode == 0) return own;
    return (own + float(load.codeReadsDone) / float(byCode)) / 2;
  }

  /// Reads a background load's scene ahead by this frame's steps; true when nothing is left to read.
  static bool ReadAhead(PendingLoad& load) {
    // Once the scene's own is read, its reads by code, one a step.
    if (load.prepared) {
      for (int i = 0; i < SceneManager::kPrepareStepsPerFrame; ++i)
        if (!RunNextCodeRead(load)) return true;
      return load.codeReadsDone >= CodeReadsOf(load.scene->name).size();
    }
    try {
      if (!load.prep && load.scene->source.prepare) load.prep = load.scene->source.prepare();
      if (!load.prep) {
        load.prepared = true;
        return CodeReadsOf(load.scene->name).empty();
      }
      for (int i = 0; i < SceneManager::kPrepareStepsPerFrame && !load.prepared; ++i)
        load.prepared = load.prep->Step();
    } catch (const std::exception&) {
      // The build reads the scene again and reports what is wrong with it, as a load without reading
      // ahead does.
      load.prep.reset();
      load.prepared = load.prepFailed = true;
    }
    return load.prepared && CodeReadsOf(load.scene->name).empty();
  }
};

void SceneManager::ReadAheadByCode(std::string_view scene, std::string what, CodeRead read) {
  auto& reads = S().codeReads;
  std::erase_if(reads, [&](const ReadByCode& r) { return r.scene == scene && r.what == what; });
  if (read) reads.push_back({std::string(scene), std::move(what), std::move(read)});
}

std::vector<const Object*> SceneManager::TemplatesReadAhead() {
  std::vector<const Object*> out;
  for (const PendingLoad& load : S().loads)
    if (load.prep) load.prep->Templates(out);
  for (const AheadOnly& only : S().readAheadOnly)
    if (auto prep = only.prep.lock()) prep->Templates(out);
  return out;
}

std::shared_ptr<const ScenePreparation> SceneManager::ReadAheadOnly(std::string_view name) {
  const Registered* scene = FindRegistered(name);
  if (!scene || !scene->source.prepare) return nullptr;
  std::shared_ptr<ScenePreparation> prep;
  try {
    prep = scene->source.prepare();
  } catch (const std::exception& e) {
    LogWarning("scene '{}' is not read ahead: {}", name, e.what());
    return nullptr;
  }
  if (prep) S().readAheadOnly.push_back({prep});
  return prep;
}

void AsyncOperation::Finish() {
  if (_done) return;
  _done = true;
  _progress = 1;
  completed.Emit(*this);
}

std::vector<Object*> Scene::RootObjects() const {
  std::vector<Object*> out;
  out.reserve(_roots.size());
  for (auto& r : _roots) out.push_back(r.get());
  return out;
}

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder build) {
  SceneSource source;
  if (build) source.build = [build = std::move(build)](Scene& scene, ScenePreparation*) { build(scene); };
  RegisterScene(std::move(name), buildIndex, std::move(source));
}

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneSource source) {
  auto& reg = S().registry;
  for (auto& r : reg)
    if (r.name == name) {
      r.buildIndex = buildIndex;
      r.source = std::move(source);
      return;
    }
  reg.push_back({std::move(name), buildIndex, std::move(source)});
}

bool SceneManager::CanLoad(std::string_view name) { return FindRegistered(name) != nullptr; }

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
  for (auto& r : S().registry)
    if (r.buildIndex == buildIndex && buildIndex >= 0) return r.name;
  return {};
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const Registered* r = FindRegistered(name);
  if (!r) {
    LogError("Scene '{}' cannot be loaded: no scene of that name is built in or in a loaded bundle", name);
    return false;
  }
  S().loads.push_back({r, mode, nullptr});
  return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  std::string name = NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    LogError("Scene with build index {} cannot be loaded: there is no such scene in the build", buildIndex);
    return false;
  }
  return LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const Registered* r = FindRegistered(name);
  if (!r) {
    LogError("Scene '{}' cannot be loaded: no scene of that name is built in or in a loaded bundle", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  S().loads.push_back({r, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  S().unloads.push_back({std::string(name), op});
  return op;
}

Scene* SceneManager::ActiveScene() {
  auto& s = S();
  if (!s.active) {
    // Objects made before any scene loads go into an untitled scene, as in an empty project.
    if (s.loaded.empty()) {
      auto scene = std::make_unique<Scene>();
      scene->_name = "Untitled";
      scene->_handle = s.nextHandle++;
      scene->_loaded = true;
      s.loaded.push_back(std::move(scene));
    }
    s.active = s.loaded.front().get();
  }
  return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  auto& s = S();
  if (!scene || !scene->IsLoaded() || scene == s.kept.get()) return false;
  Scene* previous = s.active;
  s.active = scene;
  if (previous != scene) s.activeChanged.Emit(previous, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& sc : S().loaded)
    if (sc->_name == name) return sc.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& sc : S().loaded) out.push_back(sc.get());
  if (S().kept) out.push_back(S().kept.get());
  return out;
}

Scene& SceneManager::KeptScene() {
  auto& s = S();
  if (!s.kept) {
    s.kept = std::make_unique<Scene>();
    s.kept->_name = "DontDestroyOnLoad";
    s.kept->_handle = s.nextHandle++;
    s.kept->_loaded = true;
  }
  return *s.kept;
}

Signal<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return S().sceneLoaded; }
Signal<Scene&>& SceneManager::SceneUnloaded() { return S().sceneUnloaded; }
Signal<Scene*, Scene*>& SceneManager::ActiveSceneChanged() { return S().activeChanged; }

void SceneManager::ProcessLoads() {
  auto& s = S();
  // Unloads first, so a scene unloaded and loaded again in one frame comes back fresh.
  auto unloads = std::move(s.unloads);
  s.unloads.clear();
  for (auto& u : unloads) {
    for (auto it = s.loaded.begin(); it != s.loaded.end(); ++it)
      if ((*it)->_name == u.name) {
        auto scene = std::move(*it);
        s.loaded.erase(it);
        if (s.active == scene.get()) s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
        SceneLoader::Unload(*scene);
        s.sceneUnloaded.Emit(*scene);
        break;
      }
    u.op->Finish();
  }
  // What scenes built a while ago read ahead is no longer needed to start them.
  std::erase_if(s.settling, [](Settling& settling) { return --settling.framesLeft <= 0; });
  // Scenes read ahead only, while they are held; one that cannot be read further stops where it is.
  std::erase_if(s.readAheadOnly, [](const AheadOnly& only) { return only.prep.expired(); });
  for (auto& only : s.readAheadOnly) {
    auto prep = only.prep.lock();
    try {
      for (int i = 0; i < kPrepareStepsPerFrame && !only.done; ++i) only.done = prep->Step();
    } catch (const std::exception& e) {
      LogWarning("a scene read ahead stops: {}", e.what());
      only.done = true;
    }
  }
  // A background load reads its scene ahead a step a frame (at least one frame), reaches 0.9 when it is
  // read, and then waits for permission to activate.
  std::vector<PendingLoad> waiting;
  auto loads = std::move(s.loads);
  s.loads.clear();
  for (auto& load : loads) {
    if (load.op) {
      bool first = load.framesWaited++ == 0;
      bool read = SceneLoader::ReadAhead(load);
      load.op->SetProgress(read ? 0.9f : 0.9f * std::min(SceneLoader::ReadAheadProgress(load), 0.99f));
      if (first || !load.op->allowSceneActivation) {
        waiting.push_back(std::move(load));
        continue;
      }
    }
    SceneLoader::ActivateLoad(load);
  }
  for (auto& l : s.loads) waiting.push_back(std::move(l));
  s.loads = std::move(waiting);
}

void SceneManager::UnloadAll() {
  auto& s = S();
  s.loads.clear();
  s.readAheadOnly.clear();
  s.unloads.clear();
  s.settling.clear();
  auto loaded = std::move(s.loaded);
  s.loaded.clear();
  s.active = nullptr;
  for (auto& scene : loaded) SceneLoader::Unload(*scene);
  if (s.kept) {
    SceneLoader::Unload(*s.kept);
    s.kept.reset();
  }
}

void SceneManager::ResetRegistry() {
  UnloadAll();
  S().registry.clear();
}

}  // namespace clay
