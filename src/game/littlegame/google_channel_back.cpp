#include "game/littlegame/google_channel_back.h"

#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/littlegame/display/cook_meal_pause_control.h"

namespace Pantrovia::LittleGame {

void GoogleChannelBack::OnEscape(const std::string& sceneName) {
  if (sceneName == ProjectSceneNames::Pantrovia欢迎场景 || sceneName == ProjectSceneNames::Loading) return;
  // A paused game must not stay paused on the map: its time and its paused channels are released.
  CookMealPauseControl::ReleasePause();
  RestaurantCommonData::OnClickReturnButton();
}

}  // namespace Pantrovia::LittleGame
