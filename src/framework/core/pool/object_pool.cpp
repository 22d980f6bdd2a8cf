#include "framework/core/pool/object_pool.h"

#include "engine/base/log.h"

namespace Tovaro::Orn::pool_detail {

void LogOverflow() { clay::LogError("缓存池溢出!请检查缓存操作是否正确!"); }

}  // namespace Tovaro::Orn::pool_detail
