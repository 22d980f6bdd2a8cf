/*
 * Turns a pay animation's event into a coin group: the entry points differ only in template path
 * and coin count, and share one creation step. That step asks the payment manager for the coins'
 * scene point, which also pops up the price label, so the payment must be registered before the
 * pay clip reaches its event.
 */
#include "game/restaurant/economy/order_customer_pay_control.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/customer/customer_floor.h"
#include "game/restaurant/economy/order_pay_money_manager.h"

namespace Pantrovia {

void OrderCustomerPayControl::InitCoinTemplate_Happy() { Create(CoinTemplate_Happy, kHappyCoins); }
void OrderCustomerPayControl::InitCoinTemplate_Normal() { Create(CoinTemplate_Normal, kNormalCoins); }
void OrderCustomerPayControl::InitCoinTemplate_Unpalatable() {
  Create(CoinTemplate_Unpalatable, kUnpalatableCoins);
}
void OrderCustomerPayControl::InitCoinTemplate_Angry() { Create(CoinTemplate_Angry, kAngryCoins); }

void OrderCustomerPayControl::Create(const std::string& path, int coins) {
  auto tpl = clay::Resources::Load<clay::Object>(path);
  if (!tpl) {
    clay::LogError("OrderCustomerPayControl: no coin group \"{}\"; bake the cast", path);
    return;
  }
  clay::Transform* parent = CoinInitPoint ? CoinInitPoint.Get() : &GetObject().GetTransform();
  clay::Object* group = Utility::InstantiateGO(tpl.get(), parent, true, false);
  _currentCoinControl = group ? group->GetComponent<CoinControl>() : nullptr;
  OrderPayMoneyManager* pay = CustomerFloor::Current().GetPayMoneyManager();
  // Without a payment manager the coins go to the parent's own position. A template without a
  // CoinControl still shows its label.
  glm::vec3 at = pay ? pay->ShowPayMoneyUI(CustomerName) : parent->Position();
  if (_currentCoinControl) _currentCoinControl->SetData(at, coins, CustomerName);
}

}  // namespace Pantrovia
