#pragma once
// Scenes and their loading. A scene is registered by name and build index with a function that fills it
// (from baked content or code); loads replace the scenes at the frame's end, or add to them, or run in the
// background holding at progress 0.9 until activation is allowed. A background load reads the scene's
// content ahead, a step each frame, while it waits (behind a loading screen), so the frame that lets it in
// only builds what was read.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

namespace clay {

class Object;

class Scene {
 public:
  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }
  bool IsLoaded() const { return _loaded; }
  int Handle() const { return _handle; }
  std::vector<Object*> RootObjects() const;

 private:
  friend class SceneManager;
  friend struct SceneLoader;
  friend class Object;
  friend class Engine;
  std::string _name;
  int _buildIndex = -1;
  int _handle = 0;
  bool _loaded = false;
  std::vector<std::unique_ptr<Object>> _roots;
};

enum class LoadSceneMode { Single, Additive };

/// A background operation the game polls or waits on (scene loads, asset loads, downloads).
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  /// A scene load holds at 0.9 until this is true.
  bool allowSceneActivation = true;
  Signal<AsyncOperation&> completed;

  void SetProgress(float p) { _progress = p; }
  void Finish();

 private:
  float _progress = 0;
  bool _done = false;
};

using SceneBuilder = std::function<void(Scene&)>;

/// A scene's content read ahead of its build, one piece a step. It keeps what it read (templates, the
/// assets they name) until the scene has been built and its components have started, then lets go.
class ScenePreparation {
 public:
  virtual ~ScenePreparation() = default;
  /// Reads the next piece; true once nothing is left to read.
  virtual bool Step() = 0;
  /// How much is read, 0 to 1.
  virtual float Progress() const = 0;
  /// The templates read so far (the scene's roots and those they name), held while it lives: what the
  /// scene will draw, for drawing its states ahead.
  virtual void Templates(std::vector<const Object*>& out) const { (void)out; }
};

/// A scene that can be read ahead: `prepare` makes its preparation, `build` fills the scene from it (or,
/// given null, reads everything itself).
struct SceneSource {
  std::function<std::unique_ptr<ScenePreparation>()> prepare;
  std::function<void(Scene&, ScenePreparation*)> build;
};

class SceneManager {
 public:
  /// The steps a background load reads ahead in one frame: a count, not a time, so a run plays the same
  /// frames on any machine.
  static constexpr int kPrepareStepsPerFrame = 1;

  /// Makes a scene loadable by name (and by build index when >= 0).
  static void RegisterScene(std::string name, int buildIndex, SceneBuilder build);
  static void RegisterScene(std::string name, int buildIndex, SceneSource source);
  static bool CanLoad(std::string_view name);
  static std::string NameOfBuildIndex(int buildIndex);

  /// Replaces (Single) or adds to (Additive) the loaded scenes at the end of this frame.
  /// Returns false, with an error logged, when no scene has that name.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads over the following frames: reads the scene ahead kPrepareStepsPerFrame steps a frame
  /// (progress up to 0.9), then holds at 0.9 while allowSceneActivation is false. Whatever is still
  /// unread when activation is allowed is read in the frame that builds it. Null when no scene has that
  /// name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  static Scene* ActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static std::vector<Scene*> LoadedScenes();
  /// The hidden scene that holds objects kept across loads.
  static Scene& KeptScene();

  static Signal<Scene&, LoadSceneMode>& SceneLoaded();
  static Signal<Scene&>& SceneUnloaded();
  static Signal<Scene*, Scene*>& ActiveSceneChanged();

  /// Reads a scene ahead without loading it, kPrepareStepsPerFrame steps a frame, for as long as the
  /// caller holds what this returns; what it read goes with it. Its templates count among
  /// TemplatesReadAhead, so drawn frames draw their states ahead (the start-up splash does so for the
  /// first scenes shown). Null when no scene has that name or it cannot be read ahead.
  static std::shared_ptr<const ScenePreparation> ReadAheadOnly(std::string_view name);
  /// What a scene's code loads by name as it starts, chosen by the game's state (the player's chef, by the
  /// save), which its file cannot name: a read returns the assets it loaded. A load behind a loading screen
  /// runs the scene's reads once its own reading ahead is done, one a step (what is left in the frame that
  /// builds it), and holds what they return with what it read, until a while after the build; so the
  /// scene's first frame finds them in memory. A read added again under the same `what` replaces the
  /// one before (an empty one removes it). A read that throws is reported and passed by.
  using CodeRead = std::function<std::vector<std::shared_ptr<void>>()>;
  static void ReadAheadByCode(std::string_view scene, std::string what, CodeRead read);
  /// The templates that loads in progress (and scenes read ahead only) have read ahead so far (valid
  /// until the next frame's end); empty when no scene is being read in the background.
  static std::vector<const Object*> TemplatesReadAhead();
  /// Runs pending loads; called by the frame loop at the end of each frame.
  static void ProcessLoads();
  /// Unloads every scene (kept objects too) and forgets pending loads.
  static void UnloadAll();
  static void ResetRegistry();
};

}  // namespace clay
