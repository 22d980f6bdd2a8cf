#include "game/restaurant/ui/restaurant_common_ui_manager.h"

#include "engine/ui/canvas.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia {

void RestaurantCommonUIManager::Awake() {
  Singleton::Awake();
  if (auto* canvas = GetObject().GetComponent<clay::Canvas>(); canvas && UICamera)
    canvas->worldCamera = UICamera.Get();
}

void RestaurantCommonUIManager::HidePauseControl() {
  if (PauseControl) PauseControl->GetObject().SetActive(false);
}

void RestaurantCommonUIManager::ShowPauseConatrol() {
  if (PauseControl) PauseControl->GetObject().SetActive(true);
}

}  // namespace Pantrovia
