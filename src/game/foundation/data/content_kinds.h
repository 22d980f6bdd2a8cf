#pragma once
// Kinds whose member names build content paths: kitchen assistants (助手), decoration kinds (floor,
// wallpaper, table sets, ornaments) and cleaning steps (wipe plates, water, grease, sweep, windows). The
// kitchen's own kinds (cookers, containers, progress-bar directions) come with the kitchen.
#include <boost/describe/enum.hpp>

#include <cstdint>

#include "game/cook/cook_type.h"

namespace Pantrovia {

enum class AssistantType : int32_t { 铁板助手 = 1, 烤箱助手 = 2, 全能助手 = 3, 油炸助手 = 4, 煮助手 = 5 };
BOOST_DESCRIBE_ENUM(AssistantType, 铁板助手, 烤箱助手, 全能助手, 油炸助手, 煮助手)

enum class DecorateType : int32_t { 地板 = 0, 墙纸 = 1, 桌椅 = 2, 摆件装饰 = 3 };
BOOST_DESCRIBE_ENUM(DecorateType, 地板, 墙纸, 桌椅, 摆件装饰)

enum class CleanType : int32_t { 擦盘子 = 0, 擦水渍 = 1, 擦油渍 = 2, 扫地 = 3, 擦窗户 = 4 };
BOOST_DESCRIBE_ENUM(CleanType, 擦盘子, 擦水渍, 擦油渍, 扫地, 擦窗户)

}  // namespace Pantrovia
