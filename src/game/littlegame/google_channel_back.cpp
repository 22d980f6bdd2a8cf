#include "game/littlegame/google_channel_back.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace Pantrovia::LittleGame {

void GoogleChannelBack::OnEscape(const std::string& sceneName) {
  if (sceneName == kMapScene || sceneName == kLoadingScene) return;
  // A paused scene must not stay paused on the map.
  clay::Clock::SetTimeScale(1);
  if (!clay::SceneManager::CanLoad(kMapScene)) {
    clay::LogWarning("back key: there is no world map scene '{}' to return to from '{}'", kMapScene,
                     sceneName);
    return;
  }
  clay::SceneManager::LoadScene(kMapScene);
}

}  // namespace Pantrovia::LittleGame
