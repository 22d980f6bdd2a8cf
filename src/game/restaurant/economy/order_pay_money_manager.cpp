/*
 * Keeps the current batch of payments in maps keyed by customer name, plus counters of registered
 * and landed customers. A payment is registered first, its label and coin point are asked for when
 * the pay animation produces the coins, and each finished coin group raises the landed count until
 * the batch closes.
 */
#include "game/restaurant/economy/order_pay_money_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/customer/scene_pin.h"

namespace Pantrovia {

void OrderPayMoneyControl::OnInit(glm::vec3 pos, int price) {
  GetObject().GetTransform().SetPosition(pos);
  if (!text) text = GetObject().GetComponentInChildren<clay::Text>(true);
  if (text) text->text = LabelText(price);
}

// The label grows from nothing in half a second, then fades and rises together. The end of the
// one-second rise destroys it, 1.5 seconds after the call.
void OrderPayMoneyControl::SetMoney() {
  clay::Transform& t = GetObject().GetTransform();
  t.SetLocalScale(glm::vec3(0));
  // Each tween below dies with this label, so its callbacks never find it gone.
  clay::Tween::Scale(t, 1, .5f).SetOwner(this).OnComplete([this] {
    if (text) clay::Tween::Fade(*text, 0, .8f).SetDelay(.3f);
    auto gone = [this] { clay::Object::Destroy(&GetObject()); };
    auto* pin = GetObject().GetComponent<ScenePin>();
    // For a pinned label the pin's own offset is animated, not the transform, so the rise adds to
    // the place the pin gives it.
    if (pin && pin->Target) {
      clay::Ref<ScenePin> p(pin);
      clay::Tween::To<float>(
          this, [p] { return p ? p->rise.y : 0.f; },
          [p](float y) {
            if (p) p->rise.y = y;
          },
          pin->rise.y + 50, 1)
          .OnComplete(gone);
      return;
    }
    clay::Transform& tr = GetObject().GetTransform();
    clay::Tween::MoveY(tr, 50, 1).SetRelative().SetOwner(this).OnComplete(gone);
  });
}

void OrderPayMoneyManager::OnPayMoney(CustomerName name, int price, glm::vec3 pos, glm::vec3 targetInScenePos,
                                      std::function<void()> UIFlyEndCallback, int deskCustomerCount) {
  // A name may be registered once per batch: a second call would replace its entries yet still
  // raise the count that must land.
  CurrentPriceDic[name] = price;
  if (auto tpl = clay::Resources::Load<clay::Object>(payControl)) {
    clay::Object* o = Utility::InstantiateGO(tpl.get(), &GetObject().GetTransform(), true, true);
    if (auto* label = o ? o->GetComponent<OrderPayMoneyControl>() : nullptr) {
      label->OnInit(pos, price);
      _currentPayMoneyUI[name] = label;
    }
  } else {
    clay::LogError("OrderPayMoneyManager: no label template \"{}\"; bake the restaurant UI", payControl);
  }
  _currentCoinEndPos[name] = targetInScenePos;
  _PlayPayEndCallback = std::move(UIFlyEndCallback);
  // The largest desk size given so far is kept. With three expected and one registered, the first
  // landing compares 1 with max(1, 3) and waits on.
  _deskCustomerCount = std::max(_deskCustomerCount, deskCustomerCount);
  ++_targetCustomerCount;
  clay::LogInfo("目标人数！！！{}", _targetCustomerCount);
}

OrderPayMoneyControl* OrderPayMoneyManager::LabelOf(CustomerName name) const {
  auto it = _currentPayMoneyUI.find(name);
  return it == _currentPayMoneyUI.end() ? nullptr : it->second.Get();
}

// Registration must come first; an unknown name is logged and gets the manager's own position.
glm::vec3 OrderPayMoneyManager::ShowPayMoneyUI(CustomerName name) {
  auto at = _currentCoinEndPos.find(name);
  if (at == _currentCoinEndPos.end()) {
    clay::LogError("{}识别不到！！！", Utility::EnumName(name));
    return GetObject().GetTransform().Position();
  }
  auto label = _currentPayMoneyUI.find(name);
  if (label != _currentPayMoneyUI.end() && label->second) {
    label->second->GetObject().SetActive(true);
    label->second->SetMoney();
  }
  return at->second;
}

int OrderPayMoneyManager::GetPrice(CustomerName name) const {
  auto it = CurrentPriceDic.find(name);
  if (it == CurrentPriceDic.end()) {
    clay::LogError("{}识别不到！！！", Utility::EnumName(name));
    return 0;
  }
  return it->second;
}

void OrderPayMoneyManager::OnFlyEndCallback() {
  ++_currentCount;
  clay::LogInfo("执行完！！{}", _currentCount);
  if (_currentCount < std::max(_targetCustomerCount, _deskCustomerCount)) return;
  // Empty the batch before the end action runs: it may seat the next desk, whose payments start anew.
  auto end = std::move(_PlayPayEndCallback);
  _PlayPayEndCallback = nullptr;
  CurrentPriceDic.clear();
  _currentPayMoneyUI.clear();
  _currentCoinEndPos.clear();
  _targetCustomerCount = 0;
  _currentCount = 0;
  _deskCustomerCount = 0;
  if (end) end();
}

}  // namespace Pantrovia
