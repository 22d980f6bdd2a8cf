/*
 * Ties C++ types to fixed text names in the module record that the caller passes in. A single
 * function does it in one pass, enums first and components after, and one component also gets four
 * of its methods bound as messages that go by name. It keeps no state and returns nothing, so its
 * whole effect is the entries left in that record.
 */
#include "game/restaurant/folk_types.h"

#include "engine/scene/component_registry.h"
#include "game/restaurant/customer/customer_animator.h"
#include "game/restaurant/customer/customer_try_out.h"
#include "game/restaurant/customer/customer_types.h"
#include "game/restaurant/customer/order_customer_control.h"
#include "game/restaurant/customer/order_think_control.h"
#include "game/restaurant/customer/scene_pin.h"
#include "game/restaurant/economy/coin_control.h"
#include "game/restaurant/economy/coin_generator.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/economy/order_customer_pay_control.h"
#include "game/restaurant/economy/order_pay_money_manager.h"
#include "game/restaurant/settlement/settlement_manager.h"
#include "game/restaurant/waiter/order_waiter_control.h"
#include "game/restaurant/waiter/waiter_animator.h"

namespace Pantrovia {

// The names are plain string literals with the namespace spelled out in front. Renaming a C++
// class therefore leaves its registered name alone, while editing a string changes the name that a
// lookup by text has to use.
void RegisterRestaurantFolkTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<CustomerSitIndex>(m, "Pantrovia.CustomerSitIndex");
  clay::RegisterEnum<ThinkFaceState>(m, "Pantrovia.ThinkFaceState");
  clay::RegisterEnum<CustomerPayMoneyType>(m, "Pantrovia.CustomerPayMoneyType");
  clay::RegisterComponent<CustomerAnimator>(m, "Pantrovia.CustomerAnimator");
  clay::RegisterComponent<OrderCustomerControl>(m, "Pantrovia.OrderCustomerControl");
  clay::RegisterComponent<CustomerTryOut>(m, "Pantrovia.CustomerTryOut");
  clay::RegisterComponent<OrderThinkControl>(m, "Pantrovia.OrderThinkControl");
  clay::RegisterComponent<OrderThinkManager>(m, "Pantrovia.OrderThinkManager");
  clay::RegisterComponent<ScenePin>(m, "Pantrovia.ScenePin");
  clay::RegisterComponent<EconomyCoinControl>(m, "Pantrovia.EconomyCoinControl");
  clay::RegisterComponent<EconomyManager>(m, "Pantrovia.EconomyManager");
  clay::RegisterComponent<EconomyShopControl>(m, "Pantrovia.EconomyShopControl");
  clay::RegisterComponent<OrderPayMoneyControl>(m, "Pantrovia.OrderPayMoneyControl");
  clay::RegisterComponent<OrderPayMoneyManager>(m, "Pantrovia.OrderPayMoneyManager");
  clay::RegisterComponent<CoinControl>(m, "Pantrovia.CoinControl");
  clay::RegisterComponent<CoinItem>(m, "Pantrovia.CoinItem");
  clay::RegisterComponent<CoinGenerator>(m, "Pantrovia.CoinGenerator");
  // The four messages chain onto the value returned by this one registration, so they belong to
  // this component alone, and the statement ends after the last of them. The compiler checks that
  // each method pointer exists, but not that the text beside it matches, so a renamed method needs
  // its string looked at by hand.
  clay::RegisterComponent<OrderCustomerPayControl>(m, "Pantrovia.OrderCustomerPayControl")
      .Message("InitCoinTemplate_Happy", &OrderCustomerPayControl::InitCoinTemplate_Happy)
      .Message("InitCoinTemplate_Normal", &OrderCustomerPayControl::InitCoinTemplate_Normal)
      .Message("InitCoinTemplate_Unpalatable", &OrderCustomerPayControl::InitCoinTemplate_Unpalatable)
      .Message("InitCoinTemplate_Angry", &OrderCustomerPayControl::InitCoinTemplate_Angry);
  clay::RegisterComponent<SettlementProgressControl>(m, "Pantrovia.SettlementProgressControl");
  clay::RegisterComponent<SettlementStarControl>(m, "Pantrovia.SettlementStarControl");
  clay::RegisterComponent<SettlementCoinControl>(m, "Pantrovia.SettlementCoinControl");
  clay::RegisterComponent<SettlementManager>(m, "Pantrovia.SettlementManager");
  // The base animator is entered under a name of its own, next to the plain and the Japanese one,
  // which makes three separate entries.
  clay::RegisterComponent<WaiterAnimatorBase>(m, "Pantrovia.WaiterAnimatorBase");
  clay::RegisterComponent<WaiterAnimator>(m, "Pantrovia.WaiterAnimator");
  clay::RegisterComponent<JapaneseWaiterAnimator>(m, "Pantrovia.JapaneseWaiterAnimator");
  clay::RegisterComponent<WaiterCloth>(m, "Pantrovia.WaiterCloth");
  clay::RegisterComponent<OrderWaiterControl>(m, "Pantrovia.OrderWaiterControl");
}

}  // namespace Pantrovia
