#pragma once
// A restaurant building on the world map.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class BuildingState : int32_t { 未解锁 = 0, 建造中 = 1, 已解锁 = 2 };  // locked, building, unlocked
BOOST_DESCRIBE_ENUM(BuildingState, 未解锁, 建造中, 已解锁)

}  // namespace Pantrovia
