/*
 * Checks, counts and reports ad uses against the stored quota. Each method fetches the quota from
 * PlayerStorageData and looks up the entry of the asked kind; the unlimited kind returns before
 * any storage is read. Only IsGotADTimes starts the count again, so it has to run before the first
 * use of a new day is counted.
 */
#include "game/foundation/data/ad_available_times_data.h"

#include "engine/base/log.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Data {
namespace {

using StorageData::PlayerStorageData;

// Returns a pointer into StateList, so writes through it change the quota itself; growing the list
// would invalidate it. With duplicate kinds the first entry wins.
ADItemTypeUseState* Entry(ADAvaliableTimesData& data, ADItemType type) {
  for (auto& e : data.StateList)
    if (e.Type == type) return &e;
  return nullptr;
}

}  // namespace

bool ADAvaliableTimesDataTool::IsGotADTimes(ADItemType type) {
  if (type == ADItemType::无限次数类型) return true;
  auto data = PlayerStorageData::ADAvaliableTimesData();
  ADItemTypeUseState* entry = Entry(*data, type);
  if (!entry) return false;
  Tovaro::DateTime now = Tovaro::DateTime::Now();
  Tovaro::DateTime last = Utility::ConvertTimeStampToDataTime(entry->LastUseTimeData);
  clay::LogInfo("{} {} {} {}", now.Year(), last.Year(), now.DayOfYear(), last.DayOfYear());
  // The year is compared first because day numbers restart: from day 365 to day 1 of the next year
  // is still a later day.
  if (last.Year() < now.Year() || (last.Year() == now.Year() && last.DayOfYear() < now.DayOfYear())) {
    entry->UseTimes = 0;
    PlayerStorageData::SetADAvaliableTimesData(data);
    clay::LogError("-----如果是新的一天, 重置用过的次数-----");
    return true;
  }
  if (last.Year() == now.Year() && last.DayOfYear() == now.DayOfYear()) {
    // With three allowed, counts 0, 1 and 2 pass and 3 is refused.
    if (entry->UseTimes >= entry->AllowTimes) return false;
    clay::LogError("-----如果是同一天, 没有-----");
    return true;
  }
  return false;  // the last use lies in the future: the clock was turned back
}

void ADAvaliableTimesDataTool::AddADItemTimes(ADItemType type) {
  if (type == ADItemType::无限次数类型) return;
  auto data = PlayerStorageData::ADAvaliableTimesData();
  ADItemTypeUseState* entry = Entry(*data, type);
  if (!entry) return;
  ++entry->UseTimes;
  entry->LastUseTimeData = Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now());
  PlayerStorageData::SetADAvaliableTimesData(data);
  clay::LogInfo("----保存数据---");
  Tovaro::DateTime stored = Utility::ConvertTimeStampToDataTime(entry->LastUseTimeData);
  clay::LogInfo("{} {}", stored.Year(), stored.DayOfYear());
}

int32_t ADAvaliableTimesDataTool::LeftTimes(ADItemType type) {
  if (type == ADItemType::无限次数类型) return -1;
  ADItemTypeUseState* entry = Entry(*PlayerStorageData::ADAvaliableTimesData(), type);
  return entry ? entry->AllowTimes - entry->UseTimes : 0;
}

}  // namespace Pantrovia::Data
