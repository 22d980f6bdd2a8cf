#pragma once
// The declared start-up order of initializer classes, as type attributes: a class registered with
// .Attribute(kOrnExecutionOrderAttribute, order) runs before one with a higher order; one without runs at
// kDefaultExecutionOrder. Only the attribute on the class itself counts, never a base class's.
#include <string_view>
#include <vector>

#include "engine/reflect/type_info.h"

namespace Tovaro::Orn {

inline constexpr std::string_view kOrnExecutionOrderAttribute = "Tovaro.Orn.OrnExecutionOrderAttribute";
/// The full name of another class this one replaces (repeatable).
inline constexpr std::string_view kOrnExecutionRemoveOtherAttribute =
    "Tovaro.Orn.OrnExecutionRemoveOtherAttribute";
inline constexpr int kDefaultExecutionOrder = 1000000;

struct OrnExecutionOrderUtil {
  static int OrderOf(const clay::TypeInfo& type);
  /// -1, 0 or 1 as x's order is below, equal to or above y's.
  static int Compare(const clay::TypeInfo& x, const clay::TypeInfo& y);
  /// Sorted stably by ascending order: items of equal order keep their input order.
  template <typename Item, typename TypeOfItem>
  static std::vector<Item> SortItemsByExecutionOrder(std::vector<Item> items, TypeOfItem typeOf) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return Compare(typeOf(a), typeOf(b)) < 0; });
    return items;
  }
  /// The types without those another type replaces, each replacement removing at most one, the earliest.
  static std::vector<const clay::TypeInfo*> RemoveItemsByAttribute(
      const std::vector<const clay::TypeInfo*>& types);
};

}  // namespace Tovaro::Orn
