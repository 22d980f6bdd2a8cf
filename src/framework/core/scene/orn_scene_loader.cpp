/*
 * Keeps the state of one scene switch and starts it by loading the intermediate scene. LoadScene
 * records the names, OrnLoading reads them from there, and LoadSceneComplete ends the switch.
 */
#include "framework/core/scene/orn_scene_loader.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "framework/core/config/orn_cfg_ext.h"

namespace Tovaro::Orn {
OrnSceneLoader::SwitchState& OrnSceneLoader::State() {
  static SwitchState state;
  return state;
}

void OrnSceneLoader::LoadScene(std::string_view nextSceneName, std::string_view otherLoadingSceneName) {
  auto& s = State();
  if (s.loadingStarted)
    clay::LogError(
        "当前正在加载:{},即将覆盖为:{}, 极为不推荐在场景未加载完成之前加载新的场景,如此操作的结果不可预期!",
        s.nextSceneName, nextSceneName);
  // Both names are stored before the intermediate scene is requested, because OrnLoading reads
  // them once it wakes and runs.
  s.nextSceneName = std::string(nextSceneName);
  s.loadingSceneName =
      otherLoadingSceneName.empty() ? ConfiguredLoadingSceneName() : std::string(otherLoadingSceneName);
  clay::SceneManager::LoadScene(LOADING_SCENE_NAME, clay::LoadSceneMode::Single);
  s.loadingStarted = true;
}

void OrnSceneLoader::LoadSceneComplete() {
  auto& s = State();
  s.loadingStarted = false;
  s.loadingSceneName.clear();
}

std::string OrnSceneLoader::ConfiguredLoadingSceneName() {
  return OrnCfgExtOrnSceneLoaderEntry::LoadingSceneName();
}

// Also clears the next scene's name, which LoadSceneComplete keeps.
void OrnSceneLoader::Reset() { State() = SwitchState{}; }

}  // namespace Tovaro::Orn
