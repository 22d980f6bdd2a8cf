#include "game/progression/menu/menu_wallet.h"

#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::Menu {

using Data::StorageData::PlayerStorageData;

bool MenuWallet::Pay(int price) {
  if (price < 0) return false;
  int balance = PlayerStorageData::CoinCount();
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
  PlayerStorageData::SetCoinCount(PlayerStorageData::CoinCount() + price);
}

void MenuWallet::Add(int coins) { Refund(coins); }

int MenuWallet::Balance() { return PlayerStorageData::CoinCount(); }

}  // namespace Pantrovia::Menu
