/*
 * Plays the star row and the coin counter of the settlement. ShowStar lights the stars already
 * earned, sends a wave along the slots and then runs the caller's callback. It also sets the star
 * index that OnGetAddStarPos and ShowStarEffect read, so it has to come before them. The coin
 * counter works apart from the stars: it rolls random numbers until StopCoinAnima puts the real
 * amount in their place.
 */
#include "game/restaurant/settlement/settlement_star_control.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace Pantrovia {

void SettlementStarControl::PutInSlot(clay::Image* star, clay::Image* slot) {
  if (!star || !slot) return;
  // As a child of the slot the star follows the slot's scaling and hops, so the wave has to move
  // only the slots.
  star->GetObject().SetParent(&slot->GetObject(), false);
  star->GetObject().GetTransform().SetLocalPosition(glm::vec3(0));
  star->GetObject().GetTransform().SetLocalScale(glm::vec3(1));
  star->GetObject().SetActive(true);
}

void SettlementStarControl::ShowStar(int /*count*/, std::function<void()> acion) {
  auto* day = RestaurantManager::Instance();
  // The running day's level decides the row, not the count passed in.
  ShowStar(day ? day->RestaurantLevel : RestaurantLevel::零星, std::move(acion));
}

void SettlementStarControl::ShowStar(RestaurantLevel level, std::function<void()> acion) {
  _starShowEndCallback = std::move(acion);
  // The level serves both as the number of lit stars and as the index of the next one: at 2, slots
  // 0 and 1 are lit and slot 2 waits for the new star.
  _currentStarIndex = int(level);
  int slots = int(LockStartImage.size());
  for (int i = 0; i < _currentStarIndex && i < slots && i < int(UnLockStartImage.size()); ++i)
    PutInSlot(UnLockStartImage[i].Get(), LockStartImage[i].Get());
  for (int i = 0; i < slots; ++i) {
    if (!LockStartImage[i]) continue;
    clay::Tween::Scale(LockStartImage[i]->GetObject().GetTransform(), 1.7f, .2f)
        .SetEase(clay::Ease::OutBack, 5)
        .SetDelay(.1f * i);
  }
  clay::DelayedCall(
      this, .2f,
      [this, slots] {
        for (int i = 0; i < slots; ++i) {
          if (!LockStartImage[i]) continue;
          clay::Transform& t = LockStartImage[i]->GetObject().GetTransform();
          clay::Ref<clay::Transform> slot(&t);
          // Slot i starts .1 * i late, rises 50 in .2 seconds and drops 50 in .15. Both moves are
          // relative, so it lands where it began.
          clay::Tween::LocalMoveY(t, 50, .2f).SetRelative().SetDelay(.1f * i).OnComplete([slot] {
            if (slot) clay::Tween::LocalMoveY(*slot, -50, .15f).SetRelative();
          });
        }
        // A fixed time, not worked out from the slot count: in a row of four the last slot starts
        // at .3 and lands at .65. A longer row would still be moving when the callback runs.
        clay::DelayedCall(
            this, .65f,
            [this] {
              clay::LogInfo("完成波浪");
              if (_starShowEndCallback) _starShowEndCallback();
            },
            true);
      },
      true);
}

glm::vec3 SettlementStarControl::OnGetAddStarPos() const {
  // The slot the new star goes into: the lit star itself is still hidden, never laid out, so its own
  // transform does not say where it will show.
  if (_currentStarIndex < 0 || _currentStarIndex >= int(LockStartImage.size()) ||
      !LockStartImage[_currentStarIndex])
    return GetObject().GetTransform().Position();
  return LockStartImage[_currentStarIndex]->GetObject().GetTransform().Position();
}

void SettlementStarControl::ShowStarEffect() {
  // With no star left to light, nothing is shown.
  if (_currentStarIndex < 0 || _currentStarIndex >= int(UnLockStartImage.size())) return;
  clay::Image* star = UnLockStartImage[_currentStarIndex].Get();
  if (ShowEffect && star) {
    // The effect is hung on the star while that may still be hidden; PutInSlot then places and
    // activates the star, and the effect goes with it.
    ShowEffect->SetParent(&star->GetObject(), false);
    ShowEffect->GetTransform().SetLocalPosition(glm::vec3(0));
    ShowEffect->SetActive(true);
  }
  if (_currentStarIndex < int(LockStartImage.size()))
    PutInSlot(star, LockStartImage[_currentStarIndex].Get());
}

void SettlementCoinControl::ShowCoinContainer(int price, float animaTime) {
  _targetCoin = price;
  _animaTime = animaTime;
  if (PriceText) PriceText->text = "0";
}

void SettlementCoinControl::OnSetSettlementCoin(int price) {
  _targetCoin = price;
  if (PriceText) PriceText->text = "";
  // The rolling starts only once the panel has finished turning to zero rotation.
  clay::Tween::LocalRotate(GetObject().GetTransform(), glm::vec3(0), .4f)
      .SetEase(clay::Ease::OutBounce)
      .SetOwner(this)
      .OnComplete([this] { StartCoroutine(Spin(), "Spin"); });
}

clay::Routine SettlementCoinControl::Spin() {
  // Random numbers with as many digits as the target, until the counter is told to stop.
  int digits = int(std::to_string(std::max(0, _targetCoin)).size());
  // A target of 350 rolls between 100 and 1000, and one of 7 between 0 and 10. Four digits is the
  // widest roll, so 12500 also uses 1000 to 10000.
  int lo = digits >= 4 ? 1000 : digits == 3 ? 100 : digits == 2 ? 10 : 0;
  int hi = digits >= 4 ? 10000 : lo == 0 ? 10 : lo * 10;
  for (;;) {
    if (PriceText) PriceText->text = std::to_string(clay::Random::Range(lo, hi));
    co_await clay::Seconds(.02f);
  }
}

void SettlementCoinControl::StopCoinAnima() {
  // Stopped before the amount is written, or the next roll would overwrite it. The name must match
  // the one given to StartCoroutine.
  StopCoroutine("Spin");
  if (PriceText) PriceText->text = std::to_string(_targetCoin);
}

void SettlementCoinControl::HideCoin() { clay::Tween::Scale(GetObject().GetTransform(), 0, .5f); }

}  // namespace Pantrovia
