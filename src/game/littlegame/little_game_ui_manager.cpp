#include "game/littlegame/little_game_ui_manager.h"

#include "engine/scene/object.h"

namespace Pantrovia {

void LittleGameUIManager::LoadingMatch() {
  if (PlayerCharacter) PlayerCharacter->SetActive(true);
  if (OpponentCharacter) OpponentCharacter->SetActive(true);
}

}  // namespace Pantrovia
