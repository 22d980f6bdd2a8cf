#pragma once
// The saved record of one restaurant, as the progression screens read and write it: the shared record
// object of the save, written back whole.
#include <memory>

#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::Progression {

using Data::StorageData::PlayerStorageData;

inline std::shared_ptr<Data::Restaurant::RestaurantData> RestaurantRecord(RestaurantType type) {
  return PlayerStorageData::RestaurantRecord(type);
}

inline void SaveRestaurantRecord(RestaurantType type) {
  auto record = RestaurantRecord(type);
  PlayerStorageData::SetRestaurantRecord(type, record);
}

}  // namespace Pantrovia::Progression
