/*
 * Moves coins through the scene's coin bar when there is one, and otherwise changes the saved
 * balance directly. The bar is looked up on each call, so nothing is held when scenes change.
 */
#include "game/progression/menu/menu_wallet.h"

#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/storage/saved_counts.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia::Menu {

using Data::StorageData::PlayerStorageData;

namespace {

/// The scene's coin bar, when it has one: then every change goes through it and shows on it.
EconomyCoinControl* Bar() {
  auto* economy = clay::Object::FindObjectOfType<EconomyManager>();
  return economy && economy->CoinControl ? economy->CoinControl.Get() : nullptr;
}

}  // namespace

bool MenuWallet::Pay(int price) {
  // A negative price would add coins, so it is refused before either path.
  if (price < 0) return false;
  if (auto* bar = Bar()) return bar->OnReduceCoin(price, true);
  int balance = PlayerStorageData::CoinCount();
  // A price equal to the balance is allowed: 50 from 50 leaves 0.
  if (balance < price) {
    auto chef = PlayerStorageData::PlayerCharacterData();
    CharacterSoundControl::PlayPayCoinOutNumberInBuyTools(chef ? chef->Sex
                                                               : Configs::Character::CharacterSex::男);
    return false;
  }
  PlayerStorageData::SetCoinCount(balance - price);
  return true;
}

void MenuWallet::Refund(int price) {
  if (auto* bar = Bar()) {
    bar->OnAddCoin(price, 0);
    return;
  }
  // Added in 64 bits, so a large sum cannot overflow int before ClampCoins sees it.
  PlayerStorageData::SetCoinCount(
      Data::StorageData::ClampCoins(int64_t(PlayerStorageData::CoinCount()) + price));
}

void MenuWallet::Add(int coins) {
  if (auto* bar = Bar()) {
    bar->PlayCoinEffect();
    bar->OnAddCoin(coins, 0);
    return;
  }
  // Widened before adding for the same reason as in Refund.
  PlayerStorageData::SetCoinCount(
      Data::StorageData::ClampCoins(int64_t(PlayerStorageData::CoinCount()) + coins));
}

int MenuWallet::Balance() {
  if (auto* bar = Bar()) return bar->Balance();
  return PlayerStorageData::CoinCount();
}

}  // namespace Pantrovia::Menu
