#pragma once
// Registers a component type: its fields from BOOST_DESCRIBE_CLASS, its base, and how to construct it,
// so templates, content checks and the driver can name it.
//
//   RegisterComponent<Customer>(m, "Pantrovia.Customer").ExecutionOrder(10);
#include <concepts>

#include "engine/reflect/registry.h"
#include "engine/scene/component.h"

namespace clay {

/// The frame callbacks a component type may declare, as bits of TypeInfo::frameCallbacks.
enum FrameCallback : uint8_t { kFixedUpdateCallback = 1, kUpdateCallback = 2, kLateUpdateCallback = 4 };

namespace detail {
// A callback's address names the class that declares it: Component's own means T leaves it as it is. A
// name T overloads, or declares out of reach, counts as declared.
template <typename T>
concept KeepsFixedUpdate = requires {
  { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <typename T>
concept KeepsUpdate = requires {
  { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <typename T>
concept KeepsLateUpdate = requires {
  { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};
}  // namespace detail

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
  t.frameCallbacks = uint8_t((detail::KeepsFixedUpdate<T> ? 0 : kFixedUpdateCallback) |
                             (detail::KeepsUpdate<T> ? 0 : kUpdateCallback) |
                             (detail::KeepsLateUpdate<T> ? 0 : kLateUpdateCallback));
  return builder;
}

/// Registers the engine's own component types (module "clay").
void RegisterSceneTypes();

}  // namespace clay
