#pragma once
// The daily quota of ads the player may watch for a reward, per kind of reward. Uses count within one
// local calendar day; the first check on a later day starts the count again.
#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

namespace Pantrovia {

// Unlimited, building materials.
enum class ADItemType : int32_t { 无限次数类型 = 0, 建设材料 = 1 };
BOOST_DESCRIBE_ENUM(ADItemType, 无限次数类型, 建设材料)

}  // namespace Pantrovia

namespace Pantrovia::Data {

struct ADItemTypeUseState {
  ADItemType Type = ADItemType::无限次数类型;
  int32_t AllowTimes = 0;       // uses a day
  int32_t UseTimes = 0;         // uses on the day of the last use
  int32_t LastUseTimeData = 0;  // time stamp of the last use
};
BOOST_DESCRIBE_STRUCT(ADItemTypeUseState, (), (Type, AllowTimes, UseTimes, LastUseTimeData))

struct ADAvaliableTimesData {
  static constexpr int32_t kMaterialAdsPerDay = 3;

  /// One entry: three material ads a day.
  ADAvaliableTimesData() : StateList{{ADItemType::建设材料, kMaterialAdsPerDay, 0, 0}} {}

  std::vector<ADItemTypeUseState> StateList;
};
BOOST_DESCRIBE_STRUCT(ADAvaliableTimesData, (), (StateList))

/// The rules on the saved quota. The two that change it store it at once.
struct ADAvaliableTimesDataTool {
  /// Game time (seconds since the run began) of the last interstitial ad; 0 before the first. Not saved.
  static inline float lastADTime = 0;

  /// Whether an ad of this kind may still be watched today. On a later day than the last use it starts
  /// the count again and stores the quota.
  static bool IsGotADTimes(ADItemType type);
  /// Counts one use now and stores the quota.
  static void AddADItemTimes(ADItemType type);
  /// Uses left, without looking at the date; -1 for the unlimited kind, 0 for a kind without an entry.
  static int32_t LeftTimes(ADItemType type);
};

}  // namespace Pantrovia::Data
