#pragma once
// Component look-ups that leave out the component's own object, and copying one component's described
// state into another.
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/extension/transform_extension.h"

namespace Tovaro {

struct ComponentExtension {
  /// The component's transform when it is a UI rectangle, else null.
  static clay::RectTransform* GetRectTransform(const clay::Component& component);

  /// The first T on a direct child or below it, children in order; the component's own object is never
  /// searched. Null when none.
  template <typename T>
  static T* GetComponentOnlyInChildren(const clay::Component& component, bool includeInactive = false) {
    auto& o = component.GetObject();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
      std::vector<T*> found;
      extension_detail::CollectInChildren(o.Child(i), includeInactive, true, found);
      if (!found.empty()) return found.front();
    }
    return nullptr;
  }
  /// Every T on the direct children and below, child by child; the own object excluded. Empty when none.
  template <typename T>
  static std::vector<T*> GetComponentsOnlyInChildren(const clay::Component& component,
                                                     bool includeInactive = false) {
    std::vector<T*> out;
    auto& o = component.GetObject();
    for (size_t i = 0; i < o.ChildCount(); ++i)
      extension_detail::CollectInChildren(o.Child(i), includeInactive, true, out);
    return out;
  }

  /// Copies `other`'s described fields (those of its registered type and its bases) into `component` and
  /// returns `component`; null when the two are of different types. A field that cannot be copied ends
  /// the copy with its error.
  static clay::Component* GetCopyOf(clay::Component* component, const clay::Component* other);
};

}  // namespace Tovaro
