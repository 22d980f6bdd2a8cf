#pragma once
// Facade module "Loading": the framework's scene switch.
#include <string>
#include <string_view>

#include "framework/core/scene/orn_scene_loader.h"

namespace Tovaro::Orn {

struct OrnLoadingKalapi {
  static bool IsLoading() { return OrnSceneLoader::IsLoading(); }
  /// The spelling is the facade's own.
  static std::string NexeSceneName() { return OrnSceneLoader::NextSceneName(); }
  static std::string LoadingSceneName() { return OrnSceneLoader::LoadingSceneName(); }
  static void LoadScene(std::string_view nextScene) { OrnSceneLoader::LoadScene(nextScene); }
  static void LoadScene(std::string_view nextScene, std::string_view otherLoadingSceneName) {
    OrnSceneLoader::LoadScene(nextScene, otherLoadingSceneName);
  }
};

}  // namespace Tovaro::Orn
