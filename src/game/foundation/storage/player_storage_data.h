#pragma once
// Every piece of the player's saved progress by name, type and default, over StorageDataTool. Plain
// values live under their keys; records (the chef's look, the restaurants, mini-game progress, tutorials,
// the piece collection, the ad quota) are stored as their JSON text.
//
// A record getter hands out one shared object per record: callers change it in place and pass it to its
// setter once to save it; until then the change is seen by every reader but not stored. Every setter
// rewrites the whole save. A stored record text that does not read is copied aside, logged and replaced
// by the default record.
#include <memory>
#include <string>

#include "game/foundation/data/ad_available_times_data.h"
#include "game/foundation/data/character_data.h"
#include "game/foundation/data/collect_item_data.h"
#include "game/foundation/data/guid_data.h"
#include "game/foundation/data/little_game_data.h"
#include "game/foundation/data/restaurant_data.h"

namespace Pantrovia::Data::StorageData {

class PlayerStorageData {
 public:
  // ---- records; a null record stores empty text, and the next read gives the default again ----

  /// The player's chef.
  static std::shared_ptr<Data::Character::CharacterData> PlayerCharacterData();
  static void SetPlayerCharacterData(std::shared_ptr<Data::Character::CharacterData> value);
  /// New players get the Western restaurant unlocked and the Japanese one locked, each with every dish
  /// unlocked and every cooker owned for good.
  static std::shared_ptr<Data::Restaurant::RestaurantData> WesternRestaurantData();
  static void SetWesternRestaurantData(std::shared_ptr<Data::Restaurant::RestaurantData> value);
  static std::shared_ptr<Data::Restaurant::RestaurantData> JapaneseRestaurantData();
  static void SetJapaneseRestaurantData(std::shared_ptr<Data::Restaurant::RestaurantData> value);
  /// The record of the restaurant `type`: the Japanese record for the Japanese restaurant, the Western
  /// one for any other (the save keeps those two).
  static std::shared_ptr<Data::Restaurant::RestaurantData> RestaurantRecord(RestaurantType type);
  static void SetRestaurantRecord(RestaurantType type,
                                  std::shared_ptr<Data::Restaurant::RestaurantData> value);
  static std::shared_ptr<Data::LittleGame::LittleGameData> LittleGameData();
  static void SetLittleGameData(std::shared_ptr<Data::LittleGame::LittleGameData> value);
  /// The mini-games' opponent chef.
  static std::shared_ptr<Data::Character::CharacterData> LittleGameCharacterData();
  static void SetLittleGameCharacterData(std::shared_ptr<Data::Character::CharacterData> value);
  static std::shared_ptr<Data::CollectItemDatas> CollectItemDatas();
  static void SetCollectItemDatas(std::shared_ptr<Data::CollectItemDatas> value);
  static std::shared_ptr<Data::DrawItemDatas> DrawItemDatas();
  static void SetDrawItemDatas(std::shared_ptr<Data::DrawItemDatas> value);
  static std::shared_ptr<Data::Guid::MaterialGuidData> MaterialGuidData();
  static void SetMaterialGuidData(std::shared_ptr<Data::Guid::MaterialGuidData> value);
  static std::shared_ptr<Data::Guid::RestaurantProgressGuidData> RestaurantProgressGuidData();
  static void SetRestaurantProgressGuidData(std::shared_ptr<Data::Guid::RestaurantProgressGuidData> value);
  static std::shared_ptr<Data::ADAvaliableTimesData> ADAvaliableTimesData();
  static void SetADAvaliableTimesData(std::shared_ptr<Data::ADAvaliableTimesData> value);

  // ---- plain values; the first read of a missing key stores its default ----

  static int32_t CoinCount();
  static void SetCoinCount(int32_t value);
  static int32_t MaterialCount();  // building materials held
  static void SetMaterialCount(int32_t value);
  static int32_t GamedayCount();
  static void SetGamedayCount(int32_t value);
  static int32_t FoodMenuTimeADCount();
  static void SetFoodMenuTimeADCount(int32_t value);
  /// The scene that was active when the last scene change began, and that change's target.
  static std::string LastProjectSceneName();
  static void SetLastProjectSceneName(std::string value);
  static std::string CurrentProjectSceneName();
  static void SetCurrentProjectSceneName(std::string value);
  static bool HasReadFocePrivateAgreenMent();
  static void SetHasReadFocePrivateAgreenMent(bool value);
  /// A new player (stored as "isFirstEnterGame").
  static bool IsFirstEnterGame();
  static void SetIsFirstEnterGame(bool value);
  /// No mini-game started yet (stored as "isFirstEnterLittleGame").
  static bool IsFirstEnterLittleGame();
  static void SetIsFirstEnterLittleGame(bool value);
  static bool IsUnlockLittleGame();
  static void SetIsUnlockLittleGame(bool value);
  static bool IsFirstEnterDrawModule();
  static void SetIsFirstEnterDrawModule(bool value);
  static bool IsGetFirstPiece();
  static void SetIsGetFirstPiece(bool value);
  static bool IsNeedToGuidInLevel2();
  static void SetIsNeedToGuidInLevel2(bool value);
  static bool IsGetLittlegameClickGuide();
  static void SetIsGetLittlegameClickGuide(bool value);

  // ---- the server copy ----

  /// Takes over the server's restaurant records, coins and materials where they are ahead of the local
  /// ones; true when any was taken. What was taken reaches the records and the save at once.
  static bool CompareStorageData();
  /// The whole local store as JSON text for the server.
  static std::string SendLocalDataToServe();

  /// Forgets the cached records and the loaded store, so the next read loads the save afresh.
  static void Reset();
};

}  // namespace Pantrovia::Data::StorageData
