/*
 * Gives the cooking game's reflected types their string ids in the module that is passed in. One
 * function does it in a single straight pass: enumerations and plain data first, mixed with the
 * challenge components, then the progress bar parts, the stations, steps, orders and assistants,
 * and last four calls that let the heat, step, kitchen and fry families add their own types to the
 * same module. Nothing is kept here between calls; all results go through the module reference or
 * the registry templates. Each id is written out by hand beside its type, so the pairing has to be
 * kept by whoever edits a line.
 */
#include "game/cook/cook_types.h"

#include "engine/assets/template_io.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/bars/horizontal_progress_bar.h"
#include "game/cook/bars/vertical_progress_bar.h"
#include "game/cook/challenge/challenge_ai.h"
#include "game/cook/challenge/challenge_fire.h"
#include "game/cook/challenge/challenge_screens.h"
#include "game/cook/challenge/cook_challenge_manager.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/dish/face_tool.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/finished_dish_show.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/kitchen/kitchen_types.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/assistants.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/cook_step_item_bar_control.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/cook/orders/reminder_control.h"
#include "game/cook/orders/show_cook_step_control.h"
#include "game/cook/orders/slip_row_clearance.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fry/fry_types.h"
#include "game/cook/steps/heat/heat_types.h"
#include "game/cook/steps/steps_types.h"

