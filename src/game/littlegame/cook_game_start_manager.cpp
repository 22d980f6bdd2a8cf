#include "game/littlegame/cook_game_start_manager.h"

#include "engine/scene/transform.h"

namespace Pantrovia {

void CookGameStartManager::Awake() {
  HelperSingleton<CookGameStartManager>::Awake();
  clay::Object* root = &GetObject();
  while (root->Parent()) root = root->Parent();
  clay::Object::DontDestroyOnLoad(root);
}

}  // namespace Pantrovia
