/*
 * Reaches a component's transform and name through its owning object, passes enable switches on to
 * that object, and registers the scene module's own types.
 */
#include "engine/scene/component.h"

#include "engine/assets/read_ahead.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace clay {

Transform& Component::GetTransform() const { return _object->GetTransform(); }
const std::string& Component::Name() const { return _object->Name(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Without an awoken component on an active object that is no template, only the flag changes and
  // no callback runs.
  if (!_object || _object->IsTemplate() || !_object->ActiveInHierarchy() || !_awoken) return;
  if (enabled)
    _object->EnableCallbacks(*this);
  else
    _object->DisableCallbacks(*this);
}

void RegisterSceneTypes() {
  auto& m = TypeRegistry::Module("clay");
  RegisterComponent<Component>(m, "Clay.Component");
  RegisterComponent<Transform>(m, "Clay.Transform");
  RegisterComponent<ReadAhead>(m, "Clay.ReadAhead");
}

}  // namespace clay
