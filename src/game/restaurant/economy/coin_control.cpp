/*
 * Turns the coins a customer leaves on the desk into flights to the coin bar and settles the
 * payment as they land. OnEnable gathers the coins of the group, SetData places them and schedules
 * Launch, and Launch staggers their flights, which end in Land. Land compares its landings with
 * the count given to SetData, not with the gathered coins, so the two numbers have to agree.
 * Nothing resets the landed count, so an instance serves one payment.
 */
#include "game/restaurant/economy/coin_control.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/customer/customer_floor.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/economy/order_pay_money_manager.h"

namespace Pantrovia {

namespace {
constexpr const char* kPlaced = AudioKeys::Effect::CTXS13020;
constexpr const char* kLaunch = AudioKeys::Effect::CTXS13021;
constexpr const char* kLanded = AudioKeys::Effect::CTXS13022;
}  // namespace

void CoinControl::OnEnable() {
  // Emptied first, so that enabling the object again does not list a coin twice.
  _currentCoinLists.clear();
  if (!CurrentCoinGroup) return;
  for (size_t i = 0; i < CurrentCoinGroup->ChildCount(); ++i)
    _currentCoinLists.push_back(&CurrentCoinGroup->Child(i).GetTransform());
}

void CoinControl::SetData(glm::vec3 targetPosInScene, int coinCount, Pantrovia::CustomerName customerName) {
  AudioPlayManager::PlayEffectSound(kPlaced);
  CurrentCustomerName = customerName;
  _targetCoinCount = coinCount;
  clay::Transform& t = GetObject().GetTransform();
  // Growing takes .2 s, so the coins have their full size before Launch runs at .5 s.
  clay::Tween::Scale(t, 1, .2f);
  t.SetPosition(targetPosInScene);
  t.SetLocalEulerAngles(glm::vec3(0));
  clay::DelayedCall(this, kLaunchDelay, [this] { Launch(); });
}

void CoinControl::Launch() {
  AudioPlayManager::PlayEffectSound(kLaunch);
  EconomyManager* bar = EconomyManager::Instance();
  if (!bar || !bar->CoinEndPoint) return;
  clay::Ref<clay::Transform> end = bar->CoinEndPoint;
  // The bar may be out of the way of the order board: it comes into view until the last coin has landed
  // and its price has been counted.
  if (bar->CoinControl)
    bar->CoinControl->HoldShownFor(kCoinStagger * float(_currentCoinLists.size()) + kFlightSeconds +
                                   EconomyCoinControl::kMaxCountSeconds + kLandedLinger);
  const CustomerFloor& floor = CustomerFloor::Current();
  int kinds = std::min<int>(4, int(CoinFlyEffects.size()));
  for (int i = 0; i < int(_currentCoinLists.size()); ++i) {
    clay::Ref<clay::Transform> coin = _currentCoinLists[i];
    if (!coin) continue;
    // Taken now and passed by value, because the desk coin is destroyed at take-off, before its
    // flying copy is placed.
    glm::vec3 start = floor.SceneToUI(coin->Position()) - glm::vec3(0, 30, 0);
    clay::DelayedCall(this, kCoinStagger * i, [this, coin, start, end, kinds] {
      if (coin) clay::Object::Destroy(&coin->GetObject());
      if (!end || kinds == 0) return;
      auto tpl = clay::Resources::Load<clay::Object>(CoinFlyEffects.at(clay::Random::Range(0, kinds)));
      if (!tpl) return;
      clay::Object* fly = Utility::InstantiateGO(tpl.get(), end.Get(), true, true);
      fly->GetTransform().SetPosition(start);
      clay::Ref<clay::Object> flying(fly);
      clay::Tween::Move(fly->GetTransform(), end->Position(), kFlightSeconds)
          .SetOwner(this)
          .OnComplete([this, flying] { Land(flying.Get()); });
    });
  }
}

void CoinControl::Land(clay::Object* effect) {
  AudioPlayManager::PlayEffectSound(kLanded, 4, false);
  if (effect) clay::Object::Destroy(effect, .52f);
  OrderPayMoneyManager* pay = CustomerFloor::Current().GetPayMoneyManager();
  // Tested before the increment, so only the first landing pays. With three coins the count reads
  // 0, 1 and 2 here.
  if (_currentCoinCount == 0 && pay) {
    int price = pay->GetPrice(CurrentCustomerName);
    if (EconomyManager* bar = EconomyManager::Instance()) bar->SetAddCoin(price);
    const CustomerFloor& floor = CustomerFloor::Current();
    CollectingManager::SendBonusEvent(BonusType::客人支付, price, floor.GetRestaurantType(),
                                      floor.GetRestaurantLevel());
  }
  ++_currentCoinCount;
  // Tested after the increment, so the third of three coins ends the payment; a single coin pays
  // and ends it in the same call.
  if (_currentCoinCount == _targetCoinCount && pay) pay->OnFlyEndCallback();
  if (EconomyManager* bar = EconomyManager::Instance()) bar->PlayGetCoinEffect();
}

}  // namespace Pantrovia
