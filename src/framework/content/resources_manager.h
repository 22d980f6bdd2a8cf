#pragma once
// The entry points through which the rest of the system loads content without caring where it lives:
// assets by project path and scenes by name, from the asset bundles or the built-in resources as the
// load pattern says. The default pattern loads from the bundles only; the game loads its built-in
// content from the built-in resources itself.
//
//   auto cat = ResourcesManager::Load<clay::Object>("Assets/Yumbria/Cast/Customers/Cat.tpl");
//   SceneResourcesManager::LoadSceneAsync("日式餐厅", [](const std::string& name) { ... });
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Tovaro::Orn {

enum class emLoadPattern {
  AssetBundle = 0,  // from asset bundles only
  Original = 1,     // from the built-in resources or built-in scenes only
  All = 2,          // bundles first, then built in
};
BOOST_DESCRIBE_ENUM(emLoadPattern, AssetBundle, Original, All)

class ILoadPattern {
 public:
  virtual ~ILoadPattern() = default;
  virtual emLoadPattern ResourcesLoadPattern() const = 0;
  virtual emLoadPattern SceneLoadPattern() const = 0;
};

class DefaultLoadPattern : public ILoadPattern {
 public:
  emLoadPattern ResourcesLoadPattern() const override { return emLoadPattern::AssetBundle; }
  emLoadPattern SceneLoadPattern() const override { return emLoadPattern::AssetBundle; }
};
class AssetBundleLoadPattern : public DefaultLoadPattern {};
class OriginalResourcesLoadPattern : public ILoadPattern {
 public:
  emLoadPattern ResourcesLoadPattern() const override { return emLoadPattern::Original; }
  emLoadPattern SceneLoadPattern() const override { return emLoadPattern::Original; }
};

struct ResourcesManager {
  static constexpr const char* RESOURCES_LOCAL_DIRECTORY = "Assets/Resources/";
  static inline std::shared_ptr<ILoadPattern> LoadPattern = std::make_shared<DefaultLoadPattern>();

  /// The asset at its project path ("Assets/Yumbria/..." with its extension, any case); null when no
  /// source the pattern allows has it. The bundles loaded for it are unloaded again; the asset lives on.
  template <typename T>
  static std::shared_ptr<T> Load(const std::string& asset) {
    return std::static_pointer_cast<T>(Load(asset, typeid(T)));
  }
  static std::shared_ptr<void> Load(const std::string& asset, std::type_index type);
  /// The built-in part: the path after "Assets/Resources/" without its extension.
  template <typename T>
  static std::shared_ptr<T> LoadResources(const std::string& asset) {
    return std::static_pointer_cast<T>(LoadResources(asset, typeid(T)));
  }
  static std::shared_ptr<void> LoadResources(const std::string& asset, std::type_index type);
};

/// Watches one load and calls back when it is over, on an object of its own that survives the scene
/// change the load performs.
class RoutineExecutor : public clay::Component {
 public:
  std::function<void()> DoneCallback;

  static RoutineExecutor* Create(std::shared_ptr<clay::AsyncOperation> ao, std::function<void()> callback);
  static RoutineExecutor* Create(clay::Routine routine, std::function<void()> callback);
  void Do(std::shared_ptr<clay::AsyncOperation> ao, std::function<void()> callback);
  void Do(clay::Routine routine, std::function<void()> callback);

 private:
  clay::Routine WaitFor(std::shared_ptr<clay::AsyncOperation> ao);
  clay::Routine WaitFor(clay::Routine routine);
  void Finish();
};
BOOST_DESCRIBE_STRUCT(RoutineExecutor, (clay::Component), ())

struct SceneResourcesManager {
  static inline std::shared_ptr<ILoadPattern> LoadPattern = std::make_shared<DefaultLoadPattern>();

  /// Starts loading the scene from a bundle or the built-in scenes, as the pattern allows; `callback`
  /// gets the scene's name once it has loaded. False (and `ao` null) when no source can load it.
  static bool LoadSceneAsync(std::shared_ptr<clay::AsyncOperation>& ao, const std::string& sceneName,
                             std::function<void(const std::string&)> callback,
                             clay::LoadSceneMode mode = clay::LoadSceneMode::Single);
  static bool LoadSceneAsync(const std::string& sceneName, std::function<void(const std::string&)> callback,
                             clay::LoadSceneMode mode = clay::LoadSceneMode::Single);
  static std::shared_ptr<clay::AsyncOperation> LoadSceneAsync(const std::string& sceneName,
                                                              clay::LoadSceneMode mode);
};

}  // namespace Tovaro::Orn
