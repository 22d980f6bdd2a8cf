#pragma once
// How a served group liked its food, from the dish scores.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class CustomerReaction : int32_t { 满意 = 0, 一般 = 1, 不满意 = 2 };  // satisfied, average, unsatisfied
BOOST_DESCRIBE_ENUM(CustomerReaction, 满意, 一般, 不满意)

}  // namespace Pantrovia
