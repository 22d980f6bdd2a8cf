#pragma once
// A table's occupancy and number, shared by the service floor and the decoration editor. Member names
// are the game's own data names.
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Pantrovia {

/// A table's occupancy: free, a group sits and has not been served, the group has been served.
enum class DeskState : int32_t { 空闲 = 0, 忙碌 = 1, 就餐 = 2 };
BOOST_DESCRIBE_ENUM(DeskState, 空闲, 忙碌, 就餐)

/// First to sixth table. A restaurant at star level n lays out n + 1 tables, at most six.
enum class DeskIndex : int32_t { 第一桌 = 0, 第二桌, 第三桌, 第四桌, 第五桌, 第六桌 };
BOOST_DESCRIBE_ENUM(DeskIndex, 第一桌, 第二桌, 第三桌, 第四桌, 第五桌, 第六桌)
inline constexpr int kDeskCount = 6;

}  // namespace Pantrovia
