#pragma once
// Ref<T> is the only way to keep a scene object or component: a slot and a generation. It tests false
// once its target is destroyed; using a dead or empty one throws DeadRefError and never reads freed memory.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/registry.h"

namespace clay {

class Object;
class Component;

/// Thrown when a dead or empty Ref is used. The frame loop catches it like any other fault.
class DeadRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Base of everything a Ref can point at: holds its slot while it lives.
class SlotOwner : public Reflectable {
 public:
  SlotOwner();
  SlotOwner(const SlotOwner&) : SlotOwner() {}
  SlotOwner& operator=(const SlotOwner&) { return *this; }
  ~SlotOwner() override;

  uint32_t Slot() const { return _slot; }
  uint32_t Generation() const { return _generation; }
  /// The object itself, or the object a component sits on.
  virtual Object* OwnerObject() = 0;

  /// The live owner in `slot` with `generation`, or null.
  static SlotOwner* Lookup(uint32_t slot, uint32_t generation);
  /// Number of live slot owners (for leak checks in tests and the driver's stats).
  static size_t LiveCount();

 private:
  uint32_t _slot;
  uint32_t _generation;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      _slot = target->Slot();
      _generation = target->Generation();
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null when empty or destroyed.
  T* Get() const noexcept {
    if (!_slot) return nullptr;
    return static_cast<T*>(SlotOwner::Lookup(_slot, _generation));
  }
  T& operator*() const { return *Checked(); }
  T* operator->() const { return Checked(); }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  bool IsEmpty() const { return _slot == 0; }

  template <typename U>
  bool operator==(const Ref<U>& o) const {
    return _slot == o.RawSlot() && _generation == o.RawGeneration();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  /// The target as U when it is one (dynamic check), else an empty Ref.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  uint32_t RawSlot() const { return _slot; }
  uint32_t RawGeneration() const { return _generation; }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p)
      throw DeadRefError(_slot ? "used a reference to a destroyed object; test the Ref before using it"
                               : "used an empty reference; assign it before using it");
    return p;
  }
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

namespace detail {
/// Finds the component of `type` on the object behind `target` (or `target` itself when it is one).
SlotOwner* ResolveRefTarget(SlotOwner* target, const TypeInfo& type);
}  // namespace detail

// Ref fields take part in cloning (inner references are remapped) and in template loading (set by path).
template <typename T>
struct FieldRefTraits<Ref<T>> {
  static constexpr FieldRefKind kKind = FieldRefKind::Ref;
  static const TypeInfo* Target() { return &TypeOf<T>(); }
  static void Remap(Ref<T>& ref, const std::function<SlotOwner*(SlotOwner*)>& map) {
    if (T* p = ref.Get()) ref = Ref<T>(static_cast<T*>(map(p)));
  }
  static void Set(Ref<T>& ref, SlotOwner* target) {
    ref = Ref<T>(static_cast<T*>(detail::ResolveRefTarget(target, TypeOf<T>())));
  }
};

template <typename T>
struct FieldRefTraits<std::vector<Ref<T>>> {
  static constexpr FieldRefKind kKind = FieldRefKind::RefList;
  static const TypeInfo* Target() { return &TypeOf<T>(); }
  static void Remap(std::vector<Ref<T>>& refs, const std::function<SlotOwner*(SlotOwner*)>& map) {
    for (auto& r : refs) FieldRefTraits<Ref<T>>::Remap(r, map);
  }
  static void Set(std::vector<Ref<T>>& refs, SlotOwner* target) {
    refs.push_back(Ref<T>(static_cast<T*>(detail::ResolveRefTarget(target, TypeOf<T>()))));
  }
};

/// A Ref boxes as its target's path in the hierarchy, or null.
std::string RefTargetPath(SlotOwner* target);

template <typename T>
struct BoxTraits<Ref<T>> {
  static Box To(const Ref<T>& r) {
    T* p = r.Get();
    return p ? Box(RefTargetPath(p)) : Box();
  }
  static void From(const Box& b, Ref<T>&) {
    if (!b.IsNull())
      throw std::runtime_error("references are set by path when a template loads, not from a value");
  }
};

}  // namespace clay
