// The rule tables, the checks on the running restaurant and its cooker bookkeeping.
#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia {

namespace {

using Data::Restaurant::CookerInfo;

// Ceiling of GetTargetRestTime; a longer computed rest is cut to this value.
constexpr int kMaxRestTime = 999;
// With this many free dishes chosen, the next OnJudgeIsTakeFreeFood call empties the list and a
// new round begins.
constexpr size_t kFreeFoodCycle = 5;
// OnChangeCookerState sets a kept cooker's uses to this number; it does not add it to what is
// left.
constexpr int kRestoredUses = 3;

// In the six-column tables the column is the star level, 0 to 5, so level 3 of kDecorate gives 18.
// Read them through ByLevel, which handles levels outside the row. All but kDesks repeat their
// level 4 value at level 5.
constexpr std::array<int, 6> kDecorate = {0, 4, 8, 18, 25, 25};
constexpr std::array<int, 6> kCustomers = {3, 12, 36, 81, 153, 153};
constexpr std::array<int, 6> kCleaning = {1, 5, 9, 14, 20, 20};
constexpr std::array<int, 6> kMedals = {0, 1, 2, 4, 5, 5};
constexpr std::array<int, 6> kDesks = {1, 2, 3, 4, 5, 6};
constexpr std::array<int, 6> kDishes = {2, 3, 5, 7, 8, 8};
constexpr std::array<int, 6> kRestBase = {15, 90, 120, 180, 270, 270};
constexpr std::array<int, 6> kRestStep = {5, 30, 30, 30, 30, 30};
constexpr std::array<int, 10> kLittleGamePrice = {10, 20, 40, 60, 80, 90, 100, 120, 130, 150};

/// A row of a rule table by star level, the last column serving every level beyond it.
template <size_t N>
int ByLevel(const std::array<int, N>& row, RestaurantLevel level) {
  // A negative level also takes the last column, not the first: -1 and 7 both give 25 from
  // kDecorate.
  int i = int(level);
  return i >= 0 && i < int(N) ? row[size_t(i)] : row.back();
}

RunningRestaurant& Restaurant() {
  static RunningRestaurant restaurant;
  return restaurant;
}

// The pointer leads into the vector itself, so callers can change the entry through it, but it
// must not be used after the list grows or loses an entry. The first match wins when a name
// repeats; null means no entry has it.
CookerInfo* Entry(std::vector<CookerInfo>& list, const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const CookerInfo& c) { return c.name == name; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

// ---- rules ----

int RestaurantCommonData::OnGetMaxCount(RestaurantLevel level, SettlementProgressType type) {
  // Types without a case of their own share the medal limit.
  switch (type) {
    case SettlementProgressType::装饰:
      return OnGetMaxDecorateNum(level);
    case SettlementProgressType::服务客人:
      return OnGetMaxCustomerNum(level);
    case SettlementProgressType::清洁:
      return OnGetMaxClearningNum(level);
    default:
      return OnGetMaxMedalNum(level);
  }
}

int RestaurantCommonData::OnGetMaxCustomerNum(RestaurantLevel level) { return ByLevel(kCustomers, level); }
int RestaurantCommonData::OnGetMaxDecorateNum(RestaurantLevel level) { return ByLevel(kDecorate, level); }
int RestaurantCommonData::OnGetMaxClearningNum(RestaurantLevel level) { return ByLevel(kCleaning, level); }
int RestaurantCommonData::OnGetMaxMedalNum(RestaurantLevel level) { return ByLevel(kMedals, level); }
int RestaurantCommonData::OnGetUnlockDeskNum(RestaurantLevel level) { return ByLevel(kDesks, level); }
int RestaurantCommonData::OnGetFoodPutNum(RestaurantLevel level) { return ByLevel(kDishes, level); }

int RestaurantCommonData::OnGetFoodNum(int CustomerNum, int CellNum) {
  // Rounds the quotient up: 7 customers and 2 cells give 7 / 3 = 2.33, so 3, while 6 customers
  // divide evenly and give 2.
  float x = float(CustomerNum) / float(CellNum + 1);
  int whole = int(x);
  return x - float(whole) > 0 ? whole + 1 : whole;
}

// Unlike ByLevel, a level outside the table costs 0 and does not take the last price: level 9
// costs 150, level 10 costs 0.
int RestaurantCommonData::GetLittlegamePrice(LittleGame::LittleGameLevel level) {
  int i = int(level);
  return i >= 0 && i < int(kLittleGamePrice.size()) ? kLittleGamePrice[size_t(i)] : 0;
}

// Hands out the counter's address, so a caller can change the count as well as read it. Other
// restaurant types have no counter and get null, which callers must test for.
int* RestaurantCommonData::OpenDayCount(RestaurantType type) {
  switch (type) {
    case RestaurantType::西式:
      return &WesternOpenDayCount;
    case RestaurantType::日式:
      return &JapaneseOpenDayCount;
    default:
      return nullptr;
  }
}

// Rest grows by a fixed step for each opened day: level 1 after 3 days gives 90 + 30 * 3 = 180. At
// level 4, 25 days give 270 + 750 = 1020, cut to 999. The sum is made in 64 bits so a large day
// count cannot overflow before the cut. A type without a counter counts as 0 days.
int RestaurantCommonData::GetTargetRestTime(RestaurantType type, RestaurantLevel level) {
  const int* opened = OpenDayCount(type);
  int days = opened ? *opened : 0;
  int64_t rest = int64_t(ByLevel(kRestBase, level)) + int64_t(ByLevel(kRestStep, level)) * days;
  return int(std::min<int64_t>(rest, kMaxRestTime));
}

// ---- the running restaurant ----

void RestaurantCommonData::SetRunningRestaurant(RunningRestaurant restaurant) {
  // Replaces both hooks together, so the Data and SaveData used from now on belong to the same
  // restaurant.
  Restaurant() = std::move(restaurant);
}

std::shared_ptr<Data::Restaurant::RestaurantData> RestaurantCommonData::Running() {
  std::shared_ptr<Data::Restaurant::RestaurantData> data;
  if (Restaurant().Data) data = Restaurant().Data();
  // Callers use the result without a null test, so a fresh record stands in when there is none. It
  // is made anew on each such call, and changes to it do not carry over to the next.
  if (!data) {
    clay::LogError(
        "No restaurant runs, so its dishes and cookers cannot be checked; use these checks in a "
        "restaurant scene");
    data = std::make_shared<Data::Restaurant::RestaurantData>();
  }
  return data;
}

// Does nothing when no SaveData hook is set. The flag is passed on as it is; here only
// AddRestaurantLevel sends true.
void RestaurantCommonData::SaveRunning(bool isAddStar) {
  if (Restaurant().SaveData) Restaurant().SaveData(isAddStar);
}

// The answer is true when no entry of UnlockFoodLists has the item's name, and false when one has.
// Only ItemName is compared.
bool RestaurantCommonData::OnJudgeIsUnlock(const FoodItem& item) {
  auto& unlocked = Running()->FoodData.UnlockFoodLists;
  return std::none_of(unlocked.begin(), unlocked.end(),
                      [&](const FoodItem& f) { return f.ItemName == item.ItemName; });
}

// Asking can change the record: with five dishes chosen, the list is emptied and saved and the
// answer is false, even for a dish that was among the five. With fewer, the list is only searched.
bool RestaurantCommonData::OnJudgeIsTakeFreeFood(const std::string& name) {
  auto data = Running();
  auto& chosen = data->FoodData.ChosedFreeFood;
  if (chosen.size() == kFreeFoodCycle) {
    chosen.clear();
    SaveRunning(false);
    return false;
  }
  return std::any_of(chosen.begin(), chosen.end(), [&](const FoodItem& f) { return f.ItemName == name; });
}

void RestaurantCommonData::AddRestaurantLevel() {
  // Both fields are set before the save, so the SaveData hook finds the new medal and its flag in
  // the record. RestaurantLevel is not touched here.
  auto data = Running();
  data->IsShowNewMedal = true;
  ++data->MedalCount;
  SaveRunning(true);
}

// ---- cooker bookkeeping ----

bool RestaurantCommonData::OnJudgeIsBought(const std::string& cookerName) {
  return Entry(Running()->CookerData.UnLockCookers, cookerName) != nullptr;
}

int RestaurantCommonData::OnGetBoughtCookerLifeTime(const std::string& cookerName) {
  CookerInfo* c = Entry(Running()->CookerData.UnLockCookers, cookerName);
  return c ? c->lifeTime : -1;
}

// Returns a status, not the uses left: 0 when a use was taken and saved, -1 when the cooker is not
// in the list. The entry stays in the list whatever count it reaches; OnChangeCookerState is what
// removes it.
int RestaurantCommonData::OnSetCookerReduceLifetime(const std::string& cookerName) {
  auto data = Running();
  CookerInfo* c = Entry(data->CookerData.UnLockCookers, cookerName);
  if (!c) return -1;
  int left = --c->lifeTime;
  SaveRunning(false);
  clay::LogInfo("{}次数减1{}", cookerName, left);
  return 0;
}

// With true the entry is removed, so OnJudgeIsBought then answers false; with false its uses
// become 3, whatever was left. Neither path calls SaveRunning, so the change is made in the record
// in memory only.
void RestaurantCommonData::OnChangeCookerState(const std::string& cookerName, bool isResetBoughtState) {
  auto data = Running();
  auto& list = data->CookerData.UnLockCookers;
  CookerInfo* c = Entry(list, cookerName);
  if (!c) return;
  if (isResetBoughtState) {
    clay::LogError("{}消耗完成，重置回未购买状态！", cookerName);
    // The entry's distance from the start of the vector's storage is its index, which gives erase
    // its iterator. `c` must not be used after this.
    list.erase(list.begin() + (c - list.data()));
  } else {
    c->lifeTime = kRestoredUses;
  }
}

bool RestaurantCommonData::OnJudgeAisTempBought(const std::string& cookerName) {
  return Entry(Running()->CookerData.UnlockSeniorCookerList, cookerName) != nullptr;
}

// This list holds bare names, so a cooker owned for good has no use count here, unlike those in
// UnlockSeniorCookerList.
bool RestaurantCommonData::OnJudgeAisBoughtForever(const std::string& cookerName) {
  auto& names = Running()->CookerData.UnLockUseForeverCookerNameList;
  return std::find(names.begin(), names.end(), cookerName) != names.end();
}

int RestaurantCommonData::OnGetACookerLifeTime(const std::string& cookerName) {
  CookerInfo* c = Entry(Running()->CookerData.UnlockSeniorCookerList, cookerName);
  return c ? c->lifeTime : -1;
}

// Same contract as OnSetCookerReduceLifetime, on the separate senior list: a name found in one
// list says nothing about the other.
int RestaurantCommonData::OnSetACookerReduceLifetime(const std::string& cookerName) {
  auto data = Running();
  CookerInfo* c = Entry(data->CookerData.UnlockSeniorCookerList, cookerName);
  if (!c) return -1;
  int left = --c->lifeTime;
  SaveRunning(false);
  clay::LogInfo("{}次数减1，变成{}", cookerName, left);
  return 0;
}

// There is no refill path for this list: the entry is removed, and an unknown name changes
// nothing.
void RestaurantCommonData::OnChangeACookerState(const std::string& cookerName) {
  auto data = Running();
  auto& list = data->CookerData.UnlockSeniorCookerList;
  if (CookerInfo* c = Entry(list, cookerName)) list.erase(list.begin() + (c - list.data()));
}

// ---- other ----

int RestaurantCommonData::GetTimeDelta(const Tovaro::DateTime& oldTime, const Tovaro::DateTime& nowTime) {
  return Utility::ConvertDateTimeStamp(nowTime) - Utility::ConvertDateTimeStamp(oldTime);
}

void RestaurantCommonData::OnClickAD() { clay::LogError("打开广告"); }

void RestaurantCommonData::InitCoinTemplate(glm::vec3, clay::Transform*, const std::string& coinType) {
  // The coin bar makes its own coin effects; these two types are only recognised here.
  if (coinType == "金币消耗小" || coinType == "金币消耗") return;
}

}  // namespace Pantrovia
