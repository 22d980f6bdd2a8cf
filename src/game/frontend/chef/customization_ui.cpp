/*
 * Passes control between the two screens through callbacks set in Start: a pick arrives in
 * StartEditeCharacter, the return button in StartSelectCharacter, the confirm button in
 * EditConfirm. _currentCharacter is set on the pick and read on confirming, so EditConfirm saves
 * nothing without one.
 */
#include "game/frontend/chef/customization_ui.h"

#include "engine/base/log.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::Customization {

using Data::StorageData::PlayerStorageData;

void CustomizationCharacterUI::Start() {
  if (SelectCharacter) {
    SelectCharacter->Init();
    SelectCharacter->SetConfirmCallback({this, &CustomizationCharacterUI::StartEditeCharacter});
  }
  if (EditCharacter) {
    EditCharacter->SetConfirmCallback({this, &CustomizationCharacterUI::EditConfirm});
    EditCharacter->SetReturnCallback({this, &CustomizationCharacterUI::StartSelectCharacter});
  }
}

void CustomizationCharacterUI::StartSelectCharacter() {
  if (SelectCharacter) SelectCharacter->Init();
}

void CustomizationCharacterUI::StartEditeCharacter(CustomizationCharacter* character) {
  _currentCharacter = character;
  if (EditCharacter && character) EditCharacter->Init(character);
}

void CustomizationCharacterUI::EditConfirm() {
  if (EditCharacter) EditCharacter->GetObject().SetActive(false);
  CollectingManager::SendEvent(EventCollectType::角色编辑页面打钩键_点击);
  if (!_currentCharacter) return;
  // The model's own record, which its part operations have written.
  PlayerStorageData::SetPlayerCharacterData(_currentCharacter->Data());
  // The look is stored before the reaction plays; the first-entry flag and the scene change wait
  // for its end. The editing page ended in there was begun by SelectCharacter.
  _currentCharacter->PlayEnd([] {
    clay::LogInfo("完成");
    PlayerStorageData::SetIsFirstEnterGame(false);
    CollectingManager::SendEventEnd(EventCollectType::角色编辑页面);
    // Only a player still at 零星 goes straight into the restaurant, whose page is begun here.
    if (PlayerStorageData::WesternRestaurantData()->RestaurantLevel != RestaurantLevel::零星) {
      RestaurantCommonData::ChangeSceneToMaoChoice();
    } else {
      CollectingManager::SendEventBegin(EventCollectType::西餐厅);
      RestaurantCommonData::ChangeSceneToWesternInside();
    }
  });
}

}  // namespace Pantrovia::Customization
