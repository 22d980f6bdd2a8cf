/*
 * Presents the coin reward, flies it to the coin bar and pays it. ShowCoinPanel starts a
 * two-second wait, which a tap seen in Update can replace with an immediate flight; both ways end
 * in FlyAndCredit. Credit keeps the amount paid in _credited, so a show pays its reward once
 * whether the flight or OnDisable reaches it first.
 */
#include "game/progression/menu/new_food_menu_coin_control.h"

#include "engine/flow/tween.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/progression/menu/menu_day.h"
#include "game/progression/menu/menu_wallet.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia::Menu {

namespace {
void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}
}  // namespace

void NewFoodMenuCoinControl::Awake() {
  if (CoinGameobject) {
    // Kept before any flight moves or shrinks the coin; RestoreCoin relies on it.
    _coinPos = CoinGameobject->GetTransform().LocalPosition();
    _coinScale = CoinGameobject->GetTransform().LocalScale();
    _coinKept = true;
  }
}

void NewFoodMenuCoinControl::RestoreCoin() {
  if (!CoinGameobject || !_coinKept) return;
  auto& t = CoinGameobject->GetTransform();
  clay::Tweens::Kill(&t);
  t.SetLocalPosition(_coinPos);
  t.SetLocalScale(_coinScale);
}

void NewFoodMenuCoinControl::ShowCoinPanel(std::function<void()> showEndCallback) {
  _showEndCallbacl = std::move(showEndCallback);
  // Opens the way for this show's payment; Credit refuses while it is above zero.
  _credited = 0;
  _isShowing = true;
  StopAllCoroutines();
  StartCoroutine(WaitSomeTime(), "WaitSomeTime");
}

void NewFoodMenuCoinControl::Update() {
  // The flag is up only during the two-second wait, so taps during the flight are ignored.
  if (!_isCanFoeceShutUp || !clay::Input::GetMouseButtonDown(0)) return;
  StopAllCoroutines();
  StartCoroutine(ForceDownInWaitSomeTime(), "ForceDownInWaitSomeTime");
}

clay::Routine NewFoodMenuCoinControl::WaitSomeTime() {
  // A second show finds the coin where the first one left it: put it back first.
  RestoreCoin();
  SetActive(CoinGameobject, true);
  SetActive(CoinGameShowEffect, true);
  SetActive(CoinMoveEffect, false);
  if (CoinTitle) _oriTitleScale = CoinTitle->LocalScale();
  _isCanFoeceShutUp = true;
  co_await clay::Seconds(2);
  co_await FlyAndCredit(AudioKeys::Effect::CTXS02010);
}

clay::Routine NewFoodMenuCoinControl::ForceDownInWaitSomeTime() {
  co_await FlyAndCredit(AudioKeys::Effect::CTXS13040);
}

clay::Routine NewFoodMenuCoinControl::FlyAndCredit(const char* soundKey) {
  // Lowered before the first wait, so a tap cannot restart the flight.
  _isCanFoeceShutUp = false;
  AudioPlayManager::PlayEffectSound(soundKey);
  if (CoinTitle) clay::Tween::Scale(*CoinTitle, 0.f, 0.5f);
  SetActive(CoinGameShowEffect, false);
  SetActive(CoinMoveEffect, true);
  if (CoinGameobject) {
    auto& coin = CoinGameobject->GetTransform();
    // The control's own end point wins; the economy's is used only when none is set.
    clay::Transform* end = CoinEndPoint.Get();
    if (auto* economy = clay::Object::FindObjectOfType<EconomyManager>(); !end && economy)
      end = economy->CoinEndPoint.Get();
    if (end) clay::Tween::Move(coin, end->Position(), 1.f);
    clay::Tween::Scale(coin, 0.f, 1.f);
  }
  // Coins are credited at 0.8 of the 1-second flight, and the show ends at 1.4, after the tweens
  // are done.
  co_await clay::Seconds(0.8f);
  Credit();
  co_await clay::Seconds(0.6f);
  _isShowing = false;
  // Taken out before it runs, so a callback that starts another show keeps the new one it stores.
  auto done = std::move(_showEndCallbacl);
  _showEndCallbacl = nullptr;
  if (CoinTitle) CoinTitle->SetLocalScale(_oriTitleScale);
  if (done) done();
}

void NewFoodMenuCoinControl::Credit() {
  if (_credited > 0) return;
  _credited = _targetCoin;
  MenuWallet::Add(_targetCoin);
  // The reward is the menu's own restaurant's, the inn's as much as the diner's.
  auto* menu = GetObject().GetComponentInParent<NewFoodMenuManager>();
  // A running day decides the restaurant, then the menu above this object, then the Western
  // default.
  RestaurantType type = MenuDay::Restaurant(menu ? menu->RestaurantType : RestaurantType::西式);
  CollectingManager::SendBonusEvent(BonusType::制定菜单领取, _targetCoin, type,
                                    RestaurantLevel(MenuDay::Level(type)));
}

void NewFoodMenuCoinControl::OnDisable() {
  // A show cut short (the menu closed, the scene left) still pays what the tap promised.
  if (_isShowing) {
    // Cut off 0.5 seconds into the flight, the reward is paid here; at 1 second it has been paid
    // already and this does nothing.
    Credit();
    _isShowing = false;
    _isCanFoeceShutUp = false;
    if (CoinTitle) CoinTitle->SetLocalScale(_oriTitleScale);
  }
}

// If OnDisable has already run, _isShowing is false and nothing is repeated.
void NewFoodMenuCoinControl::OnDestroy() { OnDisable(); }

}  // namespace Pantrovia::Menu
