/*
 * Enters the front end's component and enum types into the module it is given, each under a dotted
 * name written out by hand. The types come in groups: loading and start, welcome and opening, chef
 * editor, world map, and the mini-game parts that the loading screen uses. The work is not
 * confined to that module: the function also stores the address of InitializeProject::FirstScene
 * in a static member of KQInitScene. A new front-end component needs its header included here,
 * since the templates are instantiated with the type itself.
 */
#include "game/frontend/frontend_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/frontend/chef/customization_camera.h"
#include "game/frontend/chef/customization_character.h"
#include "game/frontend/chef/customization_edit.h"
#include "game/frontend/chef/customization_select.h"
#include "game/frontend/chef/customization_ui.h"
#include "game/frontend/common/idle_motion.h"
#include "game/frontend/common/model_view.h"
#include "game/frontend/common/world_anchor.h"
#include "game/frontend/loading/scene_loading_manager.h"
#include "game/frontend/map/map_choice_building_control.h"
#include "game/frontend/map/map_choice_click_item.h"
#include "game/frontend/map/map_choice_guid_control.h"
#include "game/frontend/map/map_choice_manager.h"
#include "game/frontend/map/map_choice_scene_manager.h"
#include "game/frontend/map/mapchoice_down_control.h"
#include "game/frontend/opening/open_manager.h"
#include "game/frontend/start/initialize_project.h"
#include "game/frontend/welcome/welcome_scene_manager.h"
#include "game/littlegame/cook_game_start_manager.h"
#include "game/littlegame/display/little_game_ui_manager.h"
#include "game/littlegame/little_game_start_item.h"
#include "game/littlegame/little_game_start_manager.h"
#include "game/littlegame/loading/cook_loading_manager.h"
#include "product/startup/kq_init_scene.h"

