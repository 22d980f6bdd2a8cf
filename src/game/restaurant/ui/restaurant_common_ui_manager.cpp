#include "game/restaurant/ui/restaurant_common_ui_manager.h"

#include "engine/ui/canvas.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia {

void RestaurantCommonUIManager::Awake() {
  Singleton::Awake();
  if (auto* canvas = GetObject().GetComponent<clay::Canvas>(); canvas && UICamera)
    canvas->worldCamera = UICamera.Get();
  // The coin bar is the game's own screen piece; the corner makes it when the scene has none.
  if (!EconomyObj && !clay::Object::FindObjectOfType<EconomyManager>())
    if (auto tpl = ResourcesLoader::LoadEconomyBar())
      EconomyObj = Utility::InstantiateGO(tpl.get(), &GetTransform(), true, true);
}

void RestaurantCommonUIManager::HidePauseControl() {
  if (PauseControl) PauseControl->GetObject().SetActive(false);
}

void RestaurantCommonUIManager::ShowPauseConatrol() {
  if (PauseControl) PauseControl->GetObject().SetActive(true);
}

}  // namespace Pantrovia
