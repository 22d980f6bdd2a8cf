/*
 * Enters the select screen's types in the module's registry, each under a fixed full name given as
 * a string. The two data types, CookDrawConfig and GameItemDataSource, take a pair of calls, while
 * the components take a single one. The function keeps no state of its own; it works on the module
 * passed in.
 */
#include "game/littlegame/select/select_types.h"

#include "engine/assets/template_io.h"
#include "engine/scene/component_registry.h"
#include "game/littlegame/cook_draw_data_manager.h"
#include "game/littlegame/little_game_star_scroll_rect.h"
#include "game/littlegame/select/challenge_ui_controller.h"
#include "game/littlegame/select/cook_scroll_controllers.h"
#include "game/littlegame/select/game_select_item.h"
#include "game/littlegame/select/game_select_scroll.h"
#include "game/littlegame/select/little_game_choose.h"
#include "game/littlegame/select/title_control.h"

namespace Pantrovia::LittleGame {

void RegisterSelectScreenTypes(clay::ModuleInfo& m) {
  // A data asset is registered by name first and then entered as an asset type by a second call.
  // This name has no LittleGame part, unlike the others below, so it can't be worked out from
  // their pattern.
  clay::Register<CookDrawConfig>(m, "Pantrovia.CookDrawConfig");
  clay::RegisterDataAssetType<CookDrawConfig>();
  clay::Register<GameItemDataSource>(m, "Pantrovia.LittleGame.GameItemDataSource");
  clay::RegisterDataAssetType<GameItemDataSource>();
  // From here down the types are components, one call for each; a new component of this screen
  // gets its name the same way.
  clay::RegisterComponent<CookDrawDataManager>(m, "Pantrovia.LittleGame.CookDrawDataManager");
  clay::RegisterComponent<LittleGameStarScrollRect>(m, "Pantrovia.LittleGame.LittleGameStarScrollRect");
  clay::RegisterComponent<CookScrollPanelMouseController>(
      m, "Pantrovia.LittleGame.CookScrollPanelMouseController");
  clay::RegisterComponent<CookScrollPanelGlideController>(
      m, "Pantrovia.LittleGame.CookScrollPanelGlideController");
  clay::RegisterComponent<CookScrollPanelElasticBackController>(
      m, "Pantrovia.LittleGame.CookScrollPanelElasticBackController");
  clay::RegisterComponent<ScrollPanelMouseFlipController>(
      m, "Pantrovia.LittleGame.ScrollPanelMouseFlipController");
  clay::RegisterComponent<GameSelectItem>(m, "Pantrovia.LittleGame.GameSelectItem");
  clay::RegisterComponent<TitleControl>(m, "Pantrovia.LittleGame.TitleControl");
  clay::RegisterComponent<GameSelectScroll>(m, "Pantrovia.LittleGame.GameSelectScroll");
  clay::RegisterComponent<ChallengeUIController>(m, "Pantrovia.LittleGame.ChallengeUIController");
  clay::RegisterComponent<LittleGameChoose>(m, "Pantrovia.LittleGame.LittleGameChoose");
  clay::RegisterComponent<LittleGameChooseButton>(m, "Pantrovia.LittleGame.LittleGameChooseButton");
  clay::RegisterComponent<ChefChallengeEntry>(m, "Pantrovia.LittleGame.ChefChallengeEntry");
  clay::RegisterComponent<CookWelcomeManager>(m, "Pantrovia.LittleGame.CookWelcomeManager");
}

}  // namespace Pantrovia::LittleGame
