#pragma once
// The ranges a saved count can take. A count read outside its range was not written by this game (a
// damaged or edited save): it is brought back into range, and what was stored is kept aside. Counts are
// added to saturating, so a balance never wraps round to a negative one.
#include <algorithm>
#include <cstdint>

namespace Pantrovia::Data::StorageData {

inline constexpr int32_t kMaxCoinCount = 999'999'999;
inline constexpr int32_t kMaxMaterialCount = 999'999'999;
/// Days played in one restaurant: about 27,000 years of a day a day.
inline constexpr int32_t kMaxDayCount = 9'999'999;

/// `value` brought into 0 to `max`; computed wide, so a sum of two counts never overflows on the way.
constexpr int32_t ClampCount(int64_t value, int32_t max) {
  return int32_t(std::clamp<int64_t>(value, 0, max));
}
constexpr int32_t ClampCoins(int64_t value) { return ClampCount(value, kMaxCoinCount); }

}  // namespace Pantrovia::Data::StorageData
