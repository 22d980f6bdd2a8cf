/*
 * Drops the splash view and then makes a single routing decision, which FirstScene answers without
 * loading anything.
 */
#include "game/frontend/start/initialize_project.h"

#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "product/native/nilo_android.h"

namespace Pantrovia {

void InitializeProject::Start() {
  Tovaro::Product::NiloAndroid::RemoveSplashView();
  // Only the welcome name is passed to the loader; for the other answer ChangeSceneToMaoChoice
  // makes the change, and the name serves just for the comparison.
  if (FirstScene() == ProjectSceneNames::欢迎场景)
    SceneLoadingManager::LoadScene(ProjectSceneNames::欢迎场景);
  else
    RestaurantCommonData::ChangeSceneToMaoChoice();
}

std::string InitializeProject::FirstScene() {
  return Data::StorageData::PlayerStorageData::IsFirstEnterGame() ? ProjectSceneNames::欢迎场景
                                                                  : ProjectSceneNames::Pantrovia欢迎场景;
}

}  // namespace Pantrovia
