#pragma once
// The steps of the building-material tutorial on the world map.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class MaterialGuidStep : int32_t {
  开始建设材料引导 = 0,            // start of the material tutorial
  日式第一次材料消耗引导 = 1,      // first material use for the Japanese restaurant
  日式第一次材料消耗完成 = 2,      // ... done
  第一次消耗完成点击西式完成 = 3,  // first use done, Western tapped
  足够解锁日式餐厅 = 4,            // enough to unlock the Japanese restaurant
  日式餐厅解锁引导 = 5,            // unlocking the Japanese restaurant
  结束 = 6,                        // end
  材料消耗过 = 7,                  // materials already used
  点击新餐厅下载 = 8,              // new restaurant tapped for download
};
BOOST_DESCRIBE_ENUM(MaterialGuidStep, 开始建设材料引导, 日式第一次材料消耗引导, 日式第一次材料消耗完成,
                    第一次消耗完成点击西式完成, 足够解锁日式餐厅, 日式餐厅解锁引导, 结束, 材料消耗过,
                    点击新餐厅下载)

}  // namespace Pantrovia
