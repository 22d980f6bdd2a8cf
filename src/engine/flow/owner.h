#pragma once
// Every routine, tween and delayed call has an owner and dies with it. The owner is tested before each
// step, so a callback that captures `this` of its owning component never runs on a destroyed one. Work
// that must outlive its component names the scene or the application instead.
#include <cstdint>
#include <string>

#include "engine/scene/ref.h"

namespace clay {

class Scene;

class FlowOwner {
 public:
  FlowOwner() = default;
  FlowOwner(SlotOwner* objectOrComponent);
  template <typename T>
  FlowOwner(const Ref<T>& ref) : FlowOwner(static_cast<SlotOwner*>(ref.Get())) {}

  /// Lives as long as the process (until the engine is reset).
  static FlowOwner Application();
  /// Lives while the scene stays loaded.
  static FlowOwner OfScene(const Scene& scene);

  bool IsEmpty() const { return _kind == Kind::None; }
  /// False once the object, component or scene is gone (and always for an empty owner).
  bool Alive() const;
  /// The object whose deactivation ends the owner's routines: the object itself, or the component's
  /// object. Null for a scene or the application, or when the owner is gone.
  Object* OwnerObject() const;
  /// The object or component, when the owner is one and still lives.
  SlotOwner* Target() const;
  /// For messages: "'Kitchen/Pot'", "scene 'Kitchen'", "the application".
  std::string Describe() const;

  bool operator==(const FlowOwner& o) const {
    return _kind == o._kind && _slot == o._slot && _generation == o._generation;
  }

 private:
  enum class Kind : uint8_t { None, Slot, Scene, Application };
  Kind _kind = Kind::None;
  uint32_t _slot = 0;        // for a scene: its handle
  uint32_t _generation = 0;  // unused for a scene
};

}  // namespace clay
