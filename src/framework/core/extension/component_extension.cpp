#include "framework/core/extension/component_extension.h"

#include <typeinfo>

namespace Tovaro {

clay::RectTransform* ComponentExtension::GetRectTransform(const clay::Component& component) {
  return dynamic_cast<clay::RectTransform*>(&component.GetTransform());
}

clay::Component* ComponentExtension::GetCopyOf(clay::Component* component, const clay::Component* other) {
  if (!component || !other) return component;
  if (typeid(*component) != typeid(*other)) return nullptr;
  // Fields are reached through the registry, the one place that knows a component's state.
  for (const clay::FieldInfo* field : component->Type().AllFields()) {
    if (!field->copy) continue;
    field->copy(static_cast<clay::Reflectable*>(component),
                static_cast<const clay::Reflectable*>(static_cast<const clay::SlotOwner*>(other)));
  }
  return component;
}

}  // namespace Tovaro
