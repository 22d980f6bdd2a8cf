#include "game/littlegame/google_channel_back.h"

#include "engine/base/clock.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"

namespace Pantrovia::LittleGame {

void GoogleChannelBack::OnEscape(const std::string& sceneName) {
  if (sceneName == ProjectSceneNames::Pantrovia欢迎场景 || sceneName == ProjectSceneNames::Loading) return;
  // A paused scene must not stay paused on the map.
  clay::Clock::SetTimeScale(1);
  RestaurantCommonData::OnClickReturnButton();
}

}  // namespace Pantrovia::LittleGame
