/*
 * Enters the enums and components of the restaurant day into the module record it is given, each
 * under a fixed text name. Enums go first, components follow, and a separate read-ahead
 * registration closes the pass. Nothing is created or started here apart from those entries.
 */
#include "game/restaurant/restaurant_types.h"
#include "game/restaurant/stage/stage_effects.h"

#include "engine/scene/component_registry.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_manager.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/customer/order_think_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_in_desk.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/scene/scene_door_control.h"
#include "game/restaurant/ui/guide_manager.h"
#include "game/restaurant/ui/restaurant_common_ui_manager.h"
#include "game/restaurant/ui/restaurant_pause_control.h"
#include "game/restaurant/ui/restaurant_tap_hint.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"
#include "game/restaurant/waiter/order_waiter_control.h"

namespace Pantrovia {

void RegisterRestaurantDayTypes(clay::ModuleInfo& m) {
  // Both table enums are described with their Chinese member names, and their numbers run from 0
  // to 2 for the state and from 0 to 5 for the table. Inserting a member in the middle would shift
  // the numbers after it.
  clay::RegisterEnum<DeskState>(m, "Pantrovia.DeskState");
  clay::RegisterEnum<DeskIndex>(m, "Pantrovia.DeskIndex");
  clay::RegisterEnum<GuideMaskType>(m, "Pantrovia.GuideMaskType");
  clay::RegisterEnum<GuideMaskScaleType>(m, "Pantrovia.GuideMaskScaleType");
  clay::RegisterEnum<BlockSideType>(m, "Pantrovia.BlockSideType");
  clay::RegisterComponent<RestaurantManager>(m, "Pantrovia.RestaurantManager");
  clay::RegisterComponent<RestaurantUIManager>(m, "Pantrovia.RestaurantUIManager");
  clay::RegisterComponent<RestaurantCommonUIManager>(m, "Pantrovia.RestaurantCommonUIManager");
  clay::RegisterComponent<RestaurantPauseControl>(m, "Pantrovia.RestaurantPauseControl");
  clay::RegisterComponent<RestaurantTapHint>(m, "Pantrovia.RestaurantTapHint");
  clay::RegisterComponent<RestaurantCameraControl>(m, "Pantrovia.RestaurantCameraControl");
  clay::RegisterComponent<StageMaskControl>(m, "Pantrovia.StageMaskControl");
  clay::RegisterComponent<OpeningSpotLightControl>(m, "Pantrovia.OpeningSpotLightControl");
  clay::RegisterComponent<ScrollItemsControl>(m, "Pantrovia.ScrollItemsControl");
  // The shake is also bound as a message, so it can be called by its text name as well as through
  // C++. Its companions that start and stop the shaking are not bound here and are reached as
  // ordinary methods.
  clay::RegisterComponent<OrderCustomerManager>(m, "Pantrovia.OrderCustomerManager")
      .Message("ShakeThinkControl", &OrderCustomerManager::ShakeThinkControl);
  // The customer manager keeps its components of this type in a map by table, so the type needs an
  // entry apart from the manager's.
  clay::RegisterComponent<OrderCustomerInDesk>(m, "Pantrovia.OrderCustomerInDesk");
  clay::RegisterComponent<SceneDoorControl>(m, "Pantrovia.SceneDoorControl");
  clay::RegisterComponent<SceneDoorCurtainControl>(m, "Pantrovia.SceneDoorCurtainControl");
  clay::RegisterComponent<TakeBreakManager>(m, "Pantrovia.TakeBreakManager");
  clay::RegisterComponent<UpdateBlocks>(m, "Pantrovia.UpdateBlocks");
  clay::RegisterComponent<GuideMaskController>(m, "Pantrovia.GuideMaskController");
  // Takes no module argument, so whatever it sets up does not go through the record filled above.
  RegisterRestaurantReadAhead();
}

}  // namespace Pantrovia