namespace Pantrovia::Cook {

// The ids are string literals, not derived from the C++ names. Renaming a class leaves its id as
// it was, while editing a literal changes the name the type is registered under, even if the class
// stays the same. Spellings such as AssitantAnimControl are therefore part of the id and not just
// a label.
void RegisterCookTypes(clay::ModuleInfo& m) {
  // CookType and CookerType are declared in Pantrovia, outside the Cook namespace, and their ids
  // have no Cook part for the same reason.
  clay::RegisterEnum<Pantrovia::CookType>(m, "Pantrovia.CookType");
  // The two kind enums number the same appliances differently, so a value of one must not be cast
  // to the other: the iron plate is 3 in CookType and 1 here, the oven 4 there and 3 here. Only
  // deep-fry has the same number, 2, in both.
  clay::RegisterEnum<Pantrovia::CookerType>(m, "Pantrovia.CookerType");
  clay::RegisterEnum<ContainerType>(m, "Pantrovia.Cook.ContainerType");
  // The direction picks the bar's shape: 0 is the dial with a turning needle, 1 the vertical bar
  // with a sliding marker.
  clay::RegisterEnum<ProgressBarDirection>(m, "Pantrovia.Cook.ProgressBarDirection");
  clay::RegisterEnum<BarBlockColor>(m, "Pantrovia.Cook.BarBlockColor");
  clay::RegisterEnum<CookProgressBarColorType>(m, "Pantrovia.Cook.CookProgressBarColorType");
  clay::RegisterEnum<ProgressBarType>(m, "Pantrovia.Cook.ProgressBarType");

  // Plain data goes through Register and anything that sits on a scene object through
  // RegisterComponent. CookStep is data: a step component holds it as a shared pointer to const
  // and reads it from there.
  clay::Register<CookStep>(m, "Pantrovia.Cook.CookStep");
  // The challenge components carry ids directly under Pantrovia, though they are named here from
  // inside the Cook namespace. A new id cannot be guessed from the C++ scope alone; follow the
  // neighbours of its group.
  clay::RegisterComponent<CookChallengeManager>(m, "Pantrovia.CookChallengeManager");
  clay::RegisterComponent<ChallengeAI>(m, "Pantrovia.ChallengeAI");
  clay::RegisterComponent<ChallengeTimeCounter>(m, "Pantrovia.ChallengeTimeCounter");
  clay::RegisterComponent<ChallengeSpotLightControl>(m, "Pantrovia.ChallengeSpotLightControl");
  clay::RegisterComponent<CookChallengeFireControl>(m, "Pantrovia.CookChallengeFireControl");
  clay::RegisterComponent<CookChallengeUIManager>(m, "Pantrovia.CookChallengeUIManager");
  clay::RegisterComponent<ShowVSControl>(m, "Pantrovia.ShowVSControl");
  clay::RegisterComponent<ShowDoneOneDishResult>(m, "Pantrovia.ShowDoneOneDishResult");
  clay::RegisterComponent<ShowChallengeResultControl>(m, "Pantrovia.ShowChallengeResultControl");
  clay::RegisterComponent<ShowSideControl>(m, "Pantrovia.ShowSideControl");
  clay::RegisterComponent<DishScoreShower>(m, "Pantrovia.DishScoreShower");
  clay::Register<DishData>(m, "Pantrovia.Cook.DishData");
  clay::Register<CookTypeInfo>(m, "Pantrovia.Cook.CookTypeInfo");
  clay::Register<CookTypeData>(m, "Pantrovia.Cook.CookTypeData");
  clay::Register<FaceData>(m, "Pantrovia.Cook.FaceData");
  clay::Register<ProgressBarDataItem>(m, "Pantrovia.Cook.ProgressBarDataItem");
  clay::Register<CookProgressBarData>(m, "Pantrovia.Cook.CookProgressBarData");
  // Four of the data types are also registered as data assets, after their ids have been given
  // above. CookStep, CookTypeInfo and ProgressBarDataItem have an id but no such call. These calls
  // take no module, so their effect is not tied to the one passed in.
  clay::RegisterDataAssetType<DishData>();
  clay::RegisterDataAssetType<CookTypeData>();
  clay::RegisterDataAssetType<FaceData>();
  clay::RegisterDataAssetType<CookProgressBarData>();

  clay::RegisterComponent<ProgressBarPointer>(m, "Pantrovia.Cook.ProgressBarPointer");
  clay::RegisterComponent<ColorBlocksControl>(m, "Pantrovia.Cook.ColorBlocksControl");
  clay::RegisterComponent<BarDoneButton>(m, "Pantrovia.Cook.BarDoneButton");
  clay::RegisterComponent<CookProgressBarBase>(m, "Pantrovia.Cook.CookProgressBarBase");
  clay::RegisterComponent<VerticalProgressBar>(m, "Pantrovia.Cook.VerticalProgressBar");
  clay::RegisterComponent<HorizontalProgressBar>(m, "Pantrovia.Cook.HorizontalProgressBar");
  clay::RegisterComponent<CookStepItemBarControl>(m, "Pantrovia.Cook.CookStepItemBarControl");

  // These state enums belong to the stations, step items and order items registered just below.
  clay::RegisterEnum<CookPlaceState>(m, "Pantrovia.Cook.CookPlaceState");
  clay::RegisterEnum<CookStepItemState>(m, "Pantrovia.Cook.CookStepItemState");
  clay::RegisterEnum<OrderItemState>(m, "Pantrovia.Cook.OrderItemState");
  clay::RegisterComponent<CookerBase>(m, "Pantrovia.Cook.CookerBase");
  clay::RegisterComponent<IronPlateCooker>(m, "Pantrovia.Cook.IronPlateCooker");
  clay::RegisterComponent<CookPlaceBase>(m, "Pantrovia.Cook.CookPlaceBase");
  clay::RegisterComponent<IronPlateFryCookPlace>(m, "Pantrovia.Cook.IronPlateFryCookPlace");
  clay::RegisterComponent<CookAreaController>(m, "Pantrovia.Cook.CookAreaController");
  clay::RegisterComponent<CookAreaDragController>(m, "Pantrovia.Cook.CookAreaDragController");
  // The base of the steps is registered under its own id as well. Its class description lists four
  // members: StepScore, IsSaveMaterial, IsSuspend and StopShowGestureHint; the protected run
  // state, such as the ended and focused flags, is left out of it.
  clay::RegisterComponent<CookStepControlBase>(m, "Pantrovia.Cook.CookStepControlBase");
  clay::RegisterComponent<CookStepItem>(m, "Pantrovia.Cook.CookStepItem");
  clay::RegisterComponent<OrderManager>(m, "Pantrovia.Cook.OrderManager");
  clay::RegisterComponent<OrderItem>(m, "Pantrovia.Cook.OrderItem");
  clay::RegisterComponent<AllOrderManager>(m, "Pantrovia.Cook.AllOrderManager");
  clay::RegisterComponent<SlipRowClearance>(m, "Pantrovia.Cook.SlipRowClearance");
  clay::RegisterComponent<ReminderControl>(m, "Pantrovia.Cook.ReminderControl");
  clay::RegisterComponent<AssitantAnimControl>(m, "Pantrovia.Cook.AssitantAnimControl");
  clay::RegisterComponent<ChooseAssistantControl>(m, "Pantrovia.Cook.ChooseAssistantControl");
  clay::RegisterComponent<AssistantCookControl>(m, "Pantrovia.Cook.AssistantCookControl");
  clay::RegisterComponent<AssistantTimeCounter>(m, "Pantrovia.Cook.AssistantTimeCounter");
  clay::RegisterComponent<ChooseCookWayControl>(m, "Pantrovia.Cook.ChooseCookWayControl");
  clay::RegisterComponent<GestureHintControl>(m, "Pantrovia.Cook.GestureHintControl");
  clay::RegisterComponent<ShowCookStepControl>(m, "Pantrovia.Cook.ShowCookStepControl");
  clay::RegisterComponent<ShowFinishedDishControl>(m, "Pantrovia.Cook.ShowFinishedDishControl");
  clay::RegisterComponent<FinishedDishManager>(m, "Pantrovia.Cook.FinishedDishManager");
  clay::RegisterComponent<CookManager>(m, "Pantrovia.Cook.CookManager");
  clay::RegisterComponent<KitchenTryOut>(m, "Pantrovia.Cook.KitchenTryOut");
  clay::RegisterComponent<BoardStepControl>(m, "Pantrovia.Cook.BoardStepControl");
  clay::RegisterComponent<ChopControl>(m, "Pantrovia.Cook.ChopControl");
  clay::RegisterComponent<ChopTomatoControl>(m, "Pantrovia.Cook.ChopTomatoControl");
  // Each family registers its own types into the same module, so a new heat, fry or kitchen type
  // can be added in its family's function without touching the list above.
  RegisterHeatStepTypes(m);
  RegisterStepsTypes(m);
  RegisterKitchenTypes(m);
  RegisterFryTypes(m);
}

}  // namespace Pantrovia::Cook
