#pragma once
// A component: one concern attached to a scene object, driven by the frame loop's callbacks.
//
// Life cycle: Awake and OnEnable run inside Instantiate, AddComponent and SetActive(true); Start runs
// after all of a scene's wakes and before the component's first Update. Each frame: FixedUpdate (zero or
// more times), Update, routines, tweens, animation, LateUpdate, destruction, drawing, end of frame.
// Destruction is deferred to the end of the frame and runs OnDisable and OnDestroy.
#include <boost/describe.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/reflect/box.h"
#include "engine/scene/ref.h"

namespace clay {

class Object;
class Transform;
class Routine;
class RoutineHandle;

class Component : public SlotOwner {
 public:
  Component() = default;
  Component(const Component&) = default;
  ~Component() override = default;

  Object& GetObject() const { return *_object; }
  Object* OwnerObject() override { return _object; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  const TypeInfo& Type() const { return *_type; }

  /// Behaviours can be switched off; a disabled one gets no Update but keeps its state and routines.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Timed work bound to this component (engine/flow/routine.h; defined in engine/flow). It ends when the
  // component is destroyed; routines also end when its object is deactivated.
  RoutineHandle StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const RoutineHandle& handle);
  /// Stops every routine of this component started under `name`.
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();
  /// Calls the registered message `message` of this component after `delay` scaled seconds.
  void Invoke(std::string_view message, float delay);
  /// As Invoke, then again every `period` seconds until cancelled.
  void InvokeRepeating(std::string_view message, float delay, float period);
  void CancelInvoke();
  void CancelInvoke(std::string_view message);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view message) const;

  // Callbacks. The defaults do nothing.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnLowMemory() {}

  bool Awoken() const { return _awoken; }
  bool Started() const { return _started; }
  bool DestroyPending() const { return _destroyPending; }

 private:
  friend class Object;
  friend class Engine;
  Object* _object = nullptr;
  const TypeInfo* _type = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _destroyPending = false;
  bool _destroyed = false;
  uint64_t _sequence = 0;      // order of adding, for stable callback order
  size_t _behaviourIndex = 0;  // where the frame loop lists it while it gets callbacks
};

BOOST_DESCRIBE_STRUCT(Component, (), ())

/// `dynamic_cast<T*>(c)`, remembered per dynamic type. Looking a component up by C++ type casts every
/// component of an object, and a failed cast walks the whole class tree comparing type names; but a
/// component's own class fixes where its T part lies (or that it has none), so each class pays for the
/// cast once per thread and then costs a table look-up.
template <typename T>
T* ComponentAs(Component* c) {
  if (c == nullptr) return nullptr;
  constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  static thread_local Slot slots[32];
  const std::type_info* type = &typeid(*c);
  auto key = reinterpret_cast<std::uintptr_t>(type);
  Slot& slot = slots[((key >> 3) * 0x9E3779B97F4A7C15ull) >> 59];
  if (slot.type != type) {
    T* cast = dynamic_cast<T*>(c);
    slot.type = type;
    slot.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : kNone;
    return cast;
  }
  return slot.offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
}

}  // namespace clay
