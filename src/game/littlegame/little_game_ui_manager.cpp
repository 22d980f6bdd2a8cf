/*
 * Chooses an opponent's look and puts dressed chefs where placeholders stand. LoadingMatch decides
 * the opponent once, saves that look and builds the chef from the same data, so the saved opponent
 * and the one on the stage agree. ReplaceWithChef also serves the map's entry panel.
 */
#include "game/littlegame/little_game_ui_manager.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"

namespace Pantrovia {

using Data::Character::CharacterData;
using Data::StorageData::PlayerStorageData;

CharacterData LittleGameUIManager::OpponentLook(const CharacterData& player, bool twoPlayers) {
  CharacterData look(Configs::Character::CharacterSex::女);
  if (!twoPlayers) {
    look.Sex = Utility::RandomEnum<Configs::Character::CharacterSex>();
    look.Random();
  }
  // Copied last, so that the player's clothes and hat win over whatever Random() chose.
  look.Cloth = player.Cloth;
  look.Hat = player.Hat;
  return look;
}

// A successful call hides the placeholder but keeps it, so a second call would add another chef
// beside the first; InitDataAndShow therefore calls this only while it holds no chef.
Character::CharacterControl* LittleGameUIManager::ReplaceWithChef(clay::Object& placeholder,
                                                                  const CharacterData& look) {
  auto made = ResourcesLoader::LoadCharacter(look.Sex);
  if (!made) {
    placeholder.SetActive(true);
    return nullptr;
  }
  clay::Object* chef = clay::Object::Instantiate(*made, placeholder.Parent());
  clay::Transform& at = placeholder.GetTransform();
  // Local values carry over unchanged because both objects have the same parent.
  chef->GetTransform().SetLocalPosition(at.LocalPosition());
  chef->GetTransform().SetLocalRotation(at.LocalRotation());
  chef->GetTransform().SetLocalScale(at.LocalScale());
  placeholder.SetActive(false);
  auto* control = chef->GetComponent<Character::CharacterControl>();
  if (!control) {
    clay::LogError("the chef template of sex {} has no CharacterControl; bake the content again",
                   int(look.Sex));
    return nullptr;
  }
  // The chef gets its own copy, so `look` need not outlive the call.
  control->Init(std::make_shared<CharacterData>(look), false);
  return control;
}

void LittleGameUIManager::LoadingMatch() {
  if (Stage) Stage->SetActive(true);
  auto player = PlayerStorageData::PlayerCharacterData();
  bool twoPlayers = CookGameStartManager::Instance()->CurrentMode == GameMode::双人模式;
  auto opponent = std::make_shared<CharacterData>(OpponentLook(*player, twoPlayers));
  PlayerStorageData::SetLittleGameCharacterData(opponent);
  if (PlayerCharacter) ReplaceWithChef(*PlayerCharacter, *player);
  if (OpponentCharacter) ReplaceWithChef(*OpponentCharacter, *opponent);
}

}  // namespace Pantrovia