namespace Pantrovia {

// The compiler does not compare a name string with its template argument. Renaming a class leaves
// the old string in place without an error, so check each pair by eye when editing.
void RegisterFrontendTypes(clay::ModuleInfo& m) {
  // Enums go through their own call, separate from the components. LoadScene sets this one to
  // Normal when the target is in the build list and to Assetbundle otherwise.
  clay::RegisterEnum<SceneLoadingType>(m, "Pantrovia.SceneLoadingType");
  clay::RegisterComponent<IdleMotion>(m, "Pantrovia.IdleMotion");
  clay::RegisterComponent<WorldAnchor>(m, "Pantrovia.WorldAnchor");
  clay::RegisterComponent<ModelView>(m, "Pantrovia.ModelView");
  // The loading screen's component. Its looks depend on types registered at the end of this
  // function, so the two places belong together when the loading screen changes.
  clay::RegisterComponent<SceneLoadingManager>(m, "Pantrovia.SceneLoadingManager");
  clay::RegisterComponent<InitializeProject>(m, "Pantrovia.InitializeProject");
  // The start reads ahead only the scene that build scene 1 sends the player to.
  Tovaro::Product::KQInitScene::firstScene = &InitializeProject::FirstScene;
  clay::RegisterComponent<WelcomeSceneManager>(m, "Pantrovia.WelcomeSceneManager");
  // The Western interior's opening.
  clay::RegisterComponent<OpenCharacterControl>(m, "Pantrovia.OpenCharacterControl");
  // The string repeats the class name's spelling exactly; correcting only one of them would make
  // the two differ.
  clay::RegisterComponent<OpenContontrol>(m, "Pantrovia.OpenContontrol");
  clay::RegisterComponent<OpenManager>(m, "Pantrovia.OpenManager");
  clay::RegisterComponent<OpenEnd>(m, "Pantrovia.OpenEnd");
  clay::RegisterComponent<OpenMusic>(m, "Pantrovia.OpenMusic");
  // The chef editor.
  {
    using namespace Customization;
    // The using directive shortens only the template arguments. The strings are plain text, so
    // they still have to spell out the Customization part of the name.
    clay::RegisterEnum<CustomizationPart>(m, "Pantrovia.Customization.CustomizationPart");
    clay::RegisterComponent<CustomizationCharacterAnimator>(
        m, "Pantrovia.Customization.CustomizationCharacterAnimator");
    clay::RegisterComponent<CustomizationCharacter>(m, "Pantrovia.Customization.CustomizationCharacter");
    clay::RegisterComponent<CustomizationCharacterCameraManager>(
        m, "Pantrovia.Customization.CustomizationCharacterCameraManager");
    clay::RegisterComponent<CustomizationCharacterUISelectCharacterItem>(
        m, "Pantrovia.Customization.CustomizationCharacterUISelectCharacterItem");
    clay::RegisterComponent<CustomizationCharacterUISelectCharacter>(
        m, "Pantrovia.Customization.CustomizationCharacterUISelectCharacter");
    clay::RegisterComponent<CustomizationCharacterUIEditCharacterContentItem>(
        m, "Pantrovia.Customization.CustomizationCharacterUIEditCharacterContentItem");
    clay::RegisterComponent<CustomizationCharacterUIEditCharacterContent>(
        m, "Pantrovia.Customization.CustomizationCharacterUIEditCharacterContent");
    clay::RegisterComponent<CustomizationCharacterUIEditCharacterMenuButton>(
        m, "Pantrovia.Customization.CustomizationCharacterUIEditCharacterMenuButton");
    clay::RegisterComponent<CustomizationCharacterUIEditCharacterMenu>(
        m, "Pantrovia.Customization.CustomizationCharacterUIEditCharacterMenu");
    clay::RegisterComponent<CustomizationCharacterUIEditCharacter>(
        m, "Pantrovia.Customization.CustomizationCharacterUIEditCharacter");
    clay::RegisterComponent<CustomizationCharacterUI>(m, "Pantrovia.Customization.CustomizationCharacterUI");
  }
  // The world map.
  {
    using namespace MapChoice;
    // The braces end the chef editor's using directive before this one begins, so a name that both
    // namespaces declare would not become ambiguous here.
    clay::RegisterEnum<DownloadState>(m, "Pantrovia.MapChoice.DownloadState");
    clay::RegisterEnum<GuidPointType>(m, "Pantrovia.MapChoice.GuidPointType");
    clay::RegisterComponent<MapChoiceClickItem>(m, "Pantrovia.MapChoice.MapChoiceClickItem");
    // This class has a lower-case "c" in "Mapchoice", unlike its neighbours, and the string
    // follows it.
    clay::RegisterComponent<MapchoiceDownControl>(m, "Pantrovia.MapChoice.MapchoiceDownControl");
    clay::RegisterComponent<MapChoiceBuildingControl>(m, "Pantrovia.MapChoice.MapChoiceBuildingControl");
    clay::RegisterComponent<MapChoiceGuidControl>(m, "Pantrovia.MapChoice.MapChoiceGuidControl");
    clay::RegisterComponent<MapChoiceSceneManager>(m, "Pantrovia.MapChoice.MapChoiceSceneManager");
    clay::RegisterComponent<MapChoiceManager>(m, "Pantrovia.MapChoice.MapChoiceManager");
  }
  // The parts of the mini-game framework that the loading screen shows.
  clay::RegisterComponent<CookGameStartManager>(m, "Pantrovia.CookGameStartManager");
  // SceneLoadingManager looks for this component on its CookObject and calls LoadCharacter on it
  // for the chef look; if the component is not there, the object is shown without that call.
  clay::RegisterComponent<CookLoadingManager>(m, "Pantrovia.CookLoadingManager");
  clay::RegisterComponent<LittleGameStartItem>(m, "Pantrovia.LittleGameStartItem");
  clay::RegisterComponent<LittleGameStartManager>(m, "Pantrovia.LittleGameStartManager");
}

}  // namespace Pantrovia
