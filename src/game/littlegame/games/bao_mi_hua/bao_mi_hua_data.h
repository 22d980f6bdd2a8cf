#pragma once
// Popcorn's states and its arcade rounds. A kernel moves on one state a touch (frozen, kernel,
// popcorn); only the ice cube turns kernels back to frozen.
#include <boost/describe.hpp>

#include <cstdint>

namespace Pantrovia::LittleGame::BaoMiHua {

enum class CornState : int32_t { 冰玉米粒 = 0, 玉米粒 = 1, 爆米花 = 2 };
BOOST_DESCRIBE_ENUM(CornState, 冰玉米粒, 玉米粒, 爆米花)

/// One arcade round: how many frozen and plain kernels are poured, and whether ice cubes fall.
struct BaoMiHuaLevelData {
  int IceCornCount = 0;
  int NormalCornCount = 0;
  bool HasIce = false;
};
BOOST_DESCRIBE_STRUCT(BaoMiHuaLevelData, (), (IceCornCount, NormalCornCount, HasIce))

}  // namespace Pantrovia::LittleGame::BaoMiHua
