#pragma once
// Registers a component type: its fields from BOOST_DESCRIBE_CLASS, its base, and how to construct it,
// so templates, content checks and the driver can name it.
//
//   RegisterComponent<Customer>(m, "Pantrovia.Customer").ExecutionOrder(10);
#include "engine/reflect/registry.h"
#include "engine/scene/component.h"

namespace clay {

template <typename T>
ClassBuilder<T> RegisterComponent(ModuleInfo& module, std::string fullName) {
  static_assert(std::is_base_of_v<Component, T>, "RegisterComponent takes a Component");
  auto builder = Register<T>(module, std::move(fullName));
  TypeInfo& t = builder.Info();
  t.isComponent = true;
  t.make = nullptr;  // components live on objects, never alone
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    t.makeComponent = [] { return static_cast<void*>(static_cast<Component*>(new T())); };
  if (!t.base && !std::is_same_v<T, Component>) t.base = &TypeOf<Component>();
  return builder;
}

/// Registers the engine's own component types (module "clay").
void RegisterSceneTypes();

}  // namespace clay
