/*
 * Reads and spends the uses of a card's cooker directly in the saved restaurant record, so the
 * live count is in the record and not on the card. The counting methods fetch the record anew,
 * find the cooker by name and store the record back after a change. Cards for the cookers in use
 * are built from the record's slot for each kind, where the name of the slot's enum value doubles
 * as the cooker's name. A used-out cooker loses both its counted entries and its slot.
 */
#include "game/cook/kitchen/cooker_card.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::Cook {
namespace {
using Data::Restaurant::CookerInfo;
using Data::Restaurant::RestaurantData;
using Data::StorageData::PlayerStorageData;

/// The counted entry of `name`: a bought cooker first, then a higher-grade one.
CookerInfo* Counted(RestaurantData& record, const std::string& name) {
  auto& cookers = record.CookerData;
  for (auto* list : {&cookers.UnLockCookers, &cookers.UnlockSeniorCookerList})
    for (auto& c : *list)
      if (c.name == name) return &c;
  return nullptr;
}

// The enum value's identifier must be spelled exactly like the cooker name in the record, since
// the two are compared as strings. 无 gives an empty string, which callers read as an empty slot.
template <typename E>
std::string NameInUse(E value) {
  return value == E::无 ? std::string() : std::string(boost::describe::enum_to_string(value, ""));
}
}  // namespace

std::shared_ptr<RestaurantData> CookerScrollItemBase::Record(Pantrovia::RestaurantType type) {
  return PlayerStorageData::RestaurantRecord(type);
}

void CookerScrollItemBase::Store(Pantrovia::RestaurantType type, std::shared_ptr<RestaurantData> record) {
  PlayerStorageData::SetRestaurantRecord(type, std::move(record));
}

Pantrovia::CookerLevel CookerScrollItemBase::LevelOf(const std::string& cookerName) {
  if (cookerName.empty()) return Pantrovia::CookerLevel::A;
  // Only the first byte counts, so a name that opens with a Chinese character falls to the
  // default, A.
  switch (cookerName.front()) {
    case 'B':
      return Pantrovia::CookerLevel::B;
    case 'C':
      return Pantrovia::CookerLevel::C;
    case 'D':
      return Pantrovia::CookerLevel::D;
    default:
      return Pantrovia::CookerLevel::A;
  }
}

int32_t CookerScrollItemBase::GetCurrentLifeTime() const {
  auto record = Record(RestaurantType);
  if (!record) return -1;
  // Checked before the counted lists, so a cooker found in both is unlimited.
  const auto& forever = record->CookerData.UnLockUseForeverCookerNameList;
  if (std::find(forever.begin(), forever.end(), CurrentCookerItem.ItemName) != forever.end()) return -1;
  if (const CookerInfo* c = Counted(*record, CurrentCookerItem.ItemName)) return c->lifeTime;
  return -1;
}

int32_t CookerScrollItemBase::OnSetUseOnce() {
  // A count of zero or more means the record and the cooker's entry were both found, which is why
  // neither is checked again below.
  if (GetCurrentLifeTime() < 0) return -1;
  auto record = Record(RestaurantType);
  CookerInfo* c = Counted(*record, CurrentCookerItem.ItemName);
  // Stops at zero: 2 becomes 1, 1 becomes 0, and a further call stores and returns 0 again.
  c->lifeTime = std::max(0, c->lifeTime - 1);
  int32_t left = c->lifeTime;
  Store(RestaurantType, record);
  return left;
}

void CookerScrollItemBase::OnSetUesdOut() {
  auto record = Record(RestaurantType);
  if (!record) return;
  // Refers to the card's own string, not to the entry's, so it stays valid while the entries are
  // erased.
  const std::string& name = CurrentCookerItem.ItemName;
  auto& cookers = record->CookerData;
  for (auto* list : {&cookers.UnLockCookers, &cookers.UnlockSeniorCookerList})
    std::erase_if(*list, [&](const CookerInfo& c) { return c.name == name; });
  // The kind has no cooker in use until the drawer puts another.
  if (NameInUse(cookers.Guo) == name) cookers.Guo = GuoType::无;
  if (NameInUse(cookers.TieBanGuo) == name) cookers.TieBanGuo = TieBanGuoType::无;
  if (NameInUse(cookers.YouZhaShaLo) == name) cookers.YouZhaShaLo = YouZhaShaLouType::无;
  if (NameInUse(cookers.KaoXiang) == name) cookers.KaoXiang = KaoXiangType::无;
  clay::LogInfo("厨具用完: '{}' is used up", name);
  Store(RestaurantType, record);
}

std::vector<CookerScrollItemBase*> CookerScrollItemBase::FromRecord(clay::Object& parent,
                                                                    Pantrovia::RestaurantType type) {
  auto record = Record(type);
  Data::Restaurant::RestaurantCookerData cookers =
      record ? record->CookerData : Data::Restaurant::RestaurantCookerData{};
  std::vector<CookerScrollItemBase*> cards;
  for (const std::string& name : {NameInUse(cookers.Guo), NameInUse(cookers.TieBanGuo),
                                  NameInUse(cookers.YouZhaShaLo), NameInUse(cookers.KaoXiang)}) {
    // The null keeps each kind at its fixed index: with only an iron plate and an oven in use, the
    // result is null, plate, null, oven.
    if (name.empty()) {
      cards.push_back(nullptr);
      continue;
    }
    auto* card = clay::Object::Create("厨具卡 " + name, &parent)->AddComponent<CookerScrollItemBase>();
    card->RestaurantType = type;
    card->CurrentCookerItem = {name, LevelOf(name), -1};
    // The lookup reads the card's restaurant and cooker name, so both must be set first.
    card->CurrentCookerItem.ItemLifeTime = card->GetCurrentLifeTime();
    cards.push_back(card);
  }
  return cards;
}

}  // namespace Pantrovia::Cook
