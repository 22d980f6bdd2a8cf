#pragma once
// Scenes and their loading. A scene is registered by name and build index with a function that fills it
// (from baked content or code); loads replace the scenes at the frame's end, or add to them, or run in the
// background holding at progress 0.9 until activation is allowed.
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

class SceneManager {
 public:
  /// Makes a scene loadable by name (and by build index when >= 0).
  static void RegisterScene(std::string name, int buildIndex, SceneBuilder build);
  static bool CanLoad(std::string_view name);
  static std::string NameOfBuildIndex(int buildIndex);

  /// Replaces (Single) or adds to (Additive) the loaded scenes at the end of this frame.
  /// Returns false, with an error logged, when no scene has that name.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads over the following frames; holds at 0.9 while allowSceneActivation is false. Null when
  /// no scene has that name.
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

  /// Runs pending loads; called by the frame loop at the end of each frame.
  static void ProcessLoads();
  /// Unloads every scene (kept objects too) and forgets pending loads.
  static void UnloadAll();
  static void ResetRegistry();
};

}  // namespace clay
