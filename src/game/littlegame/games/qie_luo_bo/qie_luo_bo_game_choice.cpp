/*
 * Picks between the two game roots of one scene from the game type in the saved record.
 */
#include "game/littlegame/games/qie_luo_bo/qie_luo_bo_game_choice.h"

#include "engine/base/log.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/loading/scene_loading_manager.h"

namespace Pantrovia::LittleGame::QieLuoBo {

void QieLuoBoGameChoice::Awake() {
  bool knifeRow = Data::StorageData::PlayerStorageData::LittleGameData()->GameType == LittleGameType::切萝卜;
  clay::Object* chosen = knifeRow ? QieLuoBo.Get() : QieShuCai.Get();
  clay::Object* other = knifeRow ? QieShuCai.Get() : QieLuoBo.Get();
  // The other root goes to sleep first, so this method never leaves both awake together.
  if (other) other->SetActive(false);
  if (chosen) return chosen->SetActive(true);
  // Reached only when the started game's root is not set.
  clay::LogError("{}: this scene holds no {}; back to the map", GetObject().Name(),
                 knifeRow ? "knife row" : "swipe cut");
  SceneLoadingManager::LoadScene(ProjectSceneNames::Pantrovia欢迎场景);
}

}  // namespace Pantrovia::LittleGame::QieLuoBo
