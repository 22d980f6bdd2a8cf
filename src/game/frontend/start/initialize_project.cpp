#include "game/frontend/start/initialize_project.h"

#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "product/native/nilo_android.h"

namespace Pantrovia {

void InitializeProject::Start() {
  Tovaro::Product::NiloAndroid::RemoveSplashView();
  if (Data::StorageData::PlayerStorageData::IsFirstEnterGame())
    SceneLoadingManager::LoadScene(ProjectSceneNames::欢迎场景);
  else
    RestaurantCommonData::ChangeSceneToMaoChoice();
}

}  // namespace Pantrovia
