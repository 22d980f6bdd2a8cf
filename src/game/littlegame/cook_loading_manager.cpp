#include "game/littlegame/cook_loading_manager.h"

#include "engine/scene/object.h"

namespace Pantrovia {

void CookLoadingManager::LoadCharacter() {
  if (Character) Character->SetActive(true);
}

}  // namespace Pantrovia
