/*
 * Keeps the player's records, counts, texts and flags in the key-value store behind
 * StorageDataTool. Records are stored as JSON and cached in one shared Caches object: the getter
 * fills the cache from the store or a default, and the setter replaces both the cached record and
 * its text. Plain numbers, texts and flags are not cached, so each read goes to the store.
 * CompareStorageData weighs the server's values against the local ones, and must drop a cached
 * restaurant whose stored text was replaced. Reset clears cache and store together.
 */
#include "game/foundation/storage/player_storage_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/record_json.h"
#include "game/foundation/storage/saved_counts.h"
#include "game/foundation/storage/storage_data_tool.h"

namespace Pantrovia::Data::StorageData {
namespace {

using Data::Character::CharacterData;
using Data::Guid::MaterialGuidData;
using Data::Guid::RestaurantProgressGuidData;
using Data::LittleGame::LittleGameData;
using Data::Restaurant::RestaurantData;
using Tool = StorageDataTool;

// These must match the keys the macros below build from the method names, since CompareStorageData
// uses them to address the same entries. Renaming WesternRestaurantData() alone would part the
// two.
constexpr const char* kWesternKey = "WesternRestaurantData";
constexpr const char* kJapaneseKey = "JapaneseRestaurantData";
constexpr const char* kCoinKey = "CoinCount";
constexpr const char* kMaterialKey = "MaterialCount";

// A null pointer means the record has not been read since the start or the last reset. Getters
// hand out the cached object itself, so a change made through one holder is seen by the others at
// once, but it reaches the store only through the setter.
struct Caches {
  std::shared_ptr<CharacterData> playerCharacterData;
  std::shared_ptr<RestaurantData> westernRestaurant;
  std::shared_ptr<RestaurantData> japaneseRestaurant;
  std::shared_ptr<LittleGameData> littleGameData;
  std::shared_ptr<CharacterData> littleGameCharacterData;
  std::shared_ptr<Data::CollectItemDatas> collectItemDatas;
  std::shared_ptr<Data::DrawItemDatas> drawItemDatas;
  std::shared_ptr<MaterialGuidData> materialGuidData;
  std::shared_ptr<RestaurantProgressGuidData> progressGuidData;
  std::shared_ptr<Data::ADAvaliableTimesData> adAvaliableTimesData;
};

Caches& C() {
  static Caches caches;
  return caches;
}

/// Brings a read record's counts into their ranges; the reason when one was out of it, else empty.
template <typename T>
std::string Sanitize(T&) {
  // The fallback for records without ranges to check. An overload for a particular record must be
  // declared above Get; declared below it, this empty one would be picked without any error.
  return {};
}
std::string Sanitize(RestaurantData& r) {
  std::string reason;
  // The message is built before the clamp because it quotes the old value: a DayCount of -3 adds
  // "DayCount -3 is outside 0 to ..." and becomes 0. Several findings are joined with "; ".
  auto keep = [&](int32_t& field, int32_t min, int32_t max, const char* name) {
    if (field >= min && field <= max) return;
    reason += fmt::format("{}{} {} is outside {} to {}", reason.empty() ? "" : "; ", name, field, min, max);
    field = std::clamp(field, min, max);
  };
  keep(r.DayCount, 0, kMaxDayCount, "DayCount");
  keep(r.CurrentLevelDayCount, 0, kMaxDayCount, "CurrentLevelDayCount");
  keep(r.UnClearningDataCount, 0, kMaxDayCount, "UnClearningDataCount");
  keep(r.ClearningDataCount, 0, kMaxDayCount, "ClearningDataCount");
  keep(r.CustomerCount, 0, kMaxDayCount, "CustomerCount");
  // `keep` needs an int32_t to write to, so the enum passes through a local and is put back
  // afterwards; a level of 9 becomes 5.
  int32_t level = int32_t(r.RestaurantLevel);
  keep(level, 0, 5, "RestaurantLevel");
  r.RestaurantLevel = Pantrovia::RestaurantLevel(level);
  return reason;
}

/// The cached record, else the stored one, else the default (which the getter does not store).
template <typename T, typename MakeDefault>
std::shared_ptr<T> Get(std::shared_ptr<T>& cache, const char* key, MakeDefault makeDefault) {
  if (cache) return cache;
  // The default goes into the cache before the store is read, so the early returns below leave a
  // usable record there and later calls do not read the store again.
  cache = makeDefault();
  std::string text = Tool::GetString(key, "");
  if (text.empty()) return cache;
  try {
    // When Read throws, the assignment does not happen and the cache still holds the default. The
    // stored text is deleted only if KeepDamagedText reports true; otherwise it stays under its
    // key.
    cache = RecordJson::Read<T>(text);
  } catch (const std::exception& e) {
    // The default stands in; the unreadable text is kept aside rather than read again every run.
    if (Tool::KeepDamagedText(key, text, e.what())) Tool::DeleteKey(key);
    return cache;
  }
  // A count out of its range is brought back; the record as it was is kept aside, the rest of it stands.
  if (std::string reason = Sanitize(*cache); !reason.empty() && Tool::KeepDamagedText(key, text, reason))
    Tool::SetString(key, RecordJson::Write(*cache));
  // The corrected record is used even when no copy of the old text could be kept. In that case the
  // store is left as it was, and the same correction is made at the next load.
  return cache;
}

template <typename T>
void Set(std::shared_ptr<T>& cache, const char* key, std::shared_ptr<T> value) {
  // The value has been moved from, so the text is written from the cache. A null value stores an
  // empty text, which Get treats as no record: the next getter call builds the default again.
  cache = std::move(value);
  Tool::SetString(key, cache ? RecordJson::Write(*cache) : std::string());
}

/// A new restaurant in which every dish of its catalogue is unlocked and every cooker owned for good.
/// A restaurant whose catalogue is not in this build (the map lists it, nobody has entered it) starts
/// with no dishes and no complaint: its menu takes the catalogue's dishes when it is entered.
std::shared_ptr<RestaurantData> NewRestaurant(RestaurantType type, BuildingState state) {
  auto record = std::make_shared<RestaurantData>(type, state);
  record->FoodData = Data::Restaurant::RestaurantFoodData(Data::Restaurant::AllUnlocked{});
  // The catalogue's items replace the unlocked list and are not merged into it. If the load gives
  // null, the list stays as the AllUnlocked constructor made it.
  if (ResourcesLoader::HasFoodScriptsObject(type))
    if (auto catalogue = ResourcesLoader::LoadFoodScriptsObject(type))
      record->FoodData.UnlockFoodLists = catalogue->Items;
  record->CookerData.UnlockAllForever();
  return record;
}

// Unlike the record getters, a first read writes: the default is stored under a missing key, so
// HasKey is true from then on.
int32_t GetInt(const char* key, int32_t defaultValue) {
  if (!Tool::HasKey(key)) Tool::SetInt(key, defaultValue);
  return Tool::GetInt(key, defaultValue);
}
/// A stored count, brought into 0 to `max`; a value outside is kept aside and the count stored again.
int32_t GetCount(const char* key, int32_t max) {
  int32_t value = GetInt(key, 0);
  if (value >= 0 && value <= max) return value;
  // The clamped value is returned either way, but the store is overwritten only once
  // KeepDamagedText reports true, so the odd value is not replaced without a copy.
  int32_t kept = ClampCount(value, max);
  if (Tool::KeepDamagedText(key, std::to_string(value), fmt::format("{} is outside 0 to {}", value, max)))
    Tool::SetInt(key, kept);
  return kept;
}
// Stores the default on first read, as GetInt does. IsFirstEnterGame therefore goes on reading
// true until its setter stores false.
bool GetBool(const char* key, bool defaultValue) {
  if (!Tool::HasKey(key)) Tool::SetBool(key, defaultValue);
  return Tool::GetBool(key, defaultValue);
}
std::string GetText(const char* key) {
  if (!Tool::HasKey(key)) Tool::SetString(key, "");
  return Tool::GetString(key, "");
}

/// 1 when the server's record of the restaurant is ahead and was taken.
int JudgeRestaurant(const char* key, const char* noServerMessage, const RestaurantData& local) {
  // No text from the server, or text that does not parse, leaves the local record in place and
  // returns 0, so a failed fetch cannot wipe local progress.
  std::string text = Tool::GetServeString(key, "");
  if (text.empty()) {
    clay::LogError("{}", noServerMessage);
    return 0;
  }
  std::shared_ptr<RestaurantData> server;
  try {
    server = RecordJson::Read<RestaurantData>(text);
  } catch (const std::exception& e) {
    clay::LogError("The server's {} does not read ({}); the local one stands", key, e.what());
    return 0;
  }
  // Star level decides first and the day count only breaks a tie; a full tie keeps the local
  // record. A server at level 3, day 2 beats a local level 2, day 40; at equal levels, day 11
  // beats day 10.
  if (server->RestaurantLevel < local.RestaurantLevel ||
      (server->RestaurantLevel == local.RestaurantLevel && local.DayCount >= server->DayCount)) {
    clay::LogError("本地数据大于服务端，使用本地为先");
    return 0;
  }
  clay::LogError("服务端数据大于本地，使用服务端数据为先");
  Tool::OnChageData(key, true);
  return 1;
}

int JudgeCount(const char* key, int32_t local) {
  // The higher count wins and a tie stays local: 120 here against 150 there takes the server's. A
  // count the server lacks reads as 0, which does not beat a local count of 0 or more.
  if (local >= Tool::GetServeInt(key, 0)) {
    clay::LogInfo("本地数据大于服务端，使用本地为先");
    return 0;
  }
  clay::LogInfo("服务端数据大于本地，使用服务端数据为先");
  Tool::OnChageData(key, true);
  return 1;
}

}  // namespace

// The method name becomes the storage key through #Name, so renaming a method leaves existing
// saves under the old key. A default lambda may hold commas only inside parentheses, or the
// preprocessor splits it into further arguments.
#define PANTROVIA_RECORD(Name, Type, cache, makeDefault)                                         \
  std::shared_ptr<Type> PlayerStorageData::Name() { return Get(C().cache, #Name, makeDefault); } \
  void PlayerStorageData::Set##Name(std::shared_ptr<Type> value) { Set(C().cache, #Name, std::move(value)); }

// The two restaurants start from the same full set of dishes and cookers and differ in their
// building state: Western begins as 已解锁, Japanese as 未解锁.
PANTROVIA_RECORD(PlayerCharacterData, CharacterData, playerCharacterData,
                 [] { return std::make_shared<CharacterData>(); })
PANTROVIA_RECORD(WesternRestaurantData, RestaurantData, westernRestaurant,
                 [] { return NewRestaurant(RestaurantType::西式, BuildingState::已解锁); })
PANTROVIA_RECORD(JapaneseRestaurantData, RestaurantData, japaneseRestaurant,
                 [] { return NewRestaurant(RestaurantType::日式, BuildingState::未解锁); })

std::shared_ptr<RestaurantData> PlayerStorageData::RestaurantRecord(RestaurantType type) {
  // Every type other than 日式 is served the Western record.
  return type == RestaurantType::日式 ? JapaneseRestaurantData() : WesternRestaurantData();
}

void PlayerStorageData::SetRestaurantRecord(RestaurantType type, std::shared_ptr<RestaurantData> value) {
  // Has to branch just as RestaurantRecord does, or a record read for one type would be written
  // over the other restaurant's.
  if (type == RestaurantType::日式)
    SetJapaneseRestaurantData(std::move(value));
  else
    SetWesternRestaurantData(std::move(value));
}

// Same record type as PlayerCharacterData but with its own key and cache field, so a change to one
// character does not reach the other.
PANTROVIA_RECORD(LittleGameCharacterData, CharacterData, littleGameCharacterData,
                 [] { return std::make_shared<CharacterData>(); })
PANTROVIA_RECORD(CollectItemDatas, Data::CollectItemDatas, collectItemDatas,
                 [] { return std::make_shared<Data::CollectItemDatas>(); })
PANTROVIA_RECORD(DrawItemDatas, Data::DrawItemDatas, drawItemDatas,
                 [] { return std::make_shared<Data::DrawItemDatas>(); })
PANTROVIA_RECORD(MaterialGuidData, Data::Guid::MaterialGuidData, materialGuidData,
                 [] { return std::make_shared<Data::Guid::MaterialGuidData>(); })
PANTROVIA_RECORD(RestaurantProgressGuidData, Data::Guid::RestaurantProgressGuidData, progressGuidData,
                 [] { return std::make_shared<Data::Guid::RestaurantProgressGuidData>(); })
PANTROVIA_RECORD(ADAvaliableTimesData, Data::ADAvaliableTimesData, adAvaliableTimesData,
                 [] { return std::make_shared<Data::ADAvaliableTimesData>(); })
#undef PANTROVIA_RECORD

std::shared_ptr<LittleGameData> PlayerStorageData::LittleGameData() {
  return Get(C().littleGameData, "LittleGameData",
             [] { return std::make_shared<LittleGame::LittleGameData>(LittleGameType::爆米花); });
}

void PlayerStorageData::SetLittleGameData(std::shared_ptr<LittleGame::LittleGameData> value) {
  // Null is logged but still passed on: Set empties the stored text, and the next read starts
  // again from the 爆米花 default.
  if (!value) clay::LogError("正在将空赋给存档！！！");
  Set(C().littleGameData, "LittleGameData", std::move(value));
}

// These integers are stored and returned as they are, while PANTROVIA_COUNT clamps on both read
// and write. PANTROVIA_BOOL takes its key separately because some keys differ from the method
// name: IsFirstEnterGame is stored as "isFirstEnterGame".
#define PANTROVIA_INT(Name)                                      \
  int32_t PlayerStorageData::Name() { return GetInt(#Name, 0); } \
  void PlayerStorageData::Set##Name(int32_t value) { Tool::SetInt(#Name, value); }
PANTROVIA_INT(GamedayCount)
PANTROVIA_INT(FoodMenuTimeADCount)
#undef PANTROVIA_INT

#define PANTROVIA_COUNT(Name, max)                                   \
  int32_t PlayerStorageData::Name() { return GetCount(#Name, max); } \
  void PlayerStorageData::Set##Name(int32_t value) { Tool::SetInt(#Name, ClampCount(value, max)); }
PANTROVIA_COUNT(CoinCount, kMaxCoinCount)
PANTROVIA_COUNT(MaterialCount, kMaxMaterialCount)
#undef PANTROVIA_COUNT

#define PANTROVIA_TEXT(Name)                                       \
  std::string PlayerStorageData::Name() { return GetText(#Name); } \
  void PlayerStorageData::Set##Name(std::string value) { Tool::SetString(#Name, std::move(value)); }
PANTROVIA_TEXT(LastProjectSceneName)
PANTROVIA_TEXT(CurrentProjectSceneName)
#undef PANTROVIA_TEXT

#define PANTROVIA_BOOL(Name, key, defaultValue)                         \
  bool PlayerStorageData::Name() { return GetBool(key, defaultValue); } \
  void PlayerStorageData::Set##Name(bool value) { Tool::SetBool(key, value); }
PANTROVIA_BOOL(HasReadFocePrivateAgreenMent, "HasReadFocePrivateAgreenMent", false)
PANTROVIA_BOOL(IsFirstEnterGame, "isFirstEnterGame", true)
PANTROVIA_BOOL(IsFirstEnterLittleGame, "isFirstEnterLittleGame", true)
PANTROVIA_BOOL(IsUnlockLittleGame, "IsUnlockLittleGame", false)
PANTROVIA_BOOL(IsFirstEnterDrawModule, "IsFirstEnterDrawModule", true)
PANTROVIA_BOOL(IsGetFirstPiece, "IsGetFirstPiece", false)
PANTROVIA_BOOL(IsNeedToGuidInLevel2, "IsNeedToGuidInLevel2", false)
PANTROVIA_BOOL(IsGetLittlegameClickGuide, "IsGetLittlegameClickGuide", false)
#undef PANTROVIA_BOOL

bool PlayerStorageData::CompareStorageData() {
  // All four comparisons run before any cache is dropped, and each runs whatever the others gave,
  // so one call can take the server's coins and keep the local restaurants.
  int western = JudgeRestaurant(kWesternKey, "西式服务端无数据，使用本地数据为新", *WesternRestaurantData());
  int japanese =
      JudgeRestaurant(kJapaneseKey, "日式服务端无数据，使用本地数据为新", *JapaneseRestaurantData());
  int coins = JudgeCount(kCoinKey, CoinCount());
  int materials = JudgeCount(kMaterialKey, MaterialCount());
  // Taken values replace the local ones in the store only; the records read them anew and the save keeps
  // them, so they are neither shadowed by the old records nor lost at the next start.
  if (western) C().westernRestaurant.reset();
  // Only the restaurants need this, since the counts are read from the store each time. Code still
  // holding the old shared pointer keeps the old record and must call the getter again.
  if (japanese) C().japaneseRestaurant.reset();
  if (western + japanese + coins + materials > 0) Tool::Save();
  // Sent even when nothing was taken, and after the server's newer values are in place, so the
  // upload carries the outcome of the comparison.
  SendLocalDataToServe();
  return western + japanese + coins + materials > 0;
}

std::string PlayerStorageData::SendLocalDataToServe() { return Tool::SendStorageDataToServe(); }

void PlayerStorageData::Reset() {
  // Both halves are needed: with only the cache cleared, the next getter would read the old text
  // back; with only the store cleared, the cached records would go on being served.
  C() = Caches();
  Tool::Reset();
}

}  // namespace Pantrovia::Data::StorageData
