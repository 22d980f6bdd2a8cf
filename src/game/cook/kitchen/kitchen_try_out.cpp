#include "game/cook/kitchen/kitchen_try_out.h"

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/finished_dish_show.h"
#include "game/cook/orders/all_order_manager.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kOrderTalkSeconds = 2.5f;
}  // namespace

void KitchenTryOut::Start() {
  CookManager* kitchen = CookManager::Current();
  if (!kitchen) {
    clay::LogError("KitchenTryOut on '{}' needs a CookManager in the scene", GetObject().Path());
    return;
  }
  kitchen->Init();
  // No cooker drawer here: the record's cookers and the drink machine stand on their stations.
  kitchen->InitCookerFromRecord();
  kitchen->InitDrinkerCooker(kitchen->RestaurantType, nullptr);
  Order({DishName});
}

void KitchenTryOut::Order(const std::vector<std::string>& dishes) {
  CookManager* kitchen = CookManager::Current();
  if (!kitchen || dishes.empty()) return;
  // Stopping the last order hides the finished-dish show, where the kitchen could no longer find it:
  // it stays in the scene for this order's dishes.
  auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>();
  kitchen->StopCook(true);
  if (show) show->GetObject().SetActive(true);
  kitchen->AddOrder(dishes);
  kitchen->SetPeopleCount(int(dishes.size()), false);
  // Stopping the last order slid the board away: the new one brings it back.
  if (auto* board = AllOrderManager::Current()) board->Show(false);
  // As if a waiter took the order: cooking starts when the talk would end, or at once when the player
  // taps a slip first (the board starts it then).
  clay::Ref<CookManager> ref(kitchen);
  clay::DelayedCall(this, kOrderTalkSeconds, [ref] {
    if (ref) ref->StartCook();
  });
  if (!OpenOrderAtOnce) return;
  if (auto* board = AllOrderManager::Current())
    if (OrderItem* slip = Slip()) board->OpenAtOnce(slip);
}

OrderItem* KitchenTryOut::Slip() const {
  auto* board = AllOrderManager::Current();
  if (!board) return nullptr;
  if (board->CurentOrder) return board->CurentOrder.Get();
  return board->OrderItemList.empty() ? nullptr : board->OrderItemList.front().Get();
}

}  // namespace Pantrovia::Cook
