/*
 * Reads start-up order and replacements from type attributes.
 */
#include "framework/core/startup/execution_order.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Tovaro::Orn {

int OrnExecutionOrderUtil::OrderOf(const clay::TypeInfo& type) {
  auto* order = type.FindAttribute(kOrnExecutionOrderAttribute);
  return order ? int(order->AsInt()) : kDefaultExecutionOrder;
}

int OrnExecutionOrderUtil::Compare(const clay::TypeInfo& x, const clay::TypeInfo& y) {
  int a = OrderOf(x), b = OrderOf(y);
  // Compares instead of subtracting, which could overflow for orders far apart.
  return a < b ? -1 : a > b ? 1 : 0;
}

std::vector<const clay::TypeInfo*> OrnExecutionOrderUtil::RemoveItemsByAttribute(
    const std::vector<const clay::TypeInfo*>& types) {
  std::vector<const clay::TypeInfo*> working(types.rbegin(), types.rend());
  // Walks the input, not the working list, so a removed type still removes others: if A names B
  // and B names C, both B and C go.
  for (auto* type : types)
    for (auto& [name, value] : type->attributes) {
      if (name != kOrnExecutionRemoveOtherAttribute) continue;
      // From the earliest input item onward, which is the working list's end.
      for (auto it = working.rbegin(); it != working.rend(); ++it)
        if ((*it)->fullName == value.AsString()) {
          clay::LogInfo("removing:{}", (*it)->fullName);
          // next(it).base() is the forward iterator to the element it refers to; the erase
          // invalidates it, hence the break.
          working.erase(std::next(it).base());
          break;
        }
    }
  std::reverse(working.begin(), working.end());
  return working;
}

}  // namespace Tovaro::Orn
