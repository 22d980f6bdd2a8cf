/*
 * Loads assets and scenes from bundles, built-in content or both, as a replaceable load pattern
 * decides. Where both are allowed, bundles are asked first and the built-in source is the
 * fallback. A started scene load is handed to a RoutineExecutor, which waits on its own object,
 * destroys that object and then runs the callback. Assets and scenes each consult their own
 * LoadPattern, so replacing one does not affect the other.
 */
#include "framework/content/resources_manager.h"

#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/content/file_helper.h"

namespace Tovaro::Orn {
namespace {

// All satisfies both this test and the next, which is what makes the fallback work.
bool UsesBundles(emLoadPattern p) { return p == emLoadPattern::AssetBundle || p == emLoadPattern::All; }
bool UsesBuiltin(emLoadPattern p) { return p == emLoadPattern::Original || p == emLoadPattern::All; }

}  // namespace

std::shared_ptr<void> ResourcesManager::Load(const std::string& asset, std::type_index type) {
  std::shared_ptr<void> loaded;
  emLoadPattern pattern = LoadPattern->ResourcesLoadPattern();
  // With no manager instance, loaded stays null and the built-in source still gets its turn if the
  // pattern is All.
  if (UsesBundles(pattern))
    if (auto* manager = AssetBundleManager::Ins()) loaded = manager->LoadAsset(asset, type, true, false);
  if (loaded) return loaded;
  if (UsesBuiltin(pattern)) return LoadResources(asset, type);
  return loaded;
}

std::shared_ptr<void> ResourcesManager::LoadResources(const std::string& asset, std::type_index type) {
  // For example, "Assets/Resources/UI/Icon.png" is looked up as "UI/Icon".
  std::string path = FileHelper::AbsoluteToRelativePath(RESOURCES_LOCAL_DIRECTORY,
                                                        FileHelper::GetPathWithoutExtension(asset));
  return clay::Resources::Load(type, path);
}

// The caller need not destroy the returned executor: it destroys its own object when the wait
// ends, so the pointer should not be kept beyond that.
RoutineExecutor* RoutineExecutor::Create(std::shared_ptr<clay::AsyncOperation> ao,
                                         std::function<void()> callback) {
  auto* executor = clay::Object::Create("New Game Object")->AddComponent<RoutineExecutor>();
  executor->Do(std::move(ao), std::move(callback));
  return executor;
}

RoutineExecutor* RoutineExecutor::Create(clay::Routine routine, std::function<void()> callback) {
  auto* executor = clay::Object::Create("New Game Object")->AddComponent<RoutineExecutor>();
  executor->Do(std::move(routine), std::move(callback));
  return executor;
}

// The object is kept across loads at once: the load it watches may replace the scene before its first
// frame would have come.
void RoutineExecutor::Do(std::shared_ptr<clay::AsyncOperation> ao, std::function<void()> callback) {
  // Stored before the coroutine starts, because Finish takes the callback from this field and a
  // null operation reaches Finish without waiting.
  DoneCallback = std::move(callback);
  clay::Object::DontDestroyOnLoad(&GetObject());
  StartCoroutine(WaitFor(std::move(ao)));
}

void RoutineExecutor::Do(clay::Routine routine, std::function<void()> callback) {
  DoneCallback = std::move(callback);
  clay::Object::DontDestroyOnLoad(&GetObject());
  StartCoroutine(WaitFor(std::move(routine)));
}

clay::Routine RoutineExecutor::WaitFor(std::shared_ptr<clay::AsyncOperation> ao) {
  if (ao) {
    // The condition holds its own reference to the operation, keeping it alive while it is polled.
    clay::Until done([ao] { return ao->IsDone(); });
    co_await std::move(done);
  }
  Finish();
}

clay::Routine RoutineExecutor::WaitFor(clay::Routine routine) {
  co_await std::move(routine);
  Finish();
}

void RoutineExecutor::Finish() {
  // Moved to a local first, so the call below does not depend on a field of the object being
  // destroyed.
  auto callback = std::move(DoneCallback);
  clay::Object::Destroy(&GetObject());
  if (callback) callback();
}

bool SceneResourcesManager::LoadSceneAsync(std::shared_ptr<clay::AsyncOperation>& ao,
                                           const std::string& sceneName,
                                           std::function<void(const std::string&)> callback,
                                           clay::LoadSceneMode mode) {
  // Cleared first, so that an operation left over from the caller cannot pass for a new one when
  // no source loads the scene.
  ao = nullptr;
  // Holds a copy of the scene name, since the caller's string may be gone by the time the load
  // ends.
  auto notify = [callback = std::move(callback), sceneName] {
    if (callback) callback(sceneName);
  };
  emLoadPattern pattern = LoadPattern->SceneLoadPattern();
  if (UsesBundles(pattern))
    if (auto* manager = AssetBundleManager::Ins())
      ao = manager->LoadSceneAsync(sceneName, mode, false, false);
  if (ao) {
    RoutineExecutor::Create(ao, notify);
    return true;
  }
  if (UsesBuiltin(pattern) && clay::SceneManager::CanLoad(sceneName)) {
    ao = clay::SceneManager::LoadSceneAsync(sceneName, mode);
    // No executor exists yet at this point, so a false result means the callback will not run.
    if (!ao) return false;
    RoutineExecutor::Create(ao, notify);
    return true;
  }
  return false;
}

bool SceneResourcesManager::LoadSceneAsync(const std::string& sceneName,
                                           std::function<void(const std::string&)> callback,
                                           clay::LoadSceneMode mode) {
  std::shared_ptr<clay::AsyncOperation> ao;
  return LoadSceneAsync(ao, sceneName, std::move(callback), mode);
}

std::shared_ptr<clay::AsyncOperation> SceneResourcesManager::LoadSceneAsync(const std::string& sceneName,
                                                                            clay::LoadSceneMode mode) {
  std::shared_ptr<clay::AsyncOperation> ao;
  // The result is dropped because a null operation already tells the caller that nothing started.
  LoadSceneAsync(ao, sceneName, nullptr, mode);
  return ao;
}

}  // namespace Tovaro::Orn
