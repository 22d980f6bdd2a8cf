#include "game/cook/kitchen/kitchen_try_out.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/cook/cook_resources.h"
#include "game/cook/kitchen/cook_manager.h"

namespace Pantrovia::Cook {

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
  auto dish = CookResources::LoadDishData(CookResources::DishFolder(kitchen->RestaurantType), DishName);
  if (!dish) return;
  clay::Object* slipObject = clay::Object::Create("订单Item " + DishName, &GetObject());
  _slip = slipObject->AddComponent<OrderItem>();
  _slip->OrderTemplate = OrderTemplate;
  _slip->Init(dish);
  kitchen->AddOrder({DishName});
  kitchen->InitCookDishInfo(1, dish->OptimumDuration);
  kitchen->StartCook();
  kitchen->EnterCookDish();
  _slip->StartCountDown();
  _slip->OpenOrder(LineParent.Get());
}

}  // namespace Pantrovia::Cook
