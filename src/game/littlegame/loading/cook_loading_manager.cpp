/*
 * Builds the chefs first and photographs them from a coroutine afterwards, so the pictures depend
 * on what LoadCharacter leaves in _chef and _opponent. The second chef's data is one shared
 * object: the same pointer sets up the model and goes into storage. LoadCharacter hands the
 * coroutine no follow-up action, so nothing is called back when the photos are done.
 */
#include "game/littlegame/loading/cook_loading_manager.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/character/take_picture.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/little_game_ui_manager.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

void CookLoadingManager::LoadCharacter() {
  if (Stage) Stage->SetActive(true);
  // The stage is already on here, so without a placeholder it shows with no chef made and no photo
  // taken.
  if (!Character) return;
  auto look = PlayerStorageData::PlayerCharacterData();
  _chef = LittleGameUIManager::ReplaceWithChef(*Character, *look);
  if (CookGameStartManager::Instance()->CurrentMode == GameMode::双人模式) {
    auto second =
        std::make_shared<Data::Character::CharacterData>(LittleGameUIManager::OpponentLook(*look, true));
    // The second look is saved below even when no model could be loaded for it.
    if (auto made = ResourcesLoader::LoadCharacter(second->Sex)) {
      clay::Object* chef = clay::Object::Instantiate(*made, GetObject().Parent());
      chef->GetTransform().SetPosition(kAside);
      _opponent = chef->GetComponent<Character::CharacterControl>();
      if (_opponent) _opponent->Init(second, false);
    }
    PlayerStorageData::SetLittleGameCharacterData(second);
  }
  StartCoroutine(TakeCharacterPicture(nullptr), "TakeCharacterPicture");
}

clay::Routine CookLoadingManager::TakeCharacterPicture(std::function<void()> action) {
  clay::LogError("尝试拍照！！");
  co_await clay::NextFrame();
  if (_chef) TakePicture::TakePictureOfRole(*_chef, true);
  co_await clay::NextFrame();
  if (_opponent) TakePicture::TakePictureOfRole(*_opponent, false);
  co_await clay::NextFrame();
  if (action) action();
}

}  // namespace Pantrovia
