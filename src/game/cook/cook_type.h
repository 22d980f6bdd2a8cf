#pragma once
// The kinds the kitchen sorts its work by. Enumerators keep the names the dish data stores.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

// A cooking step's kind, which is also the kind of station that runs it: cut (the board), boil (the pot),
// deep-fry, iron plate, oven, drink machine.
enum class CookType : int32_t { 切 = 0, 煮 = 1, 油炸 = 2, 铁板 = 3, 烤箱 = 4, 饮料机 = 5 };
BOOST_DESCRIBE_ENUM(CookType, 切, 煮, 油炸, 铁板, 烤箱, 饮料机)

// The appliance that stands on a cooker station: pot, iron plate, deep-fry basket, oven. A cooker of kind k
// stands on the station with index k + 2 of the kitchen's row.
enum class CookerType : int32_t { 锅 = 0, 铁板锅 = 1, 油炸沙漏 = 2, 烤箱 = 3 };
BOOST_DESCRIBE_ENUM(CookerType, 锅, 铁板锅, 油炸沙漏, 烤箱)

}  // namespace Pantrovia

namespace Pantrovia::Cook {

// Served on a plate or in a bowl.
enum class ContainerType : int32_t { 盘子 = 0, 碗 = 1 };
BOOST_DESCRIBE_ENUM(ContainerType, 盘子, 碗)

// The shape of a step's progress bar: the dial (a needle that turns) or the vertical bar (a marker that
// slides down).
enum class ProgressBarDirection : int32_t { 横 = 0, 竖 = 1 };
BOOST_DESCRIBE_ENUM(ProgressBarDirection, 横, 竖)

/// Heat steps run their pointer by time and may set their station on fire; cut and drink steps do not.
constexpr bool IsHeatType(CookType t) {
  return t == CookType::煮 || t == CookType::油炸 || t == CookType::铁板 || t == CookType::烤箱;
}

}  // namespace Pantrovia::Cook
