/*
 * Keeps the saved balance apart from the number on screen, which runs after it. After OnInitData a
 * change goes through SetBalance, which saves, and then OnChangeCoinNum, which starts the count.
 * The counter's place is likewise settled by two things, what the layout last asked for and a
 * timed hold that overrides it.
 */
#include "game/restaurant/economy/economy_coin_control.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/storage/saved_counts.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

std::string EconomyCoinControl::Format(int number) { return "      " + std::to_string(number) + "   "; }

void EconomyCoinControl::Awake() {
  if (!ThisTrans) ThisTrans = GetObject().GetComponent<clay::RectTransform>();
}

void EconomyCoinControl::OnInitData(int priceNum) {
  // A count still running would write over the new number at its next step.
  if (_coinChangeTween) _coinChangeTween.Kill();
  _currentCointNum = priceNum;
  _tempTargetNum = priceNum;
  WriteText();
}

void EconomyCoinControl::SetBalance(int balance) {
  _tempTargetNum = balance;
  // The save follows the balance before the count starts, so leaving mid-count loses nothing.
  PlayerStorageData::SetCoinCount(_tempTargetNum);
}

void EconomyCoinControl::OnAddCoin(int price, float duration) {
  // Adds to the balance, not to the shown number: with 100 owned and 60 shown, 30 more gives 130.
  // The sum is made in 64 bits so that it cannot overflow before it is clamped.
  SetBalance(Data::StorageData::ClampCoins(int64_t(_tempTargetNum) + price));
  OnChangeCoinNum(duration);
}

bool EconomyCoinControl::OnReduceCoin(int price, bool isPlayVoice) {
  if (price == -1) return false;
  // Coins still being counted up can be spent: with 60 shown and 100 owned, a price of 80 passes.
  // A price equal to the balance passes too and leaves 0.
  if (_tempTargetNum >= price) {
    SetBalance(_tempTargetNum - price);
    OnChangeCoinNum(0);
    return true;
  }
  PlayNotEnoughVoice(isPlayVoice);
  return false;
}

bool EconomyCoinControl::OnTempReduceCoin(int price, bool isPlayVoice) {
  if (price == -1) return false;
  // The reservation is spent later without a new check, so it must fit what the balance can give
  // as well as what the player sees.
  if (_currentCointNum >= price && _tempTargetNum >= price) {
    // Replaces an earlier reservation rather than adding to it.
    tempCoin = price;
    return true;
  }
  PlayNotEnoughVoice(isPlayVoice);
  return false;
}

void EconomyCoinControl::OnClickContainButon(bool isConfirm) {
  if (isConfirm && tempCoin > 0) {
    // Other spends may have come since the reservation, so the result stops at 0: 80 reserved from
    // 100, then 50 spent, leaves 0 and not -30.
    SetBalance(std::max(0, _tempTargetNum - tempCoin));
    OnChangeCoinNum(0);
  }
  // Cleared on confirm and cancel alike, so a second confirm spends nothing.
  tempCoin = 0;
}

float EconomyCoinControl::DefaultCountSeconds() const {
  // A difference of 20 coins takes .4 s; from 50 coins on it takes the full second.
  return std::min(kMaxCountSeconds, float(std::abs(_tempTargetNum - _currentCointNum)) / kCountRate);
}

void EconomyCoinControl::OnChangeCoinNum(float duration) {
  if (_coinChangeTween) _coinChangeTween.Kill();
  float time = duration > 0 ? duration : DefaultCountSeconds();
  // The shown number is tweened as a float and written whole at every step.
  _coinChangeTween = clay::Tween::To<float>(
                         this, [this] { return float(_currentCointNum); },
                         [this](float v) {
                           _currentCointNum = int(std::lround(v));
                           WriteText();
                         },
                         float(_tempTargetNum), time)
                         .OnComplete([this] {
                           // A float holds whole numbers exactly only up to 16777216, so the count
                           // ends on the integer itself.
                           _currentCointNum = _tempTargetNum;
                           WriteText();
                         });
}

void EconomyCoinControl::WriteText() {
  if (PriceText) PriceText->text = Format(_currentCointNum);
}

void EconomyCoinControl::PlayNotEnoughVoice(bool isPlayVoice) {
  if (!isPlayVoice) return;
  CharacterSoundControl::PlayPayCoinOutNumberInBuyTools(PlayerStorageData::PlayerCharacterData()->Sex);
}

void EconomyCoinControl::SlideTo(float y) {
  if (!ThisTrans) return;
  clay::Tweens::Kill(ThisTrans.Get());
  clay::Tween::AnchorPosAxis(*ThisTrans, 1, y, kSlideSeconds);
}

void EconomyCoinControl::ShowCoinContainer() {
  _wantShown = true;
  SlideTo(_showPosY);
}

void EconomyCoinControl::HideCoinContainer() {
  _wantShown = false;
  // During a hold only the wish is recorded; the end of the hold then slides the counter out.
  if (!_holding) SlideTo(_hidePosY);
}

void EconomyCoinControl::HoldShownFor(float seconds) {
  float until = clay::Clock::Time() + seconds;
  // A hold that ends sooner is already covered: held until 10, a request at 8 for 1.5 s changes
  // nothing, while one for 3 s moves the end to 11.
  if (_holding && until <= _holdUntil) return;
  if (!_holding && !_wantShown) SlideTo(_showPosY);
  _holding = true;
  _holdUntil = until;
  if (_holdEnd) _holdEnd.Kill();
  _holdEnd = clay::DelayedCall(this, seconds, [this] {
    _holding = false;
    if (!_wantShown) SlideTo(_hidePosY);
  });
}

void EconomyCoinControl::PlayCoinEffect() {
  if (!CoinEffect) return;
  CoinEffect->Stop(true);
  CoinEffect->Play();
}

}  // namespace Pantrovia
