#include "game/littlegame/loading/cook_loading_manager.h"

#include "game/foundation/character/character_control.h"
#include "game/foundation/character/take_picture.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/display/little_game_ui_manager.h"

namespace Pantrovia {

void CookLoadingManager::LoadCharacter() {
  if (Stage) Stage->SetActive(true);
  if (!Character) return;
  auto look = Data::StorageData::PlayerStorageData::PlayerCharacterData();
  Character::CharacterControl* control = LittleGameUIManager::ReplaceWithChef(*Character, *look);
  if (!control) return;
  _chef = control;
  TakePicture::TakePictureOfRole(*control, true);
}

}  // namespace Pantrovia
