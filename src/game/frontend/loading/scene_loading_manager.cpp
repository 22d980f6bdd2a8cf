// The switch itself: the build list's names, where the player comes from and goes, and the hand-over to
// the "Loading" scene. The loading screen's routine and looks are in scene_loading_looks.cpp.
#include "game/frontend/loading/scene_loading_manager.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

namespace {

// Build indices are handed out from 0 without gaps; this bounds the search when the list is short.
constexpr int kMaxBuildScenes = 256;

// "Assets/Scenes/欢迎场景.unity" gives "欢迎场景": the text after the last '/' and before the last '.'.
std::string SceneNameOfPath(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  size_t end = dot == std::string::npos || dot < start ? path.size() : dot;
  return path.substr(start, end - start);
}

}  // namespace

SceneLoadingManager::SwitchState& SceneLoadingManager::State() {
  static SwitchState state;
  return state;
}

void SceneLoadingManager::Reset() { State() = {}; }

void SceneLoadingManager::InitBuildScenes() {
  auto& names = State().allInBuildScenes;
  if (names) return;
  names.emplace();
  for (int i = 0; i < kMaxBuildScenes; ++i) {
    std::string path = clay::SceneManager::NameOfBuildIndex(i);
    if (path.empty()) break;
    names->push_back(SceneNameOfPath(path));
  }
}

void SceneLoadingManager::LoadScene(const std::string& sceneName) {
  InitBuildScenes();
  SwitchState& s = State();
  const auto& names = *s.allInBuildScenes;
  s.loadingType = std::find(names.begin(), names.end(), sceneName) != names.end()
                      ? SceneLoadingType::Normal
                      : SceneLoadingType::Assetbundle;
  clay::Scene* active = clay::SceneManager::ActiveScene();
  s.lastScene = active ? active->Name() : std::string();
  PlayerStorageData::SetLastProjectSceneName(s.lastScene);
  PlayerStorageData::SetCurrentProjectSceneName(sceneName);
  clay::LogInfo("当前场景{}", s.lastScene);
  clay::LogInfo("跳转场景{}", sceneName);
  s.nextScene = sceneName;
  // What only the scene left held goes as it is unloaded, before the loading screen is built, so its
  // pictures and models are never in memory beside the loading screen's, nor beside the next scene's
  // read behind it.
  static bool listening = false;
  if (!listening) {
    listening = true;
    clay::SceneManager::SceneUnloaded().Add([](clay::Scene&) {
      if (!std::exchange(State().sweepWhenLeft, false)) return;
      clay::Resources::UnloadUnusedAssets();
    });
  }
  s.sweepWhenLeft = true;
  clay::SceneManager::LoadScene(ProjectSceneNames::Loading);
}

float SceneLoadingManager::MinimumDisplaySeconds(int littleGameMode, const std::string& nextScene,
                                                 bool dayPass) {
  // Two players and the arcade show their own countdown, so the screen goes sooner.
  constexpr int kTwoPlayers = 1, kArcade = 2;
  if (littleGameMode == kTwoPlayers || littleGameMode == kArcade) return 3;
  if (nextScene.find("副本") != std::string::npos || dayPass) return 6;
  return 2;
}

}  // namespace Pantrovia
