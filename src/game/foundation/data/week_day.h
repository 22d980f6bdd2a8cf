#pragma once
// The weekday of a restaurant's own calendar.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class WeekDay : int32_t { 周一 = 0, 周二, 周三, 周四, 周五, 周六, 周日 };  // Monday to Sunday
BOOST_DESCRIBE_ENUM(WeekDay, 周一, 周二, 周三, 周四, 周五, 周六, 周日)

}  // namespace Pantrovia
