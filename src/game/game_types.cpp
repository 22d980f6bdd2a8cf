/*
 * Gathers the registration functions of the game's areas and the shared UI behind one call. Each
 * function receives the same module reference and adds its own component types to it, so this list
 * decides which areas the registry learns about here. A new area needs its header above and its
 * call in the list; a new type in a listed area belongs in that area's own function.
 */
#include "game/game_types.h"

#include "engine/reflect/registry.h"
#include "game/appliance/appliance_types.h"
#include "game/clean/clean_types.h"
#include "game/cook/cook_types.h"
#include "game/cook/fire/fire_types.h"
#include "game/decorate/decorate_types.h"
#include "game/foundation/analytics/analytics_types.h"
#include "game/foundation/app/dont_destory_manager.h"
#include "game/foundation/audio/foundation_audio_types.h"
#include "game/foundation/character/foundation_character_types.h"
#include "game/foundation/data/foundation_data_types.h"
#include "game/foundation/gesture/gesture_types.h"
#include "game/foundation/ui/foundation_ui_types.h"
#include "game/frontend/download/download_list.h"
#include "game/frontend/frontend_types.h"
#include "game/frontend/privacy/private_demo.h"
#include "game/littlegame/littlegame_types.h"
#include "game/progression/progression_types.h"
#include "game/restaurant/folk_types.h"
#include "game/restaurant/restaurant_types.h"
#include "game/showcase/cheer_button.h"
#include "ui/animation/simple_animation.h"
#include "ui/components/bezier_curve.h"
#include "ui/components/mask_blur_effect.h"
#include "ui/components/visual_components.h"
#include "ui/ktr/international_layout.h"
#include "ui/ktr/transform_snapshots.h"
#include "ui/logcat/log_cat.h"
#include "ui/logcat/log_console.h"
#include "ui/logcat/sectioned_stream_bench.h"
#include "ui/math_validation/math_validation.h"
#include "ui/meshsplit/shatter_tool.h"
#include "ui/scroll/scroll_panel.h"

namespace Pantrovia {

void RegisterGameTypes() {
  // Has to be a reference: the functions below write into the registry's own module entry, and
  // entries made in a copy would be lost on return.
  auto& m = clay::TypeRegistry::Module("app-main");
  RegisterFoundationDataTypes(m);
  RegisterAnalyticsTypes(m);
  RegisterFoundationSceneTypes(m);
  RegisterFoundationAudioTypes(m);
  // Prefixes such as Character and LittleGame are namespaces inside Pantrovia and need no more;
  // the shared UI lies under Tovaro or PantroviaTools and is named from there.
  Character::RegisterCharacterTypes(m);
  RegisterMeshSplitTypes(m);
  Cook::RegisterCookTypes(m);
  Cook::RegisterFireTypes(m);
  RegisterVisualComponentTypes(m);
  RegisterBezierCurveTypes(m);
  Tovaro::KTRTools::RegisterTransformSnapshotTypes(m);
  PantroviaTools::KTR::RegisterInternationalLayoutTypes(m);
  RegisterMaskBlurTypes(m);
  Tovaro::Orn::Lib::RegisterScrollTypes(m);
  Tovaro::Orn::RegisterSimpleAnimationTypes(m);
  RegisterGestureTypes(m);
  RegisterFoundationUITypes(m);
  Tovaro::Orn::RegisterMathValidationTypes(m);
  Tovaro::Orn::LogCat::RegisterLogConsoleTypes(m);
  Tovaro::Orn::RegisterLogCatTypes(m);
  Tovaro::Orn::LogCat::RegisterSectionedStreamBenchTypes(m);
  Tovaro::Orn::RegisterPrivacyTypes(m);
  // Covers the player's PrivateDemo as well as the bench and its opener. Their registered names
  // differ in form: "PrivateDemo" stands alone, the other two carry the "Pantrovia." prefix.
  RegisterPrivacyBenchTypes(m);
  RegisterFrontendTypes(m);
  Showcase::RegisterShowcaseTypes(m);
  LittleGame::RegisterLittleGameTypes(m);
  RegisterDownloadTypes(m);
  RegisterRestaurantFolkTypes(m);
  RegisterProgressionTypes(m);
  Clean::RegisterCleanTypes(m);
  RegisterRestaurantDayTypes(m);
  RegisterDecorateTypes(m);
  Appliance::RegisterApplianceTypes(m);
}

}  // namespace Pantrovia
