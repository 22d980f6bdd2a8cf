/*
 * Enters the types of the daily menu, the medals, the star-up ceremony, the rest night and the
 * draw machine into one module, each under a text name. A single function does it in one straight
 * pass, group by group, with no branches. Enums, scene components and plain data types each go
 * through their own register call, and one data type is also made known as a data asset. The
 * includes above supply the full class definitions these calls are instantiated with.
 */
#include "game/progression/progression_types.h"

#include "engine/assets/template_io.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/progression/ascend/ascend_satr_manager.h"
#include "game/progression/ascend/ascend_satr_ui_control.h"
#include "game/progression/ascend_star_progress_control.h"
#include "game/progression/draw/draw_controller.h"
#include "game/progression/draw/draw_manager.h"
#include "game/progression/draw/draw_simulator.h"
#include "game/progression/draw/egg_machine_controller.h"
#include "game/progression/draw/show_draw_result_control.h"
#include "game/progression/menu/medal_panal_control.h"
#include "game/progression/menu/menu_try_out.h"
#include "game/progression/menu/new_food_menu_coin_control.h"
#include "game/progression/menu/new_food_menu_item.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "game/progression/rest/ascend_star_board.h"
#include "game/progression/rest/ascend_star_littlegame_panel.h"
#include "game/progression/rest/ascend_star_rest_manager.h"
#include "game/progression/rest/ascend_star_sender.h"

namespace Pantrovia {

// Adding a type takes both its header above and a line here. The text name is written separately
// from the C++ name, so renaming a class leaves its string as it was, and the two have to be
// changed by hand if they are to stay alike.
void RegisterProgressionTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<Menu::ItemType>(m, "Pantrovia.Menu.ItemType");
  // Menu components drop the namespace level in their text name, so Menu::MedalRoundItem becomes
  // Pantrovia.MedalRoundItem, while the enum above keeps it.
  clay::RegisterComponent<Menu::NewFoodMenuItem>(m, "Pantrovia.NewFoodMenuItem");
  clay::RegisterComponent<Menu::NewFoodMenuItemContainer>(m, "Pantrovia.NewFoodMenuItemContainer");
  clay::RegisterComponent<Menu::NewFoodMenuBuildingStateControl>(m,
                                                                 "Pantrovia.NewFoodMenuBuildingStateControl");
  clay::RegisterComponent<Menu::NewFoodMenuManager>(m, "Pantrovia.NewFoodMenuManager");
  clay::RegisterComponent<Menu::NewFoodMenuCoinControl>(m, "Pantrovia.NewFoodMenuCoinControl");
  clay::RegisterComponent<Menu::MedalRoundItem>(m, "Pantrovia.MedalRoundItem");
  clay::RegisterComponent<Menu::MedalPanalControl>(m, "Pantrovia.MedalPanalControl");
  clay::RegisterComponent<Menu::MenuTryOut>(m, "Pantrovia.MenuTryOut");
  clay::RegisterComponent<AscendStarProgressControl>(m, "Pantrovia.AscendStarProgressControl");
  // The Ascend level is dropped in the same way. A Menu and an Ascend component with the same
  // short name would therefore end up asking for one and the same string.
  clay::RegisterComponent<Ascend::AscendBuildingAnimator>(m, "Pantrovia.AscendBuildingAnimator");
  clay::RegisterComponent<Ascend::AscendSatrManager>(m, "Pantrovia.AscendSatrManager");
  clay::RegisterComponent<Ascend::AscendBuildingManagerJap>(m, "Pantrovia.AscendBuildingManagerJap");
  clay::RegisterComponent<Ascend::AscendSatrUIControl>(m, "Pantrovia.AscendSatrUIControl");
  clay::RegisterComponent<Ascend::AscendSatrCameraControl>(m, "Pantrovia.AscendSatrCameraControl");
  clay::RegisterComponent<Ascend::AscendStarCutTimeItem>(m, "Pantrovia.AscendStarCutTimeItem");
  clay::RegisterComponent<Ascend::AscendStarTimeControl>(m, "Pantrovia.AscendStarTimeControl");
  clay::RegisterComponent<Ascend::AscendStarBoardControl>(m, "Pantrovia.AscendStarBoardControl");
  clay::RegisterComponent<Ascend::AscendStarTapArea>(m, "Pantrovia.AscendStarTapArea");
  clay::RegisterComponent<Ascend::AscendStarSenderControl>(m, "Pantrovia.AscendStarSenderControl");
  clay::RegisterComponent<Ascend::AscendStarLittlegamePanelControl>(
      m, "Pantrovia.AscendStarLittlegamePanelControl");
  clay::RegisterComponent<Ascend::AscendStarRestManager>(m, "Pantrovia.AscendStarRestManager");
  // These are plain described values, not components, hence Register instead of RegisterComponent.
  clay::Register<Draw::DrawItemConfig>(m, "Pantrovia.Draw.DrawItemConfig");
  clay::Register<Draw::DrawItemsConfig>(m, "Pantrovia.Draw.DrawItemsConfig");
  // Needed on top of the Register call for the same type, and it takes no module argument.
  clay::RegisterDataAssetType<Draw::DrawItemsConfig>();
  clay::Register<Draw::DrawResult>(m, "Pantrovia.Draw.DrawResult");
  // Unlike Menu and Ascend, the Draw components keep their namespace level in the text name.
  clay::RegisterComponent<Draw::DrawController>(m, "Pantrovia.Draw.DrawController");
  clay::RegisterComponent<Draw::DrawSimulator>(m, "Pantrovia.Draw.DrawSimulator");
  clay::RegisterComponent<Draw::EggMachineController>(m, "Pantrovia.Draw.EggMachineController");
  clay::RegisterComponent<Draw::ShowDrawResultControl>(m, "Pantrovia.Draw.ShowDrawResultControl");
  clay::RegisterComponent<Draw::PrizeGenerator>(m, "Pantrovia.Draw.PrizeGenerator");
  clay::RegisterComponent<Draw::DrawManager>(m, "Pantrovia.Draw.DrawManager");
}

}  // namespace Pantrovia
