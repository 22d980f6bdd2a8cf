/*
 * Shows the menu object first, then has its NewFoodMenuManager, if present, set up the food data.
 */
#include "game/progression/menu/menu_try_out.h"

#include "game/progression/menu/new_food_menu_manager.h"

namespace Pantrovia::Menu {

void MenuTryOut::Start() {
  if (!Menu) return;
  Menu->SetActive(true);
  if (auto* menu = Menu->GetComponent<NewFoodMenuManager>()) menu->InitFoodMenuData();
}

}  // namespace Pantrovia::Menu
