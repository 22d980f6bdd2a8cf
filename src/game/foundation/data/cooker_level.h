#pragma once
// A cooker's grade, best first.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class CookerLevel : int32_t { A = 0, B = 1, C = 2, D = 3 };
BOOST_DESCRIBE_ENUM(CookerLevel, A, B, C, D)

}  // namespace Pantrovia
