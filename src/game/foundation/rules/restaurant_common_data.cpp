/*
 * Tops up building material once per run, tests reachability and moves between scenes. The scene
 * changes first set the flags or send the analytics events that go with the move, then hand a
 * fixed name to SceneLoadingManager. The button handlers only forward to them.
 */
#include "game/foundation/rules/restaurant_common_data.h"

#include "engine/net/network.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/data/building_state.h"
#include "game/foundation/rules/project_scene_names.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/frontend/loading/scene_loading_manager.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

// The flag drops before the unlocked test, so an already unlocked building uses up the check as
// well; only Reset arms it again.
void RestaurantCommonData::CheckData() {
  if (!IsNeedCheckData) return;
  IsNeedCheckData = false;
  auto japanese = PlayerStorageData::JapaneseRestaurantData();
  if (japanese->BuildingState == BuildingState::已解锁) return;
  // With 20 already in the building, 51 - 20 = 31 are needed: a stock of 10 is raised to 31, a
  // stock of 40 stays. The stock is never lowered.
  int32_t needed = TarggetJapanMatCount - japanese->MaterialCount;
  if (PlayerStorageData::MaterialCount() < needed) PlayerStorageData::SetMaterialCount(needed);
}

bool RestaurantCommonData::CheckNetwork() {
  return clay::Network::Reachability() != clay::Reachability::None;
}

void RestaurantCommonData::OnClickHomeButton() { ChangeSceneToWelcomeScene(); }

void RestaurantCommonData::ChangeSceneToWelcomeScene() {
  CollectingManager::SendEventBegin(EventCollectType::play页面);
  SceneLoadingManager::LoadScene(ProjectSceneNames::欢迎场景);
}

void RestaurantCommonData::OnClickReturnButton() { ChangeSceneToMaoChoice(); }

void RestaurantCommonData::ChangeSceneToMaoChoice() {
  // Set before the load is requested, so the flag is in place whenever the next scene reads it.
  isClickBackToSelectScene = true;
  CollectingManager::SendEvent(EventCollectType::选择页面_进入);
  CollectingManager::SendEventBegin(EventCollectType::模块选择页面);
  SceneLoadingManager::LoadScene(ProjectSceneNames::Pantrovia欢迎场景);
}

void RestaurantCommonData::ReturnFromLittleGameResult() {
  // A game chosen on the select screen goes back to its carousel; one started from the map, to the map.
  if (IsLittleGameFromSelectScene) return ChangeSceneToSelectScene();
  OnClickReturnButton();
}

void RestaurantCommonData::ChangeSceneToSelectScene() {
  isClickBackToSelectScene = true;
  SceneLoadingManager::LoadScene(ProjectSceneNames::副本选择场景);
}

void RestaurantCommonData::ChangeSceneToWesternInside() {
  SceneLoadingManager::LoadScene(ProjectSceneNames::西式餐厅内景);
}

void RestaurantCommonData::ChangeSceneToJapternInside() {
  SceneLoadingManager::LoadScene(ProjectSceneNames::日式餐厅内景);
}

// Loads the same scene as ChangeSceneToWelcomeScene; the flag alone tells the two apart, and no
// analytics event is sent.
void RestaurantCommonData::ChangeSceneToCharacterChooseScene() {
  IsToCharacterChooseScene = true;
  SceneLoadingManager::LoadScene(ProjectSceneNames::欢迎场景);
}

// These values repeat the initialisers in the class, so a flag added or changed there needs the
// same here. The registered running restaurant is not touched.
void RestaurantCommonData::Reset() {
  IsToCharacterChooseScene = false;
  isFirstEnterWelcomeScene = true;
  IsNeedCheckData = true;
  isClickBackToSelectScene = false;
  IsLittleGameFromSelectScene = false;
  IsLittlegameTest = false;
  WesternOpenDayCount = 1;
  JapaneseOpenDayCount = 1;
  IsFirstDecorateGuid = false;
  _isCanDragDecorateInScene = true;
  TempChalangeCookAITime = 0;
}

}  // namespace Pantrovia
