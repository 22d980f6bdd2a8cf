/*
 * Swaps the loading screen's placeholder for the player's own chef, made from the template of the
 * saved sex and then dressed and photographed.
 */
#include "game/littlegame/cook_loading_manager.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/character/take_picture.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia {

void CookLoadingManager::LoadCharacter() {
  if (!Character) return;
  auto look = Data::StorageData::PlayerStorageData::PlayerCharacterData();
  auto made = ResourcesLoader::LoadCharacter(look->Sex);
  if (!made) {
    // The placeholder stays: the look still shows a chef.
    Character->SetActive(true);
    return;
  }
  // The chef becomes a sibling of the placeholder, so the copied local position, rotation and
  // scale mean the same place for both. The layer is copied too, as the instance would otherwise
  // keep its template's.
  clay::Object* chef = clay::Object::Instantiate(*made, Character->Parent());
  clay::Transform& at = Character->GetTransform();
  chef->GetTransform().SetLocalPosition(at.LocalPosition());
  chef->GetTransform().SetLocalRotation(at.LocalRotation());
  chef->GetTransform().SetLocalScale(at.LocalScale());
  chef->SetLayer(Character->Layer());
  Character->SetActive(false);
  auto* control = chef->GetComponent<Character::CharacterControl>();
  if (!control) {
    clay::LogError(
        "CookLoadingManager: the chef template of the player's sex has no CharacterControl; bake it again");
    return;
  }
  _chef = control;
  // The control receives a new CharacterData copied from the saved one, not the shared object
  // itself.
  control->Init(std::make_shared<Data::Character::CharacterData>(*look), false);
  TakePicture::TakePictureOfRole(*control, true);
}

}  // namespace Pantrovia
