#pragma once
// The progress kinds the end-of-day settlement counts.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

enum class SettlementProgressType : int32_t {
  装饰 = 0,
  服务客人 = 1,
  清洁 = 2,
  勋章 = 3
};  // decoration, guests, cleaning, medal
BOOST_DESCRIBE_ENUM(SettlementProgressType, 装饰, 服务客人, 清洁, 勋章)

}  // namespace Pantrovia
