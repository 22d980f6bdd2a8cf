/*
 * Carries out the scene switch that OrnSceneLoader has recorded: it adds the loading scene, then
 * loads the next scene in the background and lets it activate. hasGlobalPause only decides whether
 * the loading scene is added in Awake or in the first step of Run.
 */
#include "framework/core/scene/orn_loading.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "framework/core/scene/orn_scene_loader.h"

namespace Tovaro::Orn {

void OrnLoading::ShowLoadingScene() {
  std::string name = OrnSceneLoader::LoadingSceneName();
  if (name.empty()) name = OrnSceneLoader::ConfiguredLoadingSceneName();
  clay::SceneManager::LoadScene(name, clay::LoadSceneMode::Additive);
}

void OrnLoading::Awake() {
  if (!hasGlobalPause) ShowLoadingScene();
}

void OrnLoading::Start() { StartCoroutine(Run(), "OrnLoading"); }

clay::Routine OrnLoading::Run() {
  if (hasGlobalPause) ShowLoadingScene();
  co_await clay::NextFrame{};
  const std::string next = OrnSceneLoader::NextSceneName();
  if (next.empty()) {
    clay::LogError("下个场景名为空, 无法加载.");
    co_return;
  }
  auto op = clay::SceneManager::LoadSceneAsync(next, clay::LoadSceneMode::Single);
  // No such scene: the engine has said so; the switch stays under way, as with an empty name.
  if (!op) co_return;
  // Activation is held back until LoadSceneComplete has cleared the loading flag and the loading
  // scene's name.
  op->allowSceneActivation = false;
  if (!op->IsDone()) co_await clay::NextFrame{};
  OrnSceneLoader::LoadSceneComplete();
  op->allowSceneActivation = true;
}

}  // namespace Tovaro::Orn
